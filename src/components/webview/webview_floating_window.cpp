/*
 * Covers a web view with a progress indicator until its first load ends. The constructor sets up
 * only the indicator; initialise() then gets the plugin, creates the view and starts the load, and
 * the load callback uncovers the view and emits loaded().
 */
#include "components/webview/webview_floating_window.h"

#include "base/logging.h"
#include "components/webview/webview_engine.h"
#include "components/webview/webview_plugin.h"
#include "components/webview/webview_progress_indicator.h"

#include <QStackedLayout>
#include <QTimer>

WebviewFloatingWindow::WebviewFloatingWindow(const QUrl& url, QWidget* parent) : QWidget(parent), m_url(url) {
    setObjectName(QStringLiteral("WebviewFloatingWindow"));
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    // The web view loads beneath the indicator, which stays on top until the first load has completed.
    m_stack->setStackingMode(QStackedLayout::StackAll);
    m_progress = new WebviewProgressIndicator(this);
    m_stack->addWidget(m_progress);
    // Bound to the panel, so it does not run if the panel is destroyed first. The address is read
    // only then, so a setUrl() made before that still counts.
    QTimer::singleShot(0, this, &WebviewFloatingWindow::initialise);
}

QWidget* WebviewFloatingWindow::view() const {
    return m_view ? m_view->widget() : nullptr;
}

void WebviewFloatingWindow::initialise() {
    QString error;
    WebviewPlugin* plugin = webviewPlugin(&error);
    WebviewContent* view = plugin ? plugin->createView(WebviewOptions{}, this, &error) : nullptr;
    if (!view) {
        qCDebug(lcWebview).noquote() << QStringLiteral("Error initializing WebView: ") + error;
        return;
    }
    m_view = view;
    m_stack->addWidget(m_view->widget());
    m_progress->raise();
    m_view->onLoadFinished([this](bool) {
        // The callback comes after later loads too, but loaded() is emitted once. The result is
        // ignored, so a failed first load also removes the indicator.
        if (m_loaded)
            return;
        m_loaded = true;
        m_stack->setCurrentWidget(m_view->widget());
        m_progress->hide();
        emit loaded();
    });
    m_view->load(m_url);
}
