/*
 * Lays out the live class as one row and switches it in and out of full screen. The video column
 * is built once and gets toggleFullScreen as a callback. The side columns come from
 * buildSideColumns, at the start and again when full screen ends, so their pointers are null in
 * between.
 */
#include "pages/common/livestream/mainscreen/live_class_desktop_screen.h"

#include "pages/common/livestream/mainscreen/live_chat_section_widget.h"
#include "pages/common/livestream/mainscreen/peers/peer_list_widget.h"
#include "pages/common/livestream/mainscreen/tpstream_live_video_player_widget.h"

#include <QHBoxLayout>

LiveClassDesktopScreen::LiveClassDesktopScreen(AppStore& store, QWidget* parent)
    : QWidget(parent), m_store(store) {
    setObjectName(QStringLiteral("LiveClassDesktopScreen"));
    setAccessibleName(QStringLiteral("Live class"));
    setAttribute(Qt::WA_StyledBackground);
    const auto& profile = store.state().userDataAppState.userData;
    const bool teacher = !profile.id.isEmpty() && profile.userType == 1;
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(0);
    m_video = new TPStreamLiveVideoPlayerWidget(store, teacher, false, [this] { toggleFullScreen(); }, this);
    m_row->addWidget(m_video, 7);
    buildSideColumns();
}

void LiveClassDesktopScreen::buildSideColumns() {
    m_chatSection = new LiveChatSectionWidget(m_store, this);
    // Index 0 puts the chat left of the video, which is already in the row; the peer list is
    // appended on its right.
    m_row->insertWidget(0, m_chatSection, 2);
    m_peerList = new PeerListWidget(m_store, this);
    m_row->addWidget(m_peerList, 0);
}

void LiveClassDesktopScreen::toggleFullScreen() {
    m_fullScreen = !m_fullScreen;
    m_video->setFullScreen(m_fullScreen);
    if (m_fullScreen) {
        for (QWidget* side : {static_cast<QWidget*>(m_chatSection), static_cast<QWidget*>(m_peerList)}) {
            m_row->removeWidget(side);
            // Deletion waits for the event loop, so the column is hidden until then.
            side->hide();
            side->deleteLater();
        }
        m_chatSection = nullptr;
        m_peerList = nullptr;
    } else {
        buildSideColumns();
    }
}
