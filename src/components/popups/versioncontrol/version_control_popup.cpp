/*
 * Shows the notice that a newer version exists and, when the given text is a usable web address,
 * adds a link to it. The text is checked once, at construction, and the link opens the parsed
 * address.
 */
#include "components/popups/versioncontrol/version_control_popup.h"

#include "base/platform_services.h"

#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Only a web address goes to the system's handler, never a local file or another scheme.
QUrl webAddress(const QString& text) {
    // Strict mode rejects malformed text instead of repairing it. Plain text such as "setup"
    // parses as a relative path, so it fails for want of a host and a scheme.
    const QUrl address(text, QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || address.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return address;
}

} // namespace

VersionControlPopup::VersionControlPopup(QString downloadLink, QWidget* parent)
    : NoticeDialog(
          QStringLiteral("Version Update"),
          {QStringLiteral("We are pleased to inform you that a new version of VESK is now available for "
                          "download"),
           QStringLiteral("To ensure the best experience, we kindly request you to uninstall the previous "
                          "version of the application before installing the latest one")},
          QSize(500, 200), parent) {
    setObjectName(QStringLiteral("VersionControlPopup"));

    if (const QUrl address = webAddress(downloadLink); !address.isEmpty()) {
        m_download = new QPushButton(QStringLiteral("Download the latest version"), this);
        m_download->setObjectName(QStringLiteral("noticeLink"));
        m_download->setCursor(Qt::PointingHandCursor);
        m_download->setFlat(true);
        m_download->setToolTip(address.toString());
        // The last item of the body is the stretch that NoticeDialog adds. With two paragraphs the
        // count is 3, so index 2 puts the link below the text and above the stretch.
        bodyLayout()->insertWidget(bodyLayout()->count() - 1, m_download, 0, Qt::AlignLeft);
        connect(m_download, &QPushButton::clicked, this, [address] { platform().openWebAddress(address); });
    }
    // "Ok" is left unconnected: the client stays blocked until a newer version is installed.
}
