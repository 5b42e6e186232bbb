// Server faults on the teacher tools' JSON requests, each of the four fault kinds on each endpoint, driven
// through the real screens: the solo class room's details refresh, preview grant and stop; the timetable
// view and its delete; the assignment delete; and the lookups of the live and solo class forms (lecture
// number, topics). Each shows exactly the toast its failure rule gives (or none), keeps the screen, popup
// and typed text as they were with the buttons usable, and works again once the fault has cleared. A
// toast of the wrong text or kind, a toast where none belongs, a popup that stays or closes wrongly, lost
// text, a stuck spinner, or a screen that does not recover fails here.

#include "frame/main_scaffold.h"
#include "frame/navigation.h"
#include "base/overlay.h"
#include "components/busyindicator/busy_indicator.h"
#include "components/card/elided_label.h"
#include "components/card/vesk_card.h"
#include "components/inputField/dropdown.h"
#include "components/inputField/text_field_default.h"
#include "components/inputField/text_field_without_suffix.h"
#include "components/pdfviewer/pdf_time_table.h"
#include "components/popups/timetable/delete_time_table_popup.h"
#include "components/popups/timetable/view_timetable.h"
#include "config/settings.h"
#include "data/hardcoded/hardcoded_data.h"
#include "pages/common/livestream/preview/preview_video.h"
#include "pages/home/home_screen.h"
#include "pages/student/assignment/assignment_topic_screen.h"
#include "pages/student/assignment/assignment_widget.h"
#include "pages/teacher/assignment/delete_assignemnt.h"
#include "pages/teacher/myuploads/my_upload.h"
#include "pages/teacher/scheduleliveclass/schedule_live_class.h"
#include "pages/teacher/soloclasses/soloclass_topic_detail_screen.h"
#include "pages/teacher/soloclasses/soloclasses_widget.h"
#include "pages/teacher/soloclassroom/leave_solo_class_popup.h"
#include "pages/teacher/soloclassroom/schedule_solo_class.h"
#include "pages/teacher/soloclassroom/solo_class_room_screen.h"
#include "support/fake_platform.h"
#include "support/finished_replies.h"
#include "support/qt_printers.h"
#include "support/sent_requests.h"
#include "support/signed_in_fixtures.h"
#include "support/simulator.h"
#include "utils/toast.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Upper bound in milliseconds for a single wait. QTest::qWaitFor returns as soon as its condition
// holds, so only a failing wait costs the full five seconds.
constexpr int waitMs = 5000;
using simulator::Fault;

// GoogleTest appends this to each test's name in place of a bare index, so a failure names its
// fault. The names must be unique within the suite and contain only characters GoogleTest accepts
// in test names.
std::string faultParamName(const ::testing::TestParamInfo<Fault>& info) {
    return simulator::faultName(info.param);
}

// Both room paths end in a slash because the tests append the last segment: a room id for the
// details, as in detailPath + "302", and a stream id for the stop.
const QString detailPath = QStringLiteral("/solo-lecture/get-details-data-for-class/");
const QString stopPath = QStringLiteral("/solo-lecture/stop-soloclass-recording/");
// Errors and the refused success status share this text, so only the toast kind tells them apart.
// That is why the tests wait on toasts(kind) and not on the text alone.
const QString someIssue = QStringLiteral("Some issue, please try again");

class TeacherToolsTest : public SignedInAppTest {
protected:
    TeacherToolsTest() : SignedInAppTest(true) {}

    // Lets queued work finish before a test asserts. Three passes are made because handling one
    // event can post another. Deferred deletions are sent explicitly, since processEvents does not
    // reliably deliver them outside a running event loop; without that step a widget closed
    // through deleteLater would leave its QPointer set and the isNull checks would fail.
    static void settle() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QStringList toasts(ToastKind kind) const { return toastTexts(app.get(), kind); }
    // Collects toasts of every kind. Comparing this with a one-element list proves both that the
    // expected toast is there and that no toast of another kind came with it, which toasts(kind)
    // alone cannot show.
    QStringList allToasts() const {
        QStringList texts;
        for (const Toast* toast : app->findChildren<Toast*>())
            texts << toast->text();
        return texts;
    }
    // Deletes at once, not through deleteLater, so the next lookup already finds no toast left
    // over from an earlier step.
    void clearToasts() { qDeleteAll(app->findChildren<Toast*>()); }

    // Returns a reference into the store, so it follows later changes. A test that compares before
    // and after must take a copy first.
    const SoloClassDetailDataAppState& roomState() const {
        return app->store().state().soloClassDetailDataAppState;
    }

    // Looks the screen up again from the top of the navigator, so a push that did not put the room
    // there gives null. Callers must check the result before using it.
    Soloclassroomscreen* openRoom(const QString& id) {
        pushWithoutAnimation(context, new Soloclassroomscreen(app->store(), id));
        return app->navigator().top()->findChild<Soloclassroomscreen*>();
    }

    // Builds the request path that the fault and the reply wait are matched against, so only the
    // path part of the configured base URL is kept. With a base path of "/v" and asset
    // "So1KnM3bV6a" the result is "/v/api/v1/", the organisation code, then
    // "/assets/So1KnM3bV6a/access_tokens/".
    static QString grantPath(const QString& assetId) {
        return QUrl(settings().videoServiceApiBaseUrl).path() + QStringLiteral("/api/v1/") +
               settings().organisationCode + QStringLiteral("/assets/") + assetId +
               QStringLiteral("/access_tokens/");
    }

    // Picks an entry the way a user would. The ASSERT leaves only this helper, not the calling
    // test, so a missing label is recorded as a failure while the test runs on to its own waits.
    static void choose(Dropdown* dropdown, const QString& label) {
        QComboBox* combo = dropdown->comboBox();
        const int index = combo->findText(label);
        ASSERT_GE(index, 0) << label.toStdString();
        combo->setCurrentIndex(index);
        // QComboBox emits activated only for user interaction, not for setCurrentIndex, so it is
        // sent by hand; otherwise code listening to that signal would never see the choice.
        emit combo->activated(index);
        settle();
    }
};

// Runs each TEST_P body once per fault kind, read through GetParam. A case that does not depend on
// a fault kind belongs on the base fixture as a TEST_F, so that it runs once.
class TeacherToolsFaultsTest : public TeacherToolsTest, public ::testing::WithParamInterface<Fault> {};

// A details answer for room `id` with one stream whose ingest address and key are not issued yet.
nlohmann::json pendingRoom(int id, const char* tpStreamId) {
    // The nested braces matter: nlohmann::json turns a list of string-keyed pairs into an object,
    // and the extra pair of braces around the recording makes an array with one object in it. The
    // file list needs json::array() to be an empty array, because plain empty braces would give
    // null.
    return {{"status", true},
            {"data",
             {{"soloClassroomDetails",
               {{"id", id},
                {"topic", "NEWTONS LAWS "},
                {"agenda", "Pseudo forces"},
                {"description", "Olympiad"}}},
              {"soloClassRoomFile", nlohmann::json::array()},
              {"soloClassRoomRecordings",
               {{{"id", 1},
                 {"soloClassRoomId", id},
                 {"tpStreamId", tpStreamId},
                 {"rtmp_url", ""},
                 {"stream_key", ""},
                 {"status", "Created"}}}}}}};
}

// A refresh of the room's details that fails says so and leaves what the screen showed; the next refresh
// brings the credentials.
TEST_P(TeacherToolsFaultsTest, SoloRoomRefreshThatFailsKeepsTheScreen) {
    // This answer has empty credentials, which brings up the pending hint and the refresh button
    // that the test clicks. Its description "Olympiad" is what must still be shown after the
    // failure.
    simulator::override({"GET", detailPath + "302", 200, {}, pendingRoom(302, "So2WqE5rT8c"), false, 1});
    Soloclassroomscreen* room = openRoom(QStringLiteral("302"));
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->description()->pendingHint()->isVisible(); }, waitMs));
    // The hint depends on the details and the playback address on the separate preview grant. Both
    // must have arrived before the snapshot, or a late grant would change the state and break the
    // comparison for a reason unrelated to the refresh.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !roomState().videoResponse.playbackUrl.isEmpty(); }, waitMs));
    settle();
    const SoloClassDetailDataAppState before = roomState();
    const QString shownDescription = room->description()->descriptionLabel()->text();
    ASSERT_EQ(shownDescription, QStringLiteral("Olympiad"));

    // Injected only after the first load has completed, so the fault meets the refresh and not the
    // opening of the room.
    simulator::injectFault(QStringLiteral("GET"), detailPath + "302", GetParam());
    QTest::mouseClick(room->description()->refreshButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return toasts(ToastKind::error) == QStringList{someIssue}; }, waitMs))
        << allToasts().join(QLatin1Char('|')).toStdString();
    settle();
    // Checked again after settling, because a second toast could turn up just after the wait above
    // has succeeded.
    EXPECT_EQ(allToasts(), QStringList{someIssue});
    // Compares the whole room state, so a failure handler that cleared the details or the preview
    // would be caught even if the label text survived.
    EXPECT_EQ(roomState(), before);
    EXPECT_EQ(room->description()->descriptionLabel()->text(), shownDescription);
    EXPECT_TRUE(room->description()->pendingHint()->isVisible());
    EXPECT_TRUE(room->description()->refreshButton()->isVisible());
    EXPECT_TRUE(room->description()->refreshButton()->isEnabled());
    // Pointer equality shows that the same screen object is still on top, not a rebuilt one with
    // the same contents.
    EXPECT_EQ(app->navigator().top()->findChild<Soloclassroomscreen*>(), room);

    simulator::reset();
    QTest::mouseClick(room->description()->refreshButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->description()->credentialRows()->isVisible(); }, waitMs));
    // value(0) yields a default-constructed recording when the list is empty, so the expectation
    // fails cleanly where operator[] would be out of range.
    EXPECT_TRUE(
        roomState().soloData.soloClassRoomRecordings.value(0).rtmpUrl.startsWith(QLatin1String("rtmp://")));
}

// A refresh answered with another success status is refused with a warning; the details it carries are
// not shown.
TEST_F(TeacherToolsTest, SoloRoomRefreshAnsweredWithAnotherSuccessStatusWarns) {
    simulator::override({"GET", detailPath + "302", 200, {}, pendingRoom(302, "So2WqE5rT8c"), false, 1});
    Soloclassroomscreen* room = openRoom(QStringLiteral("302"));
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->description()->pendingHint()->isVisible(); }, waitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !roomState().videoResponse.playbackUrl.isEmpty(); }, waitMs));
    settle();
    const SoloClassDetailDataAppState before = roomState();

    nlohmann::json other = pendingRoom(302, "So2WqE5rT8c");
    // The body is otherwise valid and has status true, so only the HTTP code 202 gives a reason to
    // refuse it. The changed description would replace "Olympiad" on the label if the answer were
    // accepted.
    other["data"]["soloClassroomDetails"]["description"] = "Not this one";
    simulator::override({"GET", detailPath + "302", 202, {}, other});
    QTest::mouseClick(room->description()->refreshButton(), Qt::LeftButton);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return toasts(ToastKind::warning) == QStringList{someIssue}; }, waitMs));
    settle();
    EXPECT_EQ(allToasts(), QStringList{someIssue});
    EXPECT_EQ(roomState(), before);
    EXPECT_EQ(room->description()->descriptionLabel()->text(), QStringLiteral("Olympiad"));
    EXPECT_TRUE(room->description()->refreshButton()->isEnabled());
}

// A failed preview grant says so and keeps "Waiting..."; an answer without a playback address is no
// failure and just keeps waiting.
TEST_P(TeacherToolsFaultsTest, SoloRoomPreviewGrantThatFailsKeepsWaiting) {
    const QString stream = QStringLiteral("So1KnM3bV6a");
    // Created before the room opens, so the grant's reply cannot finish unobserved.
    FinishedReplies finished;
    // Opening the room is what leads to the grant request, so the fault has to be in place first.
    simulator::injectFault(QStringLiteral("POST"), grantPath(stream), GetParam());
    Soloclassroomscreen* room = openRoom(QStringLiteral("301"));
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(finished.waitFor(grantPath(stream)));
    // A reply of the wrong shape counts as an answer without an address, so it gives no toast; the
    // other kinds are reported as errors. For the silent case, the wait on the finished reply is
    // what gives the empty toast list below its meaning.
    const bool reported = GetParam() != Fault::WrongShape;
    if (reported) {
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return toasts(ToastKind::error) == QStringList{someIssue}; }, waitMs));
    }
    settle();
    EXPECT_EQ(allToasts(), reported ? QStringList{someIssue} : QStringList{});
    EXPECT_TRUE(roomState().videoResponse.playbackUrl.isEmpty());
    EXPECT_TRUE(room->preview()->waiting()->isVisible());
    EXPECT_EQ(room->preview()->waiting()->text(), QStringLiteral("Waiting..."));
    // The details come from their own request, which has no fault here, so a failed grant must not
    // hold them back.
    EXPECT_TRUE(room->description()->credentialRows()->isVisible()) << "the details are shown all the same";
    EXPECT_TRUE(room->endButton()->isEnabled());
}

// A stop request that fails says so; the confirmation stays with "Yes" usable, the room stays; a second
// "Yes" once the fault has cleared ends the class.
TEST_P(TeacherToolsFaultsTest, SoloRoomStopThatFailsKeepsTheConfirmation) {
    const QString stream = QStringLiteral("So1KnM3bV6a");
    Soloclassroomscreen* room = openRoom(QStringLiteral("301"));
    ASSERT_NE(room, nullptr);
    // Waiting for the preview to be ready gives the later accestId check something to lose: the
    // failed stop must leave that id in place.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !roomState().videoResponse.playbackUrl.isEmpty(); }, waitMs));
    simulator::injectFault(QStringLiteral("GET"), stopPath + stream, GetParam());

    QTest::mouseClick(room->endButton(), Qt::LeftButton);
    // A QPointer turns null when its object is deleted, so the later ASSERT_TRUE(popup) detects a
    // confirmation that closed instead of reading a dangling pointer.
    QPointer<LeaveSoloClassPopup> popup = app->findChild<LeaveSoloClassPopup*>();
    ASSERT_TRUE(popup);
    QTest::mouseClick(popup->yesButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return toasts(ToastKind::error) == QStringList{someIssue}; }, waitMs));
    settle();
    EXPECT_EQ(allToasts(), QStringList{someIssue});
    ASSERT_TRUE(popup) << "the confirmation stays open";
    EXPECT_FALSE(app->store().state().recordingPlayerAppState.isDeleted);
    EXPECT_TRUE(popup->yesButton()->isEnabled());
    for (BusyIndicator* spinner : popup->findChildren<BusyIndicator*>())
        EXPECT_FALSE(spinner->isVisible());
    EXPECT_EQ(app->navigator().top()->findChild<Soloclassroomscreen*>(), room);
    EXPECT_FALSE(roomState().accestId.isEmpty()) << "the preview is not reset";

    simulator::reset();
    clearToasts();
    QTest::mouseClick(popup->yesButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return toasts(ToastKind::success) == QStringList{"Solo class ended"}; },
                                waitMs));
    // The home screen sits inside a scaffold, so the top page is cast first and its content
    // second. A failed cast gives null, and the && stops before content() is called on it.
    auto* top = qobject_cast<MainScaffold*>(app->navigator().top());
    EXPECT_TRUE(top && qobject_cast<HomeScreen*>(top->content()));
    EXPECT_EQ(simulator::requestsTo(stopPath + stream).size(), 1u);
}

// The timetable view that cannot load shows its empty text and nothing else.
TEST_P(TeacherToolsFaultsTest, TimetableViewThatCannotLoadSaysThereIsNone) {
    const QString path = QStringLiteral("/generic/get-all-timetable");
    FinishedReplies finished;
    simulator::injectFault(QStringLiteral("GET"), path, GetParam());
    auto* view = new ViewTimetable(app->store());
    showDialog(context, view);
    ASSERT_TRUE(finished.waitFor(path));
    // The reply finishing and the view handling it are separate moments, so the test also waits
    // for loading to end before it reads the empty label.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->isLoading(); }, waitMs));
    settle();
    EXPECT_TRUE(view->viewers().isEmpty());
    EXPECT_TRUE(view->emptyLabel()->isVisible());
    EXPECT_EQ(view->emptyLabel()->text(), QStringLiteral("There is no time table available"));
    EXPECT_TRUE(allToasts().isEmpty());
}

// A timetable delete that fails says so and closes both the confirmation and the view; the timetable is
// still there when the view is opened again.
TEST_P(TeacherToolsFaultsTest, TimetableDeleteThatFailsClosesBothDialogsWithAnError) {
    const QString path = QStringLiteral("/generic/delete-timetable/501");
    QPointer<ViewTimetable> view = new ViewTimetable(app->store());
    showDialog(context, view);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->viewers().size() == 2; }, waitMs));
    simulator::injectFault(QStringLiteral("DELETE"), path, GetParam());
    // click() needs neither a visible button nor a mouse position, so it works wherever the viewer
    // lies in the dialog.
    view->viewers()[0]->deleteButton()->click();
    QPointer<DeleteTimeTablePopup> confirm = app->findChild<DeleteTimeTablePopup*>();
    ASSERT_TRUE(confirm);
    QTest::mouseClick(confirm->yesButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return toasts(ToastKind::error) == QStringList{someIssue}; }, waitMs));
    settle();
    EXPECT_EQ(allToasts(), QStringList{someIssue});
    // Both null checks rely on settle having delivered the deferred deletions.
    EXPECT_TRUE(confirm.isNull());
    EXPECT_TRUE(view.isNull());

    simulator::reset();
    view = new ViewTimetable(app->store());
    showDialog(context, view);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->viewers().size() == 2; }, waitMs));
    // The first viewer is the one whose delete was tried, as the 501 in the path shows, so its
    // presence in a fresh load proves that nothing was removed.
    EXPECT_EQ(view->viewers()[0]->timetable().id, 501);
}

// An assignment delete that fails closes the confirmation with an error and does not reload the opener.
TEST_P(TeacherToolsFaultsTest, AssignmentDeleteThatFailsClosesWithAnError) {
    const QString path = QStringLiteral("/assignment/delete-assignment/402");
    simulator::injectFault(QStringLiteral("DELETE"), path, GetParam());
    int reloads = 0;
    // getScreen returns an outer widget, and the popup is looked up inside it. The callback
    // captures the counter by reference, so the counter must outlive the dialog.
    QWidget* screen = DeleteAssignemnt::getScreen(402, [&] { ++reloads; });
    showDialog(context, screen);
    QPointer<DeleteAssignemnt> popup = screen->findChild<DeleteAssignemnt*>();
    ASSERT_TRUE(popup);
    QTest::mouseClick(popup->deleteButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return toasts(ToastKind::error) == QStringList{someIssue}; }, waitMs));
    settle();
    EXPECT_EQ(allToasts(), QStringList{someIssue});
    EXPECT_TRUE(popup.isNull());
    EXPECT_EQ(reloads, 0);
}

// The live class form's lookups fall back silently: the lecture number shows "0", the topics fall back
// to the built-in list; the typed agenda stays and the button is usable.
TEST_P(TeacherToolsFaultsTest, LiveClassFormLookupsFallBackSilently) {
    const QString lecturePath = QStringLiteral("/lecture/get-lecture-no");
    const QString topicsPath = QStringLiteral("/account/webservices/apis/topics/");
    FinishedReplies finished;
    simulator::injectFault(QStringLiteral("POST"), lecturePath, GetParam());
    simulator::injectFault(QStringLiteral("POST"), topicsPath, GetParam());
    QWidget* screen = ScheduleLiveClass::getScreen({}, [] {});
    showDialog(context, screen);
    settle();
    QPointer<ScheduleLiveClass> popup = screen->findChild<ScheduleLiveClass*>();
    ASSERT_TRUE(popup);
    // The form keeps its fields in a store of its own, found through the widget; app->store()
    // would not show them.
    auto* own = findStore<ScheduleLiveclassAppState>(popup.data());
    // Typed before the lookups are awaited, so a form that rebuilt or reset itself on a failed
    // answer would lose the text.
    QTest::keyClicks(popup->agendaField()->editor(), QStringLiteral("Vectors"));
    choose(popup->subjectDropdown(), QStringLiteral("PHYSICS"));
    choose(popup->classLevelDropdown(), QStringLiteral("Class_11"));
    choose(popup->courseTypeDropdown(), QStringLiteral("REGULARCLASS"));
    choose(popup->chapterDropdown(), QStringLiteral("MECHANICS"));
    // Both waits come after all four choices, so they hold whichever choice sets off a lookup.
    ASSERT_TRUE(finished.waitFor(lecturePath));
    ASSERT_TRUE(finished.waitFor(topicsPath));
    ASSERT_TRUE(QTest::qWaitFor([&] { return own->state().lectureNo == QLatin1String("0"); }, waitMs));
    settle();
    EXPECT_EQ(popup->lectureNoField()->text(), QStringLiteral("0"));
    EXPECT_TRUE(own->state().allTopics.isEmpty());
    // The store's topic list stays empty while the dropdown has as many entries as the built-in
    // list, so the fallback lives in what the form offers and not in the loaded data.
    EXPECT_EQ(popup->topicDropdown()->entries().size(), hardcoded::topicList().size());
    EXPECT_EQ(popup->agendaField()->text(), QStringLiteral("Vectors"));
    EXPECT_EQ(own->state().selectedChapter, QStringLiteral("MECHANICS"));
    EXPECT_FALSE(own->state().isClassLoading);
    EXPECT_TRUE(popup->submitButton()->isEnabled());
    EXPECT_TRUE(allToasts().isEmpty());
}

// The solo class form's lookups fall back silently: "0" and no topics to choose from.
TEST_P(TeacherToolsFaultsTest, SoloClassFormLookupsFallBackSilently) {
    const QString lecturePath = QStringLiteral("/lecture/get-lecture-no");
    // This form asks a different topics endpoint from the live class form, so each test must fault
    // its own path.
    const QString topicsPath = QStringLiteral("/account/webservices/apis/all_topics");
    FinishedReplies finished;
    simulator::injectFault(QStringLiteral("POST"), lecturePath, GetParam());
    simulator::injectFault(QStringLiteral("POST"), topicsPath, GetParam());
    openScheduleSoloClass(context);
    QPointer<ScheduleSoloClass> popup = app->findChild<ScheduleSoloClass*>();
    ASSERT_TRUE(popup);
    auto* own = findStore<ScheduleSoloclassAppState>(popup.data());
    ASSERT_TRUE(finished.waitFor(lecturePath));
    ASSERT_TRUE(finished.waitFor(topicsPath));
    ASSERT_TRUE(QTest::qWaitFor([&] { return own->state().lectureNo == QLatin1String("0"); }, waitMs));
    settle();
    EXPECT_EQ(popup->lectureField()->text(), QStringLiteral("0"));
    EXPECT_TRUE(own->state().allTopics.isEmpty());
    // Unlike the live class form, this one has no built-in list to fall back on, so an empty store
    // means an empty dropdown.
    EXPECT_TRUE(popup->topicDropdown()->entries().isEmpty());
    EXPECT_FALSE(popup->isBusy());
    EXPECT_TRUE(popup->startButton()->isEnabled());
    EXPECT_TRUE(allToasts().isEmpty());
}

// The topic's assignments cannot be loaded again after a successful delete: the view keeps the cards it
// showed and says nothing beyond the delete's own success.
TEST_P(TeacherToolsFaultsTest, AssignmentTopicViewReloadThatFailsKeepsItsCards) {
    const QString listPath = QStringLiteral("/assignment/get-assignment-by-topic-id/1");
    pushWithoutAnimation(context,
                         AssignmentTopicScreen::getScreen(app->store(), {"1", "Kinematics", {}, {}}));
    auto* view = app->navigator().top()->findChild<AssignmentTopicWidget*>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->cards().size() == 2; }, waitMs));
    // Ids are kept instead of card pointers, because cards may be replaced while the list they
    // show stays the same.
    QList<qint64> shown;
    for (const TopicAssignmentCard* card : view->cards())
        shown << card->assignment().id;

    // Created after the first load, so the wait on listPath is met by the reload that follows the
    // delete and not by the original request to the same path.
    FinishedReplies finished;
    simulator::injectFault(QStringLiteral("GET"), listPath, GetParam());
    view->cards().front()->deleteButton()->click();
    auto* confirm = app->findChild<DeleteAssignemnt*>();
    ASSERT_NE(confirm, nullptr);
    QTest::mouseClick(confirm->deleteButton(), Qt::LeftButton);
    ASSERT_TRUE(finished.waitFor(listPath));
    settle();
    EXPECT_EQ(allToasts(), QStringList{"Assignment Deleted Succesfully"});
    QList<qint64> after;
    for (const TopicAssignmentCard* card : view->cards())
        after << card->assignment().id;
    // Both ids must remain, including that of the assignment just deleted, since only a successful
    // reload would take its card away.
    EXPECT_EQ(after, shown);
    EXPECT_TRUE(view->emptyLabel()->isHidden());
}

// Dashboard panels and the solo topics page that cannot load show their empty texts and say nothing.
TEST_P(TeacherToolsFaultsTest, PanelsThatCannotLoadShowTheirEmptyTexts) {
    const QString recentPath = QStringLiteral("/assignment/recent-assignment");
    const QString soloPath = QStringLiteral("/solo-lecture/latest-room");
    const QString uploadsPath = QStringLiteral("/assignment/latest-assignment");
    const QString topicsPath = QStringLiteral("/account/webservices/apis/all_topics");
    FinishedReplies finished;
    SentRequests sent;
    simulator::injectFault(QStringLiteral("GET"), recentPath, GetParam());
    simulator::injectFault(QStringLiteral("GET"), soloPath, GetParam());
    simulator::injectFault(QStringLiteral("GET"), uploadsPath, GetParam());
    simulator::injectFault(QStringLiteral("POST"), topicsPath, GetParam());

    // Each push covers the page before it, so every widget is fetched straight after its own push,
    // while its page is still on top.
    pushWithoutAnimation(context, AssignmentWidget::getScreen(app->store()));
    auto* recent = app->navigator().top()->findChild<AssignmentWidget*>();
    pushWithoutAnimation(context, Soloclasses::getScreen(app->store()));
    auto* solo = app->navigator().top()->findChild<Soloclasses*>();
    pushWithoutAnimation(context, MyUpload::getScreen(app->store()));
    auto* uploads = app->navigator().top()->findChild<MyUpload*>();
    pushWithoutAnimation(context, SoloclassTopicDetailScreen::getScreen(app->store(), {}));
    auto* topics = app->navigator().top()->findChild<SoloclassTopicDetailScreen*>();
    ASSERT_TRUE(recent && solo && uploads && topics);
    for (const QString& path : {recentPath, soloPath, uploadsPath, topicsPath})
        ASSERT_TRUE(finished.waitFor(path)) << path.toStdString();
    settle();

    EXPECT_TRUE(recent->cards().isEmpty());
    // Later pushes cover this page, so isVisible could be false for a label that is meant to show.
    // isHidden looks only at the label's own hidden flag.
    EXPECT_FALSE(recent->emptyLabel()->isHidden());
    EXPECT_EQ(recent->emptyLabel()->text(), QStringLiteral("No Data"));
    EXPECT_TRUE(solo->cards().isEmpty());
    EXPECT_TRUE(uploads->cards().isEmpty());
    for (const CardStrip* strip : {solo->strip(), uploads->strip()}) {
        // isVisibleTo asks whether the label would show if the strip itself were shown, which
        // works for strips on covered pages.
        EXPECT_TRUE(strip->emptyLabel()->isVisibleTo(strip));
        EXPECT_EQ(strip->emptyLabel()->text(), QStringLiteral("No item"));
    }
    EXPECT_TRUE(topics->topics()->cards().isEmpty());
    EXPECT_TRUE(topics->topics()->strip()->emptyLabel()->isVisibleTo(topics->topics()->strip()));
    // The topics page uses "No items" where the two strips above use "No item", so the texts
    // cannot share one constant.
    EXPECT_EQ(topics->topics()->strip()->emptyLabel()->text(), QStringLiteral("No items"));
    // A check that something was not sent means little while requests are still running, so the
    // test waits until none are pending first.
    ASSERT_TRUE(sent.waitUntilIdle());
    EXPECT_TRUE(sent.requestsTo(QStringLiteral("/solo-lecture/get-topic-details/1")).isEmpty())
        << "no topic is chosen without topics";
    EXPECT_TRUE(allToasts().isEmpty());
}

// Ten TEST_P bodies times four fault kinds give 40 tests. A kind added to allFaults runs through
// every one of them, so each expectation above, such as the WrongShape exception for the preview
// grant, has to hold for it too.
INSTANTIATE_TEST_SUITE_P(Faults, TeacherToolsFaultsTest, ::testing::ValuesIn(simulator::allFaults),
                         faultParamName);

} // namespace
