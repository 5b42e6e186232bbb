/*
 * Keeps both poll pages alive in one stack and lets the store choose the visible one: a present
 * poll in chatWidgetAppState brings the countdown forward, its absence the leaderboard.
 */
#include "pages/common/livestream/mainscreen/poll/middle_widget.h"

#include "pages/common/livestream/mainscreen/poll/live_leaderboard.h"
#include "pages/common/livestream/mainscreen/poll/poll_timer.h"

#include <QStackedLayout>

MiddleWidget::MiddleWidget(AppStore& store, QWidget* parent)
    : QWidget(parent), m_pages(new QStackedLayout(this)), m_timer(new PollTimer(store, this)),
      m_leaderboard(new LiveLeaderboard(store, this)) {
    setObjectName(QStringLiteral("MiddleWidget"));
    m_pages->addWidget(m_leaderboard);
    m_pages->addWidget(m_timer);
    store.select(this, [](const AppState& state) { return state.chatWidgetAppState.pollData.isPresent(); },
                 [this](bool running) {
                     // The cast gives the conditional a common type, since two unrelated widget
                     // pointers have none.
                     m_pages->setCurrentWidget(running ? static_cast<QWidget*>(m_timer) : m_leaderboard);
                 });
}

QWidget* MiddleWidget::current() const {
    return m_pages->currentWidget();
}
