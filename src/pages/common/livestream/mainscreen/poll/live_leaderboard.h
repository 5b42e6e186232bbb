#pragma once

#include "store/app_state.h"

#include <QWidget>

class QVBoxLayout;

// The resource path of the rank badge for a 1-based position; positions beyond 10 share the tenth badge.
QString rankBadgePath(qsizetype position);

// The live leaderboard "Leader Board": one row per student in the server's order, with the rank badge,
// the name, the number of correct answers and the combined response time.
class LiveLeaderboard final : public QWidget {
    Q_OBJECT
public:
    explicit LiveLeaderboard(AppStore& store, QWidget* parent = nullptr);

    // The rows shown, top to bottom.
    QList<QWidget*> rows() const { return m_rows; }

private:
    void render(const QList<LeaderboardModel>& board);

    QVBoxLayout* m_list;
    QList<QWidget*> m_rows;
};
