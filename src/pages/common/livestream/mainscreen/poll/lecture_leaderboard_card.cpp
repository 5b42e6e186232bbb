/*
 * Lays out a leaderboard once, in the constructor, as a card of fixed height with scrolling rows,
 * or with a single centred text when the list is empty. There is no way to update it afterwards;
 * other data needs a new card.
 */
#include "pages/common/livestream/mainscreen/poll/lecture_leaderboard_card.h"

#include "utils/party_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

LectureLeaderboardCard::LectureLeaderboardCard(QList<LeaderBoards> leaderBoards, qint64 questionLogCount,
                                               QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("LectureLeaderboardCard"));
    // A QWidget subclass does not paint a style sheet background by itself; this attribute makes
    // it do so.
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(400);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    // Returning from this branch leaves m_rows empty, while the other path leaves m_empty null, so
    // callers can tell the two forms apart by either one.
    if (leaderBoards.isEmpty()) {
        m_empty = new QLabel(QStringLiteral("No Leaderboard for this topic."), this);
        m_empty->setObjectName(QStringLiteral("lectureLeaderboardEmpty"));
        m_empty->setAlignment(Qt::AlignCenter);
        layout->addWidget(m_empty);
        return;
    }
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("lectureLeaderboardScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("lectureLeaderboardContent"));
    auto* list = new QVBoxLayout(content);
    list->setContentsMargins(0, 0, 8, 0);
    list->setSpacing(6);
    for (qsizetype i = 0; i < leaderBoards.size(); ++i) {
        const LeaderBoards& line = leaderBoards.at(i);
        auto* row = new QWidget(content);
        row->setObjectName(QStringLiteral("lectureLeaderboardRow"));
        row->setAttribute(Qt::WA_StyledBackground);
        // The place is the position in the list, not worked out from the scores, so two students
        // with equal results still read "1." and "2.".
        auto* name = new QLabel(QString::number(i + 1) + QStringLiteral(". ") + partytext::oneLine(line.peerName), row);
        name->setObjectName(QStringLiteral("lectureLeaderboardName"));
        // The count is only printed, never divided by, so zero needs no special case; 7 correct of
        // 10 reads "7 / 10".
        auto* score = new QLabel(QStringLiteral("%1 / %2").arg(line.correctAnswers).arg(questionLogCount), row);
        score->setObjectName(QStringLiteral("lectureLeaderboardScore"));
        score->setToolTip(QStringLiteral("Correct answers"));
        auto* time = new QLabel(QString::number(line.combinedResponseTime) + QStringLiteral(" sec"), row);
        time->setObjectName(QStringLiteral("lectureLeaderboardTime"));
        time->setToolTip(QStringLiteral("Combined response time"));
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(10, 8, 10, 8);
        rowLayout->addWidget(name, 1);
        rowLayout->addWidget(score);
        rowLayout->addSpacing(16);
        rowLayout->addWidget(time);
        list->addWidget(row);
        m_rows.push_back(row);
    }
    // Takes up the spare height, so a few rows stay together at the top.
    list->addStretch(1);
    scroll->setWidget(content);
    layout->addWidget(scroll);
}
