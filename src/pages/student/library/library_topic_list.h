#pragma once

// What the two library lists of one topic share: the topic's recorded lectures (LibraryLectureScreen) and
// its solo classes (LibrarySoloclassScreen) differ only in the request they make and the state field their
// cards go to.

#include "base/base_screen.h"
#include "base/store.h"
#include "data/hardcoded/card_models.h"
#include "pages/common/lecture/catalogue_page.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>

#include <type_traits>
#include <variant>

class LibraryLectureWidget;

enum class LibraryTopicListKind { lectures, soloClasses };

// The cards of the topic's lectures of every kind, or of its solo classes, asked with the facade of the
// services above `context`. Any status but 200, or a failure, gives none.
QCoro::Task<QList<LectureCardModel>> fetchLibraryTopicCards(LibraryTopicListKind kind, QString topicId,
                                                            const QObject* context);

// The title of a library lecture list.
QString libraryLecturesTitle(const VESKCardModel& topic);

// The reducer of a list's state: the action that carries a topic sets `selectedtopic`, the one that
// carries cards sets the list `List`.
template <class State, class Action, QList<LectureCardModel> State::*List>
State reduceLibraryTopicList(State state, const Action& action) {
    std::visit(
        [&state](const auto& change) {
            if constexpr (std::is_same_v<std::decay_t<decltype(change.value)>, VESKCardModel>)
                state.selectedtopic = change.value;
            else
                state.*List = change.value;
        },
        action);
    return state;
}

// Shows `topic` and loads its list. An answer that comes after the screen closed, or after another topic
// was chosen, is dropped.
template <class State, class SelectAction, class ListAction>
QCoro::Task<> showLibraryTopicList(QPointer<StoreOf<State>> store, QPointer<QWidget> context, VESKCardModel topic,
                                   LibraryTopicListKind kind) {
    if (!store)
        co_return;
    store->dispatch(SelectAction{topic});
    QCoro::Task<QList<LectureCardModel>> fetching = fetchLibraryTopicCards(kind, topic.id, context);
    const QList<LectureCardModel> cards = co_await fetching;
    if (store && store->state().selectedtopic == topic)
        store->dispatch(ListAction{cards});
}

// The frame of both lists: the titled, searchable lecture list in the catalogue page's scrolling column.
// `name` gives the object names: name + "Screen" for the page, name + "Content" for its content.
class LibraryTopicListPage : public CataloguePage {
    Q_OBJECT
public:
    LibraryLectureWidget* lectures() const { return m_lectures; }

protected:
    LibraryTopicListPage(const QString& name, const QString& accessibleName, QWidget* parent);

    void showTopic(const VESKCardModel& topic, const QList<LectureCardModel>& lectures);

private:
    LibraryLectureWidget* m_lectures;
};

// A list screen of type `Screen` for `topic` under a fresh store of `State`.
template <class Screen, class State>
QWidget* libraryTopicListScreen(typename StoreOf<State>::Reducer reducer, const VESKCardModel& topic) {
    QWidget* screen = getBaseScreen<State>(reducer, State{topic, {}}, [](QWidget* holder) {
        return new Screen(*findStore<State>(holder), holder);
    });
    screen->setAccessibleName(static_cast<BaseScreen*>(screen)->child()->accessibleName());
    return screen;
}
