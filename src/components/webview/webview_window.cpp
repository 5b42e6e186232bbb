/*
 * Puts a progress indicator and, later, a web view into one stacked layout and switches between
 * them. The constructor builds the stack and queues initialise(), which asks the plugin for a
 * view, brings it to the front, announces ready() and loads the stored address. m_view is the
 * state the methods share: while it is null, setUrlAndKey() merely records values, and afterwards
 * a changed key starts a load at once.
 */
#include "components/webview/webview_window.h"

#include "base/logging.h"
#include "components/webview/webview_engine.h"
#include "components/webview/webview_plugin.h"
#include "components/webview/webview_progress_indicator.h"

#include <QStackedLayout>
#include <QTimer>

WebviewWindow::WebviewWindow(const QUrl& url, const QString& key, QWidget* parent)
    : QWidget(parent), m_url(url), m_key(key) {
    setObjectName(QStringLiteral("WebviewWindow"));
    // Passing the panel to the constructor installs the layout on it, so the widgets added below
    // fill the whole panel.
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_progress = new WebviewProgressIndicator(this);
    // The first widget added to a stacked layout becomes its current one, so the indicator shows
    // without an explicit switch.
    m_stack->addWidget(m_progress);
    // A zero timer fires once control is back in the event loop. This gives the creator time to
    // connect to ready(), and with the panel as context object the call is dropped if the panel is
    // destroyed first.
    QTimer::singleShot(0, this, &WebviewWindow::initialise);
}

QWidget* WebviewWindow::view() const {
    return m_view ? m_view->widget() : nullptr;
}

// Runs once per panel, from the timer set in the constructor. Both the plugin lookup and the view
// creation report through the same error string, so one check afterwards covers either failure.
void WebviewWindow::initialise() {
    QString error;
    WebviewPlugin* plugin = webviewPlugin(&error);
    WebviewContent* view =
        plugin ? plugin->createView(WebviewOptions{.askPermissions = true}, this, &error) : nullptr;
    // Leaving here keeps m_view null: isReady() stays false, ready() is not emitted, and later
    // calls to setUrlAndKey() store their values without loading.
    if (!view) {
        qCDebug(lcWebview).noquote() << QStringLiteral("Error initializing WebView: ") + error;
        return;
    }
    // Set before ready() is emitted, so that slots already see isReady() as true and get the
    // widget from view().
    m_view = view;
    m_stack->addWidget(m_view->widget());
    // Adding a second widget does not change the current one, so without this switch the indicator
    // would stay in front.
    m_stack->setCurrentWidget(m_view->widget());
    emit ready();
    // Reads m_url now rather than at construction, so an address given while the panel was
    // waiting, or by a slot of ready(), is the one loaded.
    m_view->load(m_url);
}

void WebviewWindow::setUrlAndKey(const QUrl& url, const QString& key) {
    // Stored before the key is compared, so url() reports the newest address even when the page on
    // screen was loaded from an earlier one.
    m_url = url;
    // The key, not the address, decides about loading: a new address under the same key leaves the
    // page alone, while the same address under a new key loads it again.
    if (key == m_key)
        return;
    m_key = key;
    // With no view yet there is nothing to load into; initialise() will use the address stored
    // above.
    if (m_view)
        m_view->load(m_url);
}
