#pragma once

#include "store/app_state.h"

#include <QWidget>

class LiveChatSectionWidget;
class PeerListWidget;
class QHBoxLayout;
class TPStreamLiveVideoPlayerWidget;

// The screen of a joined live class: the class box and tabs on the left, the video with its action bar in
// the middle and the people present on the right. Full screen keeps only the video column; the side
// columns are created again from the store when it ends. The video column itself is never recreated, so
// the playing page is not reloaded by the toggle.
class LiveClassDesktopScreen final : public QWidget {
    Q_OBJECT
public:
    explicit LiveClassDesktopScreen(AppStore& store, QWidget* parent = nullptr);

    bool isFullScreen() const { return m_fullScreen; }
    void toggleFullScreen();

    LiveChatSectionWidget* chatSection() const { return m_chatSection; }
    PeerListWidget* peerList() const { return m_peerList; }
    TPStreamLiveVideoPlayerWidget* videoColumn() const { return m_video; }

private:
    void buildSideColumns();

    AppStore& m_store;
    QHBoxLayout* m_row;
    TPStreamLiveVideoPlayerWidget* m_video;
    LiveChatSectionWidget* m_chatSection = nullptr;
    PeerListWidget* m_peerList = nullptr;
    bool m_fullScreen = false;
};
