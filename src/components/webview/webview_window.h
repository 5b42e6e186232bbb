#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

class QStackedLayout;
class WebviewContent;
class WebviewProgressIndicator;

// The general web view panel: shows the page at its address, loads it again whenever it is given a
// different key, refuses pop-up windows and asks the user (over the application's navigator) before the page
// gets a camera, microphone or other device. A progress indicator stands in until the web view exists;
// the web view is created by the web view plugin on the next turn of the event loop, so the panel shows at
// once. When the plugin or the engine cannot start, the indicator stays and the reason goes to the debug log.
class WebviewWindow final : public QWidget {
    Q_OBJECT
public:
    WebviewWindow(const QUrl& url, const QString& key, QWidget* parent = nullptr);

    // A different key loads `url` again; with the same key only the address is kept, nothing is loaded.
    // Before the web view exists the latest address is the one it will load.
    void setUrlAndKey(const QUrl& url, const QString& key);

    QUrl url() const { return m_url; }
    QString key() const { return m_key; }
    bool isReady() const { return m_view != nullptr; }
    // The web view (a QWebEngineView), nullptr until ready.
    QWidget* view() const;

signals:
    void ready();

private:
    void initialise();

    QUrl m_url;
    QString m_key;
    QStackedLayout* m_stack;
    WebviewProgressIndicator* m_progress;
    WebviewContent* m_view = nullptr;
};
