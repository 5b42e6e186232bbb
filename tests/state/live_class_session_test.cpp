// The live class session against the simulator, with no window anywhere: what it reports to the frame
// (the screen to open, the way home, the rating to offer, the errors to show) when a class is joined,
// refused, left, ended and lost, and how a dropped connection is tried again.

#include "config/settings.h"
#include "socket/mainsocket/live_class_session.h"
#include "store/app_state.h"
#include "support/fake_platform.h"
#include "support/live_class_world.h"
#include "support/simulator.h"

#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

constexpr int waitMs = 5000;

// What the session has sent to its outside, in order of arrival.
struct Reports {
    QList<QObject*> joined;
    int classLeft = 0;
    QList<qint64> ratings;
    QList<std::pair<QObject*, QString>> errors;
};

class LiveClassSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        fakePlatform().reset();
        simulator::useSimulatorSettings();
        world = simulator::startLiveClassWorld();
        ASSERT_FALSE(world.weekly.ongoing.isEmpty());
        store.dispatch(user::UpdateUserData{simulator::seededProfile(false, world.studentToken)});
        QObject::connect(&session, &LiveClassSession::joinedRoom, &preview,
                         [this](QPointer<QObject> context) { reports.joined.append(context.data()); });
        QObject::connect(&session, &LiveClassSession::classLeft, &preview, [this] { ++reports.classLeft; });
        QObject::connect(&session, &LiveClassSession::ratingRequested, &preview,
                         [this](qint64 topic) { reports.ratings.append(topic); });
        QObject::connect(&session, &LiveClassSession::errorRaised, &preview,
                         [this](QPointer<QObject> context, const QString& text) {
                             reports.errors.append({context.data(), text});
                         });
    }

    // The teacher starts the class of `roomId` from a connection of their own.
    void teacherStarts(const QString& roomId) {
        teacher = simulator::connectParticipant(world.teacherToken);
        ASSERT_NE(teacher, nullptr);
        ASSERT_TRUE(simulator::joinRoom(*teacher, roomId, {{"id", "17"}, {"name", "Rajesh Verma"}, {"user_type", 1}}));
    }

    void connectTo(const QString& roomId) {
        session.initializeSocketConnections(roomId, world.studentToken);
        ASSERT_TRUE(QTest::qWaitFor([&] { return session.isConnected(); }, waitMs));
    }

    // The student in the ongoing class, its join acknowledged.
    void joined() {
        const QString roomId = world.ongoing().roomId;
        teacherStarts(roomId);
        connectTo(roomId);
        session.joinRoomHandler(roomId, &preview);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !reports.joined.isEmpty(); }, waitMs));
    }

    simulator::LiveClassWorld world;
    AppStore store{appStateReducer, AppState{}};
    QObject preview;
    LiveClassSession session{store};
    std::unique_ptr<socketio::Client> teacher;
    Reports reports;
    // The seeded student's user id, as the live class server knows the connection.
    const QString studentId = QStringLiteral("1043");
};

TEST_F(LiveClassSessionTest, AJoinNamesTheScreenThatAskedAndARefusalTellsItWhy) {
    joined();
    EXPECT_EQ(reports.joined, QList<QObject*>{&preview});
    EXPECT_TRUE(reports.errors.isEmpty());

    // A class nobody has started refuses the student: the reason goes to the same screen, and no screen opens.
    reports = {};
    const QString notStarted = world.notStarted().roomId;
    connectTo(notStarted);
    session.joinRoomHandler(notStarted, &preview);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reports.errors.isEmpty(); }, waitMs));
    EXPECT_EQ(reports.errors.front().first, &preview);
    EXPECT_FALSE(reports.errors.front().second.isEmpty());
    EXPECT_TRUE(reports.joined.isEmpty());
}

TEST_F(LiveClassSessionTest, OnlyALeaveFromInsideTheClassTakesTheUserHome) {
    struct Row {
        const char* what;
        bool inClass;
        LiveClassSession::LeaveReason reason;
        int classLeft;
    };
    const Row rows[] = {
        {"Leave in the class", true, LiveClassSession::LeaveReason::InsideClass, 1},
        {"a navigation-bar move", true, LiveClassSession::LeaveReason::Navigation, 0},
        {"Leave with the connection gone", false, LiveClassSession::LeaveReason::InsideClass, 1},
        {"a logout with the connection gone", false, LiveClassSession::LeaveReason::Navigation, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        session._disconnectPreviousSocket();
        reports = {};
        if (row.inClass) {
            joined();
            if (HasFatalFailure())
                return;
        }
        session.leaveRoomHandler(row.reason);
        EXPECT_EQ(reports.classLeft, row.classLeft) << "home is asked for at once, before any acknowledgement";
        EXPECT_FALSE(session.isConnected());
        EXPECT_TRUE(reports.errors.isEmpty());
        teacher.reset();
    }
}

TEST_F(LiveClassSessionTest, AnEndWithoutAConnectionLeavesAndSaysTheClassGoesOn) {
    store.dispatch(user::UpdateUserData{simulator::seededProfile(true, world.teacherToken)});
    session.endMeetHandler(&preview);
    EXPECT_EQ(reports.classLeft, 1);
    ASSERT_EQ(reports.errors.size(), 1);
    EXPECT_EQ(reports.errors.front().first, nullptr) << "the window shows it: the class screen is gone";
    EXPECT_EQ(reports.errors.front().second, QString::fromLatin1(LiveClassSession::endWithoutConnectionText));
    EXPECT_FALSE(store.state().chatWidgetAppState.isClassEnded);
    EXPECT_EQ(session.sendFileHandler(world.ongoing().roomId, {}),
              QString::fromLatin1(LiveClassSession::notConnectedText));
}

// The server closing the connection itself (its disconnect packet) is not undone by trying again.
TEST_F(LiveClassSessionTest, AConnectionTheServerClosesIsReportedOnceAndNotTriedAgain) {
    joined();
    ASSERT_EQ(simulator::dropConnections(simulator::Connections::user(studentId), simulator::Drop::Clean), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reports.errors.isEmpty(); }, waitMs));
    ASSERT_EQ(reports.errors.size(), 1);
    EXPECT_EQ(reports.errors.front().first, nullptr);
    EXPECT_EQ(reports.errors.front().second, QString::fromLatin1(LiveClassSession::connectionLostText));
    EXPECT_EQ(reports.classLeft, 0) << "the screens stay; the user decides";
    EXPECT_FALSE(session.isReconnecting());
}

// A drop nobody asked for is tried again on the platform clock, first within a second; once back the
// student is in the room again (the teacher hears their chat), with no second class screen, no report, and
// the chat as it was.
TEST_F(LiveClassSessionTest, ADropIsRejoinedWithoutASecondScreenAndKeepsTheChat) {
    joined();
    store.dispatch(chat::ChatMessageReceived{{QStringLiteral("before the drop"), {}}});
    const auto chatBefore = store.state().chatWidgetAppState.chatMessages;
    ASSERT_EQ(simulator::dropConnections(simulator::Connections::user(studentId), simulator::Drop::Abrupt), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.isReconnecting(); }, waitMs));
    const LiveConnectionAppState& connection = store.state().liveConnectionAppState;
    EXPECT_TRUE(connection.reconnecting);
    EXPECT_EQ(connection.secondsToNextTry, 1) << "the first try comes within a second";
    EXPECT_FALSE(session.isConnected());

    fakePlatform().advance(LiveClassSession::firstRetryMaxMs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.isConnected(); }, waitMs));
    EXPECT_FALSE(session.isReconnecting());
    EXPECT_FALSE(store.state().liveConnectionAppState.reconnecting);

    QStringList heard;
    teacher->on(QStringLiteral("chat_msg_from_server"), [&](const socketio::Json& arguments, const socketio::Ack&) {
        heard << QString::fromStdString(arguments.at(0).value("msg", std::string()));
    });
    // The rejoin's join is answered before anything sent after it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            session.sendChatMessage(QStringLiteral("back"));
            return !heard.isEmpty();
        },
        waitMs));
    EXPECT_EQ(heard.front(), QStringLiteral("back"));
    EXPECT_EQ(reports.joined.size(), 1) << "no second class screen";
    EXPECT_TRUE(reports.errors.isEmpty());
    EXPECT_EQ(reports.classLeft, 0);
    EXPECT_EQ(store.state().chatWidgetAppState.chatMessages, chatBefore);
}

TEST_F(LiveClassSessionTest, TheNetworkComingBackTriesAtOnce) {
    joined();
    ASSERT_EQ(simulator::dropConnections(simulator::Connections::user(studentId), simulator::Drop::Abrupt), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.isReconnecting(); }, waitMs));
    fakePlatform().networkReturns();
    EXPECT_TRUE(QTest::qWaitFor([&] { return session.isConnected(); }, waitMs)) << "without the clock moving";
}

// "Leave" while the tries go on stops them and goes home at once.
TEST_F(LiveClassSessionTest, LeavingDuringTheTriesStopsThem) {
    joined();
    ASSERT_EQ(simulator::dropConnections(simulator::Connections::user(studentId), simulator::Drop::Abrupt), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.isReconnecting(); }, waitMs));
    session.leaveRoomHandler(LiveClassSession::LeaveReason::InsideClass);
    EXPECT_EQ(reports.classLeft, 1);
    EXPECT_FALSE(session.isReconnecting());
    EXPECT_FALSE(store.state().liveConnectionAppState.reconnecting);
    fakePlatform().advance(LiveClassSession::retryMaxMs);
    QTest::qWait(0);
    EXPECT_FALSE(session.isConnected()) << "no try after the leave";
    EXPECT_TRUE(reports.errors.isEmpty());
}

// With the server out of reach every try fails; the tries give up once they have waited five minutes, with
// the lost-connection report.
TEST_F(LiveClassSessionTest, TriesThatKeepFailingGiveUpWithTheLostReport) {
    joined();
    Settings unreachable = settings();
    unreachable.classServiceBaseUrl = QStringLiteral("http://127.0.0.1:9/");
    setSettings(unreachable);
    ASSERT_EQ(simulator::dropConnections(simulator::Connections::user(studentId), simulator::Drop::Abrupt), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.isReconnecting(); }, waitMs));
    qint64 advanced = 0;
    // Each try waits at least half of its ceiling, so far fewer rounds than this reach five minutes.
    for (int round = 0; session.isReconnecting() && round < 100; ++round) {
        // The clock brings the next try; once it has failed the one after it is scheduled.
        fakePlatform().advance(LiveClassSession::retryMaxMs);
        advanced += LiveClassSession::retryMaxMs;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !session.isReconnecting() || store.state().liveConnectionAppState.secondsToNextTry > 0; },
            waitMs));
    }
    EXPECT_FALSE(session.isReconnecting());
    ASSERT_EQ(reports.errors.size(), 1);
    EXPECT_EQ(reports.errors.front().second, QString::fromLatin1(LiveClassSession::connectionLostText));
    EXPECT_GE(advanced, LiveClassSession::giveUpAfterMs - LiveClassSession::retryMaxMs) << "not before";
    EXPECT_FALSE(store.state().liveConnectionAppState.reconnecting);
}

// The server refusing the rejoin itself: a refused connection ends the tries at once with the lost report;
// a refused join shows the server's text and hands the user back to the preview, whose connection stays.
TEST_F(LiveClassSessionTest, ARefusedRejoinEndsTheTriesOrReturnsToThePreview) {
    QList<QString> refusals;
    QObject::connect(&session, &LiveClassSession::rejoinRefused, &preview,
                     [&](const QString& message) { refusals.append(message); });
    joined();
    simulator::refuseRejoin({.at = simulator::RefuseAt::Join, .message = QStringLiteral("The class is full")});
    ASSERT_EQ(simulator::dropConnections(simulator::Connections::user(studentId), simulator::Drop::Abrupt), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.isReconnecting(); }, waitMs));
    fakePlatform().advance(LiveClassSession::firstRetryMaxMs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !refusals.isEmpty(); }, waitMs));
    EXPECT_EQ(refusals, QList<QString>{QStringLiteral("The class is full")});
    EXPECT_TRUE(session.isConnected()) << "the preview's connection stays";
    EXPECT_TRUE(reports.errors.isEmpty());
    simulator::stopRefusingRejoin();

    // Joined again, then dropped with every connection refused.
    reports = {};
    session.joinRoomHandler(world.ongoing().roomId, &preview);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reports.joined.isEmpty(); }, waitMs));
    simulator::refuseRejoin({.at = simulator::RefuseAt::Connect});
    ASSERT_EQ(simulator::dropConnections(simulator::Connections::user(studentId), simulator::Drop::Abrupt), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.isReconnecting(); }, waitMs));
    fakePlatform().advance(LiveClassSession::firstRetryMaxMs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reports.errors.isEmpty(); }, waitMs));
    EXPECT_EQ(reports.errors.front().second, QString::fromLatin1(LiveClassSession::connectionLostText));
    EXPECT_FALSE(session.isReconnecting()) << "no more tries after the server said no";
    simulator::stopRefusingRejoin();
}

// The connection runs on its own thread: a stall of this thread longer than the server's ping interval and
// timeout leaves it up, and what arrived meanwhile is applied afterwards, in order.
TEST_F(LiveClassSessionTest, AStalledWindowKeepsTheConnectionAndItsEventsInOrder) {
    const simulator::EngineSettings usual = simulator::engineSettings();
    simulator::setHeartbeat(100, 200);
    // The next tests, which share the simulator, get its usual heartbeat back.
    const auto restore = qScopeGuard([&] { simulator::setHeartbeat(usual.pingIntervalMs, usual.pingTimeoutMs); });
    joined();
    for (const char* text : {"one", "two", "three"})
        teacher->emitEvent(QStringLiteral("chat_msg_to_server"), {{"msg", text}});
    // The teacher's messages leave its socket before the stall.
    QTest::qWait(50);
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    ASSERT_TRUE(QTest::qWaitFor([&] { return store.state().chatWidgetAppState.chatMessages.size() == 3; }, waitMs));
    QStringList texts;
    for (const ChatMessageModel& message : store.state().chatWidgetAppState.chatMessages)
        texts << message.msg;
    EXPECT_EQ(texts, (QStringList{"one", "two", "three"}));
    QTest::qWait(300);
    EXPECT_TRUE(session.isConnected());
    EXPECT_FALSE(session.isReconnecting());
    EXPECT_TRUE(reports.errors.isEmpty());
}

} // namespace
