#pragma once

// The seam between the application and the web view plugin. The web engine lives only in the plugin
// (vesk_webview), which the application loads when the first web view panel is created, so starting the
// application does not load the engine's libraries. Only Qt Core and Widgets types cross the seam, and the
// plugin takes nothing from the application but what the host below hands it.

#include <QString>
#include <QtPlugin>
#include <QUrl>

#include <functional>

class QWidget;

// What the application lends the plugin.
class WebviewHost {
public:
    virtual ~WebviewHost() = default;

    // The folder the web views keep their data in (storage, cookies, cache).
    virtual QString dataFolder() const = 0;
    // Shows `dialog` as a modal dialog over the application's navigator, or over the window of `context`
    // when the application has none. The overlay owns the dialog from then on.
    virtual void showDialog(const QWidget* context, QWidget* dialog) = 0;
    // Closes the dialog that holds `inside`.
    virtual void closeDialog(const QWidget* inside) = 0;
    // Writes a diagnostic line to the debug log. Lines never carry page addresses (they may hold tokens).
    virtual void debugLog(const QString& line) = 0;
};

// One web view made by the plugin: a widget that its panel places and owns (it goes with the widget).
class WebviewContent {
public:
    virtual ~WebviewContent() = default;

    virtual QWidget* widget() = 0;
    virtual void load(const QUrl& url) = 0;
    // `done` is called after every load with whether it succeeded.
    virtual void onLoadFinished(std::function<void(bool ok)> done) = 0;
};

struct WebviewOptions {
    // Put the page's device requests (camera, microphone, ...) to the user in a dialog; otherwise they
    // stay unanswered. Pop-up windows are refused either way.
    bool askPermissions = false;
};

class WebviewPlugin {
public:
    virtual ~WebviewPlugin() = default;

    // Given once, right after loading; the host outlives every web view.
    virtual void setHost(WebviewHost* host) = 0;
    // Makes a web view under `parent`, starting the engine on first use; nullptr, with the reason in
    // `error`, when that fails.
    virtual WebviewContent* createView(const WebviewOptions& options, QWidget* parent, QString* error) = 0;
    // True once a web view has started the engine.
    virtual bool engineStarted() const = 0;
};

#define WebviewPlugin_iid "vesk.WebviewPlugin/1"
Q_DECLARE_INTERFACE(WebviewPlugin, WebviewPlugin_iid)
