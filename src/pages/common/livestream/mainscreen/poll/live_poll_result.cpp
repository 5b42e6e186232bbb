/*
 * Shows how the answers to a poll were spread, with a label, a percentage and a bar for each
 * option. When the shares in the store's chat state change, the subscription made in the
 * constructor switches between the "No Data" text and the scroll area, then has render rebuild the
 * rows. A PercentBar keeps the number it was built with, so new values arrive as new bars.
 */
#include "pages/common/livestream/mainscreen/poll/live_poll_result.h"

#include "components/heading/vesk_heading.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

PercentBar::PercentBar(qint64 percent, QWidget* parent) : QWidget(parent), m_percent(percent) {
    setObjectName(QStringLiteral("percentBar"));
    setFixedHeight(6);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void PercentBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Half the height as radius makes the ends fully round: 3 for a bar 6 high.
    const qreal radius = height() / 2.0;
    painter.setBrush(QColor(0xD9, 0xDE, 0xE2));
    painter.drawRoundedRect(rect(), radius, radius);
    // A share outside 0 to 100 from the server fills nothing or everything, never past the bar.
    const qreal share = std::clamp<qint64>(m_percent, 0, 100) / 100.0;
    // At zero only the grey track is left. A percentage of 45 on a bar 200 wide gives a share of
    // 0.45 and a blue part 90 wide.
    if (share > 0) {
        painter.setBrush(QColor(0x3C, 0x8D, 0xBC));
        painter.drawRoundedRect(QRectF(0, 0, width() * share, height()), radius, radius);
    }
}

LivePollResult::LivePollResult(AppStore& store, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LivePollResult"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    layout->addWidget(new VESKHeading(QStringLiteral("Poll Result"), this));
    m_noData = new QLabel(QStringLiteral("No Data"), this);
    m_noData->setObjectName(QStringLiteral("livePollResultNoData"));
    m_noData->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_noData, 1);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("livePollResultScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("livePollResultContent"));
    m_list = new QVBoxLayout(content);
    m_list->setContentsMargins(0, 0, 0, 0);
    m_list->setSpacing(12);
    m_list->addStretch(1);
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);

    store.select(this, [](const AppState& state) { return state.chatWidgetAppState.leaderBoardAnswerPercentage; },
                 [this, scroll](const QList<LeaderBoardAnswerModel>& shares) {
                     m_noData->setVisible(shares.isEmpty());
                     // Set from the same test as the label, so one of the two shows at a time and
                     // takes the room below the heading.
                     scroll->setVisible(!shares.isEmpty());
                     render(shares);
                 });
}

// isHidden() looks at the label's own flag, whereas isVisible() is also false while a parent is
// not shown; the answer therefore holds before this widget is on the screen.
bool LivePollResult::showsNoData() const {
    return !m_noData->isHidden();
}

void LivePollResult::render(const QList<LeaderBoardAnswerModel>& shares) {
    // Each row takes its labels and its bar with it and drops out of the layout; the pointers must
    // go too, before new rows are added.
    qDeleteAll(m_rows);
    m_rows.clear();
    auto* content = m_list->parentWidget();
    for (const auto& share : shares) {
        auto* row = new QWidget(content);
        row->setObjectName(QStringLiteral("livePollResultRow"));
        auto* option = new QLabel(share.key, row);
        option->setObjectName(QStringLiteral("livePollResultOption"));
        // One decimal is printed even for whole values, so 45 reads "45.0%". The text is not
        // clamped as the bar is: 130 reads "130.0%" beside a full bar.
        auto* percent = new QLabel(QString::number(static_cast<double>(share.value), 'f', 1) + QStringLiteral("%"), row);
        percent->setObjectName(QStringLiteral("livePollResultPercent"));
        auto* line = new QHBoxLayout;
        line->addWidget(option, 1);
        line->addWidget(percent);
        auto* column = new QVBoxLayout(row);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(4);
        column->addLayout(line);
        column->addWidget(new PercentBar(share.value, row));
        m_list->insertWidget(m_list->count() - 1, row);
        m_rows.push_back(row);
    }
}
