#pragma once

// The web view plugin: the web engine's profile, pages and views behind the application's web view panels.

#include "components/webview/webview_plugin.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

class WebviewPermissionDialog;

// A page of a web view panel: it never opens a new window (pop-ups and links to other windows are refused),
// and its console messages stay inside the page (they may quote addresses that carry tokens).
class WebviewPage final : public QWebEnginePage {
    Q_OBJECT
public:
    WebviewPage(QWebEngineProfile* profile, WebviewHost* host, QObject* parent);

protected:
    QWebEnginePage* createWindow(WebWindowType type) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int lineNumber,
                                  const QString& sourceId) override;
};

// The web view of one panel. With `askPermissions` it puts the page's device requests to the user through
// the host's dialogs, and closes the questions still open when it goes.
class WebviewEngineView final : public QWebEngineView, public WebviewContent {
    Q_OBJECT
public:
    WebviewEngineView(QWebEngineProfile* profile, WebviewHost* host, const WebviewOptions& options,
                      QWidget* parent);
    ~WebviewEngineView() override;

    QWidget* widget() override { return this; }
    void load(const QUrl& url) override { QWebEngineView::load(url); }
    void onLoadFinished(std::function<void(bool ok)> done) override;

private:
    void askPermission(const QUrl& origin, QWebEnginePage::Feature feature);

    WebviewHost* m_host;
    QList<QPointer<WebviewPermissionDialog>> m_permissionDialogs;
};

class WebviewEnginePlugin final : public QObject, public WebviewPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID WebviewPlugin_iid)
    Q_INTERFACES(WebviewPlugin)
public:
    void setHost(WebviewHost* host) override { m_host = host; }
    WebviewContent* createView(const WebviewOptions& options, QWidget* parent, QString* error) override;
    bool engineStarted() const override { return m_profile != nullptr; }

private:
    QWebEngineProfile* profile(QString* error);

    WebviewHost* m_host = nullptr;
    QPointer<QWebEngineProfile> m_profile;
};
