// A whole live class against the simulator's live class server: the student's side runs through the
// client's live class connection and store, the teacher's side through a bare Socket.IO client (one
// process has one live class connection). Preview, join, chat, question, poll with answer and
// leaderboards, a shared file, removal by the teacher with the rating offer, and the end of the class.

#include "apiservices/models/upcomingclasses/upcoming_classes_models.h"
#include "config/settings.h"
#include "frame/my_app.h"
#include "pages/common/livestream/state/preview_actions.h"
#include "socket/mainsocket/live_class_session.h"
#include "support/fake_platform.h"
#include "support/live_class_world.h"
#include "support/qt_printers.h"
#include "support/remote_as.h"
#include "support/run_task.h"
#include "support/simulator.h"
#include "utils/toast.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using socketio::Json;

// Upper bound for each wait, in milliseconds. The waits run the event loop and return once their
// condition holds, so the full five seconds pass only when a check fails.
constexpr int waitMs = 5000;

// Holds one student session wired to a store, plus an optional teacher client. Tests drive either
// side, run the event loop until an effect shows, then read the store. The teacher exists only in
// tests that call teacherJoins().
class LiveClassTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body but still run TearDown, which copes
    // because teacher starts as null.
    void SetUp() override {
        showSessionErrors(session, &screen);
        fakePlatform().reset();
        simulator::useSimulatorSettings();
        const auto world = simulator::startLiveClassWorld();
        ASSERT_FALSE(world.weekly.ongoing.isEmpty());
        teacherToken = world.teacherToken;
        studentToken = world.studentToken;
        lecture = world.ongoing();

        // The signed-in profile carries the student's token. The preview load is given no token as
        // an argument, yet its request is expected to carry this one in the authorization header.
        store.dispatch(user::UpdateUserData{simulator::seededProfile(false, studentToken)});
    }

    // Runs after every test, including those that opened no connection or created no teacher;
    // deleting the null pointer then does nothing.
    void TearDown() override {
        session._disconnectPreviousSocket();
        delete teacher;
    }

    // The teacher joins the room first, which starts the class.
    void teacherJoins() {
        teacher = new socketio::Client(QUrl(simulator::origin()), {{"secret_token", teacherToken.toStdString()}});
        // Handlers are registered before connecting, so no early event is missed. The captured
        // event pointer refers to a string literal and therefore outlives the loop.
        for (const char* event : {"chat_msg_from_server", "question_msg_sent_from_server"}) {
            teacher->on(QString::fromLatin1(event), [this, event](const Json& arguments, const socketio::Ack&) {
                teacherReceived.push_back({event, arguments.at(0)});
            });
        }
        // QSignalSpy::wait() succeeds on a signal that arrives after wait() is called. The spy is
        // therefore created before connecting and waited on straight afterwards, with no event
        // processing in between.
        QSignalSpy connected(teacher, &socketio::Client::connectedToServer);
        teacher->connect();
        ASSERT_TRUE(connected.wait(waitMs));
        ASSERT_TRUE(simulator::joinRoom(*teacher, lecture.roomId, {{"id", "17"}, {"name", "Rajesh Verma"}, {"user_type", 1}}));
    }

    // The student opens the preview and joins, through the client's own connection.
    void studentJoins() {
        // A non-empty peer list shows that the connection is up and the room's state has arrived.
        // When this helper runs a second time in one test, the list must have been emptied first,
        // or the wait would end at once on old data.
        session.initializeSocketConnections(lecture.roomId, studentToken);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !state().peersWidgetAppState.allPeers.isEmpty(); }, waitMs))
            << "the preview lists the teacher already present";
        QSignalSpy joined(&session, &LiveClassSession::joinedRoom);
        session.joinRoomHandler(lecture.roomId, &screen);
        ASSERT_TRUE(joined.wait(waitMs));
        ASSERT_TRUE(session.isConnected());
    }

    // Searches all events received since the teacher connected, comparing the names as text. It
    // tells whether an event ever came, not how often or with what content.
    bool teacherGot(const char* event) const {
        return std::any_of(teacherReceived.begin(), teacherReceived.end(),
                           [&](const auto& received) { return received.first == event; });
    }

    const AppState& state() const { return store.state(); }

    // Declaration order matters: session is built from store and screen, so both must come before
    // it. Destruction runs in reverse, so session detaches from its parent widget before that
    // widget goes.
    AppStore store{appStateReducer, AppState{}};
    QWidget screen;
    // Under the window, where its widgets find it.
    LiveClassSession session{store, &screen};
    QString teacherToken;
    QString studentToken;
    AllLecturesForCourseResponseModelData lecture;
    // Owned by the fixture: created in teacherJoins() and deleted in TearDown.
    socketio::Client* teacher = nullptr;
    // Event name and first argument, in order of arrival.
    std::vector<std::pair<std::string, Json>> teacherReceived;
};

// The stages share one class and depend on their order: the poll needs both sides in the room, the
// removal needs the student's peer entry, and the second join needs the state that the removal
// cleared.
TEST_F(LiveClassTest, StudentTakesPartFromPreviewToRemovalAndEnd) {
    teacherJoins();
    studentJoins();
    const auto& peersNow = state().peersWidgetAppState.allPeers;
    // Two entries: the teacher, who was there first, and the student appended by the join. The id
    // 1043 checked below also picks out the student's leaderboard line later.
    ASSERT_EQ(peersNow.size(), 2);
    EXPECT_TRUE(peersNow.front().isTeacher);
    EXPECT_EQ(peersNow.back().id, QStringLiteral("1043")) << "the join adds the user";

    // Chat and questions both ways.
    teacher->emitEvent("chat_msg_to_server", {{"msg", "Good morning, class"}});
    // Waiting before the student sends anything ensures that the last message in the list is the
    // teacher's.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !state().chatWidgetAppState.chatMessages.isEmpty(); }, waitMs));
    EXPECT_EQ(state().chatWidgetAppState.chatMessages.back().peerDetails.name, QStringLiteral("Rajesh Verma"));
    session.sendChatMessage(QStringLiteral("Good morning, sir"));
    session.sendQuestionMsg(QStringLiteral("Is Gauss's law valid for moving charges?"));
    // The question was sent after the chat message on the same connection, so once it has arrived
    // the chat message is expected too and needs no wait of its own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return teacherGot("question_msg_sent_from_server"); }, waitMs));
    EXPECT_TRUE(teacherGot("chat_msg_from_server"));

    // A poll: the student receives it, answers, and the leaderboards arrive.
    QString questionId;
    teacher->emitEvent("question_sent_to_server",
                       toJson(PollDataModel{{QStringLiteral("B")}, 4, 1, 30, QString(), QStringLiteral("mcq")}),
                       [&](const Json& arguments) {
                           // The server's acknowledgement supplies the poll's id, which the answer
                           // and the time increase then refer to. A reply without that key yields
                           // an empty string instead of throwing.
                           questionId = QString::fromStdString(arguments.at(0).value("questionId", std::string()));
                       });
    ASSERT_TRUE(QTest::qWaitFor([&] { return state().chatWidgetAppState.questionFromServer.isPresent(); }, waitMs));
    EXPECT_EQ(state().chatWidgetAppState.questionFromServer.questionId, questionId);
    // The answer B is the letter the teacher's poll was built with, so the student's leaderboard
    // line must show at least one correct answer.
    session.sendAnswerHandler({{"answers", {"B"}},
                                   {"noOfOptions", 4},
                                   {"type", "mcq"},
                                   {"questionId", questionId.toStdString()},
                                   {"responseTimeInSeconds", 4}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !state().chatWidgetAppState.leaderBoard.isEmpty(); }, waitMs));
    const auto& board = state().chatWidgetAppState.leaderBoard;
    EXPECT_TRUE(std::any_of(board.begin(), board.end(), [](const LeaderboardModel& line) {
        return line.peerDetails.id == QStringLiteral("1043") && line.correctAnswers >= 1;
    }));
    // The answer percentages come in an event separate from the leaderboard, so they get their own
    // wait.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !state().chatWidgetAppState.leaderBoardAnswerPercentage.isEmpty(); }, waitMs));

    teacher->emitEvent("poll_time_increase_to_server",
                       {{"questionId", questionId.toStdString()}, {"timeIncreaseBy", 10}});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return state().chatWidgetAppState.increasePollTimeModel.questionId == questionId; }, waitMs));
    EXPECT_EQ(state().chatWidgetAppState.increasePollTimeModel.timeIncreaseBy, 10);

    // A shared file reaches the student's list of the class's files.
    const auto filesBefore = state().previewDataAppState.previewDataFiles.size();
    const QByteArray pdf("%PDF-1.4\n1 0 obj<<>>endobj\ntrailer<<>>\n%%EOF\n");
    teacher->emitEvent("upload_file_to_server",
                       {{"roomType", "active"},
                        {"roomId", lecture.roomId.toStdString()},
                        {"files", {{{"name", "forces.pdf"}, {"mimetype", "application/pdf"},
                                    {"data", socketio::binary(pdf)}}}}});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return state().previewDataAppState.previewDataFiles.size() == filesBefore + 1; }, waitMs));

    // Removed by the teacher: the student leaves, is taken home, and is offered the rating once the
    // server acknowledges the leave.
    QSignalSpy rating(&session, &LiveClassSession::ratingRequested);
    // Copied, not referenced: the removal empties the peer list this entry lives in.
    const auto self = state().peersWidgetAppState.allPeers.back();
    teacher->emitEvent("kick_out_from_class_to_server",
                       {{"peerSocketId", self.socketId.toStdString()}, {"peerId", self.id.toStdString()}});
    ASSERT_TRUE(rating.wait(waitMs));
    EXPECT_EQ(rating.takeFirst().at(0).toLongLong(),
              lecture.liveClassRoomDetail.topicId.toLongLong());
    // Checked without another wait, so the reset has to be complete by the time the rating is
    // requested.
    EXPECT_TRUE(state().peersWidgetAppState.allPeers.isEmpty()) << "the class state is reset";
    EXPECT_TRUE(state().chatWidgetAppState.chatMessages.isEmpty());
    EXPECT_FALSE(session.isConnected());

    // Back in, then the teacher ends the class: out again.
    studentJoins();
    teacher->emitEvent("END_MEET_TO_SERVER", "");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !session.isConnected(); }, waitMs));
}

TEST_F(LiveClassTest, RefusedJoinShowsTheServerReasonAndStaysOnThePreview) {
    // Nobody has started the class, so a student may not join it yet.
    simulator::reset();
    // The reset undoes the started class, so the lecture is fetched again, this time from the
    // week's list and not from the ongoing one.
    const auto upcoming = runTask(remoteAs(QStringLiteral("Token ") + teacherToken).getAllUpcomingClasses());
    ASSERT_FALSE(upcoming.data.data.week.isEmpty());
    lecture = upcoming.data.data.week.front();
    session.initializeSocketConnections(lecture.roomId, studentToken);
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.isConnected(); }, waitMs));
    QSignalSpy joined(&session, &LiveClassSession::joinedRoom);
    session.joinRoomHandler(lecture.roomId, &screen);
    // The toast marks the arrival of the refusal. Checking the joined count before it would prove
    // nothing, since no answer might have come yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.findChild<Toast*>() != nullptr; }, waitMs));
    EXPECT_EQ(screen.findChild<Toast*>()->kind(), ToastKind::error);
    EXPECT_FALSE(screen.findChild<Toast*>()->text().isEmpty());
    EXPECT_EQ(joined.count(), 0);
}

TEST_F(LiveClassTest, LeavingFromTheNavigationBarOffersNoRating) {
    teacherJoins();
    studentJoins();
    // Chosen before leaving, so the final check can show that resetting the class leaves the
    // user's navigation choice alone.
    store.dispatch(navbar::UpdateSelectedButton{QStringLiteral("Calendar")});
    QSignalSpy rating(&session, &LiveClassSession::ratingRequested);
    session.leaveRoomHandler(LiveClassSession::LeaveReason::Navigation);
    EXPECT_FALSE(session.isConnected()) << "a leaving socket counts as closed at once";
    ASSERT_TRUE(QTest::qWaitFor([&] { return state().peersWidgetAppState.allPeers.isEmpty(); }, waitMs))
        << "the acknowledgement still resets the class";
    // Counted after the acknowledgement has reset the class, because in the removal case that is
    // the point by which the rating has been requested.
    EXPECT_EQ(rating.count(), 0);
    EXPECT_EQ(state().navbarAppState.selectedButton, QStringLiteral("Calendar"));
}

// Events of unexpected shape from the server are dropped one by one; the others take effect. After each
// row a known-good marker event is sent, so the row has been handled once the marker shows in the store.
TEST_F(LiveClassTest, IncomingEventsOfTheWrongShapeAreDropped) {
    teacherJoins();
    session.initializeSocketConnections(lecture.roomId, studentToken);
    // The server's own peer list must land before the test dispatches its lists below; arriving
    // later, it could replace them.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !state().peersWidgetAppState.allPeers.isEmpty(); }, waitMs));

    const auto peer = [](const char* id) {
        PeersDataModel p;
        p.id = QString::fromLatin1(id);
        p.name = QStringLiteral("Peer ") + p.id;
        return p;
    };
    // One event and the condition the store must meet afterwards. State carries over from row to
    // row, so conditions describe the accumulated result and the rows can't be reordered freely.
    struct Row {
        const char* event;
        // Must be valid JSON text, since it is parsed before sending; only its shape may be wrong.
        const char* payload;
        std::function<bool(const AppState&)> expected;
    };
    // Requires the full and the filtered list to have the same size, so an update applied to just
    // one of them fails.
    const auto peerCount = [](qsizetype n) {
        return [n](const AppState& s) {
            return s.peersWidgetAppState.allPeers.size() == n && s.peersWidgetAppState.filteredPeers.size() == n;
        };
    };
    // The peer count starts at 3 (ids 1, 9, 9). A repeated id 1 and a peer that is a plain string
    // leave 3, id 4 makes 4, and the leave of 9 removes both copies, giving 2. Further on, the
    // average with a stray 7 keeps its one good entry, and the following non-array value empties
    // that list.
    const Row rows[] = {
        {"new_peer_joined", R"({"peer":{"id":"1","name":"again"}})", peerCount(3)},
        {"new_peer_joined", R"({"peer":"1"})", peerCount(3)},
        {"new_peer_joined", R"({"peer":{"id":"4","name":"Nisha"}})", peerCount(4)},
        {"peer_leave", R"({"peerLeaved":{"id":"9"}})", peerCount(2)},
        {"peer_leave", R"({"peerLeaved":{"id":"absent"}})", peerCount(2)},
        {"peer_leave", R"({"peerLeaved":[]})", peerCount(2)},
        {"chat_msg_from_server", R"({"msg":1,"peerDetails":{}})",
         [](const AppState& s) { return s.chatWidgetAppState.chatMessages.isEmpty(); }},
        {"question_sent_from_server", R"({"data":{"correctAnswers":[1]}})",
         [](const AppState& s) { return !s.chatWidgetAppState.questionFromServer.isPresent(); }},
        {"question_sent_from_server", R"({"data":{"correctAnswers":["true"],"type":"tf","time":20}})",
         [](const AppState& s) { return s.chatWidgetAppState.questionFromServer.time == 20; }},
        {"leaderboard_from_server", R"({"leaderBoard":{}})",
         [](const AppState& s) { return s.chatWidgetAppState.leaderBoard.isEmpty(); }},
        {"leaderboard_average_answer_from_server", R"({"averagePeersOption":[{"key":"A","value":60},7]})",
         [](const AppState& s) { return s.chatWidgetAppState.leaderBoardAnswerPercentage.size() == 1; }},
        {"leaderboard_average_answer_from_server", R"({"averagePeersOption":"A"})",
         [](const AppState& s) { return s.chatWidgetAppState.leaderBoardAnswerPercentage.isEmpty(); }},
        {"tpstream_streaming_status_from_server", R"({})",
         [](const AppState& s) { return s.tpStreamAppState.streamStatusChangeTo == QStringLiteral("Unknown Status"); }},
        {"upload_file_from_server", R"({"success":false,"data":{"files":[{"id":1}]}})",
         [](const AppState& s) { return s.previewDataAppState.previewDataFiles.isEmpty(); }},
        {"upload_file_from_server", R"({"success":true,"data":{"files":"x"}})",
         [](const AppState& s) { return s.previewDataAppState.previewDataFiles.isEmpty(); }},
    };
    // Id 9 appears twice so that a leave has to remove every entry with that id, not just the
    // first.
    store.dispatch(peers::UpdateAllPeers{{peer("1"), peer("9"), peer("9")}});
    store.dispatch(peers::UpdateFilteredPeers{{peer("1"), peer("9"), peer("9")}});
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.event) + " " + row.payload);
        // Each marker adds its second to the student's countdown.
        const auto marks = state().chatWidgetAppState.studentPollCountdown.remaining;
        // The result counts the connections reached. Zero would mean the row was never delivered,
        // and its condition could then hold for no reason.
        ASSERT_GE(simulator::emitToRoom(lecture.roomId, row.event, nlohmann::json::parse(row.payload)), 1);
        simulator::emitToRoom(lecture.roomId, "poll_time_increase_from_server",
                              {{"questionId", "marker"}, {"timeIncreaseBy", 1}});
        // The comparison uses the countdown read before the row was sent, for example 3 becoming
        // 4, so a row that itself changed the countdown would fail here too.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return state().chatWidgetAppState.studentPollCountdown.remaining == marks + 1; }, waitMs));
        EXPECT_TRUE(row.expected(state()));
    }
}

TEST_F(LiveClassTest, ANewPreviewClosesTheEarlierSocket) {
    const auto upcoming = runTask(remoteAs(QStringLiteral("Token ") + teacherToken).getAllUpcomingClasses());
    ASSERT_FALSE(upcoming.data.data.week.isEmpty());
    const QString other = upcoming.data.data.week.front().roomId;
    session.initializeSocketConnections(lecture.roomId, studentToken);
    // Each check sends a harmless event and counts its receivers. No teacher joins in this test,
    // so a count of 1 means the student's socket has entered the room.
    ASSERT_TRUE(QTest::qWaitFor([&] { return simulator::emitToRoom(lecture.roomId, "noop", {}) == 1; }, waitMs));
    session.initializeSocketConnections(other, studentToken);
    ASSERT_TRUE(QTest::qWaitFor([&] { return simulator::emitToRoom(other, "noop", {}) == 1; }, waitMs));
    // Checked without waiting: by the time the new socket is in its room, the old one must already
    // be out.
    EXPECT_EQ(simulator::emitToRoom(lecture.roomId, "noop", {}), 0) << "the first room no longer reaches us";
}

TEST_F(LiveClassTest, PreviewLoadsTheClassThenConnects) {
    runTask(getPreviewClassData(&store, &screen, lecture.roomId));
    EXPECT_EQ(state().previewDataAppState.previewData.roomId, lecture.roomId);
    EXPECT_EQ(state().previewDataAppState.previewDataFiles, state().previewDataAppState.previewData.liveClassRoomFiles);
    EXPECT_EQ(simulator::lastRequest()["headers"]["authorization"], ("Token " + studentToken).toStdString());
    // The test never opens a connection itself; loading the preview has to do it through the
    // session under the window.
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.isConnected(); }, waitMs));
}

// Status 201 counts as a failure as well, though with a warning instead of an error. The
// override's body names a room, so an implementation that stored it regardless would show "other"
// in the store.
TEST_F(LiveClassTest, PreviewFailuresStoreNothingAndOpenNoSocket) {
    struct Row {
        int status;
        ToastKind kind;
    };
    const QString path = QStringLiteral("/schedule-live-class/get-details/") + lecture.roomId;
    for (const Row row : {Row{201, ToastKind::warning}, Row{500, ToastKind::error}}) {
        SCOPED_TRACE(row.status);
        // Drops the previous row's override before the next one is installed.
        simulator::reset();
        simulator::override({.method = QStringLiteral("GET"), .path = path, .status = row.status,
                             .body = nlohmann::json{{"data", {{"roomId", "other"}}}}});
        // Clears the previous row's toast, so the one found below belongs to this row.
        qDeleteAll(screen.findChildren<Toast*>());
        runTask(getPreviewClassData(&store, &screen, lecture.roomId));
        ASSERT_NE(screen.findChild<Toast*>(), nullptr);
        EXPECT_EQ(screen.findChild<Toast*>()->text(), QStringLiteral("Some issue, please try again"));
        EXPECT_EQ(screen.findChild<Toast*>()->kind(), row.kind);
        EXPECT_EQ(state().previewDataAppState.previewData.roomId, QString());
        EXPECT_FALSE(session.isConnected());
    }
}

TEST_F(LiveClassTest, NoTokenNoSocketAndSendsAreSkipped) {
    session.initializeSocketConnections(lecture.roomId, QString());
    EXPECT_FALSE(session.isConnected());
    // Has no expectation of its own; it must simply return without a connection.
    session.sendChatMessage(QStringLiteral("nobody hears this"));
    EXPECT_EQ(session.sendFileHandler(lecture.roomId, {}),
              QStringLiteral("Not connected to the server."))
        << "a share that cannot go out is never dropped silently";
    // Puts a value in place so that the reset has something visible to clear. With no connection
    // there is no acknowledgement to wait for, so leaving has to reset this state at once.
    store.dispatch(recordingplayer::UpdateAccestId{QStringLiteral("asset")});
    session.leaveRoomHandler(LiveClassSession::LeaveReason::Navigation);
    EXPECT_EQ(state().recordingPlayerAppState.accestId, QString()) << "the recorded players are reset";
}

} // namespace
