// A live class whose connection misbehaves, in a real (offscreen) application frame against the simulator:
// the client under test joins as a student or a teacher and a bare Socket.IO client is the other side.
// Each fault (a dropped or silent connection, frames that do not decode, an end the server never answers,
// a file larger than the connection takes) must leave a usable window: the chat box takes text and Send
// works, the tabs switch, "Leave"/"End" gets the user home, nothing is half-dispatched into the store and
// no toast claims success. A client that freezes, crashes, keeps "Yes" spinning, closes the connection over
// one bad frame or swallows a refused file fails here.

#include "frame/my_app.h"
#include "frame/main_scaffold.h"
#include "frame/navigation.h"
#include "components/popups/leaveorend/leave_or_end_class_popup.h"
#include "components/popups/uploadfile/upload_file_popup.h"
#include "pages/common/livestream/mainscreen/chat/live_chat.h"
#include "pages/common/livestream/mainscreen/live_chat_section_widget.h"
#include "pages/common/livestream/mainscreen/live_class_desktop_screen.h"
#include "pages/common/livestream/mainscreen/reconnecting_banner.h"
#include "pages/common/livestream/mainscreen/live_left_part.h"
#include "pages/common/livestream/mainscreen/tpstream_live_video_player_widget.h"
#include "pages/common/livestream/state/preview_actions.h"
#include "pages/home/home_screen.h"
#include "socket/mainsocket/live_class_session.h"
#include "support/fake_platform.h"
#include "support/live_class_world.h"
#include "support/qt_printers.h"
#include "support/run_task.h"
#include "support/simulator.h"
#include "utils/toast.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using simulator::Connections;
using socketio::Json;

// An upper bound, not a delay: qWaitFor() and wait() return as soon as their condition holds, so
// only a failing run takes the full five seconds.
constexpr int waitMs = 5000;

// The parts of the live class state a stray event could change.
struct ClassLists {
    // listsOf() fills these members by position, so their order must match its braces. peers and
    // filteredPeers share a type, and swapping them on one side only would still compile.
    QList<ChatMessageModel> chat;
    QList<QuestionMessageModel> questions;
    QList<PeersDataModel> peers;
    QList<PeersDataModel> filteredPeers;
    QList<LeaderboardModel> leaderBoard;
    QList<LeaderBoardAnswerModel> answerShares;
    PollDataModel questionFromServer;
    QList<LiveClassRoomFile> files;
    // Compares member by member, so every model type held here needs its own ==; without one this
    // operator is deleted and the EXPECT_EQ checks stop compiling.
    bool operator==(const ClassLists&) const = default;
};

// Returns copies, so a snapshot taken before a fault stays as it was while the store moves on, and
// the two can be compared afterwards.
ClassLists listsOf(const AppState& s) {
    return {s.chatWidgetAppState.chatMessages,       s.chatWidgetAppState.questionMessages,
            s.peersWidgetAppState.allPeers,          s.peersWidgetAppState.filteredPeers,
            s.chatWidgetAppState.leaderBoard,        s.chatWidgetAppState.leaderBoardAnswerPercentage,
            s.chatWidgetAppState.questionFromServer, s.previewDataAppState.previewDataFiles};
}

// Runs one class at a time: `app` is the client under test, `other` the opposite role. The
// table-driven tests call openClass() once per row, so whatever a row leaves in the members has to
// be reset by closeClass() and openClass(), not by the constructor.
class LiveClassFaultsTest : public ::testing::Test {
protected:
    void TearDown() override { closeClass(); }

    // A fresh world: the application signs in as `asTeacher` says and joins the ongoing class through the
    // real preview action and join; the other side is a bare client of the other role, in the room too.
    void openClass(bool asTeacher) {
        // The previous row's application and client have to be gone before the platform is reset
        // and a new world starts, or they would run on against both.
        closeClass();
        fakePlatform().reset();
        simulator::useSimulatorSettings();
        world = simulator::startLiveClassWorld();
        // A failed ASSERT leaves only the function it stands in. The row loops therefore check
        // HasFatalFailure() after openClass() before they touch `app` or `screen`.
        ASSERT_FALSE(world.weekly.ongoing.isEmpty());
        lecture = world.ongoing();
        teacher = asTeacher;
        app = std::make_unique<MyApp>();
        app->resize(1366, 768);
        app->show();
        const LoginResponseModelResult profile =
            simulator::seededProfile(asTeacher, asTeacher ? world.teacherToken : world.studentToken);
        // Faults are aimed with Connections::user(userId), so they hit the application's
        // connection and leave the other side's alone.
        userId = profile.id;
        app->store().dispatch(user::UpdateUserData{profile});
        // This scaffold with its HomeScreen is what isHomeAlone() expects to find as the only page
        // once the user has left the class.
        app->navigator().push(new MainScaffold(new HomeScreen(profile)));

        // A student can join only once the teacher is there; the teacher's join starts the class.
        if (!asTeacher)
            otherJoins();
        runTask(getPreviewClassData(&app->store(), app.get(), lecture.roomId));
        ASSERT_TRUE(QTest::qWaitFor([&] { return app->session().isConnected(); }, waitMs));
        auto* preview = new QWidget;
        app->navigator().push(preview);
        // The spy has to exist before the join is requested. wait() reports only emissions made
        // while it runs, so this relies on the answer arriving through the event loop and not
        // inside joinRoomHandler().
        QSignalSpy joined(&app->session(), &LiveClassSession::joinedRoom);
        app->session().joinRoomHandler(lecture.roomId, preview);
        ASSERT_TRUE(joined.wait(waitMs));
        // Lets events already posted by the join run before the class screen is looked for under
        // the top page.
        QCoreApplication::processEvents();
        screen =
            app->navigator().top() ? app->navigator().top()->findChild<LiveClassDesktopScreen*>() : nullptr;
        ASSERT_NE(screen, nullptr);
        // For a teacher the order is reversed: the student's client can get in only after the join
        // above has started the class.
        if (asTeacher)
            otherJoins();
        // Both sides are in: the application's lists show the other side.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return app->store().state().peersWidgetAppState.allPeers.size() >= 2; }, waitMs));
    }

    // Also runs with nothing open, from the first openClass(), where resetting empty pointers does
    // nothing. The client goes first because its handlers append to otherReceived; clearing the
    // list afterwards makes otherCount() start from zero in each new class.
    void closeClass() {
        other.reset();
        otherReceived.clear();
        app.reset();
        screen = nullptr;
        // Objects released with deleteLater() wait for an event loop to delete them. Delivering
        // those events here finishes the old application's clean-up before the next one is built.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Takes the role opposite to the application's, so `teacher` and `world` must be set before
    // the call. A teacher application gets the student token, a student application the teacher
    // token.
    void otherJoins() {
        const QString token = teacher ? world.studentToken : world.teacherToken;
        other = simulator::connectParticipant(token);
        ASSERT_NE(other, nullptr);
        // The handlers go in before the room is joined, so nothing sent from the join onwards is
        // missed. Only these three events are recorded; otherCount() gives 0 for any other name.
        for (const char* event :
             {"chat_msg_from_server", "END_MEET_FROM_SERVER", "upload_file_from_server"}) {
            other->on(QString::fromLatin1(event), [this, event](const Json& arguments, const socketio::Ack&) {
                // An event without arguments is stored as a null Json, because at(0) on an empty
                // array throws.
                otherReceived.push_back({event, arguments.empty() ? Json() : arguments.at(0)});
            });
        }
        ASSERT_TRUE(simulator::joinRoom(*other, lecture.roomId, Json::object()));
    }

    // Counts over the whole class, not since the last call, so a test that loops within one class
    // has to compare with a running total.
    int otherCount(const char* event) const {
        return int(std::count_if(otherReceived.begin(), otherReceived.end(),
                                 [&](const auto& r) { return r.first == event; }));
    }

    // The other side says something in the chat; true once the application has shown it.
    bool otherSays(const QString& text) {
        // The line goes through the server and back to the application. Only the last chat line is
        // compared, so each call needs a new text: repeating the previous one would match the old
        // line at once and prove nothing.
        other->emitEvent("chat_msg_to_server", {{"msg", text.toStdString()}});
        return QTest::qWaitFor(
            [&] {
                const auto& chat = app->store().state().chatWidgetAppState.chatMessages;
                return !chat.isEmpty() && chat.back().msg == text;
            },
            waitMs);
    }

    // Finds toasts as child objects of the application, whether visible or not, so an old toast
    // counts until it is deleted. Tests that need a clean start delete them first.
    QStringList toasts(ToastKind kind) const {
        QStringList texts;
        for (const Toast* toast : app->findChildren<Toast*>()) {
            if (toast->kind() == kind)
                texts << toast->text();
        }
        return texts;
    }
    // Matches the whole text. A message with a variable tail needs a prefix comparison over
    // toasts() instead.
    bool toastShown(const char* text, ToastKind kind = ToastKind::error) const {
        return toasts(kind).contains(QString::fromUtf8(text));
    }
    // Depth 1 alone is not enough, since the remaining page could be another one. With an empty
    // navigator the cast yields null and the result is false.
    bool isHomeAlone() const {
        auto* frame = qobject_cast<MainScaffold*>(app->navigator().top());
        return app->navigator().depth() == 1 && frame && qobject_cast<HomeScreen*>(frame->content());
    }
    // `screen` turns null by itself when the widget is destroyed. The ancestor check also rules
    // out a class screen that still exists but is no longer under the top page.
    bool inClass() const {
        return screen && app->navigator().top() && app->navigator().top()->isAncestorOf(screen);
    }

    // The tab buttons share one object name, so the accessible name tells them apart. Gives
    // nullptr when none matches.
    QToolButton* tab(const char* name) const {
        for (auto* button :
             screen->chatSection()->leftPart()->findChildren<QToolButton*>(QStringLiteral("liveTab"))) {
            if (button->accessibleName() == QLatin1String(name))
                return button;
        }
        return nullptr;
    }

    // The screen still works: the tabs switch, and the chat box takes text and sends it (shown as the
    // user's own line, the box emptied), whatever became of the connection.
    void expectUsable(const char* what) {
        ASSERT_TRUE(inClass()) << what;
        LiveLeftPart* left = screen->chatSection()->leftPart();
        // Going to the other tab first makes the return to "Chats" a real switch, even if that tab
        // was already showing. The chat widget is fetched only afterwards because currentContent()
        // follows the selected tab.
        QTest::mouseClick(tab("Ask a question"), Qt::LeftButton);
        EXPECT_EQ(left->currentTab(), LiveLeftPart::AskAQuestion) << what;
        QTest::mouseClick(tab("Chats"), Qt::LeftButton);
        ASSERT_EQ(left->currentTab(), LiveLeftPart::Chats) << what;
        auto* chat = qobject_cast<LiveChat*>(left->currentContent());
        ASSERT_NE(chat, nullptr) << what;
        const auto before = app->store().state().chatWidgetAppState.chatMessages.size();
        QTest::keyClicks(chat->textField(), QStringLiteral("still here"));
        EXPECT_EQ(chat->textField()->text(), QStringLiteral("still here")) << what;
        QTest::keyClick(chat->textField(), Qt::Key_Return);
        EXPECT_TRUE(chat->textField()->text().isEmpty()) << what;
        // Read without waiting: the user's own line has to be in the store when the key press
        // returns, with or without a connection. With 3 lines before, there must be 4 now, the
        // last one under "You".
        const auto& chatNow = app->store().state().chatWidgetAppState.chatMessages;
        ASSERT_EQ(chatNow.size(), before + 1) << what;
        EXPECT_EQ(chatNow.back().peerDetails.name, QStringLiteral("You")) << what;
    }

    // While the connection is tried again the chat holds what is typed: Enter sends nothing and keeps it.
    void expectSendingHeld(const char* what) {
        ASSERT_TRUE(inClass()) << what;
        auto* banner = screen->findChild<ReconnectingBanner*>();
        ASSERT_NE(banner, nullptr) << what;
        // A caller may come here knowing only that the session is reconnecting, so the banner gets
        // time to appear before anything is typed.
        ASSERT_TRUE(QTest::qWaitFor([&] { return banner->isVisible(); }, waitMs)) << what;
        LiveLeftPart* left = screen->chatSection()->leftPart();
        QTest::mouseClick(tab("Chats"), Qt::LeftButton);
        auto* chat = qobject_cast<LiveChat*>(left->currentContent());
        ASSERT_NE(chat, nullptr) << what;
        const auto before = app->store().state().chatWidgetAppState.chatMessages.size();
        QTest::keyClicks(chat->textField(), QStringLiteral("still here"));
        QTest::keyClick(chat->textField(), Qt::Key_Return);
        EXPECT_EQ(chat->textField()->text(), QStringLiteral("still here")) << what;
        EXPECT_EQ(app->store().state().chatWidgetAppState.chatMessages.size(), before) << what;
        // The held text would otherwise stay in the box, and the next text typed there would be
        // appended to it.
        chat->textField()->clear();
    }

    // Presses the red "Leave"/"End" button and "Yes" in its popup.
    void pressLeaveOrEnd() {
        auto* button = screen->videoColumn()->findChild<QPushButton*>(QStringLiteral("liveActionLeave"));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), teacher ? QStringLiteral("End") : QStringLiteral("Leave"));
        QTest::mouseClick(button, Qt::LeftButton);
        // Looked up straight after the click, so the popup has to open while the click is being
        // handled.
        auto* popup = app->findChild<LeaveOrEndClassPopup*>();
        ASSERT_NE(popup, nullptr);
        // A retry after an unanswered end comes through here as well. If "Yes" were still busy
        // from the first attempt, the test stops here with a clear reason instead of losing the
        // click.
        ASSERT_FALSE(popup->isBusy()) << "\"Yes\" takes the press";
        QTest::mouseClick(popup->yesButton(), Qt::LeftButton);
    }

    simulator::LiveClassWorld world;
    AllLecturesForCourseResponseModelData lecture;
    bool teacher = false;
    QString userId;
    std::unique_ptr<MyApp> app;
    // A QPointer because the screen can be destroyed by leaving the class while the test still
    // holds on to it.
    QPointer<LiveClassDesktopScreen> screen;
    std::unique_ptr<socketio::Client> other;
    std::vector<std::pair<std::string, Json>> otherReceived;
};

TEST_F(LiveClassFaultsTest, ALostConnectionIsShownAndTheUserCanStillLeave) {
    const auto engine = simulator::engineSettings();
    ASSERT_GT(engine.pingIntervalMs, 0);
    struct Row {
        const char* what;
        bool asTeacher;
        // Returns the number of connections it reached, which the loop requires to be exactly one.
        std::function<int(const Connections&)> fault;
        int noticeWithinMs;
        // A drop nobody asked for is tried again (the banner shows); the server's own close is final.
        bool triedAgain;
    };
    const auto abrupt = [](const Connections& who) {
        return simulator::dropConnections(who, simulator::Drop::Abrupt);
    };
    const auto clean = [](const Connections& who) {
        return simulator::dropConnections(who, simulator::Drop::Clean);
    };
    // A silent server is noticed by the client's own heartbeat check, within one ping interval and timeout
    // (plus scheduling slack).
    const int heartbeatMs = engine.pingIntervalMs + engine.pingTimeoutMs + 1000;
    // Both roles go through the same three faults. Only the clean drop is final, and only the
    // silenced heartbeat needs a limit worked out from the engine settings: an interval of 300 ms
    // and a timeout of 200 ms would give 1500 ms.
    const std::vector<Row> rows = {
        {"student, dropped abruptly", false, abrupt, waitMs, true},
        {"student, dropped cleanly", false, clean, waitMs, false},
        {"student, heartbeat silenced", false, simulator::silenceHeartbeat, heartbeatMs, true},
        {"teacher, dropped abruptly", true, abrupt, waitMs, true},
        {"teacher, dropped cleanly", true, clean, waitMs, false},
        {"teacher, heartbeat silenced", true, simulator::silenceHeartbeat, heartbeatMs, true},
    };
    for (const Row& row : rows) {
        openClass(row.asTeacher);
        if (HasFatalFailure())
            return;
        // Taken once both sides are in the room, so the arrival of the other peer cannot be
        // mistaken for a change caused by the fault.
        const ClassLists before = listsOf(app->store().state());
        ASSERT_EQ(row.fault(Connections::user(userId)), 1) << row.what;

        // The two outcomes exclude each other: while the client retries there is a banner and no
        // "connection lost" toast, and after a final close the toast is what tells the user.
        if (row.triedAgain) {
            auto* banner = screen->findChild<ReconnectingBanner*>();
            ASSERT_NE(banner, nullptr);
            ASSERT_TRUE(QTest::qWaitFor([&] { return banner->isVisible(); }, row.noticeWithinMs)) << row.what;
            EXPECT_TRUE(app->session().isReconnecting()) << row.what;
            EXPECT_FALSE(toastShown(LiveClassSession::connectionLostText)) << row.what << ": not lost yet";
        } else {
            ASSERT_TRUE(QTest::qWaitFor([&] { return toastShown(LiveClassSession::connectionLostText); },
                                        row.noticeWithinMs))
                << row.what;
        }
        EXPECT_FALSE(app->session().isConnected()) << row.what;
        EXPECT_EQ(listsOf(app->store().state()), before)
            << row.what << ": a lost connection changes no state";
        EXPECT_FALSE(app->store().state().chatWidgetAppState.isClassEnded) << row.what;
        EXPECT_TRUE(inClass()) << row.what << ": the screen stays";
        if (row.triedAgain)
            expectSendingHeld(row.what);
        else
            expectUsable(row.what);

        // Home is checked right after the press, without waiting: with no connection there is no
        // answer to wait for. Only the teacher is told that the end went out without a connection,
        // hence the comparison with asTeacher.
        pressLeaveOrEnd();
        EXPECT_TRUE(isHomeAlone()) << row.what << ": leaving still takes the user home";
        EXPECT_EQ(toastShown(LiveClassSession::endWithoutConnectionText), row.asTeacher) << row.what;
        EXPECT_TRUE(toasts(ToastKind::success).isEmpty()) << row.what;
        EXPECT_EQ(otherCount("END_MEET_FROM_SERVER"), 0) << row.what << ": nothing claims the class ended";
    }
}

TEST_F(LiveClassFaultsTest, FramesThatDoNotDecodeOrDoNotFitAreDroppedAndTheClassGoesOn) {
    // All rows share this one class, so a frame that left the decoder half-way through a packet
    // would also spoil the rows after it.
    openClass(false);
    using simulator::Frame;
    // Writes raw frames to the application's connection alone, which allows input no proper
    // encoder would produce. The frames are captured by value because the row runs after this call
    // has returned.
    const auto toUser = [&](std::vector<Frame> frames) {
        return [this, frames] { return simulator::sendFrames(Connections::user(userId), frames); };
    };
    // Sends a properly encoded event to the whole room, so only the payload's shape is wrong. The
    // other client is in the room too, which is why the loop accepts one or more receivers.
    const auto toRoom = [&](const char* event, Json payload) {
        return [this, event, payload] { return simulator::emitToRoom(lecture.roomId, event, payload); };
    };
    struct Row {
        const char* what;
        std::function<int()> send;
    };
    // In the text frames the first digit is the Engine.IO type (4, a message) and the second the
    // Socket.IO type (2 an event, 5 a binary event); 9 and 8 are not valid types there. The number
    // before the dash announces attachments: 452- with one binary frame leaves the packet
    // incomplete, while 451- with two leaves one frame that belongs to nothing.
    const std::vector<Row> rows = {
        // Payloads of the wrong shape in well-formed events.
        {"chat without its text", toRoom("chat_msg_from_server", {{"peerDetails", {{"id", "17"}}}})},
        {"chat whose sender is not an object",
         toRoom("chat_msg_from_server", {{"msg", "hi"}, {"peerDetails", "17"}})},
        {"question whose text is a number",
         toRoom("question_msg_sent_from_server", {{"questionMsg", 7}, {"peerDetails", Json::object()}})},
        {"a peer that is not an object", toRoom("new_peer_joined", {{"peer", "someone"}})},
        {"a leaver that is a list", toRoom("peer_leave", {{"peerLeaved", Json::array()}})},
        {"a poll whose answers are not texts",
         toRoom("question_sent_from_server", {{"data", {{"correctAnswers", {1, 2}}}}})},
        {"a leaderboard that is not a list",
         toRoom("leaderboard_from_server", {{"leaderBoard", {{"a", 1}}}})},
        {"shared files that are not a list",
         toRoom("upload_file_from_server", {{"success", true}, {"data", {{"files", "x"}}}})},
        // Frames that do not decode.
        {"broken JSON", toUser({Frame::text(R"(42["chat_msg_from_server",{"msg":"half)")})},
        {"an unknown Engine.IO packet", toUser({Frame::text("9hello")})},
        {"an unknown Socket.IO packet", toUser({Frame::text(R"(48["chat_msg_from_server"])")})},
        {"an attachment with no packet", toUser({Frame::bytes("stray bytes")})},
        // Binary events whose attachments do not add up.
        {"attachments that never come",
         toUser({Frame::text(
             R"(451-["chat_msg_from_server",{"msg":{"_placeholder":true,"num":0},"peerDetails":{}}])")})},
        {"fewer attachments than announced",
         toUser(
             {Frame::text(
                  R"(452-["upload_file_from_server",{"success":true,"data":{"files":[{"key":{"_placeholder":true,"num":0}},{"key":{"_placeholder":true,"num":1}}]}}])"),
              Frame::bytes("one")})},
        {"more attachments than announced",
         toUser(
             {Frame::text(
                  R"(451-["chat_msg_from_server",{"msg":{"_placeholder":true,"num":0},"peerDetails":{}}])"),
              Frame::bytes("first"), Frame::bytes("second")})},
    };
    // Numbers the markers "after 1", "after 2" and so on, because otherSays() needs a text that
    // differs from the last line.
    int said = 0;
    for (const Row& row : rows) {
        const ClassLists before = listsOf(app->store().state());
        ASSERT_GE(row.send(), 1) << row.what;
        // Frames reach a connection in order: once a later chat line is shown, the fault has been handled.
        const QString marker = QStringLiteral("after %1").arg(++said);
        ASSERT_TRUE(otherSays(marker)) << row.what << ": the connection and the class go on";
        // The marker itself changes the chat, so the current chat is put into the expected state
        // and checked by length alone; the other lists must equal the snapshot.
        ClassLists expected = before;
        expected.chat = app->store().state().chatWidgetAppState.chatMessages;
        // The chat holds at most 51 lines: 3 become 4, but 51 stay 51. One extra line from a bad
        // frame would break the count as long as the list is below that limit.
        ASSERT_EQ(expected.chat.size(), std::min<qsizetype>(before.chat.size() + 1, 51)) << row.what;
        EXPECT_EQ(listsOf(app->store().state()), expected) << row.what << ": nothing else changed";
        EXPECT_TRUE(app->session().isConnected()) << row.what;
    }
    EXPECT_TRUE(toasts(ToastKind::error).isEmpty()) << "dropped frames show no message";
    EXPECT_TRUE(toasts(ToastKind::success).isEmpty());
    expectUsable("after the bad frames");
    pressLeaveOrEnd();
    EXPECT_TRUE(isHomeAlone());
}

TEST_F(LiveClassFaultsTest, AnEndTheServerNeverAnswersIsReleasedSoTheTeacherCanRetry) {
    struct Row {
        const char* what;
        // What happens while the end waits; returns once the application has noticed.
        std::function<void()> meanwhile;
        const char* toast;
        bool stillConnected;
    };
    const std::vector<Row> rows = {
        {"the server keeps quiet",
         [this] {
             // Moves the fake clock to one millisecond before the limit, where the end must still
             // be pending; the single millisecond after it must release the end. No real time is
             // spent waiting.
             fakePlatform().advance(LiveClassSession::endMeetAcknowledgementWaitMs - 1);
             EXPECT_TRUE(app->store().state().chatWidgetAppState.isClassEnded)
                 << "not before the wait is over";
             EXPECT_FALSE(toastShown(LiveClassSession::endNotAnsweredText));
             fakePlatform().advance(1);
         },
         LiveClassSession::endNotAnsweredText, true},
        {"the connection drops meanwhile",
         [this] {
             // The fake clock stands still in this row, so the release has to come from the lost
             // connection and not from the end's time limit.
             ASSERT_EQ(simulator::dropConnections(Connections::user(userId), simulator::Drop::Abrupt), 1);
             ASSERT_TRUE(QTest::qWaitFor([&] { return app->session().isReconnecting(); }, waitMs));
         },
         LiveClassSession::endNotAnsweredText, false},
    };
    for (const Row& row : rows) {
        openClass(true);
        if (HasFatalFailure())
            return;
        // Has to be set before the press. It covers one event, so the teacher's second "End" is
        // answered normally.
        simulator::withholdAcknowledgement("END_MEET_TO_SERVER", 1);
        pressLeaveOrEnd();
        // The flag is set by the press itself, before any answer, and here means that an end is
        // pending. It has to fall back to false when the end is given up.
        EXPECT_TRUE(app->store().state().chatWidgetAppState.isClassEnded)
            << row.what << ": waiting for the server";
        // Without this wait the fault could strike before the event had left the client, and the
        // row would test an end that was never sent.
        ASSERT_TRUE(QTest::qWaitFor([] { return simulator::withheldEvents().size() == 1; }, waitMs))
            << row.what << ": the server got the end";
        // The lambdas use ASSERT too, which leaves only the lambda, so the failure is checked for
        // right after the call.
        row.meanwhile();
        if (HasFatalFailure())
            return;

        EXPECT_FALSE(app->store().state().chatWidgetAppState.isClassEnded) << row.what;
        EXPECT_TRUE(toastShown(row.toast)) << row.what;
        EXPECT_TRUE(toasts(ToastKind::success).isEmpty()) << row.what;
        EXPECT_EQ(app->session().isConnected(), row.stillConnected) << row.what;
        if (row.stillConnected)
            expectUsable(row.what);
        else
            expectSendingHeld(row.what);

        // "End" works again: answered this time, or, without a connection, the teacher is taken out.
        qDeleteAll(app->findChildren<Toast*>());
        pressLeaveOrEnd();
        // With a connection the teacher leaves only when the server's answer arrives, so this
        // needs a wait; without one the condition can hold at once.
        ASSERT_TRUE(QTest::qWaitFor([&] { return isHomeAlone(); }, waitMs)) << row.what;
        if (row.stillConnected) {
            // The student's client hears of the end over its own connection, which may be later
            // than the teacher's return home.
            ASSERT_TRUE(QTest::qWaitFor([&] { return otherCount("END_MEET_FROM_SERVER") == 1; }, waitMs))
                << row.what;
            // The first attempt's toasts were deleted before the second press, so an empty list
            // shows that the answered end raised none.
            EXPECT_TRUE(app->findChildren<Toast*>().isEmpty()) << row.what;
        } else {
            EXPECT_TRUE(toastShown(LiveClassSession::endWithoutConnectionText)) << row.what;
            EXPECT_EQ(otherCount("END_MEET_FROM_SERVER"), 0) << row.what;
        }
        EXPECT_FALSE(app->store().state().chatWidgetAppState.isClassEnded) << row.what;
    }
}

TEST_F(LiveClassFaultsTest, AFileOverTheHandshakesLimitIsRefusedBeforeSendingAndTheClassGoesOn) {
    openClass(true);
    // The limit comes from the server's settings, so the sizes below follow it if it changes.
    const qint64 limit = simulator::engineSettings().maxPayload;
    ASSERT_GT(limit, 0);
    auto* plus = screen->chatSection()->findChild<UploadFilePopup*>();
    ASSERT_NE(plus, nullptr) << "the teacher's file menu";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    struct Row {
        const char* what;
        qint64 size;
        bool sent;     // reaches the server, which refuses it by its own, smaller, file limit
        QString toast; // error toast that starts with this
    };
    // The two sizes sit on either side of the boundary. With a limit of 1000000, a file of 1000001
    // bytes is stopped by the client and one of 1000000 goes out; the different toasts show which
    // side refused it.
    const std::vector<Row> rows = {
        {"one byte over the connection's limit", limit + 1, false,
         QStringLiteral("Could not share the file: ")},
        {"exactly the connection's limit", limit, true, QStringLiteral("big.pdf is larger than ")},
    };
    int said = 0;
    for (const Row& row : rows) {
        // Five bytes are replaced by five, so the content gets a PDF signature and keeps exactly
        // row.size bytes; one byte more would put the second row over the limit.
        QByteArray content(row.size, 'x');
        content.replace(0, 5, "%PDF-");
        // Both rows write to the same path. WriteOnly truncates, so the shorter second file keeps
        // no byte of the first.
        QFile file(dir.filePath(QStringLiteral("big.pdf")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), row.size);
        file.close();
        // The content can be large and is on disk by now, so its memory is released before the
        // application reads the file.
        content.clear();
        const ClassLists before = listsOf(app->store().state());

        QTest::mouseClick(plus, Qt::LeftButton);
        ASSERT_NE(plus->menu(), nullptr);
        // Must be set before the files field is clicked, because that click asks the platform for
        // the chosen files.
        fakePlatform().pickedFiles = {file.fileName()};
        QTest::mouseClick(plus->menu()->filesField(), Qt::LeftButton);
        QTest::mouseClick(plus->menu()->uploadButton(), Qt::LeftButton);
        // Compares the start only, because the rest of the message varies. It reads the toasts
        // afresh on each call, as qWaitFor() repeats it until one matches.
        const auto refused = [&] {
            for (const QString& text : toasts(ToastKind::error)) {
                if (text.startsWith(row.toast))
                    return true;
            }
            return false;
        };
        ASSERT_TRUE(QTest::qWaitFor(refused, waitMs))
            << row.what << ": " << toasts(ToastKind::error).join(QLatin1Char('|')).toStdString();
        // menu() is null once the menu has closed. The first row therefore expects it still open,
        // so the teacher can pick another file, and the second expects it gone.
        EXPECT_EQ(plus->menu() != nullptr, !row.sent)
            << row.what << ": a file refused before sending keeps the menu";
        EXPECT_TRUE(toasts(ToastKind::success).isEmpty()) << row.what;
        EXPECT_TRUE(app->session().isConnected()) << row.what << ": the connection stays up";

        // The class connection still carries chat both ways, and nothing was shared.
        const QString marker = QStringLiteral("after %1").arg(++said);
        ASSERT_TRUE(otherSays(marker)) << row.what;
        // otherSays() has covered the way in; this covers the way out. The count runs on across
        // rows, 1 after the first and 2 after the second, and includes only the application's
        // lines because the other client does not get its own back.
        app->session().sendChatMessage(marker);
        ASSERT_TRUE(QTest::qWaitFor([&] { return otherCount("chat_msg_from_server") == said; }, waitMs))
            << row.what;
        EXPECT_EQ(otherCount("upload_file_from_server"), 0) << row.what;
        EXPECT_EQ(app->store().state().previewDataAppState.previewDataFiles, before.files) << row.what;
        // The first row leaves the menu open; closing it lets the next row start by opening it
        // again.
        if (plus->menu())
            plus->menu()->close();
        // Toasts stay findable until they are deleted, so this keeps one row's messages out of the
        // next row's checks.
        qDeleteAll(app->findChildren<Toast*>());
    }
}

} // namespace
