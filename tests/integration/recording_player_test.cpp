// The recording players against the simulator: which records they ask for, the watermark of the playback
// grant, what the player and detail column show, the silent and the reported failures, late answers for a
// closed player, and ending a solo class recording. A wrong request path, a grant for the wrong viewer or
// asset, a toast where the player must stay silent (or none where one is due), or a store changed for a
// closed screen fails here.

#include "apiservices/models/recording/recording_models.h"
#include "components/filebox/file_box_component.h"
#include "frame/my_app.h"
#include "frame/navigation.h"
#include "base/overlay.h"
#include "components/card/recording_strip.h"
#include "components/heading/vesk_heading.h"
#include "components/webview/webview_floating_window.h"
#include "config/settings.h"
#include "pages/common/livestream/preview/preview_video.h"
#include "pages/common/livestream/state/live_class_actions.h"
#include "pages/common/recordingplayer/recording_detail_widget.h"
#include "pages/common/recordingplayer/recording_player_actions.h"
#include "pages/common/recordingplayer/recording_player_desktop_screen.h"
#include "pages/common/recordingplayer/tpstream_recorded_player.h"
#include "support/fake_platform.h"
#include "support/qt_printers.h"
#include "support/run_task.h"
#include "support/sent_requests.h"
#include "support/signed_in_fixtures.h"
#include "support/simulator.h"
#include "utils/toast.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace {

// An upper bound in milliseconds, not a pause: qWaitFor returns as soon as its condition holds, so
// a passing test rarely spends it.
constexpr int waitMs = 5000;

// Gives each test a fresh MyApp talking to the simulator. Nobody is signed in after SetUp: a test
// picks the viewer with signInApp, opens a screen with open and then compares three things, namely
// what the simulator received, what the store holds and what the widgets show.
class RecordingPlayerTest : public ::testing::Test {
protected:
    // The settings are pointed at the simulator before MyApp is built, so the app does not start
    // out with others. The window is shown because isVisible() is false for children of a hidden
    // window, and the tests check it on the file box, the labels and the waiting text.
    void SetUp() override {
        fakePlatform().reset();
        simulator::useSimulatorSettings();
        simulator::reset();
        app = std::make_unique<MyApp>();
        app->resize(1366, 768);
        app->show();
    }

    // Destroying the app may leave objects queued by deleteLater(). No event loop runs between
    // tests, so they are deleted here instead of during the next test.
    void TearDown() override {
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The token comes from signing in to the simulator with its fixed teacher or student account,
    // while email and mobile are whatever the caller passes. The two need not match, which lets a
    // test sign in a viewer with empty texts and still hold a token the simulator issued. The
    // profile goes straight into the store; no login screen is involved.
    void signInApp(bool asTeacher, const QString& email, const QString& mobile) {
        LoginResponseModelResult profile;
        profile.id = asTeacher ? QStringLiteral("17") : QStringLiteral("1043");
        profile.name = asTeacher ? QStringLiteral("Rajesh Verma") : QStringLiteral("Aarav Mehta");
        profile.email = email;
        profile.mobile = mobile;
        profile.token = simulator::signIn(asTeacher ? simulator::teacherEmail : simulator::studentEmail,
                                          asTeacher ? simulator::teacherPassword : simulator::studentPassword);
        profile.userType = asTeacher ? 1 : 0;
        app->store().dispatch(user::UpdateUserData{profile});
    }

    // Works for each screen whose constructor takes the store and a class id. The constructor and
    // the push may only start the fetch, so callers wait for a result before they check anything.
    template <class Screen>
    Screen* open(const QString& id) {
        auto* screen = new Screen(app->store(), id);
        app->navigator().push(screen);
        return screen;
    }

    // Matches a fragment anywhere in the path and keeps the order of the simulator's list, so
    // index 1 is the second such request. The query is a separate field and takes no part in the
    // match. The entries are copies, and no match gives an empty vector. Being static, it can be
    // called from a lambda that captures nothing.
    static std::vector<nlohmann::json> requestsTo(const std::string& fragment) {
        std::vector<nlohmann::json> found;
        for (const auto& request : simulator::requests()) {
            if (request["path"].get<std::string>().find(fragment) != std::string::npos)
                found.push_back(request);
        }
        return found;
    }

    // The simulator records paths without scheme and host, so only the path of the configured base
    // address is used. With a base path of /video and an organisation code abc, asset X gives
    // /video/api/v1/abc/assets/X/access_tokens/. The closing slash is part of the comparison.
    static QString grantPath(const QString& assetId) {
        return QUrl(settings().videoServiceApiBaseUrl).path() + QStringLiteral("/api/v1/") +
               settings().organisationCode + QStringLiteral("/assets/") + assetId + QStringLiteral("/access_tokens/");
    }

    QStringList toasts(ToastKind kind) const { return toastTexts(app.get(), kind); }

    std::unique_ptr<MyApp> app;
};

// Runs the whole opening once per viewer: one record request, one grant request for the asset of
// that record, then the player and the detail column filled from the store. The expected texts are
// read from the store, so the check is that the widgets show what was stored; the isEmpty checks
// keep two empty values from passing as a match.
TEST_F(RecordingPlayerTest, LivePlayerShowsTheRecordAndAGrantWatermarkedForTheViewer) {
    struct Row {
        QString email;
        QString mobile;
    };
    const Row rows[] = {
        {QString::fromLatin1(simulator::studentEmail), QStringLiteral("9876543210")},
        {QString(), QString()}, // empty texts are still sent as the watermark
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.email.toStdString());
        // Starts the row with an empty request list. Without it the second row would find two
        // record requests and two grants where exactly one of each is expected.
        simulator::reset();
        signInApp(false, row.email, row.mobile);
        auto* screen = open<RecordingPlayerDesktopScreen>(QStringLiteral("101"));
        // The web view appears only after both the record and the grant have been answered, so
        // from here on requests, store and widgets can be read without further waiting.
        ASSERT_TRUE(QTest::qWaitFor([&] { return screen->player()->webview() != nullptr; }, waitMs));

        const auto records = requestsTo("/recording/view-live-recording");
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0]["method"], "GET");
        EXPECT_EQ(records[0]["query"]["id"], "101");
        const auto grants = requestsTo("/access_tokens/");
        ASSERT_EQ(grants.size(), 1u);
        EXPECT_EQ(QString::fromStdString(grants[0]["path"].get<std::string>()),
                  grantPath(QStringLiteral("Kx7PqR2mN4a")));
        // The grant body carries the watermark as two annotations whose order matters here: the
        // email first, the mobile number second. For the second row both must be present as empty
        // strings, not left out.
        const auto body = nlohmann::json::parse(simulator::bodyOf(grants[0]).toStdString());
        EXPECT_EQ(body["expires_after_first_usage"], false);
        EXPECT_EQ(body["annotations"][0]["text"], row.email.toStdString());
        EXPECT_EQ(body["annotations"][1]["text"], row.mobile.toStdString());

        const RecordingPlayerAppState& state = app->store().state().recordingPlayerAppState;
        EXPECT_EQ(state.accestId, QStringLiteral("Kx7PqR2mN4a"));
        EXPECT_EQ(screen->player()->webview()->url(), QUrl(state.videoResponse.playbackUrl));
        // Two recordings are the premise for the strip further down: one is playing, which leaves
        // 2 - 1 = 1 tile.
        EXPECT_EQ(state.recordedVideoData.liveClassRoomRecordings.size(), 2);

        RecordingDetailWidget* detail = screen->detail();
        EXPECT_EQ(detail->heading()->title(), QStringLiteral("Live Recorded Class"));
        EXPECT_EQ(detail->topicLabel()->text(), state.recordedVideoData.liveClassRoomDetail.topicName);
        EXPECT_FALSE(detail->topicLabel()->text().isEmpty());
        EXPECT_EQ(detail->mentorLabel()->text(), state.recordedVideoData.mentorName);
        EXPECT_EQ(detail->descriptionLabel()->text(), state.recordedVideoData.liveClassRoomDetail.description);
        // The agenda is one text with its items separated by CRLF, and the column shows at most
        // the first four. Six items would give the first four; two items give both, since mid()
        // stops at the end of the list.
        const QStringList agenda = state.recordedVideoData.liveClassRoomDetail.agenda.split(QStringLiteral("\r\n"));
        EXPECT_EQ(detail->agendaShown(), agenda.mid(0, 4));
        EXPECT_EQ(detail->fileBox()->files(), state.recordedVideoData.liveClassRoomFiles);
        EXPECT_FALSE(detail->fileBox()->files().isEmpty());
        EXPECT_TRUE(detail->fileBox()->isVisible());
        EXPECT_FALSE(detail->noFilesLabel()->isVisible());
        // The strip offers the recordings after the one playing, each opening this class's player.
        auto* strip = qobject_cast<LectureRecordingCardWidget*>(detail->recordingStrip());
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->classId(), QStringLiteral("101"));
        ASSERT_EQ(strip->tiles().size(), 1);
        EXPECT_EQ(strip->tiles()[0]->text(), QStringLiteral("Recording-1"));
        EXPECT_TRUE(toasts(ToastKind::error).isEmpty());
        // Leaving through the navigation bar resets the player state.
        app->navigator().pop();
        setRecordingTpStreamInitialData(app->store());
        // Carries out deletions queued by the pop, so that the screen of this row is gone before
        // the next row resets the simulator and signs in another viewer.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The solo counterpart, opened by a teacher, so the watermark has to be the teacher's email and
// mobile number. It also covers the column without files and follows a tile of the strip to the
// next player.
TEST_F(RecordingPlayerTest, SoloPlayerShowsTheSoloClassAndItsFirstRecording) {
    signInApp(true, QString::fromLatin1(simulator::teacherEmail), QStringLiteral("9811122233"));
    auto* screen = open<SoloRecordingDesktopPlayerScreen>(QStringLiteral("304"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->player()->webview() != nullptr; }, waitMs));

    const auto records = requestsTo("/recording/view-solo-recording");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["query"]["id"], "304");
    const auto grants = requestsTo("/access_tokens/");
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_EQ(QString::fromStdString(grants[0]["path"].get<std::string>()), grantPath(QStringLiteral("So4EsL9uI2e")));
    const auto body = nlohmann::json::parse(simulator::bodyOf(grants[0]).toStdString());
    EXPECT_EQ(body["annotations"][0]["text"], simulator::teacherEmail);
    EXPECT_EQ(body["annotations"][1]["text"], "9811122233");

    const RecordSoloVideoResponseModelData& solo = app->store().state().recordingPlayerAppState.soloRecordedVideoData;
    SoloRecordingDetailWidget* detail = screen->detail();
    EXPECT_EQ(detail->heading()->title(), QStringLiteral("Solo Recorded Class"));
    EXPECT_EQ(detail->topicLabel()->text(), solo.topic);
    EXPECT_FALSE(solo.topic.isEmpty());
    EXPECT_EQ(detail->descriptionLabel()->text(), solo.description);
    // This solo class has no files.
    EXPECT_FALSE(detail->fileBox()->isVisible());
    EXPECT_TRUE(detail->noFilesLabel()->isVisible());
    EXPECT_EQ(detail->noFilesLabel()->text(), QStringLiteral("No Files"));

    // Its second recording is offered beside the first; pressing it opens the player of this solo class.
    auto* strip = qobject_cast<SoloRecordingCardWidget*>(detail->recordingStrip());
    ASSERT_NE(strip, nullptr);
    // One tile stands for the second recording; the first is already playing and is not offered.
    // The size is asserted because the click below indexes the list.
    ASSERT_EQ(strip->tiles().size(), 1);
    QTest::mouseClick(strip->tiles()[0], Qt::LeftButton);
    // Declared outside the lambda because each poll looks it up again and the result must survive
    // the wait.
    SoloRecordingDesktopPlayerScreen* next = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Until the new page is on top this search can still find the old screen, hence the
            // comparison with it. The request count goes from 1 to 2 once the new player has asked
            // for its record, so the entry read below exists.
            next = app->navigator().top()->findChild<SoloRecordingDesktopPlayerScreen*>();
            return next && next != screen && requestsTo("/recording/view-solo-recording").size() == 2;
        },
        waitMs));
    // The tile leads back to the same class: the second request carries the class id 304 again,
    // not an id of the recording pressed.
    EXPECT_EQ(requestsTo("/recording/view-solo-recording")[1]["query"]["id"], "304");
}

// A class with a single recording offers no other: the strip says there is nothing.
TEST_F(RecordingPlayerTest, SingleRecordingLeavesTheStripEmpty) {
    signInApp(false, QString::fromLatin1(simulator::studentEmail), QString());
    auto* screen = open<SoloRecordingDesktopPlayerScreen>(QStringLiteral("302"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !app->store().state().recordingPlayerAppState.accestId.isEmpty(); },
                                waitMs));
    // Secures the premise. If the simulator's record had a second recording, the test would stop
    // here instead of blaming the strip for showing a tile.
    ASSERT_EQ(app->store().state().recordingPlayerAppState.soloRecordedVideoData.soloClassRoomRecordings.size(), 1);
    RecordingStrip* strip = screen->detail()->recordingStrip();
    EXPECT_TRUE(strip->tiles().isEmpty());
    ASSERT_NE(strip->emptyLabel(), nullptr);
    EXPECT_EQ(strip->emptyLabel()->text(), QStringLiteral("No data available for this topic."));
}

// Failures of the record or the grant: what is asked, whether a toast says so, and that the player waits.
TEST_F(RecordingPlayerTest, FailuresLeaveThePlayerWaiting) {
    // One way for the opening to fail. Without an answer the simulator replies as usual; otherwise
    // the override replaces the reply on one path. The three flags state how far the opening gets,
    // since a grant is asked for only after a usable record, and whether the user is told.
    struct Row {
        const char* name;
        QString classId;
        std::optional<simulator::Override> answer;
        bool recordAsked;
        bool grantAsked;
        bool errorToast;
    };
    // A well-formed, successful reply whose list of recordings is empty. There is no asset to ask
    // a grant for, so it is reported like a failure. json::array() is needed because an empty pair
    // of braces would become null.
    nlohmann::json noRecordings = {{"status", true},
                                   {"data", {{"id", 101}, {"LiveClassRoomRecordings", nlohmann::json::array()}}}};
    // Two rows stay silent for different reasons: an empty class id sends no request at all, while
    // a 201 is a success status, so it raises no error, but its record is not used either. In the
    // other rows an error toast is due, and only the failing grant gets past the record request.
    const Row rows[] = {
        {"empty class id", QString(), std::nullopt, false, false, false},
        {"record without recordings", QStringLiteral("101"),
         simulator::Override{.method = "GET", .path = "/recording/view-live-recording", .body = noRecordings},
         true, false, true},
        {"error status", QStringLiteral("101"),
         simulator::Override{.method = "GET", .path = "/recording/view-live-recording", .status = 500,
                             .body = nlohmann::json{{"error", "down"}}},
         true, false, true},
        {"other success status", QStringLiteral("101"),
         simulator::Override{.method = "GET", .path = "/recording/view-live-recording", .status = 201}, true,
         false, false},
        {"unreadable record", QStringLiteral("101"),
         simulator::Override{.method = "GET", .path = "/recording/view-live-recording",
                             .rawBody = QByteArray("not json")},
         true, false, true},
        {"grant fails", QStringLiteral("101"),
         simulator::Override{.method = "POST", .path = grantPath(QStringLiteral("Kx7PqR2mN4a")), .status = 500,
                             .body = nlohmann::json{{"detail", "no"}}},
         true, true, true},
        {"no connection", QStringLiteral("101"),
         simulator::Override{.method = "GET", .path = "/recording/view-live-recording", .dropConnection = true},
         true, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Drops the override and the requests of the previous row. It has to come before the new
        // override is set, which it would otherwise discard.
        simulator::reset();
        signInApp(false, QString::fromLatin1(simulator::studentEmail), QStringLiteral("9876543210"));
        if (row.answer) {
            simulator::Override answer = *row.answer;
            // The 201 row gets a well-formed record here, so that the status alone decides its
            // outcome and not an unreadable body.
            if (answer.status == 201 && !answer.body)
                answer.body = nlohmann::json{{"status", true}, {"data", {{"id", 101}}}};
            simulator::override(answer);
        }
        // Set up after signing in and before the screen opens, so the screen's own fetch is
        // counted and the sign-in lies outside the checks.
        SentRequests sent;
        const QString recordPath = QStringLiteral("/recording/view-live-recording");
        auto* screen = open<RecordingPlayerDesktopScreen>(row.classId);
        if (row.errorToast) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !toasts(ToastKind::error).isEmpty(); }, waitMs));
            EXPECT_EQ(toasts(ToastKind::error), QStringList{QStringLiteral("Some issue, please try again")});
        } else {
            // A silent outcome: the same fetch run to its end once more shows nothing either.
            runTask(getLiveRecordedVideoData(&app->store(), screen, row.classId));
            ASSERT_TRUE(sent.waitUntilIdle());
            // One request from opening the screen and one from the explicit run make two. With an
            // empty class id neither sends anything, so the count is zero.
            EXPECT_EQ(sent.requestsTo(recordPath).size(), row.recordAsked ? 2 : 0);
            EXPECT_TRUE(toasts(ToastKind::error).isEmpty());
        }
        // The checks that something was not requested mean little while a request may still
        // follow, so the traffic has to settle first.
        ASSERT_TRUE(sent.waitUntilIdle());
        EXPECT_EQ(!sent.requestsTo(recordPath).isEmpty(), row.recordAsked);
        EXPECT_EQ(!sent.requests().filter(QStringLiteral("/access_tokens/")).isEmpty(), row.grantAsked);
        EXPECT_EQ(screen->player()->webview(), nullptr);
        ASSERT_NE(screen->player()->waiting(), nullptr);
        EXPECT_TRUE(screen->player()->waiting()->isVisible());
        EXPECT_EQ(screen->player()->waiting()->text(), QStringLiteral("waiting..."));
        // Toasts are found as children of the app window, so a leftover would be counted in the
        // next row and end its wait too early. findChildren returns a list of its own, which is
        // why deleting inside the loop is sound.
        for (Toast* toast : app->findChildren<Toast*>())
            delete toast;
        app->navigator().pop();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Takes the task by value so that it lives in this coroutine's frame while it is awaited; done
// must outlive the coroutine. If the task throws, the flag stays false and the caller's wait runs
// out, so an error cannot pass for completion.
QCoro::Task<> markDone(QCoro::Task<> task, bool* done) {
    co_await std::move(task);
    *done = true;
}

// A player closed before its answers arrive changes nothing and asks for no grant.
TEST_F(RecordingPlayerTest, LateAnswerForAClosedPlayerIsDiscarded) {
    signInApp(false, QString::fromLatin1(simulator::studentEmail), QStringLiteral("9876543210"));
    // The delayed answer is a complete, playable record. Had the context lived, it would be stored
    // and a grant requested, so an unchanged store can only be due to the closed context. The 300
    // ms leave time to delete the context while the answer is pending.
    simulator::override({.method = "GET", .path = "/recording/view-live-recording", .status = 200,
                         .body = nlohmann::json{{"status", true},
                                                {"data",
                                                 {{"id", 101},
                                                  {"mentorName", "Late"},
                                                  {"LiveClassRoomRecordings", {{{"tpStreamId", "Kx7PqR2mN4a"}}}}}}},
                         .delayMs = 300});
    SentRequests sent;
    auto* context = new QWidget(app.get());
    bool done = false;
    markDone(getLiveRecordedVideoData(&app->store(), context, QStringLiteral("101")), &done);
    // The deletion must fall between request and answer. Deleting the context before the simulator
    // has the request would not exercise a late answer.
    ASSERT_TRUE(QTest::qWaitFor([] { return !requestsTo("/recording/view-live-recording").empty(); }, waitMs));
    delete context;
    // The fetch has to run to its end even though its context is gone; otherwise the untouched
    // store below could simply mean that the answer had not been handled yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, waitMs));
    EXPECT_EQ(app->store().state().recordingPlayerAppState, RecordingPlayerAppState{});
    ASSERT_TRUE(sent.waitUntilIdle());
    EXPECT_TRUE(sent.requests().filter(QStringLiteral("/access_tokens/")).isEmpty());
    EXPECT_TRUE(toasts(ToastKind::error).isEmpty());
}

// Runs the stop to its end for each outcome and checks four effects separately: the request, the
// toast, whether the popup closes and whether the end callback runs. Closing and ending are not
// the same: a missing recording or a 202 closes the popup without ending the class, and a 500 does
// not even close it.
TEST_F(RecordingPlayerTest, StopSoloClassLectureReportsEachOutcome) {
    struct Row {
        const char* name;
        QString tpStreamId; // of the solo class room in the store; "" for none
        std::optional<simulator::Override> answer;
        bool asked;
        ToastKind kind;
        QString toast;
        bool popupClosed;
        bool ended;
    };
    const QString stopPath = QStringLiteral("/solo-lecture/stop-soloclass-recording/So1KnM3bV6a");
    const Row rows[] = {
        {"stopped", QStringLiteral("So1KnM3bV6a"), std::nullopt, true, ToastKind::success,
         QStringLiteral("Solo class ended"), true, true},
        {"no recording", QString(), std::nullopt, false, ToastKind::error, QStringLiteral("No recording found to stop"),
         true, false},
        {"other success status", QStringLiteral("So1KnM3bV6a"),
         simulator::Override{.method = "GET", .path = stopPath, .status = 202,
                             .body = nlohmann::json{{"status", true}, {"data", "later"}}},
         true, ToastKind::error, QStringLiteral("Failed to stop solo class recording"), true, false},
        {"error status", QStringLiteral("So1KnM3bV6a"),
         simulator::Override{.method = "GET", .path = stopPath, .status = 500,
                             .body = nlohmann::json{{"error", "down"}}},
         true, ToastKind::error, QStringLiteral("Some issue, please try again"), false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        simulator::reset();
        signInApp(true, QString::fromLatin1(simulator::teacherEmail), QStringLiteral("9811122233"));
        if (row.answer)
            simulator::override(*row.answer);
        // Without a stream id the room is stored with no recordings, which also replaces the room
        // left by the previous row.
        SoloClassDetail room;
        if (!row.tpStreamId.isEmpty()) {
            SoloClassRoomRecordings recording;
            recording.tpStreamId = row.tpStreamId;
            room.soloClassRoomRecordings = {recording};
        }
        app->store().dispatch(soloclassdetail::UpdateSoloClassDetailData{room});
        app->store().dispatch(soloclassdetail::UpdateSoloAccestId{row.tpStreamId});
        // Gives the player state a value to lose. It is emptied only when the class has ended, so
        // both a missing reset and an unwanted one show up.
        app->store().dispatch(recordingplayer::UpdateAccestId{QStringLiteral("played-before")});

        // The guarded pointer turns null when the popup is deleted, which is how the test
        // recognises that it was closed.
        QPointer<QWidget> popup = new QWidget;
        showDialog(app.get(), popup);
        int ended = 0;
        SentRequests sent;
        runTask(stopSoloClassLecture(&app->store(), popup.data(), [&] { ++ended; }));
        // A popup closed through deleteLater() still exists until this call; without it the null
        // check below could see a popup that is already on its way out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        ASSERT_TRUE(sent.waitUntilIdle());
        const QStringList stops = sent.requestsUnder({QStringLiteral("/solo-lecture/stop-soloclass-recording/")});
        EXPECT_EQ(!stops.isEmpty(), row.asked);
        if (row.asked) {
            // The stop request is the last one received, so nothing is fetched after it.
            EXPECT_EQ(QString::fromStdString(simulator::requests().back()["path"].get<std::string>()), stopPath);
        }
        EXPECT_EQ(toasts(row.kind), QStringList{row.toast});
        EXPECT_EQ(popup.isNull(), row.popupClosed);
        EXPECT_EQ(ended, row.ended ? 1 : 0);
        const AppState& state = app->store().state();
        EXPECT_FALSE(state.recordingPlayerAppState.isDeleted);
        EXPECT_EQ(state.recordingPlayerAppState.accestId.isEmpty(), row.ended);
        // The solo id is also empty in the row without a recording, because it was stored empty:
        // ended is false there, yet the expectation is true.
        EXPECT_EQ(state.soloClassDetailDataAppState.accestId.isEmpty(), row.ended || row.tpStreamId.isEmpty());
        for (Toast* toast : app->findChildren<Toast*>())
            delete toast;
        // After the 500 the popup is still open and has to be closed by hand, or it would lie over
        // the next row's.
        if (popup)
            closeOverlay(popup);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
