#include "components/webview/webview_engine.h"

#include "base/logging.h"
#include "base/overlay.h"
#include "components/webview/webview_plugin.h"

#include <QCoreApplication>
#include <QPluginLoader>
#include <QStandardPaths>

namespace {

// What the plugin gets from the application: its data folder, the overlay's dialogs over the window of the
// panel that asks, and the debug log.
class AppWebviewHost final : public WebviewHost {
public:
    QString dataFolder() const override { return webviewDataFolder(); }

    void showDialog(const QWidget* context, QWidget* dialog) override { ::showDialog(context, dialog); }

    void closeDialog(const QWidget* inside) override { closeOverlay(inside); }

    void debugLog(const QString& line) override { qCDebug(lcWebview).noquote() << line; }
};

WebviewPlugin*& loadedPlugin() {
    static WebviewPlugin* plugin = nullptr;
    return plugin;
}

} // namespace

QString webviewDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/desktop_webview_window");
}

WebviewPlugin* webviewPlugin(QString* error) {
    if (WebviewPlugin* plugin = loadedPlugin())
        return plugin;
    // A bare name is looked for, with the platform's prefix and suffix, in QCoreApplication::libraryPaths(),
    // which hold the executable's folder (the build tree, Windows). The installed Linux layout keeps it in
    // lib/vesk/ beside the executable's bin/. The library stays loaded for good.
    QPluginLoader loader(QStringLiteral("vesk_webview"));
    if (loader.fileName().isEmpty()) // not found: fileName() stays empty
        loader.setFileName(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../lib/vesk/vesk_webview"));
    QObject* instance = loader.instance();
    auto* plugin = qobject_cast<WebviewPlugin*>(instance);
    if (!plugin) {
        *error = instance ? QStringLiteral("%1 is not the web view plugin").arg(loader.fileName())
                          : QStringLiteral("cannot load the web view plugin: ") + loader.errorString();
        return nullptr;
    }
    static AppWebviewHost host;
    plugin->setHost(&host);
    loadedPlugin() = plugin;
    return plugin;
}

bool webEngineStarted() {
    const WebviewPlugin* plugin = loadedPlugin();
    return plugin && plugin->engineStarted();
}
