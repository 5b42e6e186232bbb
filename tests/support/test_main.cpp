// Test main: an offscreen Qt application (a core application for the programs without widgets) whose
// preferences live in a temporary folder (never the user's) and the in-memory platform services installed
// before any test runs.

#include "support/fake_platform.h"
#include "support/offline_services.h"

#ifdef QT_WIDGETS_LIB
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    TestApplication app(argc, argv);
    // Test programs run in parallel: each keeps its preferences in a folder of its own.
    QTemporaryDir preferences;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, preferences.path());
    TestApplication::setOrganizationName(QStringLiteral("VESK"));
    TestApplication::setApplicationName(QStringLiteral("VESK"));
    installFakePlatform();
    // No test reaches a server by accident (a developer's simulator on the default port, say): until a
    // test points the client at the test simulator, every address is a closed port.
    setSettings(offlineSettings(Settings::defaults()));
    return RUN_ALL_TESTS();
}
