// Test main of the web view tests: a Qt application on a real display (the tests run under xvfb-run), with
// the shared OpenGL contexts the web engine needs, the web view plugin's build folder among the library
// paths, test-mode paths (the web views' data folder is under them, never the user's), preferences in a
// temporary folder and the in-memory platform services.

#include "components/webview/webview_engine.h"
#include "support/fake_platform.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QCoreApplication::addLibraryPath(QStringLiteral(VESK_TEST_WEBVIEW_PLUGIN_DIR));
    QTemporaryDir preferences;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, preferences.path());
    QApplication::setOrganizationName(QStringLiteral("VESK"));
    QApplication::setApplicationName(QStringLiteral("VESK"));
    // Each run starts without an earlier run's storage.
    QDir(webviewDataFolder()).removeRecursively();
    installFakePlatform();
    return RUN_ALL_TESTS();
}
