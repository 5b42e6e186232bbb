/*
 * Brings up the application frame or a bare window for a test and takes it down again. Set-up
 * first resets the fake platform, points the settings at the simulator and resets the simulator,
 * and only then signs in or creates the frame. The signed-in fixtures skip the sign-in screen:
 * they fetch a token directly and dispatch the profile to the store. Tear-down destroys the
 * widgets and then flushes deferred deletions, so that no object waiting for deletion reaches the
 * next test.
 */
#include "support/signed_in_fixtures.h"

#include "frame/navigation.h"
#include "support/fake_platform.h"
#include "support/live_class_world.h"
#include "support/simulator.h"
#include "utils/local_storage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

LoginResponseModelResult signInSeeded(bool teacher) {
    const QString token = teacher ? simulator::signIn(simulator::teacherEmail, simulator::teacherPassword)
                                  : simulator::signIn(simulator::studentEmail, simulator::studentPassword);
    return simulator::seededProfile(teacher, token);
}

void startFromScratch() {
    fakePlatform().reset();
    simulator::useSimulatorSettings();
    simulator::reset();
}

} // namespace

QStringList toastTexts(const QWidget* window, ToastKind kind) {
    QStringList texts;
    for (const Toast* toast : window->findChildren<Toast*>()) {
        if (toast->kind() == kind)
            texts << toast->text();
    }
    return texts;
}

QString writeTestPdf(const QTemporaryDir& dir, const QString& relativePath, int size) {
    const QString path = dir.filePath(relativePath);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    // Pads the nine-byte header with 'x' up to `size`: 20 gives the header and 11 fillers. A size
    // below nine still writes the whole header, as leftJustified does not truncate by default.
    file.write(QByteArray("%PDF-1.4\n").leftJustified(size, 'x'));
    return path;
}

void SignedOutAppTest::SetUp() {
    startFromScratch();
    // Must come before the application starts, or a profile stored earlier could be read and the
    // test would not begin signed out.
    removeData();
    app = std::make_unique<MyApp>();
    app->resize(1000, 760);
    QSignalSpy read(app.get(), &MyApp::profileRead);
    app->start();
    app->show();
    // The signal may already have come during start() or show(), and wait() notices only new
    // emissions, hence the check of the count first.
    ASSERT_TRUE(read.count() > 0 || read.wait(5000));
}

void SignedOutAppTest::TearDown() {
    app.reset();
    removeData();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget* SignedOutAppTest::top() const { return app->navigator().top(); }

void SignedInAppTest::SetUp() {
    startFromScratch();
    startApp(m_teacher);
    // The sign-in in startApp is itself a request to the simulator; this second reset removes it
    // from the record.
    simulator::reset();
}

void SignedInAppTest::TearDown() {
    app.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void SignedInAppTest::startApp(bool teacher) {
    // The old frame and its pending deletions are finished before the new sign-in, so two frames
    // never exist side by side.
    app.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const LoginResponseModelResult profile = signInSeeded(teacher);
    token = QStringLiteral("Token ") + profile.token;
    app = std::make_unique<MyApp>();
    app->resize(1280, 800);
    app->store().dispatch(user::UpdateUserData{profile});
    context = new QWidget;
    app->navigator().push(context);
    app->show();
}

QStringList SignedInAppTest::requestsUnder(const QStringList& prefixes) {
    QStringList sent;
    for (const auto& request : simulator::requests()) {
        const QString path = QString::fromStdString(request["path"].get<std::string>());
        for (const QString& prefix : prefixes) {
            if (path.startsWith(prefix)) {
                sent << QString::fromStdString(request["method"].get<std::string>()) + QLatin1Char(' ') + path;
                // Stops at the first match, so a request that fits two prefixes is listed once.
                break;
            }
        }
    }
    return sent;
}

void SignedInWindowTest::SetUp() {
    startFromScratch();
}

void SignedInWindowTest::TearDown() {
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void SignedInWindowTest::signIn(bool teacher) {
    const LoginResponseModelResult profile = signInSeeded(teacher);
    token = QStringLiteral("Token ") + profile.token;
    window = std::make_unique<QWidget>();
    // The window is the store's parent and deletes it. After TearDown or another signIn, a kept
    // copy of the old `store` pointer is dangling.
    store = new AppStore(appStateReducer, AppState{}, window.get());
    store->dispatch(user::UpdateUserData{profile});
    window->resize(1280, 800);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
}
