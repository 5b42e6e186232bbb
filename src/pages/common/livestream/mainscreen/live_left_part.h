#pragma once

#include "store/app_state.h"

#include <QFrame>

#include <array>

class QLabel;
class QToolButton;
class QVBoxLayout;

// The tabbed panel of the live screen's left column: polls (the teacher's countdown or the leaderboard),
// poll results, questions and chat. A tab's content is created when the tab is shown and released when it
// is left, so its typed text and scroll position belong to that visit; the panel opens on the chat. While
// the questions or the chat are not shown, their tab counts the entries that came since it was last shown
// (all that came, not only those the capped list still holds): a badge on the tab shows the count, and the
// tab's name says it ("Chats, 3 unread"). Showing the tab clears its count.
class LiveLeftPart final : public QFrame {
    Q_OBJECT
public:
    enum Tab { Polls = 0, PollResults = 1, AskAQuestion = 2, Chats = 3 };

    explicit LiveLeftPart(AppStore& store, QWidget* parent = nullptr);

    int currentTab() const { return m_current; }
    QWidget* currentContent() const { return m_content; }
    void selectTab(int tab);
    QToolButton* tabButton(int tab) const { return m_tabs.value(tab); }
    qint64 unreadCount(int tab) const;

private:
    QWidget* createContent(int tab);
    void countArrivals(qint64 questions, qint64 chat);
    void showUnread(int tab);

    // The arrivals of a tab's list (see ChatWidgetAppState::chatArrivals), and how many of them came before
    // the tab was last shown; only the questions and the chat have a list to count.
    struct Unread {
        qint64 arrivals = 0;
        qint64 seen = 0;
        QLabel* badge = nullptr;
    };

    AppStore& m_store;
    QVBoxLayout* m_column;
    QWidget* m_content = nullptr;
    QList<QToolButton*> m_tabs;
    std::array<Unread, 4> m_unread;
    int m_current = -1;
};
