#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWebEnginePage>
#include <QWidget>

class OverlayLayer;
class QStackedLayout;
class QWebEngineView;
class WebviewProgressIndicator;

// The general web view panel: shows the page at its address, loads it again whenever it is given a
// different key, refuses pop-up windows and asks the user (over the application's navigator) before the page
// gets a camera, microphone or other device. A progress indicator stands in until the web view exists;
// the web view is created on the next turn of the event loop, so the panel shows at once.
class WebviewWindow final : public QWidget {
    Q_OBJECT
public:
    WebviewWindow(const QUrl& url, const QString& key, QWidget* parent = nullptr);
    ~WebviewWindow() override;

    // A different key loads `url` again; with the same key only the address is kept, nothing is loaded.
    // Before the web view exists the latest address is the one it will load.
    void setUrlAndKey(const QUrl& url, const QString& key);

    QUrl url() const { return m_url; }
    QString key() const { return m_key; }
    bool isReady() const { return m_view != nullptr; }
    // nullptr until ready.
    QWebEngineView* view() const { return m_view; }

signals:
    void ready();

private:
    void initialise();
    void askPermission(const QUrl& origin, QWebEnginePage::Feature feature);

    QUrl m_url;
    QString m_key;
    QStackedLayout* m_stack;
    WebviewProgressIndicator* m_progress;
    QWebEngineView* m_view = nullptr;
    QList<QPointer<OverlayLayer>> m_permissionDialogs;
};
