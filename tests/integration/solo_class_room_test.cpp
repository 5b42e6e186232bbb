// The schedule solo class popup and the solo class room against the simulator: the lookups the popup makes
// when it opens and their fallbacks, the exact multipart create request (field order, topic, topicId and
// subjectId, two parts for two files of one name, a topic only the server knows sent with the server's id),
// the room screen a created room opens, the outcomes of a refused or failed create, the credentials that a
// refresh brings once issued, and ending the recording (one stop request however often "Yes" is pressed,
// then the home dashboard with the preview data reset). A wrong field, order, id or toast, a popup that
// stays or closes wrongly, a second stop request, or an answer of a left room landing in the store fails
// here.

#include "components/filebox/file_box_component.h"
#include "components/filebox/picked_file.h"
#include "frame/my_app.h"
#include "frame/main_scaffold.h"
#include "frame/navigation.h"
#include "base/overlay.h"
#include "components/card/elided_label.h"
#include "components/inputField/text_field_default.h"
#include "pages/home/home_screen.h"
#include "pages/teacher/soloclassroom/leave_solo_class_popup.h"
#include "pages/teacher/soloclassroom/schedule_solo_class.h"
#include "pages/teacher/soloclassroom/solo_class_room_actions.h"
#include "pages/teacher/soloclassroom/solo_class_room_screen.h"
#include "support/fake_platform.h"
#include "support/qt_printers.h"
#include "support/run_task.h"
#include "support/sent_requests.h"
#include "support/signed_in_fixtures.h"
#include "support/simulator.h"
#include "utils/toast.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using namespace schedulesoloclass;

// Limit for each poll; a condition that holds earlier ends the wait earlier.
constexpr int waitMs = 5000;
const QString createPath = QStringLiteral("/solo-lecture/create-room");
const QString detailPath = QStringLiteral("/solo-lecture/get-details-data-for-class/");
// Completed with the id of the recording's stream, not with the room id as detailPath is.
const QString stopPath = QStringLiteral("/solo-lecture/stop-soloclass-recording/");

// A details answer for room `id` with one stream whose ingest address and key are not issued yet.
nlohmann::json pendingRoom(int id, const char* tpStreamId) {
    // In nlohmann JSON a braced list of string-and-value pairs becomes an object. The additional
    // pair of braces around the recording makes it an array holding one object; without them
    // "soloClassRoomRecordings" would itself be an object.
    return {{"status", true},
            {"data",
             {{"soloClassroomDetails",
               {{"id", id}, {"topic", "NEWTONS LAWS "}, {"agenda", "Pseudo forces"}, {"description", "Olympiad"}}},
              {"soloClassRoomFile", nlohmann::json::array()},
              {"soloClassRoomRecordings",
               {{{"id", 1},
                 {"soloClassRoomId", id},
                 {"tpStreamId", tpStreamId},
                 {"rtmp_url", ""},
                 {"stream_key", ""},
                 {"status", "Created"}}}}}}};
}

// Runs each test as a signed-in teacher in a shown window. The popup keeps its form in a store of
// its own, while the room's details live in the app's store, so the helpers below read from two
// places.
class SoloClassRoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        fakePlatform().reset();
        simulator::useSimulatorSettings();
        simulator::reset();
        teacher.id = QStringLiteral("1");
        teacher.name = QStringLiteral("Rajesh Verma");
        teacher.email = QString::fromLatin1(simulator::teacherEmail);
        teacher.mobile = QStringLiteral("9876543210");
        teacher.userType = 1;
        teacher.token = simulator::signIn(teacher.email, QString::fromLatin1(simulator::teacherPassword));
        app = std::make_unique<MyApp>();
        app->resize(1280, 800);
        app->store().dispatch(user::UpdateUserData{teacher});
        context = new QWidget;
        app->navigator().push(context);
        app->show();
        // Mouse clicks need a window that is on screen. A failed ASSERT in SetUp makes googletest
        // skip the test body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(app.get()));
    }
    void TearDown() override {
        // The app goes first and the deletions it queued are carried out right after, so none of
        // them run during the next test.
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QStringList toasts(ToastKind kind) const { return toastTexts(app.get(), kind); }
    // Deletes at once instead of queueing, so the toasts of one row are gone before those of the
    // next are compared.
    void clearToasts() { qDeleteAll(app->findChildren<Toast*>()); }

    // The folder keeps files of one name apart: folders "0" and "1" can both hold a notes.pdf.
    QString writePdf(const QString& folder, const QString& name, int size) {
        return writeTestPdf(dir, folder + QLatin1Char('/') + name, size);
    }

    // The popup once its lecture number and its (non-empty) topic list have arrived.
    ScheduleSoloClass* openPopup() {
        // Returns null when either lookup brings nothing within the limit. An empty topic list
        // therefore counts as not opened, and tests of failing lookups have to work without this
        // helper.
        openScheduleSoloClass(context);
        ScheduleSoloClass* popup = app->findChild<ScheduleSoloClass*>();
        if (!popup)
            return nullptr;
        // The store found from the popup, where its form and lookups are kept; the app's store
        // would not show them.
        auto* own = findStore<ScheduleSoloclassAppState>(popup);
        const bool answered = QTest::qWaitFor(
            [&] { return !own->state().lectureNo.isEmpty() && !own->state().allTopics.isEmpty(); }, waitMs);
        return answered ? popup : nullptr;
    }

    // Presses "Start" and waits until the request has been answered.
    void start(ScheduleSoloClass* popup) {
        // A successful create destroys the popup during the wait. The guard is therefore asked
        // first in the condition, and the state is not read once the popup is gone.
        QPointer<ScheduleSoloClass> guard = popup;
        auto* own = findStore<ScheduleSoloclassAppState>(popup);
        QTest::mouseClick(popup->startButton(), Qt::LeftButton);
        // The flag has to be set by the click itself. If it were not, the next wait would hold
        // immediately and the caller would check results that do not exist yet. A failed ASSERT
        // leaves just this helper, not the calling test.
        ASSERT_TRUE(own->state().isClassLoading);
        ASSERT_TRUE(QTest::qWaitFor([&] { return guard.isNull() || !own->state().isClassLoading; }, waitMs));
        // Carries out a queued deletion of the popup, so callers can tell from their QPointer
        // whether it closed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The room screen on top once its details for `ready` are shown.
    template <class Ready>
    Soloclassroomscreen* roomOnTop(Ready ready) {
        // Searched again on every poll, since the room is pushed only after the create is
        // answered. On a timeout the result is null even if a room was found that was not ready.
        Soloclassroomscreen* room = nullptr;
        const bool found = QTest::qWaitFor(
            [&] {
                room = app->navigator().top()->findChild<Soloclassroomscreen*>();
                return room && ready(room);
            },
            waitMs);
        return found ? room : nullptr;
    }
    // Returns as soon as the screen is in place, without waiting for its details, so callers poll
    // for what they need. The push has no animation, which lets the top page be searched
    // immediately.
    Soloclassroomscreen* openRoom(const QString& id) {
        pushWithoutAnimation(context, new Soloclassroomscreen(app->store(), id));
        return app->navigator().top()->findChild<Soloclassroomscreen*>();
    }
    // Gives a reference into the app's store. Calling it again inside a polling lambda reads the
    // state of that moment.
    const SoloClassDetailDataAppState& roomState() { return app->store().state().soloClassDetailDataAppState; }

    LoginResponseModelResult teacher;
    // Lives as long as the fixture object, so the files written into it exist until TearDown has
    // removed the app that reads them.
    QTemporaryDir dir;
    std::unique_ptr<MyApp> app;
    QWidget* context = nullptr;
};

// Runs the two lookups directly against a store made for the row, which lets it check failures in
// which the popup would have no topics to offer.
TEST_F(SoloClassRoomTest, OpeningAsksForTheNextLectureNumberAndTheTopics) {
    // A lookup without an override gets the simulator's own data.
    struct Row {
        const char* name;
        std::optional<simulator::Override> lecture;
        std::optional<simulator::Override> topics;
        QString lectureNo;
        qsizetype topicCount;
    };
    const QString lecturePath = QStringLiteral("/lecture/get-lecture-no");
    const QString topicsPath = QStringLiteral("/account/webservices/apis/all_topics");
    const nlohmann::json topicsBody = {{"status", true},
                                       {"response_message", "Topics found"},
                                       {"result", {{{"id", "5"}, {"name", "CIRCULAR MOTION"}}}}};
    // The two lookups accept different statuses: the lecture number needs 200 and the topics need
    // 201. The last row swaps them with otherwise good bodies and gets "0" and no topics. In the
    // first row the server's 41 becomes "42", one more than the number received.
    const Row rows[] = {
        {"answered", simulator::Override{"POST", lecturePath, 200, {}, nlohmann::json{{"message", "ok"}, {"data", 41}}},
         simulator::Override{"POST", topicsPath, 201, {}, topicsBody}, "42", 1},
        {"seeded data", std::nullopt, std::nullopt, "", 51},
        {"refused", simulator::Override{"POST", lecturePath, 500, {}, nlohmann::json{{"error", "down"}}},
         simulator::Override{"POST", topicsPath, 500, {}, nlohmann::json::object()}, "0", 0},
        {"other success statuses", simulator::Override{"POST", lecturePath, 201, {}, nlohmann::json{{"message", "ok"}, {"data", 41}}},
         simulator::Override{"POST", topicsPath, 200, {}, topicsBody}, "0", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Empties the request record, so each row can expect exactly one request per lookup.
        simulator::reset();
        if (row.lecture)
            simulator::override(*row.lecture);
        if (row.topics)
            simulator::override(*row.topics);
        // A store under the window, where the signed-in user's token is found, as the popup's is.
        auto* own = new ScheduleSoloclassStore(scheduleSoloclassReducer, {}, context);
        // Both lookups have finished when these calls return, so the state is checked below
        // without polling.
        runTask(getLectureNumberAPI(own));
        runTask(showAllTopics(own));
        // A row that leaves the number open checks just that it is above 1, which does not tie the
        // test to how many lectures the simulator holds.
        if (!row.lectureNo.isEmpty())
            EXPECT_EQ(own->state().lectureNo, row.lectureNo);
        else
            EXPECT_GT(own->state().lectureNo.toInt(), 1);
        EXPECT_EQ(own->state().allTopics.size(), row.topicCount);
        // The name keeps its trailing space; trimming it on the way into the store would fail
        // here.
        if (row.topicCount == 51) {
            EXPECT_EQ(own->state().allTopics.front(), (ChapterTopicModel{"36", "ALTERNATING CURRENT "}));
        }

        const auto sent = simulator::requestsTo(lecturePath);
        // Has to stop the test on failure, because sent[0] is read next.
        ASSERT_EQ(sent.size(), 1u);
        // Compared byte for byte, so the order of the keys counts and the three unfilled fields
        // have to be sent as empty strings, not left out.
        EXPECT_EQ(simulator::bodyOf(sent[0]), QByteArray(R"({"classLevel":"","classType":"","subjectName":"","isSoloClass":true})"));
        EXPECT_EQ(sent[0]["headers"].value("authorization", "<none>"), "Token " + teacher.token.toStdString());
        const auto topicsSent = simulator::requestsTo(topicsPath);
        ASSERT_EQ(topicsSent.size(), 1u);
        EXPECT_EQ(topicsSent[0]["method"], "POST");
        // `context` stays for the whole test, so a store that was not deleted would remain beside
        // those of the later rows.
        delete own;
    }
}

// Takes the popup from opening to the finished room twice: once with a topic from the simulator's
// own list and two files, once with a topic that exists only in the overridden list and no file.
TEST_F(SoloClassRoomTest, StartSendsTheFormAndOpensTheCreatedRoom) {
    struct Row {
        const char* name;
        std::optional<simulator::Override> topics;
        QString topic;
        QList<std::pair<QString, int>> files; // folder-unique copies of one name, by size
        // The expected multipart body in sending order: "name=value" for a field, "files <- name
        // (size)" for a file.
        std::vector<std::string> parts;
    };
    const nlohmann::json serverOnlyTopic = {
        {"status", true},
        {"response_message", "Topics found"},
        {"result", {{{"id", "5"}, {"name", "CIRCULAR MOTION"}}, {{"id", "77"}, {"name", "QUANTUM OPTICS"}}}}};
    // The form holds names while the request carries ids: "PHYSICS" becomes subjectId 1, "CIRCULAR
    // MOTION" becomes 5 and "QUANTUM OPTICS" takes 77 from the server's list. The sizes 300 and
    // 500 tell the two notes.pdf apart, so sending one file twice would fail. Without files there
    // is no "files" part at all.
    const Row rows[] = {
        {"built-in topic, two files of one name", std::nullopt, "CIRCULAR MOTION", {{"notes.pdf", 300}, {"notes.pdf", 500}},
         {"topic=CIRCULAR MOTION", "topicId=5", "subjectId=1", "agenda=Banking of roads\r\nConical pendulum",
          "lectureNo=42", "description=Olympiad problems", "files <- notes.pdf (300)", "files <- notes.pdf (500)"}},
        {"topic only the server knows, no file",
         simulator::Override{"POST", "/account/webservices/apis/all_topics", 201, {}, serverOnlyTopic}, "QUANTUM OPTICS", {},
         {"topic=QUANTUM OPTICS", "topicId=77", "subjectId=1", "agenda=Banking of roads\r\nConical pendulum",
          "lectureNo=42", "description=Olympiad problems"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        simulator::reset();
        clearToasts();
        // Replaces all pages by a fresh one and points `context` at it. The room of the previous
        // row leaves the stack, which is what makes the later depth of 2 exact.
        app->navigator().pushAndRemoveUntil(context = new QWidget);
        // Fixes the lecture number: the answer 41 leads to the "lectureNo=42" expected in both
        // rows.
        simulator::override({"POST", "/lecture/get-lecture-no", 200, {}, nlohmann::json{{"message", "ok"}, {"data", 41}}});
        if (row.topics)
            simulator::override(*row.topics);
        // Guarded because a successful start destroys the popup, and the test asks afterwards
        // whether it did.
        QPointer<ScheduleSoloClass> popup = openPopup();
        ASSERT_TRUE(popup);
        auto* own = findStore<ScheduleSoloclassAppState>(popup.data());
        // Fills the form through its store instead of the input widgets, so the test depends on
        // what is sent and not on how the fields are typed into.
        own->dispatch(UpdateSoloClassSelectedSubject{"PHYSICS"});
        own->dispatch(UpdateSelectedTopic{row.topic});
        own->dispatch(UpdateSoloClassAgenda{"Banking of roads\r\nConical pendulum"});
        own->dispatch(UpdateSoloClassDescription{"Olympiad problems"});
        if (!row.files.isEmpty()) {
            QStringList paths;
            // The index serves as the folder, giving 0/notes.pdf and 1/notes.pdf.
            for (qsizetype i = 0; i < row.files.size(); ++i)
                paths << writePdf(QString::number(i), row.files[i].first, row.files[i].second);
            // Set before the click, because the picker takes its answer from here when the button
            // opens it.
            fakePlatform().pickedFiles = paths;
            popup->pickedFileList()->selectButton()->click();
        }

        start(popup);
        EXPECT_TRUE(popup.isNull()) << "the popup closes before the room opens over it";
        EXPECT_EQ(toasts(ToastKind::success), QStringList{QStringLiteral("SoloClass Scheduled successfully")});
        const auto sent = simulator::requestsTo(createPath);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]["method"], "POST");
        EXPECT_EQ(sent[0]["headers"].value("authorization", "<none>"), "Token " + teacher.token.toStdString());
        // Vector equality covers order, values and the number of parts, so an additional or
        // missing field fails as well.
        EXPECT_EQ(simulator::partsOf(sent[0]), row.parts);

        // The created room: its own details, and a stream whose credentials are not issued yet.
        Soloclassroomscreen* room = roomOnTop([](Soloclassroomscreen* r) {
            return r->description()->descriptionLabel()->text() == QLatin1String("Olympiad problems");
        });
        ASSERT_NE(room, nullptr);
        // The starting page and the room. A room pushed twice would give 3.
        EXPECT_EQ(app->navigator().depth(), 2);
        // The details in the store have to belong to the room the screen was opened for, not to
        // one loaded earlier.
        EXPECT_EQ(roomState().soloData.soloClassroomDetails.id, room->soloClassRoomId().toLongLong());
        EXPECT_EQ(roomState().soloData.soloClassroomDetails.topic, row.topic);
        // Hint and refresh button stand in for the credential rows; the two groups are not shown
        // together.
        EXPECT_TRUE(room->description()->pendingHint()->isVisible());
        EXPECT_TRUE(room->description()->refreshButton()->isVisible());
        EXPECT_FALSE(room->description()->credentialRows()->isVisible());
        // The files were uploaded with the create request and come back with the room's details:
        // two in the first row, none in the second.
        EXPECT_EQ(room->description()->fileBox()->items().size(), row.files.size());
    }
}

// Just 201 with a room id opens a room. The rows cover what happens otherwise: the message, its
// kind, and whether the teacher keeps the filled form for another try.
TEST_F(SoloClassRoomTest, ACreateNotAnsweredWith201ReportsItsOutcome) {
    struct Row {
        const char* name;
        simulator::Override answer;
        QString toast;
        ToastKind kind;
        bool staysOpen;
    };
    // A 200 closes the popup with a warning even though it carries an id (999). The other outcomes
    // are errors that keep it open: the server's own text is shown when there is one and a general
    // text when there is none. A 201 without an id is treated as an error as well.
    const Row rows[] = {
        {"another success status", {"POST", createPath, 200, {}, nlohmann::json{{"soloClassRoomId", 999}}},
         QStringLiteral("Failed to create soloclass"), ToastKind::warning, false},
        {"refused with an error text", {"POST", createPath, 400, {}, nlohmann::json{{"error", "Unknown subjectId"}}},
         QStringLiteral("Unknown subjectId"), ToastKind::error, true},
        {"refused without an error text", {"POST", createPath, 500, {}, nlohmann::json::object()},
         QStringLiteral("An unexpected error occurred"), ToastKind::error, true},
        {"no answer", {"POST", createPath, 201, {}, {}, true}, QStringLiteral("Network error or server not reachable"),
         ToastKind::error, true},
        {"created without a room id", {"POST", createPath, 201, {}, nlohmann::json{{"status", true}}},
         QStringLiteral("Some issue, please try again"), ToastKind::error, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        simulator::reset();
        clearToasts();
        // Replaces the create answer alone; the lookups made on opening still get the simulator's
        // data, which openPopup() relies on.
        simulator::override(row.answer);
        QPointer<ScheduleSoloClass> popup = openPopup();
        ASSERT_TRUE(popup);
        auto* own = findStore<ScheduleSoloclassAppState>(popup.data());
        own->dispatch(UpdateSoloClassSelectedSubject{"PHYSICS"});
        own->dispatch(UpdateSelectedTopic{"GRAVITATION"});
        own->dispatch(UpdateSoloClassAgenda{"Orbits"});
        own->dispatch(UpdateSoloClassDescription{"Kepler"});
        start(popup);
        // start() has already carried out queued deletions, so a popup that closed is null by now.
        EXPECT_EQ(!popup.isNull(), row.staysOpen);
        EXPECT_EQ(toasts(row.kind), QStringList{row.toast});
        // Compares the page itself, so a room opened in its place would fail even if the depth
        // were the same.
        EXPECT_EQ(app->navigator().top(), context) << "no room screen opens";
        EXPECT_EQ(simulator::requestsTo(createPath).size(), 1u);
        if (popup) {
            // Lets the popup catch up with its store before the button is read: it has to offer
            // "Start" again after a failure.
            QCoreApplication::processEvents();
            EXPECT_FALSE(popup->isBusy());
            EXPECT_EQ(popup->startButton()->text(), QStringLiteral("Start"));
            // The next row finds its popup by type within the whole app, so this one has to be
            // gone by then.
            closeOverlay(popup);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

TEST_F(SoloClassRoomTest, RefreshShowsTheCredentialsOnceIssued) {
    // This answer serves the first request only. The refresh then reaches the simulator's own data
    // for room 302, which includes the credentials.
    simulator::override({"GET", detailPath + "302", 200, {}, pendingRoom(302, "So2WqE5rT8c"), false, 1});
    Soloclassroomscreen* room = openRoom(QStringLiteral("302"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->description()->pendingHint()->isVisible(); }, waitMs));
    EXPECT_TRUE(room->description()->refreshButton()->isVisible());
    EXPECT_FALSE(room->description()->credentialRows()->isVisible());

    QTest::mouseClick(room->description()->refreshButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->description()->credentialRows()->isVisible(); }, waitMs));
    EXPECT_FALSE(room->description()->pendingHint()->isVisible());
    EXPECT_FALSE(room->description()->refreshButton()->isVisible());
    // value(0) gives a default recording when the list is empty, so the checks below fail normally
    // instead of reading out of range.
    const SoloClassRoomRecordings issued = roomState().soloData.soloClassRoomRecordings.value(0);
    EXPECT_TRUE(issued.rtmpUrl.startsWith(QLatin1String("rtmp://")));
    EXPECT_FALSE(issued.streamKey.isEmpty());
    // The full text is compared because an elided label may show a shortened one.
    EXPECT_EQ(room->description()->rtmpUrlRow()->fullText(), issued.rtmpUrl);
    EXPECT_EQ(room->description()->streamKeyRow()->fullText(), issued.streamKey);
    // One request for opening the room and one for the refresh; a room that polled by itself would
    // send more.
    EXPECT_EQ(simulator::requestsTo(detailPath + "302").size(), 2u);

    // The preview grant of the room's stream, asked for with the viewer's watermark.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !roomState().videoResponse.playbackUrl.isEmpty(); }, waitMs));
    EXPECT_EQ(roomState().accestId, QStringLiteral("So2WqE5rT8c"));
}

// Checks who stays on screen after each outcome: the popup, the room or the home dashboard.
TEST_F(SoloClassRoomTest, EndStopsTheRecordingOnceAndReportsEachOutcome) {
    struct Row {
        const char* name;
        std::optional<simulator::Override> details;
        std::optional<simulator::Override> stop;
        QString toast;
        ToastKind kind;
        int stopRequests;
        bool popupStays;
        bool home;
    };
    const QString stream = QStringLiteral("So1KnM3bV6a");
    // The same details with the recordings taken out, which leaves no stream id to stop.
    nlohmann::json withoutRecording = pendingRoom(302, "So2WqE5rT8c");
    withoutRecording["data"]["soloClassRoomRecordings"] = nlohmann::json::array();
    // Success closes the popup and goes home. A 202 closes the popup but stays in the room. A 500
    // keeps the popup, so "Yes" can be pressed again. Without a recording no stop request is sent,
    // and the popup closes with an error.
    const Row rows[] = {
        {"ended", std::nullopt, std::nullopt, QStringLiteral("Solo class ended"), ToastKind::success, 1, false, true},
        {"another success status", std::nullopt,
         simulator::Override{"GET", stopPath + stream, 202, {}, nlohmann::json{{"status", true}, {"data", "later"}}},
         QStringLiteral("Failed to stop solo class recording"), ToastKind::error, 1, false, false},
        {"refused", std::nullopt, simulator::Override{"GET", stopPath + stream, 500, {}, nlohmann::json::object()},
         QStringLiteral("Some issue, please try again"), ToastKind::error, 1, true, false},
        {"a room without recording", simulator::Override{"GET", detailPath + "301", 200, {}, withoutRecording},
         std::nullopt, QStringLiteral("No recording found to stop"), ToastKind::error, 0, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        simulator::reset();
        clearToasts();
        // Takes the previous row's room off the stack, and the next line carries out its deletion,
        // so that no older room is left when this row opens its own.
        app->navigator().pushAndRemoveUntil(context = new QWidget);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (row.details)
            simulator::override(*row.details);
        if (row.stop)
            simulator::override(*row.stop);
        Soloclassroomscreen* room = openRoom(QStringLiteral("301"));
        // The app's store outlives the rows, so the wait also asks for a recorded request, which
        // belongs to this row because the record was reset above.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !simulator::requestsTo(detailPath + "301").empty() && !roomState().soloData.soloClassroomDetails.topic.isEmpty(); },
            waitMs));
        // Rows with a recording wait for the preview as well, so the room is fully loaded before
        // it is ended. Without a recording no preview comes, and this wait would time out.
        if (!row.details) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !roomState().videoResponse.playbackUrl.isEmpty(); }, waitMs));
        }
        EXPECT_EQ(room->description()->credentialRows()->isVisible(), !row.details.has_value());

        QTest::mouseClick(room->endButton(), Qt::LeftButton);
        // Guarded because pressing "Yes" may destroy the popup at once, as can happen when there
        // is nothing to stop; the pointer is tested before the second press.
        QPointer<LeaveSoloClassPopup> popup = app->findChild<LeaveSoloClassPopup*>();
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->message()->text(), QStringLiteral("Are you sure you want to end the lecture?"));
        QTest::mouseClick(popup->yesButton(), Qt::LeftButton);
        // A second press while the popup is still up, before the stop request is answered.
        if (popup && popup->isVisible())
            QTest::mouseClick(popup->yesButton(), Qt::LeftButton);
        // Waits for the expected toast to appear among those of its kind. The exact comparison
        // below then fails if the second press produced another one.
        ASSERT_TRUE(QTest::qWaitFor([&] { return toasts(row.kind).contains(row.toast); }, waitMs));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(toasts(row.kind), QStringList{row.toast});
        // Counted by stream id, so the test also fails if the stop is sent for another stream. Two
        // presses still have to give 1, and 0 when there is no recording.
        EXPECT_EQ(simulator::requestsTo(stopPath + stream).size(), size_t(row.stopRequests));
        EXPECT_EQ(!popup.isNull(), row.popupStays);
        EXPECT_FALSE(app->store().state().recordingPlayerAppState.isDeleted);
        // Home is a HomeScreen inside a MainScaffold, so both casts have to succeed. With a room
        // on top the first gives null and atHome is false.
        auto* top = qobject_cast<MainScaffold*>(app->navigator().top());
        const bool atHome = top && qobject_cast<HomeScreen*>(top->content());
        EXPECT_EQ(atHome, row.home);
        if (row.home) {
            // Going home replaces the stack instead of adding to it: a depth of 2 would mean that
            // the ended room could be returned to.
            EXPECT_EQ(app->navigator().depth(), 1) << "the ended room is not left behind";
            // The preview data lives in the app's store and would outlast the room, so ending the
            // class has to put it back to its defaults.
            EXPECT_EQ(roomState().accestId, QString());
            EXPECT_EQ(roomState().videoResponse, VideoResponseModel{});
            const auto sent = simulator::requestsTo(stopPath + stream);
            EXPECT_EQ(sent[0]["headers"].value("authorization", "<none>"), "Token " + teacher.token.toStdString());
        }
        // Applies to the refused row, whose popup would otherwise still be found by type in the
        // next one.
        if (popup)
            closeOverlay(popup);
    }
}

// Rooms share one place in the app's store, so an answer that arrives after its room was left
// could overwrite the room now on screen. The test makes this happen with room 301 answered late
// and room 302 opened meanwhile.
TEST_F(SoloClassRoomTest, ALateAnswerForALeftRoomDoesNotReplaceTheNextRoom) {
    // Held back for 400 ms and marked with its own id and stream, so a wrongly stored answer would
    // show up as 301 and So1KnM3bV6a in the checks at the end.
    simulator::override({"GET", detailPath + "301", 200, {}, pendingRoom(301, "So1KnM3bV6a"), false, 0, 400});
    SentRequests sent;
    // Stands in for the screen that asked: the task is given this widget, and its deletion is what
    // marks the room as left.
    auto* leftRoom = new QWidget(context);
    // A QCoro task starts running when it is called, not when it is awaited, so the request for
    // 301 is under way before the widget is deleted.
    QCoro::Task<> late = getPreviewSoloClassData(&app->store(), leftRoom, QStringLiteral("301"));
    delete leftRoom;
    Soloclassroomscreen* room = openRoom(QStringLiteral("302"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !roomState().videoResponse.playbackUrl.isEmpty(); }, waitMs));
    // Runs the late task to its end, so its answer has been handled before the state is compared.
    // Without this the checks could pass just because the answer had not come yet.
    runTask(std::move(late));
    // Also waits for requests that the late answer might have set off, such as a preview for the
    // wrong stream.
    ASSERT_TRUE(sent.waitUntilIdle());
    EXPECT_EQ(roomState().soloData.soloClassroomDetails.id, 302);
    EXPECT_EQ(roomState().accestId, QStringLiteral("So2WqE5rT8c"));
    EXPECT_EQ(room->description()->descriptionLabel()->text(), roomState().soloData.soloClassroomDetails.description);
    // The one request is the delayed one from the start of the test; a second would mean that the
    // left room was loaded again.
    EXPECT_EQ(sent.requestsTo(detailPath + "301").size(), 1) << "the left room is never fetched again";
}

} // namespace
