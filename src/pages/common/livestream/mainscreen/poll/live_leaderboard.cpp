/*
 * Shows the leaderboard held in the store's chat state and follows its changes. The constructor
 * builds the fixed parts once, a heading and a scrolling column that ends in a stretch; render
 * then discards the rows and builds new ones from the list it is given. Places come from the order
 * of that list, and nothing is sorted here.
 */
#include "pages/common/livestream/mainscreen/poll/live_leaderboard.h"

#include "components/heading/vesk_heading.h"
#include "utils/party_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

QString rankBadgePath(qsizetype position) {
    static constexpr std::array<const char*, 10> names{"first",  "second",  "third",  "fourth", "fifth",
                                                       "sixth",  "seventh", "eighth", "ninth",  "tenth"};
    // Clamping comes before the conversion to an unsigned index, since a position of 0 would
    // otherwise become a huge one. Position 3 gives index 2 and third.png; 14 is clamped to 10 and
    // gives tenth.png.
    const auto index = static_cast<std::size_t>(std::clamp<qsizetype>(position, 1, 10) - 1);
    return QStringLiteral(":/images/leaderboardranks/%1.png").arg(QLatin1String(names[index]));
}

LiveLeaderboard::LiveLeaderboard(AppStore& store, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LiveLeaderboard"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    layout->addWidget(new VESKHeading(QStringLiteral("Leader Board"), this));

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("liveLeaderboardScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("liveLeaderboardContent"));
    m_list = new QVBoxLayout(content);
    m_list->setContentsMargins(0, 0, 0, 0);
    m_list->setSpacing(6);
    // Must remain the last item: render inserts at count() - 1 and counts on finding the stretch
    // there.
    m_list->addStretch(1);
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);

    // Subscribed last, because render needs m_list to be set as soon as the store calls it.
    store.select(this, [](const AppState& state) { return state.chatWidgetAppState.leaderBoard; },
                 [this](const QList<LeaderboardModel>& board) { render(board); });
}

void LiveLeaderboard::render(const QList<LeaderboardModel>& board) {
    // Deleting a widget also takes it out of its layout, so only the stretch remains. The list is
    // cleared right after, or rows() would hand out pointers to deleted rows.
    qDeleteAll(m_rows);
    m_rows.clear();
    auto* content = m_list->parentWidget();
    for (qsizetype i = 0; i < board.size(); ++i) {
        const LeaderboardModel& line = board.at(i);
        auto* row = new QWidget(content);
        row->setObjectName(QStringLiteral("liveLeaderboardRow"));
        row->setAttribute(Qt::WA_StyledBackground);
        auto* badge = new QLabel(row);
        badge->setObjectName(QStringLiteral("liveLeaderboardBadge"));
        badge->setFixedSize(20, 20);
        badge->setScaledContents(true);
        badge->setPixmap(QPixmap(rankBadgePath(i + 1)));
        // A pixmap does not remember which file it came from, so the path is kept as a property
        // where it can be read back.
        badge->setProperty("badgePath", rankBadgePath(i + 1));
        badge->setAccessibleName(QStringLiteral("Rank %1").arg(i + 1));
        auto* name = new QLabel(partytext::oneLine(line.peerDetails.name), row);
        name->setObjectName(QStringLiteral("liveLeaderboardName"));
        auto* correct = new QLabel(QString::number(line.correctAnswers), row);
        correct->setObjectName(QStringLiteral("liveLeaderboardCorrect"));
        correct->setToolTip(QStringLiteral("Correct answers"));
        auto* time = new QLabel(QString::number(line.combinedResponseTime) + QStringLiteral(" s"), row);
        time->setObjectName(QStringLiteral("liveLeaderboardTime"));
        time->setToolTip(QStringLiteral("Combined response time"));
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(8, 6, 8, 6);
        rowLayout->setSpacing(8);
        rowLayout->addWidget(badge);
        rowLayout->addWidget(name, 1);
        rowLayout->addWidget(correct);
        rowLayout->addWidget(time);
        // Inserts just above the stretch, which keeps the list order: the first row finds a count
        // of 1 and goes to index 0, the second finds 2 and goes to index 1.
        m_list->insertWidget(m_list->count() - 1, row);
        m_rows.push_back(row);
    }
}
