/*
 * Switches the panel between a waiting picture and a web view, depending on whether a playback
 * address is set.
 */
#include "pages/common/recordingplayer/tpstream_recorded_player.h"

#include "components/webview/webview_floating_window.h"
#include "pages/common/livestream/preview/preview_video.h"

#include <QStackedLayout>
#include <QUrl>

TPStreamRecordedPlayer::TPStreamRecordedPlayer(const QString& playbackUrl, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("TPStreamRecordedPlayer"));
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(12, 12, 12, 12);
    m_waiting = new PreviewVideo(QStringLiteral("waiting..."), this);
    m_stack->addWidget(m_waiting);
    // Needs the stack and the waiting picture to exist already, because an empty address makes
    // that picture current.
    setPlaybackUrl(playbackUrl);
}

void TPStreamRecordedPlayer::setPlaybackUrl(const QString& playbackUrl) {
    m_playbackUrl = playbackUrl;
    if (playbackUrl.isEmpty()) {
        // The picture is brought forward before the web view is deleted, so the stack does not
        // have to choose a replacement. Clearing the pointer makes the next address build a new
        // view.
        m_stack->setCurrentWidget(m_waiting);
        delete m_webview;
        m_webview = nullptr;
        return;
    }
    if (m_webview) {
        m_webview->setUrl(QUrl(playbackUrl));
        return;
    }
    m_webview = new WebviewFloatingWindow(QUrl(playbackUrl), this);
    m_webview->setAccessibleName(QStringLiteral("Recording video"));
    m_stack->addWidget(m_webview);
    // Adding a second widget does not change the current one, so the web view has to be raised
    // explicitly.
    m_stack->setCurrentWidget(m_webview);
}
