#pragma once

#include "store/app_state.h"

#include <QFrame>

class QToolButton;
class QVBoxLayout;

// The tabbed panel of the live screen's left column: polls (the teacher's countdown or the leaderboard),
// poll results, questions and chat. A tab's content is created when the tab is shown and released when it
// is left, so its typed text and scroll position belong to that visit; the panel opens on the chat.
class LiveLeftPart final : public QFrame {
    Q_OBJECT
public:
    enum Tab { Polls = 0, PollResults = 1, AskAQuestion = 2, Chats = 3 };

    explicit LiveLeftPart(AppStore& store, QWidget* parent = nullptr);

    int currentTab() const { return m_current; }
    QWidget* currentContent() const { return m_content; }
    void selectTab(int tab);

private:
    QWidget* createContent(int tab);

    AppStore& m_store;
    QVBoxLayout* m_column;
    QWidget* m_content = nullptr;
    QList<QToolButton*> m_tabs;
    int m_current = -1;
};
