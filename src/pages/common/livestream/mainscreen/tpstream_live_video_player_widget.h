#pragma once

#include "store/app_state.h"

#include <QWidget>

#include <functional>

class ActionButtonWidget;
class TPStreamVideoPlayer;

// The live screen's video column: the banner of a connection being tried again, the video area, the action
// bar under it, and the student's poll box laid over both.
class TPStreamLiveVideoPlayerWidget final : public QWidget {
    Q_OBJECT
public:
    TPStreamLiveVideoPlayerWidget(AppStore& store, bool isTeacher, bool isFullScreen,
                                  std::function<void()> toggleFullScreen, QWidget* parent = nullptr);

    void setFullScreen(bool isFullScreen);
    TPStreamVideoPlayer* videoPlayer() const { return m_player; }

private:
    TPStreamVideoPlayer* m_player;
    ActionButtonWidget* m_actions;
};
