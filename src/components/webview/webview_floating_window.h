#pragma once

#include <QUrl>
#include <QWidget>

class QStackedLayout;
class WebviewContent;
class WebviewProgressIndicator;

// The player panel of the recording players: shows the page at its first address, with scripts on. A
// progress indicator covers it until that first load has completed; a later address is kept but never
// loaded. The web view is created by the web view plugin on the next turn of the event loop and goes with
// the panel; when the plugin or the engine cannot start, the indicator stays and the reason goes to the
// debug log.
class WebviewFloatingWindow final : public QWidget {
    Q_OBJECT
public:
    explicit WebviewFloatingWindow(const QUrl& url, QWidget* parent = nullptr);

    // The panel keeps showing the page it loaded first.
    void setUrl(const QUrl& url) { m_url = url; }
    QUrl url() const { return m_url; }

    bool isLoaded() const { return m_loaded; }
    // The web view (a QWebEngineView), nullptr until it exists.
    QWidget* view() const;

signals:
    void loaded();

private:
    void initialise();

    QUrl m_url;
    QStackedLayout* m_stack;
    WebviewProgressIndicator* m_progress;
    WebviewContent* m_view = nullptr;
    bool m_loaded = false;
};
