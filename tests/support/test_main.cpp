// Test main: an offscreen Qt application whose preferences live in a temporary folder (never the user's)
// and the in-memory platform services installed before any test runs.

#include "config/settings.h"
#include "support/fake_platform.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    // Test programs run in parallel: each keeps its preferences in a folder of its own.
    QTemporaryDir preferences;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, preferences.path());
    QApplication::setOrganizationName(QStringLiteral("VESK"));
    QApplication::setApplicationName(QStringLiteral("VESK"));
    installFakePlatform();
    // No test reaches a server by accident (a developer's simulator on the default port, say): until a
    // test points the client at the test simulator, every address is a closed port.
    Settings closed = Settings::defaults();
    closed.classServiceBaseUrl = QStringLiteral("http://127.0.0.1:9/");
    closed.accountServicePrefix = QStringLiteral("http://127.0.0.1:9/account");
    closed.videoServiceApiBaseUrl = QStringLiteral("http://127.0.0.1:9/video");
    closed.examPortalBaseUrl = QStringLiteral("http://127.0.0.1:9/exam");
    closed.publicWebsiteUrl = QStringLiteral("http://127.0.0.1:9/website/");
    setSettings(closed);
    return RUN_ALL_TESTS();
}
