/*
 * Stacks the banner, the video area and the action bar in one column and lets the poll box float
 * above them. The parts that need the store receive it here, and only the full-screen flag is
 * passed on later, to the action bar.
 */
#include "pages/common/livestream/mainscreen/tpstream_live_video_player_widget.h"

#include "pages/common/livestream/mainscreen/action_button_widget.h"
#include "pages/common/livestream/mainscreen/poll/live_question_answer.h"
#include "pages/common/livestream/mainscreen/poll/poll_view_widget.h"
#include "pages/common/livestream/mainscreen/reconnecting_banner.h"
#include "pages/common/livestream/mainscreen/tpstream_video_player.h"

#include <QVBoxLayout>

TPStreamLiveVideoPlayerWidget::TPStreamLiveVideoPlayerWidget(AppStore& store, bool isTeacher, bool isFullScreen,
                                                             std::function<void()> toggleFullScreen,
                                                             QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("TPStreamLiveVideoPlayerWidget"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 0);
    column->setSpacing(0);
    column->addWidget(new ReconnectingBanner(store, this));
    m_player = new TPStreamVideoPlayer(store, this);
    // The stretch of 1 gives the video the height the other rows leave over.
    column->addWidget(m_player, 1);
    m_actions = new ActionButtonWidget(store, isTeacher, isFullScreen, std::move(toggleFullScreen), this);
    column->addWidget(m_actions);
    // Kept out of the layout, and created last so that it lies above its siblings; the parent owns
    // it.
    new PollViewWidget(store, this);
}

void TPStreamLiveVideoPlayerWidget::setFullScreen(bool isFullScreen) {
    m_actions->setFullScreen(isFullScreen);
}
