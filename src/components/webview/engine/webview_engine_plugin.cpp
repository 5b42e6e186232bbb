/*
 * Starts the web engine on demand and makes the views that run on it. createView() gets the one
 * shared profile, which profile() builds on first use, and gives each view a page of its own on
 * that profile. A page's device request travels from the page's signal to askPermission(), through
 * a dialog shown by the host, and back to the page as granted or denied. The host must be set
 * before the first view is made and must outlive the views, which keep a plain pointer to it.
 */
#include "components/webview/engine/webview_engine_plugin.h"

#include "components/webview/engine/webview_permission_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

WebviewPage::WebviewPage(QWebEngineProfile* profile, WebviewHost* host, QObject* parent)
    : QWebEnginePage(profile, parent) {
    connect(this, &QWebEnginePage::renderProcessTerminated, this,
            [host](RenderProcessTerminationStatus status, int exitCode) {
                if (status != NormalTerminationStatus) {
                    host->debugLog(QStringLiteral("WebView page process ended: status %1, exit code %2")
                                       .arg(int(status))
                                       .arg(exitCode));
                }
            });
}

QWebEnginePage* WebviewPage::createWindow(WebWindowType) {
    return nullptr;
}

void WebviewPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                           const QString&) {}

WebviewEngineView::WebviewEngineView(QWebEngineProfile* profile, WebviewHost* host,
                                     const WebviewOptions& options, QWidget* parent)
    : QWebEngineView(parent), m_host(host) {
    setAccessibleName(QStringLiteral("Web page"));
    auto* page = new WebviewPage(profile, host, this);
    setPage(page);
    if (options.askPermissions)
        connect(page, &QWebEnginePage::featurePermissionRequested, this, &WebviewEngineView::askPermission);
}

WebviewEngineView::~WebviewEngineView() {
    // A question about a page that is going away has nobody left to answer.
    for (const auto& dialog : std::as_const(m_permissionDialogs)) {
        // The entries are guarded pointers, so a dialog that was answered and deleted earlier
        // reads as null here and is not closed twice.
        if (dialog)
            m_host->closeDialog(dialog);
    }
}

// Each call adds a further callback beside the earlier ones; they are dropped when the view is
// destroyed.
void WebviewEngineView::onLoadFinished(std::function<void(bool ok)> done) {
    connect(this, &QWebEngineView::loadFinished, this, std::move(done));
}

void WebviewEngineView::askPermission(const QUrl& origin, QWebEnginePage::Feature feature) {
    QPointer<QWebEnginePage> page = this->page();
    auto* dialog = new WebviewPermissionDialog(WebviewPermissionDialog::kindName(feature));
    WebviewHost* host = m_host;
    // The dialog is the context, so the connection lasts as long as the question does. The lambda
    // takes copies of the host and of a guarded page pointer instead of the view, and an answer
    // that comes after the page has gone only closes the dialog.
    connect(dialog, &WebviewPermissionDialog::decided, dialog,
            [page, origin, feature, host, dialog](bool allowed) {
                if (page) {
                    page->setFeaturePermission(origin, feature,
                                               allowed ? QWebEnginePage::PermissionGrantedByUser
                                                       : QWebEnginePage::PermissionDeniedByUser);
                }
                host->closeDialog(dialog);
            });
    // Clears out the entries of deleted dialogs, so the list does not grow with each request.
    m_permissionDialogs.removeAll(nullptr);
    m_permissionDialogs.append(dialog);
    m_host->showDialog(this, dialog);
}

QWebEngineProfile* WebviewEnginePlugin::profile(QString* error) {
    if (m_profile)
        return m_profile;
    const QString folder = m_host->dataFolder();
    // A failure stores nothing, so the next call tries again. `error` is written without a check
    // and must not be null.
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot create the data folder ") + folder;
        return nullptr;
    }
    // Owned by the application object, so it outlives every page (each view deletes its page first).
    auto* profile =
        new QWebEngineProfile(QStringLiteral("desktop_webview_window"), QCoreApplication::instance());
    profile->setPersistentStoragePath(folder);
    profile->setCachePath(folder + QStringLiteral("/cache"));
    profile->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    // From here on engineStarted() is true. The guarded pointer turns null by itself when the
    // application object deletes the profile.
    m_profile = profile;
    return profile;
}

WebviewContent* WebviewEnginePlugin::createView(const WebviewOptions& options, QWidget* parent,
                                                QString* error) {
    // Checked first because profile() asks the host for the data folder.
    if (!m_host) {
        *error = QStringLiteral("the web view plugin has no host");
        return nullptr;
    }
    QWebEngineProfile* shared = profile(error);
    if (!shared)
        return nullptr;
    return new WebviewEngineView(shared, m_host, options, parent);
}
