#include "components/webview/webview_window.h"

#include "base/navigation.h"
#include "base/overlay.h"
#include "components/webview/webview_engine.h"
#include "components/webview/webview_permission_dialog.h"
#include "components/webview/webview_progress_indicator.h"

#include <QDebug>
#include <QStackedLayout>
#include <QTimer>
#include <QWebEngineView>

WebviewWindow::WebviewWindow(const QUrl& url, const QString& key, QWidget* parent)
    : QWidget(parent), m_url(url), m_key(key) {
    setObjectName(QStringLiteral("WebviewWindow"));
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_progress = new WebviewProgressIndicator(this);
    m_stack->addWidget(m_progress);
    QTimer::singleShot(0, this, &WebviewWindow::initialise);
}

WebviewWindow::~WebviewWindow() {
    // A question about a page that is going away has nobody left to answer.
    for (const auto& dialog : std::as_const(m_permissionDialogs)) {
        if (dialog)
            dialog->close();
    }
}

void WebviewWindow::initialise() {
    QString error;
    QWebEngineProfile* profile = webviewProfile(&error);
    if (!profile) {
        qDebug().noquote() << QStringLiteral("Error initializing WebView: ") + error;
        return;
    }
    m_view = new QWebEngineView(this);
    m_view->setAccessibleName(QStringLiteral("Web page"));
    auto* page = new WebviewPage(profile, m_view);
    m_view->setPage(page);
    connect(page, &QWebEnginePage::featurePermissionRequested, this, &WebviewWindow::askPermission);
    m_stack->addWidget(m_view);
    m_stack->setCurrentWidget(m_view);
    emit ready();
    m_view->load(m_url);
}

void WebviewWindow::setUrlAndKey(const QUrl& url, const QString& key) {
    m_url = url;
    if (key == m_key)
        return;
    m_key = key;
    if (m_view)
        m_view->load(m_url);
}

void WebviewWindow::askPermission(const QUrl& origin, QWebEnginePage::Feature feature) {
    QPointer<QWebEnginePage> page = m_view->page();
    auto* dialog = new WebviewPermissionDialog(WebviewPermissionDialog::kindName(feature));
    connect(dialog, &WebviewPermissionDialog::decided, this, [page, origin, feature](bool allowed) {
        if (page) {
            page->setFeaturePermission(origin, feature,
                                       allowed ? QWebEnginePage::PermissionGrantedByUser
                                               : QWebEnginePage::PermissionDeniedByUser);
        }
    });
    // Over the application's navigator; a panel outside the main window asks over its own window.
    const QWidget* anchor = navigatorKey() ? static_cast<const QWidget*>(navigatorKey()) : this;
    m_permissionDialogs.removeAll(nullptr);
    m_permissionDialogs.append(showDialog(anchor, dialog));
}
