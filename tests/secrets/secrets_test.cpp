// No secret reaches the output. With every logging category on (the test's environment sets
// QT_LOGGING_RULES="*.debug=true" and prints each message's category), a teacher signs in through the sign-in
// screen, attends the running class with its video, shares a file in it and uploads one to the class; then a
// student signs in and opens the exam portal. Everything the process and its helper processes write to
// standard output and standard error is captured; neither session token, nor the application secret, nor
// the video service token may appear in it, nor a session token in the stored preferences.

#include "components/filebox/picked_file.h"
#include "frame/my_app.h"
#include "frame/main_scaffold.h"
#include "frame/navigation.h"
#include "base/overlay.h"
#include "components/navbar/navbar_items.h"
#include "components/webview/webview_window.h"
#include "config/settings.h"
#include "pages/common/livestream/mainscreen/live_class_desktop_screen.h"
#include "pages/common/livestream/mainscreen/tpstream_live_video_player_widget.h"
#include "pages/common/livestream/mainscreen/tpstream_video_player.h"
#include "pages/common/livestream/state/preview_actions.h"
#include "pages/examportal/exam_portal_player.h"
#include "pages/home/home_screen.h"
#include "pages/login/login_screen.h"
#include "pages/teacher/uploads/upload_class_file.h"
#include "socket/mainsocket/live_class_session.h"
#include "support/fake_platform.h"
#include "support/live_class_world.h"
#include "support/run_task.h"
#include "support/signed_in_fixtures.h"
#include "support/simulator.h"
#include "utils/local_storage.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

constexpr int waitMs = 10000;
constexpr int pageMs = 30000; // the first page also starts the web engine

// Sends standard output and standard error (file descriptors 1 and 2, so helper processes started meanwhile
// write there too) into a temporary file until finish().
class CapturedOutput {
public:
    CapturedOutput() {
        if (!m_file.open())
            throw std::runtime_error("cannot open a file for the captured output");
        std::fflush(stdout);
        std::fflush(stderr);
        m_savedOut = ::dup(STDOUT_FILENO);
        m_savedErr = ::dup(STDERR_FILENO);
        ::dup2(m_file.handle(), STDOUT_FILENO);
        ::dup2(m_file.handle(), STDERR_FILENO);
    }
    ~CapturedOutput() { restore(); }
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;

    QByteArray finish() {
        restore();
        QFile written(m_file.fileName());
        if (!written.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read the captured output");
        return written.readAll();
    }

private:
    void restore() {
        if (m_savedOut < 0)
            return;
        std::fflush(stdout);
        std::fflush(stderr);
        ::dup2(m_savedOut, STDOUT_FILENO);
        ::dup2(m_savedErr, STDERR_FILENO);
        ::close(m_savedOut);
        ::close(m_savedErr);
        m_savedOut = m_savedErr = -1;
    }

    QTemporaryFile m_file;
    int m_savedOut = -1;
    int m_savedErr = -1;
};

struct Secret {
    const char* name;
    QByteArray value;
};

class SecretsTest : public ::testing::Test {
protected:
    void SetUp() override {
        fakePlatform().reset();
        simulator::useSimulatorSettings();
        removeData();
    }
    void TearDown() override {
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        removeData();
        // A step failed while the output was captured: show the end of what was written (the failure
        // among it), without the toolkit's own lines and with every known secret replaced by its name.
        if (capture) {
            const QByteArray output = capture->finish();
            capture.reset();
            QStringList tail;
            for (const QByteArray& line : output.split('\n')) {
                if (!line.startsWith("qt.") && !line.startsWith("js:"))
                    tail << masked(line);
            }
            std::printf("Output while the secrets were watched (end):\n%s\n",
                        qPrintable(tail.mid(std::max<qsizetype>(0, tail.size() - 80)).join('\n')));
        }
    }

    std::vector<Secret> secrets() const {
        return {
            {"teacher session token", teacherToken.toUtf8()},
            {"student session token", studentToken.toUtf8()},
            {"application secret", settings().applicationSecret.toUtf8()},
            {"video service token", settings().videoServiceToken.toUtf8()},
        };
    }

    QString masked(QByteArray line) const {
        for (const Secret& secret : secrets()) {
            if (!secret.value.isEmpty())
                line.replace(secret.value, QByteArray("<") + secret.name + '>');
        }
        return QString::fromUtf8(line.left(400));
    }

    QWidget* top() { return app->navigator().top(); }

    template <class Screen> Screen* shownContent() {
        QWidget* route = top();
        if (auto* scaffold = qobject_cast<MainScaffold*>(route))
            route = scaffold->content();
        return qobject_cast<Screen*>(route);
    }

    // Signs in through the sign-in screen as a user would and waits for home; hands back the session token.
    QString signInThroughTheScreen(const char* email, const char* password) {
        auto* screen = qobject_cast<LoginScreen*>(top());
        EXPECT_NE(screen, nullptr) << "the sign-in screen is shown";
        if (!screen)
            return {};
        QTest::keyClicks(screen->emailField()->lineEdit(), QString::fromLatin1(email));
        QTest::keyClicks(screen->passwordField()->lineEdit(), QString::fromLatin1(password));
        QTest::mouseClick(screen->loginButton(), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return shownContent<HomeScreen>() != nullptr; }, waitMs)) << email;
        return app->store().state().userDataAppState.userData.token;
    }

    // The teacher previews and joins the running class, sees its video, shares a file in it and uploads one
    // to the class.
    void teacherAttendsAndUploads(const AllLecturesForCourseResponseModelData& lecture) {
        AppStore& store = app->store();
        runTask(getPreviewClassData(&store, app.get(), lecture.roomId));
        ASSERT_TRUE(QTest::qWaitFor([&] { return app->session().isConnected(); }, waitMs));
        auto* preview = new QWidget;
        app->navigator().push(preview);
        QSignalSpy joined(&app->session(), &LiveClassSession::joinedRoom);
        app->session().joinRoomHandler(lecture.roomId, preview);
        ASSERT_TRUE(joined.wait(waitMs));
        QCoreApplication::processEvents();
        auto* screen = top()->findChild<LiveClassDesktopScreen*>();
        ASSERT_NE(screen, nullptr) << "the live screen opens on the join";
        TPStreamVideoPlayer* player = screen->videoColumn()->videoPlayer();
        ASSERT_TRUE(QTest::qWaitFor([&] { return player->webview() && player->webview()->isReady(); }, pageMs));
        auto* video = qobject_cast<QWebEngineView*>(player->webview()->view());
        ASSERT_NE(video, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !video->page()->isLoading(); }, pageMs));

        const auto filesBefore = store.state().previewDataAppState.previewDataFiles.size();
        const QByteArray pdf = QByteArrayLiteral("%PDF-1.4\n% shared in class\n%%EOF\n");
        ASSERT_EQ(app->session().sendFileHandler(lecture.roomId,
                                              {{QStringLiteral("forces.pdf"), QStringLiteral("application/pdf"), pdf}}),
                  std::nullopt);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return store.state().previewDataAppState.previewDataFiles.size() > filesBefore; }, waitMs));

        QTemporaryDir dir;
        QWidget* popupScreen = UploadClassFile::getScreen(QString::number(lecture.id), QStringLiteral("live"), [] {});
        showDialog(app.get(), popupScreen);
        QPointer<UploadClassFile> popup = popupScreen->findChild<UploadClassFile*>();
        ASSERT_NE(popup, nullptr);
        fakePlatform().pickedFiles = {writeTestPdf(dir, QStringLiteral("notes.pdf"), 900)};
        popup->pickedFileList()->selectButton()->click();
        QTest::mouseClick(popup->uploadButton(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return popup.isNull(); }, waitMs)) << "the upload succeeds";
        EXPECT_EQ(toastTexts(app.get(), ToastKind::success).last(), QStringLiteral("File upload successfully"));

        app->session().leaveRoomHandler(LiveClassSession::LeaveReason::InsideClass);
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownContent<HomeScreen>() != nullptr; }, waitMs));
    }

    // The student opens the exam portal and waits for the portal's page.
    void studentOpensTheExamPortal() {
        auto* screen = static_cast<ExamPortalPlayer*>(ExamPortalPlayer::getScreen());
        app->navigator().push(screen);
        ASSERT_TRUE(QTest::qWaitFor([&] { return screen->webview() && screen->webview()->isReady(); }, pageMs));
        auto* view = qobject_cast<QWebEngineView*>(screen->webview()->view());
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return view->page()->title().startsWith(QStringLiteral("VESK Exam Portal")); }, pageMs));
    }

    std::unique_ptr<CapturedOutput> capture;
    std::unique_ptr<MyApp> app;
    QString teacherToken;
    QString studentToken;
};

TEST_F(SecretsTest, NoSecretReachesTheOutputOrTheStoredPreferences) {
    ASSERT_EQ(qgetenv("QT_LOGGING_RULES"), QByteArrayLiteral("*.debug=true"));
    const simulator::LiveClassWorld world = simulator::startLiveClassWorld();
    ASSERT_FALSE(world.weekly.ongoing.isEmpty());
    const auto lecture = world.ongoing();

    QByteArray preferences;
    capture = std::make_unique<CapturedOutput>();
    app = std::make_unique<MyApp>();
    app->resize(1366, 768);
    QSignalSpy read(app.get(), &MyApp::profileRead);
    app->start();
    app->show();
    ASSERT_TRUE(read.count() > 0 || read.wait(waitMs));

    teacherToken = signInThroughTheScreen(simulator::teacherEmail, simulator::teacherPassword);
    ASSERT_FALSE(teacherToken.isEmpty());
    teacherAttendsAndUploads(lecture);
    if (HasFatalFailure())
        return;
    runTask(navbar::handleLogout(top()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return qobject_cast<LoginScreen*>(top()) != nullptr; }, waitMs));

    studentToken = signInThroughTheScreen(simulator::studentEmail, simulator::studentPassword);
    ASSERT_FALSE(studentToken.isEmpty());
    QFile stored(QSettings(QStringLiteral("VESK"), QStringLiteral("VESK")).fileName());
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    preferences = stored.readAll();
    studentOpensTheExamPortal();
    if (HasFatalFailure())
        return;

    app.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QByteArray output = capture->finish();
    capture.reset();

    // The capture holds what it should: our own debug lines and the toolkit's categories.
    EXPECT_TRUE(output.contains("vesk.liveclass: Connected to socket")) << "our own debug messages are captured";
    EXPECT_TRUE(output.contains("\nqt.")) << "the toolkit's categories are on";
    EXPECT_FALSE(preferences.isEmpty()) << "the signed-in profile is stored";

    ASSERT_FALSE(settings().applicationSecret.isEmpty());
    ASSERT_FALSE(settings().videoServiceToken.isEmpty());
    QStringList holding;
    for (const QByteArray& line : output.split('\n')) {
        const QString shown = masked(line);
        if (shown != QString::fromUtf8(line.left(400)))
            holding << shown;
    }
    for (const Secret& secret : secrets())
        EXPECT_FALSE(output.contains(secret.value)) << secret.name << " appears in the output";
    EXPECT_TRUE(holding.isEmpty()) << "lines holding a secret:\n" << holding.join('\n').toStdString();
    EXPECT_FALSE(preferences.contains(teacherToken.toUtf8())) << "the teacher's token is stored in the clear";
    EXPECT_FALSE(preferences.contains(studentToken.toUtf8())) << "the student's token is stored in the clear";
}

} // namespace
