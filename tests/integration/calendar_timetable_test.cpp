// The calendar and the timetable popups against the simulator: the calendar's load (the request, the day
// markers and today's list made from the answer, and that turning pages or resizing never loads again),
// the timetable upload's exact multipart request and its success, refused and failed outcomes, the
// timetable view for teachers and students, and the delete confirmation with its request and the
// closing of both dialogs. A wrong path, header or part, a wrong toast, a popup that closes when it
// should stay open (or the reverse), or a delete button shown to a student fails here.

#include "apiservices/models/assignment/time_table_models.h"
#include "apiservices/models/calendar/calendar_models.h"
#include "base/overlay.h"
#include "components/filebox/picked_file.h"
#include "components/pdfviewer/pdf_time_table.h"
#include "components/popups/timetable/delete_time_table_popup.h"
#include "components/popups/timetable/timetable_upload.h"
#include "components/popups/timetable/view_timetable.h"
#include "pages/common/calender/calendar_widget_app_state.h"
#include "pages/common/calender/liveclass_calendar.h"
#include "store/app_state.h"
#include "support/fake_platform.h"
#include "support/finished_replies.h"
#include "support/qt_printers.h"
#include "support/remote_as.h"
#include "support/run_task.h"
#include "support/sent_requests.h"
#include "support/signed_in_fixtures.h"
#include "support/simulator.h"
#include "support/styled_offline.h"
#include "utils/toast.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using simulator::partsOf;
using simulator::requestsTo;

// The popups are opened on the fixture's window, and the tests compare what they show with what
// the simulator recorded or lists.
class CalendarTimetableTest : public StyledTest<SignedInWindowTest> {
protected:
    // Returns as soon as a toast of this kind carries exactly this text, or false after five
    // seconds. Other toasts do not matter, so tests that allow just one check that themselves.
    bool waitForToast(const QString& text, ToastKind kind) const {
        return QTest::qWaitFor([&] { return toasts(kind).contains(text); }, 5000);
    }

    // The size is chosen by the caller because it appears again in the description of the uploaded
    // part, as in "files <- class12.pdf (800)".
    UploadFile writePdf(const QString& name, int size) { return {writeTestPdf(dir, name, size), name}; }

    // The popup may be deleted when it closes, so callers that outlast it keep the result in a
    // QPointer, which then turns null.
    TimetableUpload* openUpload() {
        auto* popup = new TimetableUpload(*store);
        showDialog(window.get(), popup);
        return popup;
    }

    // Returns before the list has arrived; callers wait for the viewers or for loading to end.
    ViewTimetable* openView() {
        auto* view = new ViewTimetable(*store);
        showDialog(window.get(), view);
        return view;
    }

    // Holds the files to upload and removes them with the fixture, so they stay readable for the
    // whole test.
    QTemporaryDir dir;
};

TEST_F(CalendarTimetableTest, CalendarLoadsOnceAndMarksTheDaysOfTheAnswer) {
    signIn(false);
    // The expected events are fetched from the simulator itself, so the test does not depend on
    // fixed dates.
    const auto expected = runTask(remoteAs(token).getAllCalendarData()).data.data;
    ASSERT_FALSE(expected.isEmpty());
    const DatewiseEvents groups = groupEventsByDay(expected);
    // Clears the recorded requests, among them the fetch just made, so that the count of one below
    // belongs to the calendar alone. The token stays usable.
    simulator::reset();

    QWidget* screen = LiveclassCalendar::getScreen(*store, window.get());
    screen->show();
    auto* column = screen->findChild<LiveclassCalendar*>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !column->calendarStore()->state().datewiseData.isEmpty(); }, 5000));
    EXPECT_EQ(column->calendarStore()->state().datewiseData, groups);
    QCoreApplication::processEvents(); // the store tells the widgets on the next turn of the event loop
    for (auto it = groups.cbegin(); it != groups.cend(); ++it)
        EXPECT_EQ(column->calendar()->eventCount(it.key().date()), it.value().size()) << it.key().toString().toStdString();
    // value() gives an empty list for a day without events, so this and the next check hold
    // whether or not today has any.
    EXPECT_EQ(column->calendarStore()->state().calendarScreenAllEventsForADay,
              groups.value(dayKey(QDate::currentDate())));
    EXPECT_EQ(column->eventCards().size(), groups.value(dayKey(QDate::currentDate())).size());

    const auto sent = requestsTo("/schedule-live-class/get-all-calender-data");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["method"], "GET");
    EXPECT_EQ(sent[0]["headers"].value("authorization", "<none>"), token.toStdString());

    // Records from this point on, which leaves the first load out of the check below.
    SentRequests later;
    column->calendar()->showNextMonth();
    column->calendar()->showPreviousMonth();
    // Goes to a narrow window and back to a wide one, so a layout change in either direction would
    // reveal a second load.
    window->resize(500, 700);
    window->resize(1280, 800);
    // Waits for outstanding requests, so that a load started late would still be seen.
    ASSERT_TRUE(later.waitUntilIdle());
    EXPECT_TRUE(later.requestsTo(QStringLiteral("/schedule-live-class/get-all-calender-data")).isEmpty());
}

TEST_F(CalendarTimetableTest, UploadSendsEveryPickedFileAsOneFormAndClosesOnSuccess) {
    signIn(true);
    const UploadFile first = writePdf(QStringLiteral("Class11 Timetable.pdf"), 1200);
    const UploadFile second = writePdf(QStringLiteral("class12.pdf"), 800);
    // The pointer turns null when the popup is destroyed, which is how the test sees that it
    // closed.
    QPointer<TimetableUpload> popup = openUpload();

    // A pick replaces the earlier one; a cancelled pick keeps it.
    fakePlatform().pickedFiles = {writePdf(QStringLiteral("old.pdf"), 100).path};
    popup->pickedFileList()->selectButton()->click();
    fakePlatform().pickedFiles = {first.path, second.path};
    popup->pickedFileList()->selectButton()->click();
    // An empty list stands for a dialog the user cancelled.
    fakePlatform().pickedFiles = {};
    popup->pickedFileList()->selectButton()->click();
    // Both files in the order they were picked, without old.pdf from the first pick.
    EXPECT_EQ(popup->pickedFiles(), (QList<UploadFile>{first, second}));
    EXPECT_EQ(popup->pickedFileList()->names(), (QStringList{first.name, second.name}));

    QTest::mouseClick(popup->uploadButton(), Qt::LeftButton);
    ASSERT_TRUE(waitForToast(QStringLiteral("Timetable uploaded successfully"), ToastKind::success));
    EXPECT_TRUE(QTest::qWaitFor([&] { return popup.isNull(); }, 2000));

    const auto sent = requestsTo("/generic/upload-timetable");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["method"], "POST");
    EXPECT_EQ(sent[0]["headers"].value("authorization", "<none>"), token.toStdString());
    // rfind with position 0 looks only at the start, so this tests the prefix and leaves the
    // boundary text open.
    EXPECT_EQ(sent[0]["headers"].value("content-type", "").rfind("multipart/form-data; boundary=", 0), 0u);
    // Both parts use the same field name, and each keeps its file's own name and size.
    EXPECT_EQ(partsOf(sent[0]), (std::vector<std::string>{"files <- Class11 Timetable.pdf (1200)",
                                                          "files <- class12.pdf (800)"}));
    const auto listed = runTask(remoteAs(token).getAllTimeTable()).data.data;
    // The simulator starts with two timetables, and the two uploaded files make four.
    EXPECT_EQ(listed.size(), 4);
}

TEST_F(CalendarTimetableTest, UploadOutcomesTellTheirToastAndWhetherThePopupStays) {
    signIn(true);
    struct Row {
        const char* name;
        // Without a value the simulator gives its own answer.
        std::optional<simulator::Override> answer;
        bool pick;
        // Empty means that no toast of any kind may appear; the kind is then not used.
        QString toast;
        ToastKind kind;
        bool staysOpen;
    };
    const QString path = QStringLiteral("/generic/upload-timetable");
    // The first two rows both send an empty form and differ only in the answer, so it is the
    // server, not the popup, that decides about an empty selection. A 201 closes the popup without
    // a word.
    const Row rows[] = {
        {"nothing picked, accepted", simulator::Override{"POST", path, 200, {}, nlohmann::json{{"status", true}}},
         false, QStringLiteral("Timetable uploaded successfully"), ToastKind::success, false},
        {"refused with an error text", std::nullopt, false, QStringLiteral("Please select at least one file"),
         ToastKind::error, true},
        {"refused without an error text", simulator::Override{"POST", path, 500, {}, nlohmann::json::object()},
         true, QStringLiteral("An unexpected error occurred"), ToastKind::error, true},
        {"no answer", simulator::Override{"POST", path, 200, {}, {}, true}, true,
         QStringLiteral("Network error or server not reachable"), ToastKind::error, true},
        {"another 2xx status", simulator::Override{"POST", path, 201, {}, nlohmann::json::object()}, true,
         QString(), ToastKind::success, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Drops the previous row's override and recorded requests, so each row counts exactly one
        // upload of its own.
        simulator::reset();
        // Toasts outlive the popup that raised them, and one left from the row before would break
        // the exact comparison below.
        qDeleteAll(window->findChildren<Toast*>());
        if (row.answer)
            simulator::override(*row.answer);
        QPointer<TimetableUpload> popup = openUpload();
        if (row.pick) {
            fakePlatform().pickedFiles = {writePdf(QStringLiteral("tt.pdf"), 300).path};
            popup->pickFiles();
        }
        QTest::mouseClick(popup->uploadButton(), Qt::LeftButton);
        // The null test comes first because a successful upload may already have destroyed the
        // popup. Either way the upload has ended.
        ASSERT_TRUE(QTest::qWaitFor([&] { return popup.isNull() || !popup->isUploading(); }, 5000));
        EXPECT_EQ(requestsTo(path.toStdString()).size(), 1u);
        // A closed popup may still be waiting for its deletion; delivering it now makes the null
        // check below tell open from closed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(!popup.isNull(), row.staysOpen);
        if (row.toast.isEmpty()) {
            EXPECT_TRUE(window->findChildren<Toast*>().isEmpty());
        } else {
            // Compares the whole list, so a second toast of the same kind fails as well.
            EXPECT_EQ(toasts(row.kind), QStringList{row.toast});
        }
        if (row.staysOpen) {
            // A failed upload keeps the selection, so the user can try again without picking the
            // files once more.
            EXPECT_EQ(popup->pickedFiles().size(), row.pick ? 1 : 0);
        }
        if (popup)
            closeOverlay(popup);
    }
}

TEST_F(CalendarTimetableTest, AnUploadAnswerForAClosedPopupIsDropped) {
    signIn(true);
    const QString path = QStringLiteral("/generic/upload-timetable");
    // The last value delays the answer by 200 ms, which leaves time to close and delete the popup
    // first. The override also serves the second upload below.
    simulator::override({"POST", path, 200, {}, nlohmann::json{{"status", true}}, false, 0, 200});
    QPointer<TimetableUpload> popup = openUpload();
    QTest::mouseClick(popup->uploadButton(), Qt::LeftButton);
    // Proves that the request was still open when the popup was closed.
    ASSERT_TRUE(popup->isUploading());
    closeOverlay(popup);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(popup.isNull());

    // A second upload with the same delay, sent later, is answered after the first.
    const UploadResult later = runTask(sendMultipart(timetableUploadForm({}), token));
    // Once this later upload has its answer, the earlier one has been answered too, so the missing
    // toast below is not just a matter of time.
    EXPECT_EQ(later.outcome, UploadResult::Outcome::Success);
    QCoreApplication::processEvents();
    // Two requests show that closing the popup came after its upload had reached the server.
    EXPECT_EQ(requestsTo(path.toStdString()).size(), 2u);
    EXPECT_TRUE(window->findChildren<Toast*>().isEmpty());
}

TEST_F(CalendarTimetableTest, ViewListsEveryTimetableInOrderWithDeleteOnlyForTeachers) {
    for (const bool teacher : {true, false}) {
        SCOPED_TRACE(teacher ? "teacher" : "student");
        simulator::reset();
        signIn(teacher);
        // This fetch is recorded as well, after the reset, which is why the header check below
        // takes the last request and not the first.
        const auto expected = runTask(remoteAs(token).getAllTimeTable()).data.data;
        ASSERT_EQ(expected.size(), 2);
        ViewTimetable* view = openView();
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->viewers().size() == 2; }, 5000));
        EXPECT_EQ(view->timetables(), expected);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(view->viewers()[i]->timetable(), expected[i]);
            // A viewer has a delete button exactly when the account is a teacher's; for a student
            // the getter gives null.
            EXPECT_EQ(view->viewers()[i]->deleteButton() != nullptr, teacher);
            EXPECT_EQ(view->viewers()[i]->height(), ViewTimetable::viewerHeight);
        }
        EXPECT_FALSE(view->emptyLabel()->isVisible());
        EXPECT_EQ(requestsTo("/generic/get-all-timetable").back()["headers"].value("authorization", ""),
                  token.toStdString());
    }
}

TEST_F(CalendarTimetableTest, ViewWithoutTimetablesSaysSo) {
    signIn(false);
    // An empty list and a refused request look the same to the user, so both go through the same
    // checks.
    for (const int status : {200, 500}) {
        SCOPED_TRACE(status);
        simulator::reset();
        simulator::override({"GET", QStringLiteral("/generic/get-all-timetable"), status, {},
                             nlohmann::json{{"message", "none"}, {"data", nlohmann::json::array()}}});
        ViewTimetable* view = openView();
        // The view must be on screen too, since isVisible() on the label is false while a parent
        // is hidden.
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible() && !view->isLoading(); }, 5000));
        // One request also means that a 500 is not tried again.
        EXPECT_EQ(requestsTo("/generic/get-all-timetable").size(), 1u);
        EXPECT_TRUE(view->viewers().isEmpty());
        EXPECT_TRUE(view->emptyLabel()->isVisible());
        EXPECT_EQ(view->emptyLabel()->text(), QStringLiteral("There is no time table available"));
        closeOverlay(view);
    }
}

TEST_F(CalendarTimetableTest, DeleteAsksSendsTheRequestAndClosesBothDialogs) {
    struct Row {
        const char* name;
        std::optional<simulator::Override> answer;
        QString toast;
        ToastKind kind;
        // How many of the simulator's two timetables are left after the row.
        int remaining;
    };
    const QString path = QStringLiteral("/generic/delete-timetable/501");
    // A 202 and a 500 show the same text but differ in kind: a warning for an unexpected success
    // status, an error for a refusal. In both the timetable is kept.
    const Row rows[] = {
        {"deleted", std::nullopt, QStringLiteral("Time table Deleted Successfully"), ToastKind::success, 1},
        {"another 2xx status", simulator::Override{"DELETE", path, 202, {}, nlohmann::json{{"message", "ok"}}},
         QStringLiteral("Some issue, please try again"), ToastKind::warning, 2},
        {"refused", simulator::Override{"DELETE", path, 500, {}, nlohmann::json{{"error", "no"}}},
         QStringLiteral("Some issue, please try again"), ToastKind::error, 2},
    };
    signIn(true);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Also brings back the timetable that the first row deleted, so every row starts with two.
        simulator::reset();
        qDeleteAll(window->findChildren<Toast*>());
        if (row.answer)
            simulator::override(*row.answer);
        QPointer<ViewTimetable> view = openView();
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->viewers().size() == 2; }, 5000));
        // The path above names 501, so the first viewer has to be that timetable.
        ASSERT_EQ(view->viewers()[0]->timetable().id, 501);
        view->viewers()[0]->deleteButton()->click();
        QPointer<DeleteTimeTablePopup> confirm = window->findChild<DeleteTimeTablePopup*>();
        ASSERT_TRUE(confirm);
        EXPECT_EQ(confirm->id(), 501);

        // "No" closes only the confirmation, and sends nothing.
        SentRequests afterNo;
        QTest::mouseClick(confirm->noButton(), Qt::LeftButton);
        // Without this the dismissed dialog could still be a child of the window, and the search
        // for the second confirmation might find it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(confirm.isNull());
        EXPECT_FALSE(view.isNull());
        ASSERT_TRUE(afterNo.waitUntilIdle());
        EXPECT_TRUE(afterNo.requestsTo(path).isEmpty());

        view->viewers()[0]->deleteButton()->click();
        confirm = window->findChild<DeleteTimeTablePopup*>();
        ASSERT_TRUE(confirm);
        QTest::mouseClick(confirm->yesButton(), Qt::LeftButton);
        EXPECT_TRUE(confirm->isLoading());
        // A second press while the request is running must do nothing; the single recorded DELETE
        // below proves it.
        QTest::mouseClick(confirm->yesButton(), Qt::LeftButton);
        ASSERT_TRUE(waitForToast(row.toast, row.kind));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(confirm.isNull());
        // The view closes after a failed delete too, not only after a successful one.
        EXPECT_TRUE(view.isNull());

        const auto sent = requestsTo(path.toStdString());
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]["method"], "DELETE");
        EXPECT_EQ(sent[0]["headers"].value("authorization", "<none>"), token.toStdString());
        EXPECT_EQ(runTask(remoteAs(token).getAllTimeTable()).data.data.size(), row.remaining);
    }
}

TEST_F(CalendarTimetableTest, ADeleteThatEndsAfterItsConfirmationWasDismissedStillUpdatesTheView) {
    struct Row {
        const char* name;
        int status; // 0: the simulator's own answer
        // The ids the view should show once the delayed answer has come.
        QList<qint64> listed;
    };
    const QString path = QStringLiteral("/generic/delete-timetable/501");
    const Row rows[] = {
        {"deleted", 0, {502}},
        {"refused", 500, {501, 502}},
    };
    signIn(true);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        simulator::reset();
        // Half a second gives the test time to dismiss the confirmation while the delete is still
        // running.
        simulator::Override late{.method = QStringLiteral("DELETE"), .path = path, .times = 1, .delayMs = 500};
        // The comma puts both assignments under the if. In the other case the simulator handles
        // the delete itself, merely later, so 501 really disappears.
        if (row.status)
            late.status = row.status, late.body = nlohmann::json{{"error", "no"}};
        else
            late.passThrough = true;
        simulator::override(late);
        QPointer<ViewTimetable> view = openView();
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->viewers().size() == 2; }, 5000));
        view->viewers()[0]->deleteButton()->click();
        QPointer<DeleteTimeTablePopup> confirm = window->findChild<DeleteTimeTablePopup*>();
        ASSERT_TRUE(confirm);
        // Set up before the press so that the reply cannot be missed.
        FinishedReplies finished;
        QTest::mouseClick(confirm->yesButton(), Qt::LeftButton);
        // Closes the confirmation with its request still open; the view beneath it stays and has
        // to take in the result.
        QTest::mouseClick(confirm->closeButton(), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(confirm.isNull());

        ASSERT_TRUE(finished.waitFor(path));
        // Lets the view act on the finished reply before its viewers are read.
        QCoreApplication::processEvents();
        QList<qint64> listed;
        for (const PdfTimeTable* viewer : view->viewers())
            listed << viewer->timetable().id;
        // After a delete only 502 is left; after a refusal both remain, in their old order.
        EXPECT_EQ(listed, row.listed);
        EXPECT_FALSE(view.isNull()) << "the view stays open";
        for (ToastKind kind : {ToastKind::success, ToastKind::warning, ToastKind::error})
            EXPECT_TRUE(toasts(kind).isEmpty()) << "nothing is reported for a dismissed confirmation";
        closeOverlay(view);
        // Destroys this row's view now, so the next row starts without it in the window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
