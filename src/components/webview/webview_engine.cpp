#include "components/webview/webview_engine.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QPointer>
#include <QStandardPaths>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace {
QPointer<QWebEngineProfile>& sharedProfile() {
    static QPointer<QWebEngineProfile> profile;
    return profile;
}
} // namespace

QString webviewDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/desktop_webview_window");
}

QWebEngineProfile* webviewProfile(QString* error) {
    if (QWebEngineProfile* profile = sharedProfile())
        return profile;
    const QString folder = webviewDataFolder();
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("cannot create the data folder ") + folder;
        return nullptr;
    }
    // Owned by the application object, so it outlives every page (each panel deletes its page first).
    auto* profile =
        new QWebEngineProfile(QStringLiteral("desktop_webview_window"), QCoreApplication::instance());
    profile->setPersistentStoragePath(folder);
    profile->setCachePath(folder + QStringLiteral("/cache"));
    profile->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    sharedProfile() = profile;
    return profile;
}

bool webEngineStarted() {
    return sharedProfile() != nullptr;
}

WebviewPage::WebviewPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {
    connect(this, &QWebEnginePage::renderProcessTerminated, this,
            [](RenderProcessTerminationStatus status, int exitCode) {
                if (status != NormalTerminationStatus)
                    qDebug() << "WebView page process ended:" << status << exitCode;
            });
}

QWebEnginePage* WebviewPage::createWindow(WebWindowType) {
    return nullptr;
}

void WebviewPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                           const QString&) {}
