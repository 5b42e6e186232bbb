// The upcoming-classes panels and the live class preview against the simulator, in a real application frame:
// the dashboard panels load the lists once each and show the simulator's classes; the preview loads its class
// and lists who is present from the "join_room_preview" answer; a refused join shows the server's reason; a
// preview lying under the live class screen neither reloads nor reconnects when the window is resized. A
// panel that fetches on a resize, a preview that reconnects (which would drop the running class), or a
// refused join that passes silently fails here.

#include "components/button/join_class_btn.h"
#include "components/card/elided_label.h"
#include "components/navbar/navbar_mobile.h"
#include "frame/close_during_class.h"
#include "frame/main_scaffold.h"
#include "frame/my_app.h"
#include "frame/navigation.h"
#include "pages/common/livestream/mainscreen/chat/live_message_field.h"
#include "pages/common/livestream/mainscreen/live_class_desktop_screen.h"
#include "pages/common/livestream/mainscreen/reconnecting_banner.h"
#include "pages/common/livestream/preview/joined_peer_widget.h"
#include "pages/common/livestream/preview/live_class_preview_screen.h"
#include "pages/common/livestream/preview/live_class_previow_widget.h"
#include "pages/common/upcomingclasses/upcoming_classes_screen.h"
#include "pages/home/home_screen.h"
#include "pages/home/student_home_screen.h"
#include "socket/mainsocket/live_class_session.h"
#include "support/fake_platform.h"
#include "support/live_class_world.h"
#include "support/qt_printers.h"
#include "support/run_task.h"
#include "support/sent_requests.h"
#include "support/signed_in_fixtures.h"
#include "support/simulator.h"
#include "utils/formatting.h"
#include "utils/toast.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using socketio::Json;

constexpr int waitMs = 5000;

class UpcomingAndPreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        fakePlatform().reset();
        simulator::useSimulatorSettings();
        // The simulator's clock at noon of today, so the dashboard has classes both going on and later today
        // whatever the hour the suite runs at.
        const auto world = simulator::startLiveClassWorld(simulator::middayToday());
        teacherToken = world.teacherToken;
        studentToken = world.studentToken;
        weekly = world.weekly;
        ASSERT_FALSE(weekly.ongoing.isEmpty());
        ASSERT_FALSE(weekly.today.isEmpty());
        simulator::resetAt(simulator::middayToday());
        student = simulator::seededProfile(false, studentToken);
    }
    void TearDown() override {
        delete teacher;
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void openFrame(int width) {
        app = std::make_unique<MyApp>();
        app->resize(width, 800);
        app->store().dispatch(user::UpdateUserData{student});
        app->show();
    }
    LiveClassPreviewScreen* openPreview(const QString& roomId) {
        openFrame(1280);
        auto* screen = new LiveClassPreviewScreen(app->store(), roomId);
        app->navigator().push(new MainScaffold(screen));
        return screen;
    }
    void resizeTo(int width) {
        app->resize(width, 800);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    // The teacher joins the room through a bare Socket.IO client, which starts the class.
    void teacherJoins(const QString& roomId) {
        teacher =
            new socketio::Client(QUrl(simulator::origin()), {{"secret_token", teacherToken.toStdString()}});
        QSignalSpy connected(teacher, &socketio::Client::connectedToServer);
        teacher->connect();
        ASSERT_TRUE(connected.wait(waitMs));
        ASSERT_TRUE(simulator::joinRoom(*teacher, roomId, {{"id", "17"}, {"name", "Rajesh Verma"}, {"user_type", 1}}));
    }

    // The student joins the ongoing class, which the teacher has started, from its preview. The spy of the
    // session's joins comes back, or nullptr when the join did not happen.
    std::unique_ptr<QSignalSpy> joinOngoingClass() {
        const auto& lecture = weekly.ongoing.front();
        teacherJoins(lecture.roomId);
        LiveClassPreviowWidget* panel = openPreview(lecture.roomId)->panel();
        if (!QTest::qWaitFor([&] { return app->session().isConnected(); }, waitMs)) {
            ADD_FAILURE() << "the preview did not connect";
            return nullptr;
        }
        auto joined = std::make_unique<QSignalSpy>(&app->session(), &LiveClassSession::joinedRoom);
        QTest::mouseClick(panel->joinButton(), Qt::LeftButton);
        if (!joined->wait(waitMs)) {
            ADD_FAILURE() << "the join was not accepted";
            return nullptr;
        }
        return joined;
    }

    static qsizetype requestsTo(const QString& path) {
        qsizetype count = 0;
        for (const auto& request : simulator::requests()) {
            if (QString::fromStdString(request.value("path", std::string())) == path)
                ++count;
        }
        return count;
    }

    QStringList errorToasts() const { return toastTexts(app.get(), ToastKind::error); }

    QString teacherToken;
    QString studentToken;
    LoginResponseModelResult student;
    UpcomingLectureCardModel weekly;
    socketio::Client* teacher = nullptr;
    std::unique_ptr<MyApp> app;
};

TEST_F(UpcomingAndPreviewTest, DashboardPanelsLoadOnceEachAndShowTheClasses) {
    const QString path = QStringLiteral("/schedule-live-class/get-all");
    openFrame(1280);
    app->navigator().push(new MainScaffold(new HomeScreen(student)));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return app->store().state().upcomingWidgetAppState.weeklyData == weekly; }, waitMs));
    auto* side = app->findChild<UpcomingClassesScreen*>();
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(requestsTo(path), 1);
    const auto& ongoingCards = side->lists().front()->cards();
    ASSERT_EQ(ongoingCards.size(), weekly.ongoing.size());
    const auto& first = weekly.ongoing.front();
    EXPECT_EQ(ongoingCards.front()->findChild<ElidedLabel*>(QStringLiteral("classCardTitle"))->fullText(),
              ScheduleClassCard::titleOf(first));
    EXPECT_EQ(ongoingCards.front()->findChild<QLabel*>(QStringLiteral("classCardTime"))->text(),
              convertTime(first.scheduledStartTime) + QStringLiteral(" - ") +
                  convertTime(first.scheduledEndTime));
    EXPECT_EQ(side->lists().at(1)->cards().size(), weekly.today.size());
    ASSERT_FALSE(side->lists().at(1)->cards().isEmpty());
    EXPECT_EQ(side->lists().at(1)->cards().front()->joinButton(), nullptr)
        << "a student joins no scheduled class";

    // The narrow block is made (and loads) when first shown; later resizes load nothing.
    resizeTo(500);
    ASSERT_TRUE(QTest::qWaitFor([&] { return requestsTo(path) == 2; }, waitMs));
    SentRequests sent;
    for (const int width : {1280, 700, 500, 1000}) {
        resizeTo(width);
    }
    ASSERT_TRUE(sent.waitUntilIdle());
    EXPECT_TRUE(sent.requestsTo(path).isEmpty());
}

TEST_F(UpcomingAndPreviewTest, PreviewLoadsTheClassAndListsWhoIsPresent) {
    const auto& lecture = weekly.ongoing.front();
    teacherJoins(lecture.roomId);
    LiveClassPreviewScreen* screen = openPreview(lecture.roomId);
    LiveClassPreviowWidget* panel = screen->panel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->mentorLabel()->text().isEmpty(); }, waitMs));
    EXPECT_EQ(panel->topicLabel()->fullText(), capitalizeFirstLetter(lecture.liveClassRoomDetail.topicName));
    EXPECT_EQ(panel->mentorLabel()->text(), lecture.mentorName);
    EXPECT_FALSE(panel->streamRows()->isVisible()) << "a student sees no stream key";

    JoinedPeerWidget* peers = panel->joinedPeers();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !peers->mentors()->tiles().isEmpty(); }, waitMs));
    EXPECT_EQ(peers->mentors()->tiles().front()->text(), QStringLiteral("R"));
    // Whoever else the simulator has in the room is listed as a student, in the tiles' rule.
    qsizetype students = 0;
    for (const PeersDataModel& peer : app->store().state().peersWidgetAppState.allPeers)
        students += peer.isTeacher ? 0 : 1;
    EXPECT_EQ(peers->students()->tiles().size(), students > 3 ? 4 : students);
    EXPECT_EQ(peers->students()->emptyLabel()->isVisible(), students == 0);
}

TEST_F(UpcomingAndPreviewTest, RefusedJoinShowsTheServerReason) {
    // Nobody has started today's class, so a student may not join it.
    const auto& lecture = weekly.today.front();
    LiveClassPreviowWidget* panel = openPreview(lecture.roomId)->panel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->session().isConnected(); }, waitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->mentorLabel()->text().isEmpty(); }, waitMs));
    QSignalSpy joined(&app->session(), &LiveClassSession::joinedRoom);
    QTest::mouseClick(panel->joinButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !errorToasts().isEmpty(); }, waitMs));
    EXPECT_EQ(errorToasts(), QStringList{QStringLiteral(
                                 "This class has not started yet. Please wait for the teacher to start it")});
    EXPECT_EQ(joined.count(), 0);
    EXPECT_EQ(app->navigator().depth(), 1) << "the preview stays";
}

TEST_F(UpcomingAndPreviewTest, HiddenPreviewDoesNotReloadOrReconnectOnResize) {
    const auto& lecture = weekly.ongoing.front();
    teacherJoins(lecture.roomId);
    LiveClassPreviowWidget* panel = openPreview(lecture.roomId)->panel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->joinedPeers()->mentors()->tiles().isEmpty(); }, waitMs));

    QSignalSpy joined(&app->session(), &LiveClassSession::joinedRoom);
    QTest::mouseClick(panel->joinButton(), Qt::LeftButton);
    ASSERT_TRUE(joined.wait(waitMs));
    ASSERT_EQ(app->navigator().depth(), 2);
    ASSERT_NE(app->navigator().top()->findChild<LiveClassDesktopScreen*>(), nullptr) << "the live screen is on top";
    const auto peersInClass = app->store().state().peersWidgetAppState.allPeers;

    const QString details = QStringLiteral("/schedule-live-class/get-details/") + lecture.roomId;
    EXPECT_EQ(requestsTo(details), 1);
    SentRequests sent;
    for (const int width : {480, 1280, 700, 1366}) {
        resizeTo(width);
    }
    ASSERT_TRUE(sent.waitUntilIdle());
    EXPECT_TRUE(sent.requestsTo(details).isEmpty());
    EXPECT_TRUE(app->session().isConnected());
    EXPECT_EQ(app->store().state().peersWidgetAppState.allPeers, peersInClass)
        << "no new preview connection refilled the peers";
    // Still a member: the server accepts a chat message from this socket and passes it to the teacher.
    bool heard = false;
    teacher->on(QStringLiteral("chat_msg_from_server"),
                [&](const Json&, const socketio::Ack&) { heard = true; });
    app->session().sendChatMessage(QStringLiteral("still here"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return heard; }, waitMs));
}

// In the narrow form a back request from the live screen leaves the class and returns to the preview,
// which loads and connects again, so "Join class" joins as it did the first time.
TEST_F(UpcomingAndPreviewTest, BackFromTheLiveScreenLeavesAndThePreviewCanJoinAgain) {
    const auto& lecture = weekly.ongoing.front();
    teacherJoins(lecture.roomId);
    LiveClassPreviowWidget* panel = openPreview(lecture.roomId)->panel();
    resizeTo(500);
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->session().isConnected() && !panel->mentorLabel()->text().isEmpty(); },
                                waitMs));
    const QString details = QStringLiteral("/schedule-live-class/get-details/") + lecture.roomId;
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        QSignalSpy joined(&app->session(), &LiveClassSession::joinedRoom);
        QTest::mouseClick(panel->joinButton(), Qt::LeftButton);
        ASSERT_TRUE(joined.wait(waitMs)) << "the join is accepted";
        ASSERT_EQ(app->navigator().depth(), 2);
        ASSERT_NE(app->navigator().top()->findChild<LiveClassDesktopScreen*>(), nullptr);

        QTest::keyClick(app->navigator().top(), Qt::Key_Back);
        ASSERT_EQ(app->navigator().depth(), 1) << "back on the preview";
        EXPECT_FALSE(app->session().isConnected()) << "the class was left";
        ASSERT_TRUE(QTest::qWaitFor([&] { return app->session().isConnected(); }, waitMs)) << "connected again";
        EXPECT_EQ(requestsTo(details), round + 1) << "the class was loaded again";
    }
}

// Closing the window during a class asks first: "No" keeps the class, "Yes" leaves it and then closes.
TEST_F(UpcomingAndPreviewTest, ClosingDuringAClassAsksAndLeavesBeforeClosing) {
    const auto joined = joinOngoingClass();
    ASSERT_NE(joined, nullptr);

    EXPECT_FALSE(app->close()) << "asked first";
    auto* asked = app->findChild<CloseDuringClassPopup*>();
    ASSERT_NE(asked, nullptr);
    QTest::mouseClick(asked->noButton(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(app->isVisible());
    EXPECT_TRUE(app->session().isConnected()) << "\"No\" keeps the class";

    EXPECT_FALSE(app->close());
    asked = app->findChild<CloseDuringClassPopup*>();
    ASSERT_NE(asked, nullptr);
    QTest::mouseClick(asked->yesButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !app->isVisible(); }, waitMs))
        << "closed once the class was left";
    EXPECT_FALSE(app->session().isConnected());

    // Outside a class the window closes without asking.
    openFrame(1280);
    EXPECT_TRUE(app->close());
}

// A drop in the class shows the banner over the video with the next try, and sending waits with the typed
// text kept; once rejoined the banner goes. A refused rejoin shows the server's text and the preview again.
TEST_F(UpcomingAndPreviewTest, ADropShowsTheBannerAndARefusedRejoinReturnsToThePreview) {
    const auto joined = joinOngoingClass();
    ASSERT_NE(joined, nullptr);
    auto* banner = app->navigator().top()->findChild<ReconnectingBanner*>();
    auto* field = app->navigator().top()->findChild<LiveMessageField*>();
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(banner->isHidden());
    field->lineEdit()->setText(QStringLiteral("typed before the drop"));

    const QString student = simulator::seededProfile(false, studentToken).id;
    ASSERT_EQ(simulator::dropConnections(simulator::Connections::user(student), simulator::Drop::Abrupt), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return banner->isVisible(); }, waitMs));
    EXPECT_EQ(banner->message()->text(), QStringLiteral("Reconnecting… next try in 1 s"));
    EXPECT_FALSE(field->sendButton()->isEnabled());
    QTest::keyClick(field->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(field->lineEdit()->text(), QStringLiteral("typed before the drop")) << "nothing sent, nothing lost";

    fakePlatform().advance(LiveClassSession::firstRetryMaxMs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->session().isConnected() && banner->isHidden(); }, waitMs));
    EXPECT_TRUE(field->sendButton()->isEnabled());
    EXPECT_EQ(joined->size(), 1) << "no second class screen";

    simulator::refuseRejoin({.at = simulator::RefuseAt::Join, .message = QStringLiteral("The class is full")});
    ASSERT_EQ(simulator::dropConnections(simulator::Connections::user(student), simulator::Drop::Abrupt), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->session().isReconnecting(); }, waitMs));
    fakePlatform().advance(LiveClassSession::firstRetryMaxMs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return errorToasts().contains(QStringLiteral("The class is full")); }, waitMs));
    EXPECT_EQ(app->navigator().depth(), 1) << "back on the preview";
    EXPECT_EQ(app->navigator().top()->findChild<LiveClassDesktopScreen*>(), nullptr);
    simulator::stopRefusingRejoin();
}

// In the narrow form "Join class" is in sight from the start, above the bottom bar, without scrolling; in
// the wide form it is back at the end of the panel.
TEST_F(UpcomingAndPreviewTest, NarrowJoinButtonIsInSightAboveTheBottomBar) {
    LiveClassPreviewScreen* screen = openPreview(weekly.ongoing.front().roomId);
    LiveClassPreviowWidget* panel = screen->panel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->mentorLabel()->text().isEmpty(); }, waitMs));
    for (const int width : {420, 1280, 500}) {
        SCOPED_TRACE(width);
        resizeTo(width);
        QPushButton* join = panel->joinButton();
        ASSERT_TRUE(join->isVisible());
        const QRect button(join->mapTo(app.get(), QPoint(0, 0)), join->size());
        if (width > 600) {
            EXPECT_TRUE(panel->isAncestorOf(join)) << "at the end of the panel";
            continue;
        }
        auto* bottomBar = app->navigator().top()->findChild<NavbarMobile*>();
        ASSERT_NE(bottomBar, nullptr);
        const QRect bar(bottomBar->mapTo(app.get(), QPoint(0, 0)), bottomBar->size());
        EXPECT_LE(button.bottom(), bar.top()) << "above the bottom bar";
        EXPECT_GE(button.top(), 0);
        EXPECT_FALSE(screen->viewport()->geometry().translated(screen->mapTo(app.get(), QPoint(0, 0)))
                         .intersects(button))
            << "not over the scrolling content";
    }
}

} // namespace
