#include "components/webview/webview_floating_window.h"

#include "components/webview/webview_engine.h"
#include "components/webview/webview_progress_indicator.h"

#include <QDebug>
#include <QStackedLayout>
#include <QTimer>
#include <QWebEngineView>

WebviewFloatingWindow::WebviewFloatingWindow(const QUrl& url, QWidget* parent) : QWidget(parent), m_url(url) {
    setObjectName(QStringLiteral("WebviewFloatingWindow"));
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    // The web view loads beneath the indicator, which stays on top until the first load has completed.
    m_stack->setStackingMode(QStackedLayout::StackAll);
    m_progress = new WebviewProgressIndicator(this);
    m_stack->addWidget(m_progress);
    QTimer::singleShot(0, this, &WebviewFloatingWindow::initialise);
}

void WebviewFloatingWindow::initialise() {
    QString error;
    QWebEngineProfile* profile = webviewProfile(&error);
    if (!profile) {
        qDebug().noquote() << QStringLiteral("Error initializing WebView: ") + error;
        return;
    }
    m_view = new QWebEngineView(this);
    m_view->setAccessibleName(QStringLiteral("Web page"));
    m_view->setPage(new WebviewPage(profile, m_view));
    m_stack->addWidget(m_view);
    m_progress->raise();
    connect(m_view, &QWebEngineView::loadFinished, this, [this] {
        if (m_loaded)
            return;
        m_loaded = true;
        m_stack->setCurrentWidget(m_view);
        m_progress->hide();
        emit loaded();
    });
    m_view->load(m_url);
}
