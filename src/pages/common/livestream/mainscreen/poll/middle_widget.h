#pragma once

#include "store/app_state.h"

#include <QWidget>

class LiveLeaderboard;
class PollTimer;
class QStackedLayout;

// The "Polls" tab: the teacher's countdown while this teacher's poll runs, otherwise the live leaderboard.
class MiddleWidget final : public QWidget {
    Q_OBJECT
public:
    explicit MiddleWidget(AppStore& store, QWidget* parent = nullptr);

    PollTimer* pollTimer() const { return m_timer; }
    LiveLeaderboard* leaderboard() const { return m_leaderboard; }
    // The one of the two that is shown.
    QWidget* current() const;

private:
    QStackedLayout* m_pages;
    PollTimer* m_timer;
    LiveLeaderboard* m_leaderboard;
};
