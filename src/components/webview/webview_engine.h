#pragma once

// The application's side of the web engine, which lives in the web view plugin (vesk_webview, next to the
// executable). Nothing of it is loaded until the first web view panel asks for it.

#include <QString>

class WebviewPlugin;

// The folder the web views keep their data in (storage, cookies, cache): "desktop_webview_window" under
// the application's data location.
QString webviewDataFolder();

// The web view plugin, loaded on the first call (and again after a failed load); nullptr, with the reason
// in `error`, when it cannot be found or loaded.
WebviewPlugin* webviewPlugin(QString* error);

// True once the first web view panel has started the engine.
bool webEngineStarted();
