/*
 * Builds the question about one device request and reports the answer through decided(). The
 * caller turns the requested feature into words with kindName() and passes them to the
 * constructor, which sets them into the sentence. A click only emits the signal; the dialog
 * neither closes itself nor touches the page.
 */
#include "components/webview/engine/webview_permission_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

WebviewPermissionDialog::WebviewPermissionDialog(const QString& kind, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("webviewPermissionDialog"));
    setAccessibleName(QStringLiteral("WebView permission requested"));
    setMinimumWidth(360);
    setMaximumWidth(480);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 16);
    column->setSpacing(12);

    auto* title = new QLabel(QStringLiteral("WebView permission requested"), this);
    title->setObjectName(QStringLiteral("webviewPermissionTitle"));
    column->addWidget(title);

    auto* text = new QLabel(
        QStringLiteral("WebView has requested permission for '") + kind + QStringLiteral("'"), this);
    text->setObjectName(QStringLiteral("webviewPermissionText"));
    // The dialog is at most 480 wide, so a long sentence has to wrap.
    text->setWordWrap(true);
    column->addWidget(text);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    // Both buttons come from one loop, "Deny" first and so on the left in a left-to-right layout.
    // Each lambda copies its own `allow`, so "Deny" emits decided(false) and "Allow"
    // decided(true).
    for (const bool allow : {false, true}) {
        auto* button = new QPushButton(allow ? QStringLiteral("Allow") : QStringLiteral("Deny"), this);
        button->setObjectName(allow ? QStringLiteral("webviewPermissionAllow")
                                    : QStringLiteral("webviewPermissionDeny"));
        button->setAccessibleName(button->text());
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QPushButton::clicked, this, [this, allow] { emit decided(allow); });
        buttons->addWidget(button);
    }
    column->addSpacing(4);
    column->addLayout(buttons);
}

// The result goes straight into the sentence: MediaAudioVideoCapture reads "WebView has requested
// permission for 'camera and microphone'". A feature without a case falls past the switch to
// "unknown", so the sentence is never left with an empty name.
QString WebviewPermissionDialog::kindName(QWebEnginePage::Feature feature) {
    switch (feature) {
    case QWebEnginePage::Notifications:
        return QStringLiteral("notifications");
    case QWebEnginePage::Geolocation:
        return QStringLiteral("geolocation");
    case QWebEnginePage::MediaAudioCapture:
        return QStringLiteral("microphone");
    case QWebEnginePage::MediaVideoCapture:
        return QStringLiteral("camera");
    case QWebEnginePage::MediaAudioVideoCapture:
        return QStringLiteral("camera and microphone");
    case QWebEnginePage::MouseLock:
        return QStringLiteral("mouse lock");
    case QWebEnginePage::DesktopVideoCapture:
        return QStringLiteral("screen");
    case QWebEnginePage::DesktopAudioVideoCapture:
        return QStringLiteral("screen and audio");
    }
    return QStringLiteral("unknown");
}
