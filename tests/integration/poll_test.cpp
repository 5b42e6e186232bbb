// A poll from start to end against the simulator's live class server: the teacher (a bare Socket.IO
// client) asks; the student's answer box (the client's connection, store and widgets) shows it, the student
// answers, the teacher extends the time, and the results and the leaderboard reach the student's panels.
// The box counts on the fake clock, so the response time it reports is exact; the simulator adds it to the
// student's stored leaderboard line, which is how the test sees what was sent.

#include "apiservices/models/upcomingclasses/upcoming_classes_models.h"
#include "frame/my_app.h"
#include "pages/common/livestream/mainscreen/poll/live_leaderboard.h"
#include "pages/common/livestream/mainscreen/poll/live_poll_result.h"
#include "pages/common/livestream/mainscreen/poll/live_question_answer.h"
#include "pages/common/livestream/mainscreen/poll/poll_view_widget.h"
#include "pages/common/livestream/mainscreen/poll/question_option.h"
#include "socket/mainsocket/live_class_session.h"
#include "support/fake_platform.h"
#include "support/live_class_world.h"
#include "support/qt_printers.h"
#include "support/remote_as.h"
#include "support/run_task.h"
#include "support/simulator.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using socketio::Json;

constexpr int waitMs = 5000;
const QString studentId = QStringLiteral("1043");

class PollEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        showSessionErrors(session, &column);
        fakePlatform().reset();
        simulator::useSimulatorSettings();
        const auto world = simulator::startLiveClassWorld();
        ASSERT_FALSE(world.weekly.ongoing.isEmpty());
        teacherToken = world.teacherToken;
        studentToken = world.studentToken;
        lecture = world.ongoing();

        store.dispatch(user::UpdateUserData{simulator::seededProfile(false, studentToken)});
    }

    void TearDown() override {
        session._disconnectPreviousSocket();
        delete teacher;
    }

    void teacherJoins() {
        teacher = new socketio::Client(QUrl(simulator::origin()), {{"secret_token", teacherToken.toStdString()}});
        QSignalSpy connected(teacher, &socketio::Client::connectedToServer);
        teacher->connect();
        ASSERT_TRUE(connected.wait(waitMs));
        ASSERT_TRUE(simulator::joinRoom(*teacher, lecture.roomId, {{"id", "17"}, {"name", "Rajesh Verma"}, {"user_type", 1}}));
    }

    void studentJoins() {
        session.initializeSocketConnections(lecture.roomId, studentToken);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !store.state().peersWidgetAppState.allPeers.isEmpty(); }, waitMs));
        QSignalSpy joined(&session, &LiveClassSession::joinedRoom);
        session.joinRoomHandler(lecture.roomId, &column);
        ASSERT_TRUE(joined.wait(waitMs));
    }

    // The student's combined response time on the class's stored leaderboard; none before a first answer.
    std::optional<qint64> storedResponseTime() {
        const auto detail =
            runTask(remoteAs(QStringLiteral("Token ") + studentToken).getRoomPreviewData(lecture.roomId));
        for (const auto& line : detail.data.data.leaderBoards) {
            if (line.peerId == studentId)
                return line.combinedResponseTime;
        }
        return std::nullopt;
    }

    void advance(int seconds) {
        fakePlatform().advance(seconds * 1000);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    LiveQuestionAnswer* box() const { return view->answerBox(); }
    bool boxShows(const QString& seconds) const { return box() && box()->secondsLabel()->text() == seconds; }

    AppStore store{appStateReducer, AppState{}};
    QWidget column;
    // Under the window, where its widgets find it.
    LiveClassSession session{store, &column};
    PollViewWidget* view = new PollViewWidget(store, &column);
    QString teacherToken;
    QString studentToken;
    AllLecturesForCourseResponseModelData lecture;
    socketio::Client* teacher = nullptr;
};

TEST_F(PollEndToEndTest, TeacherAsksStudentAnswersAndSeesTheResults) {
    LivePollResult results(store);
    LiveLeaderboard board(store);
    column.resize(900, 600);
    column.show();
    results.show();
    board.show();
    teacherJoins();
    studentJoins();
    const std::optional<qint64> before = storedResponseTime();

    QString questionId;
    teacher->emitEvent("question_sent_to_server",
                       toJson(PollDataModel{{QStringLiteral("B")}, 4, 1, 30, QString(), QStringLiteral("mcq")}),
                       [&](const Json& arguments) {
                           questionId = QString::fromStdString(arguments.at(0).value("questionId", std::string()));
                       });
    ASSERT_TRUE(QTest::qWaitFor([&] { return box() != nullptr; }, waitMs)) << "the answer box opens";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !questionId.isEmpty(); }, waitMs));
    EXPECT_EQ(box()->poll().questionId, questionId);
    EXPECT_EQ(box()->headingLabel()->text(), QStringLiteral("mcq"));
    EXPECT_EQ(box()->secondsLabel()->text(), QStringLiteral("30 s"));

    // Answered after 3 seconds: the server counts 3 seconds for it.
    advance(3);
    box()->chooser()->buttons().at(1)->click();
    QTest::mouseClick(box()->submitButton(), Qt::LeftButton);
    EXPECT_TRUE(box()->isSubmitted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !board.rows().isEmpty() && !results.rows().isEmpty(); }, waitMs))
        << "the answer brings the leaderboard and the shares";
    EXPECT_EQ(storedResponseTime(), before.value_or(0) + 3);
    const auto line = std::find_if(store.state().chatWidgetAppState.leaderBoard.begin(),
                                    store.state().chatWidgetAppState.leaderBoard.end(),
                                    [](const LeaderboardModel& l) { return l.peerDetails.id == studentId; });
    ASSERT_NE(line, store.state().chatWidgetAppState.leaderBoard.end());
    const auto shown = board.findChildren<QLabel*>(QStringLiteral("liveLeaderboardName"));
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](QLabel* name) { return name->text() == line->peerDetails.name; }));
    ASSERT_EQ(results.rows().size(), 4) << "one share per option";
    EXPECT_EQ(results.rows().at(1)->findChild<QLabel*>(QStringLiteral("livePollResultOption"))->text(), QStringLiteral("B"));
    EXPECT_EQ(results.rows().at(1)->findChild<QLabel*>(QStringLiteral("livePollResultPercent"))->text(),
              QStringLiteral("100.0%"));

    // The teacher adds 10 seconds while 12 are left.
    advance(15);
    ASSERT_TRUE(boxShows(QStringLiteral("12 s")));
    teacher->emitEvent("poll_time_increase_to_server", {{"questionId", questionId.toStdString()}, {"timeIncreaseBy", 10}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxShows(QStringLiteral("22 s")); }, waitMs));

    // Time up: the correct answer for five seconds, then the box goes.
    advance(22);
    ASSERT_TRUE(boxShows(QStringLiteral("0 s")));
    EXPECT_TRUE(box()->submittedLabel()->isVisible());
    advance(1);
    EXPECT_EQ(box()->headingLabel()->text(), QStringLiteral("Correct answer is"));
    EXPECT_EQ(box()->answerLabel()->text(), QStringLiteral("B"));
    advance(5);
    EXPECT_FALSE(store.state().chatWidgetAppState.questionFromServer.isPresent());
    EXPECT_EQ(box(), nullptr);
}

} // namespace
