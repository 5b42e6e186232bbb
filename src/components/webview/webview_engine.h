#pragma once

// The web engine behind the embedded web views. Nothing of it exists until the first web view panel asks
// for its profile: the engine starts then, not with the application.

#include <QString>
#include <QWebEnginePage>

class QWebEngineProfile;

// The folder the web views keep their data in (storage, cookies, cache): "desktop_webview_window" under
// the application's data location.
QString webviewDataFolder();

// The profile every web view panel shares, created with its data folder on first use; nullptr, with the
// reason in `error`, when the folder cannot be made.
QWebEngineProfile* webviewProfile(QString* error);

// True once the first web view panel has started the engine.
bool webEngineStarted();

// A page of a web view panel: it never opens a new window (pop-ups and links to other windows are
// refused), and its console messages stay inside the page (they may quote addresses that carry tokens).
class WebviewPage final : public QWebEnginePage {
    Q_OBJECT
public:
    WebviewPage(QWebEngineProfile* profile, QObject* parent);

protected:
    QWebEnginePage* createWindow(WebWindowType type) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int lineNumber,
                                  const QString& sourceId) override;
};
