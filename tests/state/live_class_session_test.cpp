// The live class session against the simulator, with no window anywhere: what it reports to the frame
// (the screen to open, the way home, the rating to offer, the errors to show) when a class is joined,
// refused, left, ended and lost.

#include "socket/mainsocket/live_class_session.h"
#include "store/app_state.h"
#include "support/fake_platform.h"
#include "support/live_class_world.h"
#include "support/simulator.h"

#include <QTest>

#include <gtest/gtest.h>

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

TEST_F(LiveClassSessionTest, AConnectionTheServerDropsIsReportedOnceAndNotAsALeave) {
    joined();
    ASSERT_EQ(simulator::dropConnections(simulator::Connections::user(QStringLiteral("1043")), simulator::Drop::Abrupt), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reports.errors.isEmpty(); }, waitMs));
    ASSERT_EQ(reports.errors.size(), 1);
    EXPECT_EQ(reports.errors.front().first, nullptr);
    EXPECT_EQ(reports.errors.front().second, QString::fromLatin1(LiveClassSession::connectionLostText));
    EXPECT_EQ(reports.classLeft, 0) << "the screens stay; the user decides";
}

} // namespace
