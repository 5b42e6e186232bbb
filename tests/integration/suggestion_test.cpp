// The suggestions against the simulator: the teacher's table (the exact list request, the rows made from
// the answer, the page label and the enabled buttons while paging through the 25 seeded suggestions, an
// answer of no pages or of too many entries), the delete button (its request, the fetch of the page shown
// and the toasts of each outcome), and the student's dialog (refusing an empty text, the exact request,
// and what each outcome does to the dialog and the toasts). A wrong page number, body, header, label,
// toast, or a dialog that closes when it should stay open (or the reverse) fails here.

#include "apiservices/request.h"
#include "base/overlay.h"
#include "components/inputField/text_field_without_suffix.h"
#include "pages/teacher/suggestion/custom_paginated_table.h"
#include "pages/teacher/suggestion/main_suggestion_page.h"
#include "pages/teacher/suggestion/student_suggestion.h"
#include "store/app_state.h"
#include "support/fake_platform.h"
#include "support/qt_printers.h"
#include "support/remote_as.h"
#include "support/run_task.h"
#include "support/sent_requests.h"
#include "support/signed_in_fixtures.h"
#include "support/simulator.h"
#include "utils/toast.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int waitMs = 5000;
const QString listPath = QStringLiteral("/student-feedback/get-all-student-feedback");
const QString createPath = QStringLiteral("/student-feedback/create-student-feedback");

// The texts of a table row's cells, in column order (the action cell as its accessible name).
QStringList cellsOf(QWidget* row) {
    QStringList texts;
    // A layout item that is a spacer has no widget. The cast of null gives null, and the second
    // branch then skips it, so spacers add no text.
    for (int i = 0; i < row->layout()->count(); ++i) {
        QWidget* cell = row->layout()->itemAt(i)->widget();
        if (auto* label = qobject_cast<QLabel*>(cell))
            texts << label->text();
        else if (cell)
            texts << QStringLiteral("[%1]").arg(cell->accessibleName());
    }
    return texts;
}

// Has to give the same columns in the same order as cellsOf, including the brackets around the
// action's name, since the two lists are compared as they are. The creation time is expected
// exactly as the server sent it.
QStringList rowOf(const FeedbackModel& suggestion) {
    return {QString::number(suggestion.id), suggestion.createdAt, suggestion.studentName, suggestion.feedback,
            QStringLiteral("[Delete]")};
}

// The id is worked into the name and the text, so 900 gives "S900" and "F900" and each made-up row
// can be told from the others.
nlohmann::json suggestionJson(qint64 id) {
    return {{"id", id},
            {"studentName", "S" + std::to_string(id)},
            {"studentEmail", "s@vesk.test"},
            {"feedback", "F" + std::to_string(id)},
            {"createdAt", "2026-01-01T10:00:00.000Z"},
            {"updatedAt", "2026-01-01T10:00:00.000Z"}};
}

// Works with a bare window in place of the whole app: signIn builds the window and its store, and
// the tests then put the page or the dialog into it. Tests with several rows call signIn again for
// each one.
class SuggestionTest : public ::testing::Test {
protected:
    void SetUp() override {
        simulator::useSimulatorSettings();
        simulator::reset();
        fakePlatform().reset();
    }
    void TearDown() override {
        window.reset();
        // Runs the deletions that closed dialogs and toasts may have left pending, so that they do
        // not happen during the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Each call makes a new window and store, so nothing shown to one user is left for the next.
    // As in other helpers, a failed ASSERT ends only this function.
    void signIn(bool teacher) {
        profile.id = teacher ? QStringLiteral("1") : QStringLiteral("2");
        profile.name = teacher ? QStringLiteral("Rajesh Verma") : QStringLiteral("Rohan Mehta");
        profile.email = QString::fromLatin1(teacher ? simulator::teacherEmail : simulator::studentEmail);
        profile.userType = teacher ? 1 : 0;
        // The token comes from a real sign-in at the simulator, which is why its requests are
        // accepted and why the header can be compared exactly.
        profile.token =
            simulator::signIn(profile.email, QString::fromLatin1(teacher ? simulator::teacherPassword
                                                                         : simulator::studentPassword));
        token = QStringLiteral("Token ") + profile.token;
        window = std::make_unique<QWidget>();
        new QVBoxLayout(window.get());
        // The window is the store's parent, so resetting the window deletes the store too. `store`
        // must not be used after that until signIn has run again.
        store = new AppStore(appStateReducer, AppState{}, window.get());
        store->dispatch(user::UpdateUserData{profile});
        window->resize(1280, 800);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Opens the teacher's page the way the navigation bars do and waits for its first list request.
    CustomPaginatedTable* openPage() {
        QWidget* screen = MainSuggestionPage::getScreen();
        window->layout()->addWidget(screen);
        auto* page = screen->findChild<MainSuggestionPage*>();
        EXPECT_NE(page, nullptr);
        // The failed expectation above does not stop the test, so a missing page gives null and
        // the callers assert on the table first.
        return page ? page->dataTable()->table() : nullptr;
    }

    // Reads a page straight from the simulator with the table's own page size of 10, as the
    // reference for the rows shown. These reads are logged under the same path as the table's, so
    // tests that count requests have to clear the log or include them.
    AllStudentFeedbackResponseModel serverPage(qint64 page) {
        AllStudentFeedbackRequestModel request;
        request.limit = 10;
        request.page = page;
        return runTask(remoteAs(token).getAllStudentFeedback(request)).data;
    }

    QList<QStringList> shownRows(CustomPaginatedTable* table) const {
        QList<QStringList> rows;
        for (QWidget* row : table->rows())
            rows << cellsOf(row);
        return rows;
    }
    // Builds rows from an answer in the form shownRows gives, so whole pages can be compared in
    // one step, order included.
    QList<QStringList> expectedRows(const AllStudentFeedbackResponseModel& answer) const {
        QList<QStringList> rows;
        for (const FeedbackModel& suggestion : answer.data)
            rows << rowOf(suggestion);
        return rows;
    }
    bool waitForRows(CustomPaginatedTable* table, const QList<QStringList>& rows) const {
        // Polls until all rows match. The old rows stay a mismatch until the new answer is shown,
        // so this also serves as the wait for a page change.
        return QTest::qWaitFor([&] { return shownRows(table) == rows; }, waitMs);
    }

    QStringList toasts(ToastKind kind) const { return toastTexts(window.get(), kind); }
    bool waitForToast(const QString& text, ToastKind kind) const {
        return QTest::qWaitFor([&] { return toasts(kind).contains(text); }, waitMs);
    }
    // Each open dialog has one overlay layer in the window, so 0 means that all are closed.
    int dialogCount() const { return window->findChildren<OverlayLayer*>().size(); }

    std::unique_ptr<QWidget> window;
    AppStore* store = nullptr;
    LoginResponseModelResult profile;
    QString token;
};

TEST_F(SuggestionTest, PagesThroughTheTwentyFiveSuggestions) {
    signIn(true);
    const auto first = serverPage(1);
    const auto second = serverPage(2);
    const auto third = serverPage(3);
    // With 10 to a page, 25 suggestions make three pages of 10, 10 and 5. The steps below rest on
    // these numbers, so they are checked first.
    ASSERT_EQ(first.total, 25);
    ASSERT_EQ(first.totalPages, 3);
    ASSERT_EQ(third.data.size(), 5);
    // Drops the three reads above from the log, so the single request found below is the page's
    // own.
    simulator::reset();

    CustomPaginatedTable* table = openPage();
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(waitForRows(table, expectedRows(first)));
    const auto sent = simulator::requestsTo(listPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["method"], "POST");
    // The bodies are compared as bytes, so a change in the order of the keys fails as well as a
    // change of value.
    EXPECT_EQ(simulator::bodyOf(sent[0]), QByteArray(R"({"limit":10,"page":1,"search":""})"));
    EXPECT_EQ(sent[0]["headers"]["authorization"], token.toStdString());

    struct Step {
        QToolButton* (CustomPaginatedTable::*press)() const; // nullptr: only look
        qint64 pageAsked;
        const AllStudentFeedbackResponseModel* shown;
        QString label;
        bool previousEnabled;
        bool nextEnabled;
    };
    // The steps build on each other: each starts on the page where the one before it ended. They
    // go to the last page and back, so both ends, where one button is disabled, are covered.
    const Step steps[] = {
        {nullptr, 1, &first, "Page 1 of 3", false, true},
        {&CustomPaginatedTable::nextButton, 2, &second, "Page 2 of 3", true, true},
        {&CustomPaginatedTable::nextButton, 3, &third, "Page 3 of 3", true, false},
        {&CustomPaginatedTable::previousButton, 2, &second, "Page 2 of 3", true, true},
        {&CustomPaginatedTable::previousButton, 1, &first, "Page 1 of 3", false, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.label.toStdString() + " asking for " + std::to_string(step.pageAsked));
        if (step.press) {
            QTest::mouseClick((table->*step.press)(), Qt::LeftButton);
            ASSERT_TRUE(waitForRows(table, expectedRows(*step.shown)));
            const auto asked = simulator::requestsTo(listPath);
            // The log is in order of arrival, so its last entry is the request made by this press.
            EXPECT_EQ(nlohmann::json::parse(simulator::bodyOf(asked.back()).toStdString())["page"],
                      step.pageAsked);
        }
        EXPECT_EQ(table->pageLabel()->text(), step.label);
        EXPECT_EQ(table->previousButton()->isEnabled(), step.previousEnabled);
        EXPECT_EQ(table->nextButton()->isEnabled(), step.nextEnabled);
    }
    // One request from opening the page plus four presses make five.
    EXPECT_EQ(simulator::requestsTo(listPath).size(), 5u) << "one request per page turn, none on a store change";

    // Two presses before the first answer arrives ask for the second and then the third page.
    simulator::reset();
    QTest::mouseClick(table->nextButton(), Qt::LeftButton);
    QTest::mouseClick(table->nextButton(), Qt::LeftButton);
    // No answer has come in between, so the label follows the presses themselves and uses the page
    // total known from earlier answers.
    EXPECT_EQ(table->pageLabel()->text(), QStringLiteral("Page 3 of 3"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return simulator::requestsTo(listPath).size() == 2; }, waitMs));
    std::vector<int> asked;
    for (const auto& request : simulator::requestsTo(listPath))
        asked.push_back(nlohmann::json::parse(simulator::bodyOf(request).toStdString())["page"].get<int>());
    // The two requests may reach the simulator in either order, so they are sorted before the
    // comparison.
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<int>{2, 3}));
}

TEST_F(SuggestionTest, AnEarlierPageAnsweredLateDoesNotReplaceTheLaterOne) {
    signIn(true);
    const auto third = serverPage(3);
    CustomPaginatedTable* table = openPage();
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->rowCount() == 10; }, waitMs));

    // The request for the second page is answered after the one for the third.
    nlohmann::json late = nlohmann::json::array();
    // The ten ids from 800 on belong only to this late answer, so its rows cannot be taken for
    // those of the third page.
    for (int id = 800; id < 810; ++id)
        late.push_back(suggestionJson(id));
    // The override names only the method and path, which the requests for both pages share. It is
    // limited to one use so that the other request still gets the seeded answer.
    simulator::override(
        {"POST",
         listPath,
         200,
         {},
         nlohmann::json{{"total", 25}, {"page", 2}, {"totalPages", 3}, {"message", "ok"}, {"data", late}},
         false,
         1,
         400});
    // Created once the first page is on show, so it counts only the answers to the two presses.
    QSignalSpy finished(sharedNetworkAccessManager(), &QNetworkAccessManager::finished);
    QTest::mouseClick(table->nextButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return simulator::requestsTo(listPath).size() == 2; }, waitMs));
    QTest::mouseClick(table->nextButton(), Qt::LeftButton);
    // Both answers must have arrived before the rows are compared. Otherwise the third page could
    // be seen while the late answer was still on its way.
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.size() == 2; }, waitMs));
    QCoreApplication::processEvents();
    ASSERT_TRUE(waitForRows(table, expectedRows(third)));
    EXPECT_EQ(table->pageLabel()->text(), QStringLiteral("Page 3 of 3"));
}

TEST_F(SuggestionTest, ShowsAtMostTenRowsAndDisablesPagingWithoutPages) {
    struct Row {
        const char* name;
        qint64 totalPages;
        int entries;
        int rowsShown;
        QString label;
        bool nextEnabled;
    };
    // Twelve entries for a page of ten show only the first ten, ids 900 to 909, and leave out 910
    // and 911. With no pages at all, the label still counts from page 1 and there is nowhere to go
    // on to.
    const Row rows[] = {
        {"no pages", 0, 0, 0, "Page 1 of 0", false},
        {"a page of twelve", 2, 12, 10, "Page 1 of 2", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        simulator::reset();
        nlohmann::json data = nlohmann::json::array();
        for (int i = 0; i < row.entries; ++i)
            data.push_back(suggestionJson(900 + i));
        // Set before the page is opened, because opening it already sends the first request.
        simulator::override({"POST",
                             listPath,
                             200,
                             {},
                             nlohmann::json{{"total", row.entries},
                                            {"page", 1},
                                            {"totalPages", row.totalPages},
                                            {"message", "ok"},
                                            {"data", data}}});
        signIn(true);
        CustomPaginatedTable* table = openPage();
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return table->pageLabel()->text() == row.label; }, waitMs))
            << table->pageLabel()->text().toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return table->rowCount() == row.rowsShown; }, waitMs));
        if (row.rowsShown > 0) {
            EXPECT_EQ(cellsOf(table->rows().front()).front(), QStringLiteral("900"));
            // The last row has to be 909, which shows that the surplus is cut from the end and the
            // order is kept.
            EXPECT_EQ(cellsOf(table->rows().back()).front(), QStringLiteral("909"));
        }
        EXPECT_FALSE(table->previousButton()->isEnabled());
        EXPECT_EQ(table->nextButton()->isEnabled(), row.nextEnabled);
        window.reset();
    }
}

TEST_F(SuggestionTest, DeletingASuggestionFetchesThePageShownAgain) {
    signIn(true);
    CustomPaginatedTable* table = openPage();
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(waitForRows(table, expectedRows(serverPage(1))));
    // The test moves to the second page first. On the first page, a table that always went back to
    // page 1 after a deletion would pass unnoticed.
    QTest::mouseClick(table->nextButton(), Qt::LeftButton);
    const auto second = serverPage(2);
    ASSERT_TRUE(waitForRows(table, expectedRows(second)));
    // The first suggestion of the second page is the one whose button is pressed below, so its id
    // has to appear in the request's path.
    const qint64 id = second.data.front().id;

    simulator::reset();
    // Searched within the first row only, as the delete buttons of all rows share this object
    // name.
    auto* remove = table->rows().front()->findChild<QToolButton*>(QStringLiteral("suggestionDelete"));
    ASSERT_NE(remove, nullptr);
    QTest::mouseClick(remove, Qt::LeftButton);
    ASSERT_TRUE(waitForToast(QStringLiteral("Feedback Deleted Succesfully"), ToastKind::success));

    const auto deleted = simulator::requestsTo(QStringLiteral("/student-feedback/delete-student-feedback/%1").arg(id));
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(deleted[0]["method"], "DELETE");
    EXPECT_EQ(deleted[0]["headers"]["authorization"], token.toStdString());
    const auto after = serverPage(2);
    // One fewer than the 25 at the start, so the simulator really removed the entry and the rows
    // compared next differ from the old ones.
    ASSERT_EQ(after.total, 24);
    ASSERT_TRUE(waitForRows(table, expectedRows(after)));
    const auto refetched = simulator::requestsTo(listPath);
    ASSERT_EQ(refetched.size(), 2u) << "the page's own fetch and the test's read-back";
    EXPECT_EQ(simulator::bodyOf(refetched[0]), QByteArray(R"({"limit":10,"page":2,"search":""})"));
    // The 24 suggestions left still need three pages, so the total in the label does not change.
    EXPECT_EQ(table->pageLabel()->text(), QStringLiteral("Page 2 of 3"));
}

TEST_F(SuggestionTest, AFailedDeletionSaysSoAndKeepsTheRows) {
    struct Row {
        const char* name;
        simulator::Override answer;
        ToastKind kind;
    };
    const QString path = QStringLiteral("/student-feedback/delete-student-feedback/%1");
    // The paths are left empty because the id to delete is known only once the page has loaded;
    // the loop fills them in. The text of the toast is the same in each row, and only its kind
    // tells a 201 from an error or no answer.
    const Row rows[] = {
        {"another success status",
         {"DELETE", {}, 201, {}, nlohmann::json{{"message", "queued"}}},
         ToastKind::warning},
        {"an error status", {"DELETE", {}, 404, {}, nlohmann::json{{"message", "gone"}}}, ToastKind::error},
        {"no answer", {"DELETE", {}, 200, {}, {}, true}, ToastKind::error},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        simulator::reset();
        signIn(true);
        const auto first = serverPage(1);
        CustomPaginatedTable* table = openPage();
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(waitForRows(table, expectedRows(first)));
        // The rows are constant, so the answer is copied before its path is set to the first
        // suggestion's id.
        simulator::Override answer = row.answer;
        answer.path = path.arg(first.data.front().id);
        simulator::override(answer);

        // Created after the table has loaded, so the page's first fetch is not in it and an empty
        // result means that no fetch followed the failure.
        SentRequests sent;
        QTest::mouseClick(table->rows().front()->findChild<QToolButton*>(QStringLiteral("suggestionDelete")),
                          Qt::LeftButton);
        ASSERT_TRUE(waitForToast(QStringLiteral("Some issue, please try again"), row.kind));
        EXPECT_TRUE(toasts(ToastKind::success).isEmpty());
        // Waits until nothing is under way, since a repeated fetch could start after the toast has
        // appeared.
        ASSERT_TRUE(sent.waitUntilIdle());
        EXPECT_TRUE(sent.requestsTo(listPath).isEmpty()) << "nothing is fetched again";
        EXPECT_EQ(shownRows(table), expectedRows(first));
        window.reset();
    }
}

TEST_F(SuggestionTest, StudentSendsASuggestionFromTheDialog) {
    signIn(false);
    showDialog(window.get(), StudentSuggestion::getScreen());
    auto* popup = window->findChild<StudentSuggestion*>();
    ASSERT_NE(popup, nullptr);
    EXPECT_GE(popup->submitButton()->width(), 251);
    EXPECT_GE(popup->submitButton()->height(), 50);

    // Records the press with the empty text by itself, so that it can be shown to send nothing
    // before a valid suggestion is sent.
    SentRequests empty;
    QTest::mouseClick(popup->submitButton(), Qt::LeftButton);
    ASSERT_TRUE(waitForToast(QStringLiteral("Please insert suggestion"), ToastKind::warning));
    EXPECT_EQ(dialogCount(), 1) << "an empty suggestion keeps the dialog open";
    ASSERT_TRUE(empty.waitUntilIdle());
    EXPECT_TRUE(empty.requestsTo(createPath).isEmpty());

    // Spaces alone are a suggestion and are sent as they are.
    QTest::keyClicks(popup->suggestionField()->editor(), QStringLiteral("   "));
    QTest::mouseClick(popup->submitButton(), Qt::LeftButton);
    ASSERT_TRUE(waitForToast(QStringLiteral("Suggestion submitted Succesfully"), ToastKind::success));
    // The closed dialog is deleted later, not at once. Without this line its overlay could still
    // be found and counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dialogCount(), 0);
    const auto sent = simulator::requestsTo(createPath);
    // Two presses but one request: the refused empty text never reached the server.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["method"], "POST");
    // The name and email come from the signed-in profile, not from the dialog, and the three
    // spaces arrive untrimmed.
    EXPECT_EQ(
        simulator::bodyOf(sent[0]),
        QByteArray(R"({"feedback":"   ","studentEmail":"student@vesk.test","studentName":"Rohan Mehta"})"));
    EXPECT_EQ(sent[0]["headers"]["authorization"], token.toStdString());

    // A new dialog starts empty.
    showDialog(window.get(), StudentSuggestion::getScreen());
    // The first dialog has been deleted by now, so the search can find only the new one.
    popup = window->findChild<StudentSuggestion*>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->suggestionField()->text(), QString());
}

TEST_F(SuggestionTest, AFailedSuggestionSaysSoAndKeepsTheText) {
    struct Row {
        const char* name;
        simulator::Override answer;
        ToastKind kind;
    };
    // Any status other than 200 counts as a failure, even a 201 with a well-formed body. That one
    // gives a warning, while a 500 or a dropped connection gives an error.
    const Row rows[] = {
        {"another success status",
         {"POST", createPath, 201, {}, nlohmann::json{{"message", "ok"}, {"data", nlohmann::json::object()}}},
         ToastKind::warning},
        {"an error status",
         {"POST", createPath, 500, {}, nlohmann::json{{"message", "down"}}},
         ToastKind::error},
        {"no answer", {"POST", createPath, 200, {}, {}, true}, ToastKind::error},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        simulator::reset();
        signIn(false);
        // The override comes after the sign-in and before the press, and it applies only to the
        // path that creates a suggestion.
        simulator::override(row.answer);
        showDialog(window.get(), StudentSuggestion::getScreen());
        auto* popup = window->findChild<StudentSuggestion*>();
        ASSERT_NE(popup, nullptr);
        QTest::keyClicks(popup->suggestionField()->editor(), QStringLiteral("More mock tests"));
        QTest::mouseClick(popup->submitButton(), Qt::LeftButton);
        ASSERT_TRUE(waitForToast(QStringLiteral("Some issue, please try again"), row.kind));
        EXPECT_EQ(dialogCount(), 1);
        // The text must survive the failure, so that the student need not type it again.
        EXPECT_EQ(popup->suggestionField()->text(), QStringLiteral("More mock tests"));
        EXPECT_TRUE(popup->submitButton()->isEnabled()) << "the student can send again";
        // Exactly one request: a failed suggestion is not sent again until the student presses the
        // button.
        EXPECT_EQ(simulator::requestsTo(createPath).size(), 1u);
        window.reset();
    }
}

// An answer that arrives after its screen has closed is dropped: no toast, no change, no crash.
TEST_F(SuggestionTest, AnswersForAClosedScreenAreDropped) {
    struct Row {
        const char* name;
        bool teacher;
    };
    for (const Row row : {Row{"the page's deletion", true}, Row{"the student's dialog", false}}) {
        SCOPED_TRACE(row.name);
        simulator::reset();
        signIn(row.teacher);
        // Created before the page opens, so for the teacher it includes the page's first fetch.
        // That is why one list request is expected at the end, and none for the student.
        SentRequests sent;
        // A QPointer turns null when its widget is destroyed, so it can be checked below without
        // touching a deleted object.
        QPointer<QWidget> screen;
        // The table's delete button and the dialog's submit button are of different classes; this
        // is the base they share.
        QAbstractButton* press = nullptr;
        if (row.teacher) {
            CustomPaginatedTable* table = openPage();
            ASSERT_NE(table, nullptr);
            ASSERT_TRUE(QTest::qWaitFor([&] { return table->rowCount() == 10; }, waitMs));
            // The page is the only thing in the window's layout, so item 0 is the whole screen and
            // deleting it removes the table too.
            screen = window->layout()->itemAt(0)->widget();
            press = table->rows().front()->findChild<QToolButton*>(QStringLiteral("suggestionDelete"));
            // The 300 ms delay leaves time to close the screen first. The id in the path has to be
            // that of the first row, whose button is pressed, or the delay would not apply.
            simulator::override({"DELETE",
                                 QStringLiteral("/student-feedback/delete-student-feedback/725"),
                                 200,
                                 {},
                                 nlohmann::json{{"message", "deleted"}},
                                 false,
                                 0,
                                 300});
        } else {
            showDialog(window.get(), StudentSuggestion::getScreen());
            auto* popup = window->findChild<StudentSuggestion*>();
            ASSERT_NE(popup, nullptr);
            screen = popup;
            QTest::keyClicks(popup->suggestionField()->editor(), QStringLiteral("Late"));
            press = popup->submitButton();
            simulator::override({"POST", createPath, 200, {}, {}, false, 0, 300});
        }
        ASSERT_NE(press, nullptr);
        // Made after the screen has loaded, so the next signal it sees is the answer to the press
        // below.
        QSignalSpy finished(sharedNetworkAccessManager(), &QNetworkAccessManager::finished);
        QTest::mouseClick(press, Qt::LeftButton);
        // The page is destroyed directly, while the dialog goes through its normal closing, whose
        // deletion is carried out by the line after this.
        if (row.teacher)
            delete screen.data();
        else
            closeOverlay(screen);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The screen has to be gone before the answer is awaited, or the test would cover the
        // ordinary case of an open screen.
        ASSERT_TRUE(screen.isNull());
        // The request belongs to the shared network manager, which outlives the screen, so its
        // answer still arrives and is handled with nothing left to show it on.
        ASSERT_TRUE(finished.wait(waitMs));
        ASSERT_TRUE(sent.waitUntilIdle());
        // The search covers toasts of each kind, so neither a success nor a failure message may
        // appear for a screen that has closed.
        EXPECT_TRUE(window->findChildren<Toast*>().isEmpty());
        EXPECT_EQ(sent.requestsTo(listPath).size(), row.teacher ? 1 : 0) << "no fetch after the page has gone";
        window.reset();
    }
}

} // namespace
