#pragma once

#include "base/store.h"

#include <QWidget>

// The widget that carries a per-screen store (as its child object) and shows the screen built under it.
class BaseScreen final : public QWidget {
    Q_OBJECT
public:
    explicit BaseScreen(QWidget* parent = nullptr);

    void setChild(QWidget* child);
    QWidget* child() const { return m_child; }

private:
    QWidget* m_child = nullptr;
};

// Creates a fresh store of state type S and the screen built by `build` beneath it; the store lives and
// dies with the returned widget.
template <class State, class Build>
QWidget* getBaseScreen(typename StoreOf<State>::Reducer reducer, State initial, Build build,
                       QWidget* parent = nullptr) {
    auto* holder = new BaseScreen(parent);
    new StoreOf<State>(reducer, std::move(initial), holder);
    holder->setChild(build(holder));
    return holder;
}
