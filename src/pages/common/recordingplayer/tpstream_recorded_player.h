#pragma once

#include <QFrame>
#include <QString>

class PreviewVideo;
class QStackedLayout;
class WebviewFloatingWindow;

// The player panel of the recording players: light blue with rounded top corners. Without a playback
// address it shows the waiting picture with "waiting..."; with one, the player web view panel for it. The
// web view panel keeps the page it loaded first while addresses follow one another; an empty address drops
// it, so the next address is loaded in a new one.
class TPStreamRecordedPlayer final : public QFrame {
    Q_OBJECT
public:
    explicit TPStreamRecordedPlayer(const QString& playbackUrl, QWidget* parent = nullptr);

    void setPlaybackUrl(const QString& playbackUrl);
    QString playbackUrl() const { return m_playbackUrl; }

    // nullptr while waiting.
    WebviewFloatingWindow* webview() const { return m_webview; }
    PreviewVideo* waiting() const { return m_waiting; }

private:
    QString m_playbackUrl;
    QStackedLayout* m_stack;
    PreviewVideo* m_waiting;
    WebviewFloatingWindow* m_webview = nullptr;
};
