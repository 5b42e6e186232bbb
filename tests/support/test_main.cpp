// Test main: an offscreen Qt application with test-mode paths (settings never touch the user's files)
// and the in-memory platform services installed before any test runs.

#include "support/fake_platform.h"

#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("VESK"));
    QApplication::setApplicationName(QStringLiteral("VESK"));
    installFakePlatform();
    return RUN_ALL_TESTS();
}
