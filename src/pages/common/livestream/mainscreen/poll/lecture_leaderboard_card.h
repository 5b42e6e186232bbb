#pragma once

#include "apiservices/models/liveclass/lecture_detail_models.h"

#include <QWidget>

class QLabel;

// The stored leaderboard of a finished lecture, 400 high: "1. Name", correct answers out of the lecture's
// questions, and the combined response time, one row per student in the server's order.
class LectureLeaderboardCard final : public QWidget {
    Q_OBJECT
public:
    LectureLeaderboardCard(QList<LeaderBoards> leaderBoards, qint64 questionLogCount, QWidget* parent = nullptr);

    // The rows shown, top to bottom; empty when the empty text is shown.
    QList<QWidget*> rows() const { return m_rows; }
    QLabel* emptyLabel() const { return m_empty; }

private:
    QLabel* m_empty = nullptr;
    QList<QWidget*> m_rows;
};
