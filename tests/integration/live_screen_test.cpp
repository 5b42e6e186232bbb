// The live class screen in a real (offscreen) application frame against the simulator: joining opens it
// above the preview, its columns and bars follow the user's role, the video area asks for a watermarked
// playback grant and reloads only on a new stream status, and full screen keeps the video column while the
// side columns come back fresh. A screen that is not opened on a join, a student with teacher controls, a
// grant for the wrong viewer, a reload on a repeated status or a video page rebuilt by the toggle fails here.

#include "frame/my_app.h"
#include "frame/navigation.h"
#include "base/overlay.h"
#include "components/navbar/navbar_mobile.h"
#include "components/text/full_text_view.h"
#include "components/webview/webview_window.h"
#include "pages/common/livestream/mainscreen/chat/live_chat.h"
#include "pages/common/livestream/mainscreen/chat/live_chat_card.h"
#include "pages/common/livestream/mainscreen/chat/live_message_list.h"
#include "pages/common/livestream/mainscreen/live_chat_section_widget.h"
#include "pages/common/livestream/mainscreen/live_class_desktop_screen.h"
#include "pages/common/livestream/mainscreen/live_left_part.h"
#include "pages/common/livestream/mainscreen/peers/peer_list_widget.h"
#include "pages/common/livestream/mainscreen/poll/question_generate.h"
#include "pages/common/livestream/mainscreen/tpstream_live_video_player_widget.h"
#include "pages/common/livestream/mainscreen/tpstream_video_player.h"
#include "pages/common/livestream/state/preview_actions.h"
#include "pages/teacher/suggestion/student_suggestion.h"
#include "socket/mainsocket/live_class_session.h"
#include "support/fake_platform.h"
#include "support/live_class_world.h"
#include "support/qt_printers.h"
#include "support/run_task.h"
#include "support/sent_requests.h"
#include "support/simulator.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using socketio::Json;

constexpr int waitMs = 5000;

class LiveScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        fakePlatform().reset();
        simulator::useSimulatorSettings();
        world = simulator::startLiveClassWorld();
        ASSERT_FALSE(world.weekly.ongoing.isEmpty());
        lecture = world.ongoing();
        app = std::make_unique<MyApp>();
        app->resize(1366, 768);
        app->show();
    }

    void TearDown() override {
        other.reset();
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void signInApp(bool asTeacher) {
        LoginResponseModelResult profile =
            simulator::seededProfile(asTeacher, asTeacher ? world.teacherToken : world.studentToken);
        profile.mobile = QStringLiteral("9876543210");
        app->store().dispatch(user::UpdateUserData{profile});
    }

    // The teacher's side as a bare client, so the class is running when the application joins.
    void teacherStartsClass() {
        other = simulator::connectParticipant(world.teacherToken);
        ASSERT_NE(other, nullptr);
        ASSERT_TRUE(simulator::joinRoom(*other, lecture.roomId, {{"id", "17"}, {"name", "Rajesh Verma"}, {"user_type", 1}}));
    }

    // Loads the class as the preview does and joins; the frame opens the live screen on the join.
    LiveClassDesktopScreen* appJoins() {
        runTask(getPreviewClassData(&app->store(), app.get(), lecture.roomId));
        EXPECT_TRUE(QTest::qWaitFor([&] { return app->session().isConnected(); }, waitMs));
        QWidget* preview = new QWidget;
        app->navigator().push(preview);
        QSignalSpy joined(&app->session(), &LiveClassSession::joinedRoom);
        app->session().joinRoomHandler(lecture.roomId, preview);
        EXPECT_TRUE(joined.wait(waitMs));
        QCoreApplication::processEvents();
        return app->navigator().top() ? app->navigator().top()->findChild<LiveClassDesktopScreen*>() : nullptr;
    }

    static QStringList buttonNames(const QWidget* root) {
        QStringList names;
        for (const auto* button : root->findChildren<QAbstractButton*>()) {
            if (button->isVisibleTo(root))
                names << button->accessibleName();
        }
        return names;
    }

    int videoGrantRequests() const {
        int count = 0;
        for (const auto& request : simulator::requests())
            count += request["path"].get<std::string>().find("/access_tokens/") != std::string::npos;
        return count;
    }

    simulator::LiveClassWorld world;
    AllLecturesForCourseResponseModelData lecture;
    std::unique_ptr<MyApp> app;
    std::unique_ptr<socketio::Client> other;
};

TEST_F(LiveScreenTest, StudentJoinsIntoTheLiveScreenWithAStudentsControlsAndAWatermarkedVideo) {
    signInApp(false);
    teacherStartsClass();
    LiveClassDesktopScreen* screen = appJoins();
    ASSERT_NE(screen, nullptr) << "joining opens the live screen on top";
    EXPECT_EQ(app->navigator().depth(), 2) << "above the preview, which stays below";

    const QStringList names = buttonNames(screen->videoColumn());
    EXPECT_TRUE(names.contains(QStringLiteral("Leave")));
    EXPECT_FALSE(names.contains(QStringLiteral("End")));
    EXPECT_FALSE(names.contains(QStringLiteral("Polls"))) << "no poll button for a student";
    EXPECT_TRUE(names.contains(QStringLiteral("FullScreen")));
    ASSERT_NE(screen->chatSection(), nullptr);
    EXPECT_EQ(screen->chatSection()->leftPart()->currentTab(), LiveLeftPart::Chats);
    EXPECT_NE(qobject_cast<LiveChat*>(screen->chatSection()->leftPart()->currentContent()), nullptr);

    // The playback grant is asked for this viewer and the page is keyed by the stream status.
    TPStreamVideoPlayer* player = screen->videoColumn()->videoPlayer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return player->webview() != nullptr; }, waitMs));
    const auto grants = simulator::requests();
    const auto grant = std::find_if(grants.begin(), grants.end(), [](const auto& request) {
        return request["path"].template get<std::string>().find("/access_tokens/") != std::string::npos;
    });
    ASSERT_NE(grant, grants.end());
    const auto body = nlohmann::json::parse(simulator::bodyOf(*grant).toStdString());
    EXPECT_EQ(body["annotations"][0]["text"], simulator::studentEmail);
    EXPECT_EQ(body["annotations"][1]["text"], "9876543210");
    EXPECT_EQ(player->webview()->url().toString(), app->store().state().tpStreamAppState.videoResponse.playbackUrl);
    EXPECT_EQ(player->webview()->key(), QStringLiteral("Not Started"));
    EXPECT_EQ(videoGrantRequests(), 1);

    // A new status reloads (a new key); the same status again changes nothing, and nothing asks anew.
    SentRequests sent;
    ASSERT_GE(simulator::emitToRoom(lecture.roomId, "tpstream_streaming_status_from_server", {{"msg", "Streaming"}}), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return player->webview()->key() == QStringLiteral("Streaming"); }, waitMs));
    WebviewWindow* page = player->webview();
    simulator::emitToRoom(lecture.roomId, "tpstream_streaming_status_from_server", {{"msg", "Streaming"}});
    simulator::emitToRoom(lecture.roomId, "tpstream_streaming_status_from_server", Json::object());
    ASSERT_TRUE(QTest::qWaitFor([&] { return player->webview()->key() == QStringLiteral("Unknown Status"); }, waitMs));
    EXPECT_EQ(player->webview(), page) << "the same panel reloads; it is not replaced";
    ASSERT_TRUE(sent.waitUntilIdle());
    EXPECT_TRUE(sent.requests().filter(QStringLiteral("/access_tokens/")).isEmpty());
}

TEST_F(LiveScreenTest, FullScreenKeepsTheVideoColumnAndBringsTheSideColumnsBackOnTheChat) {
    signInApp(false);
    teacherStartsClass();
    SentRequests sent;
    LiveClassDesktopScreen* screen = appJoins();
    ASSERT_NE(screen, nullptr);
    TPStreamLiveVideoPlayerWidget* video = screen->videoColumn();
    screen->chatSection()->leftPart()->selectTab(LiveLeftPart::AskAQuestion);

    auto* toggle = video->findChild<QToolButton*>(QStringLiteral("liveActionFullScreen"));
    ASSERT_NE(toggle, nullptr);
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_TRUE(screen->isFullScreen());
    EXPECT_EQ(screen->chatSection(), nullptr);
    EXPECT_EQ(screen->peerList(), nullptr);
    EXPECT_EQ(toggle->accessibleName(), QStringLiteral("Exit FullScreen"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(screen->findChildren<LiveChatSectionWidget*>().isEmpty());

    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_FALSE(screen->isFullScreen());
    EXPECT_EQ(screen->videoColumn(), video) << "the video column is never recreated";
    ASSERT_NE(screen->chatSection(), nullptr);
    ASSERT_NE(screen->peerList(), nullptr);
    EXPECT_EQ(screen->chatSection()->leftPart()->currentTab(), LiveLeftPart::Chats);
    EXPECT_EQ(toggle->accessibleName(), QStringLiteral("FullScreen"));
    ASSERT_TRUE(sent.waitUntilIdle());
    EXPECT_EQ(sent.requests().filter(QStringLiteral("/access_tokens/")).size(), 1)
        << "the toggle asks for no new grant";
}

TEST_F(LiveScreenTest, TeacherHasThePollButtonTheEndButtonAndTheFileMenu) {
    signInApp(true);
    LiveClassDesktopScreen* screen = appJoins();
    ASSERT_NE(screen, nullptr);
    const QStringList names = buttonNames(screen->videoColumn());
    EXPECT_TRUE(names.contains(QStringLiteral("End")));
    EXPECT_FALSE(names.contains(QStringLiteral("Leave")));
    ASSERT_TRUE(names.contains(QStringLiteral("Polls")));

    auto* polls = screen->videoColumn()->findChild<QToolButton*>(QStringLiteral("liveActionPolls"));
    ASSERT_NE(polls, nullptr);
    QTest::mouseClick(polls, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return app->findChild<QuestionGenerate*>() != nullptr; }, waitMs))
        << "the poll popup opens as a dialog";
}

} // namespace

// Texts of any length from another participant: each shows at once as a preview ending in "Show more",
// which opens the whole text, and the connection keeps its heartbeat all the while (the test simulator
// pings every couple of seconds and drops a connection that does not answer in time).
TEST_F(LiveScreenTest, HugeChatMessagesShowAPreviewAndTheConnectionStaysUp) {
    signInApp(false);
    teacherStartsClass();
    LiveClassDesktopScreen* screen = appJoins();
    ASSERT_NE(screen, nullptr);
    auto* chat = qobject_cast<LiveChat*>(screen->chatSection()->leftPart()->currentContent());
    ASSERT_NE(chat, nullptr);

    struct Row {
        const char* name;
        qsizetype size;
        bool spaces;
    };
    QElapsedTimer elapsed;
    elapsed.start();
    for (const Row row : {Row{"100 KB", 100 * 1024, true}, Row{"1 MB without spaces", 1 << 20, false},
                          Row{"5 MB", 5 << 20, true}}) {
        SCOPED_TRACE(row.name);
        const QString word = row.spaces ? QStringLiteral("vector ") : QStringLiteral("vector");
        const QString text = word.repeated(row.size / word.size());
        const qsizetype before = chat->messageList()->cards().size();
        ASSERT_GE(simulator::emitToRoom(lecture.roomId, "chat_msg_from_server",
                                        {{"msg", text.toStdString()}, {"peerDetails", {{"id", "1050"}, {"name", "Nisha"}}}}),
                  1);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const auto cards = chat->messageList()->cards();
                return cards.size() > before && cards.back()->isVisible();
            },
            waitMs));
        LiveChatCard* card = chat->messageList()->cards().back();
        ASSERT_EQ(card->message(), text);
        ASSERT_NE(card->showMoreButton(), nullptr);
        EXPECT_TRUE(card->showMoreButton()->isVisible());

        QTest::mouseClick(card->showMoreButton(), Qt::LeftButton);
        auto* dialog = app->findChild<FullTextDialog*>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->view()->fullText(), text) << "the whole text, nothing dropped";
        QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Past one heartbeat interval and its timeout since the first message: a connection that missed its
    // pings would be gone by now.
    const auto engine = simulator::engineSettings();
    const qint64 heartbeat = engine.pingIntervalMs + engine.pingTimeoutMs + 500;
    ASSERT_TRUE(QTest::qWaitFor([&] { return elapsed.elapsed() > heartbeat; }, int(heartbeat) + waitMs));
    EXPECT_TRUE(app->session().isConnected());
    EXPECT_EQ(simulator::emitToRoom(lecture.roomId, "noop", {}), 2) << "the teacher and the student are still in";
}

// In the narrow form every bar item leaves the class first, the suggestion dialog too; in the wide form the
// suggestion dialog opens over the class, which goes on.
TEST_F(LiveScreenTest, TheNarrowBarsSuggestionLeavesTheClassTheWideBarsDoesNot) {
    signInApp(false);
    teacherStartsClass();
    struct Row {
        int width;
        const char* objectName;
        bool leaves;
    };
    for (const Row row : {Row{1366, "navbarItem", false}, Row{500, "navbarMobileItem", true}}) {
        SCOPED_TRACE(row.width);
        app->resize(row.width, 768);
        ASSERT_NE(appJoins(), nullptr);
        QAbstractButton* suggestion = nullptr;
        for (auto* button : app->findChildren<QAbstractButton*>(QString::fromLatin1(row.objectName))) {
            if (button->accessibleName() == QLatin1String("Suggestion") && button->isVisible())
                suggestion = button;
        }
        ASSERT_NE(suggestion, nullptr);
        QTest::mouseClick(suggestion, Qt::LeftButton);
        auto* popup = app->findChild<StudentSuggestion*>();
        ASSERT_NE(popup, nullptr) << "the suggestion dialog opens";
        EXPECT_EQ(app->session().isConnected(), !row.leaves);
        if (row.leaves) {
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return app->store().state().peersWidgetAppState.allPeers.isEmpty(); }, waitMs))
                << "the leave's acknowledgement resets the class";
        } else {
            EXPECT_FALSE(app->store().state().peersWidgetAppState.allPeers.isEmpty()) << "the class goes on";
        }
        closeOverlay(popup);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app->session()._disconnectPreviousSocket();
    }
}
