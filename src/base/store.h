#pragma once

#include "base/action.h"
#include "base/object_tree.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <type_traits>
#include <utility>

// The non-template part of every store: the change notification, coalesced to one per event-loop turn.
class StoreBase : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // Emitted once after one or more dispatches that changed the state, from the event loop, on the store's
    // thread.
    void changed();

protected:
    void scheduleNotification();
    // True when the state differs from the one the last notification announced, which it then becomes, or
    // when a subscriber has come since: it saw the state of its moment, which may be neither.
    virtual bool takeChange() = 0;

private:
    bool m_notificationPending = false;
};

// A store holds one immutable state record. Actions run through the reducer at once, so state() is the
// new state when dispatch returns; the state moves through the reducer, so an append does not copy the list
// it appends to.
template <class State, class Action>
class Store final : public StoreBase {
public:
    using StateType = State;
    using ActionType = Action;
    using Reducer = State (*)(State, const Action&);

    Store(Reducer reducer, State initial, QObject* parent = nullptr)
        : StoreBase(parent), m_reducer(reducer), m_state(initial), m_announced(std::move(initial)) {}

    const State& state() const { return m_state; }

    template <class A>
        requires carriesAction<Action, A>
    void dispatch(A&& action) {
        m_state = m_reducer(std::move(m_state), liftAction<Action>(std::forward<A>(action)));
        scheduleNotification();
    }

    // Calls onChange with the selected slice now and again whenever a notification finds it changed.
    // The connection lives as long as `receiver`.
    template <class Selector, class F>
    void select(QObject* receiver, Selector selector, F onChange) {
        using Slice = std::decay_t<std::invoke_result_t<Selector, const State&>>;
        auto last = std::make_shared<Slice>(selector(m_state));
        m_subscribedSinceNotice = true;
        onChange(*last);
        connect(this, &StoreBase::changed, receiver, [this, selector, onChange, last] {
            Slice now = selector(m_state);
            if (now == *last)
                return;
            *last = std::move(now);
            onChange(*last);
        });
    }

private:
    bool takeChange() override {
        const bool subscribed = std::exchange(m_subscribedSinceNotice, false);
        if (m_state == m_announced && !subscribed)
            return false;
        m_announced = m_state;
        return true;
    }

    Reducer m_reducer;
    State m_state;
    // The state as the last notification announced it.
    State m_announced;
    bool m_subscribedSinceNotice = false;
};

// Each state record names its store's action type through this trait, specialised beside the record.
template <class State>
struct ActionOf;

template <class State>
using StoreOf = Store<State, typename ActionOf<State>::type>;

// The nearest store of state type S at or above `context` in the object tree, or nullptr.
template <class State>
StoreOf<State>* findStore(const QObject* context) {
    return findAbove<StoreOf<State>>(context);
}

// Dispatches to the nearest store of state type S above `context`; nothing happens when there is none
// (the screen has been closed).
template <class State, class A>
void baseDispatch(const QObject* context, A&& action) {
    if (auto* store = findStore<State>(context))
        store->dispatch(std::forward<A>(action));
}
