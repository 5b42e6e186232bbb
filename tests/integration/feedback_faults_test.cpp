// Server faults on ratings, rating reports and suggestions, each of the four fault kinds on each endpoint:
// the class rating popup closes without a toast; the rating reports show what their failure rules say,
// never a toast; the suggestions page keeps the rows it showed with its pager on their page, a failed
// deletion says so and keeps the rows, and the student's suggestion stays in its dialog to be sent again.
// A toast where there should be none (or of the wrong text or kind), a popup that stays or closes wrongly,
// rows or typed text lost, or a pager that names a page other than the one shown fails here.

#include "frame/navigation.h"
#include "base/overlay.h"
#include "components/card/vesk_card.h"
#include "components/heading/vesk_heading.h"
#include "components/inputField/text_field_without_suffix.h"
#include "components/popups/ratingfeedback/rating_feedback_popup.h"
#include "components/rating/star_rating.h"
#include "pages/common/lecture/chapter_widgets.h"
#include "pages/teacher/ratingfeedback/rating_feedback_screens.h"
#include "pages/teacher/ratingfeedback/rating_feedback_widgets.h"
#include "pages/teacher/suggestion/custom_paginated_table.h"
#include "pages/teacher/suggestion/main_suggestion_page.h"
#include "pages/teacher/suggestion/student_suggestion.h"
#include "support/finished_replies.h"
#include "support/qt_printers.h"
#include "support/sent_requests.h"
#include "support/signed_in_fixtures.h"
#include "support/simulator.h"
#include "utils/toast.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Upper limit in milliseconds for the polling waits below. QTest::qWaitFor keeps the event loop
// running and returns as soon as its condition holds, so the full five seconds are spent only when
// a condition is never met.
constexpr int waitMs = 5000;
using simulator::Fault;

// Becomes the suffix of each instance's name, so a failure is reported by its fault and not by an
// index. GoogleTest accepts only unique suffixes made of letters, digits and underscores, which
// faultName has to respect for every fault.
std::string faultParamName(const ::testing::TestParamInfo<Fault>& info) {
    return simulator::faultName(info.param);
}

// Lets the work started by a reply or a click run out before something is checked. Handling one
// event may post another, hence three passes. processEvents() can leave objects passed to
// deleteLater() alive, so their deletion is delivered explicitly; without that, a closed popup
// could still be found.
void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---- The class rating popup ----------------------------------------------------------------------------

class RatingPopupFaultsTest : public SignedInAppTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(RatingPopupFaultsTest, AFailedRatingClosesThePopupWithoutAToast) {
    const QString path = QStringLiteral("/generic/create-feedback");
    FinishedReplies finished;
    ASSERT_TRUE(showRatingFeedbackPopup(&app->navigator(), 31));
    settle();
    // A QPointer turns null when its object is destroyed, which is how the wait below sees that
    // the popup has closed. A plain pointer would dangle there.
    QPointer<RatingFeedbackPopup> popup = app->findChild<RatingFeedbackPopup*>();
    ASSERT_TRUE(popup);
    const int cell = StarRating::starSize + 2 * StarRating::starPadding;
    // Presses near the right edge of the fourth star, as a cell is one star with its padding on
    // both sides. If a cell were 40 pixels wide, x would be 3 * 40 + 40 - 4 = 156, inside the
    // fourth cell's 120 to 159, so the rating sent is 4.
    QTest::mouseClick(popup->stars(), Qt::LeftButton, {}, QPoint(3 * cell + cell - 4, cell / 2));
    QTest::keyClicks(popup->feedbackField()->editor(), QStringLiteral("Clear derivations"));
    simulator::injectFault(QStringLiteral("POST"), path, GetParam());

    QTest::mouseClick(popup->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(finished.waitFor(path));
    // The reply has finished by now, but the popup may go through a deferred deletion, so each
    // poll settles the events before it looks at the pointer.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            settle();
            return popup.isNull();
        },
        waitMs))
        << "the popup closes";
    EXPECT_TRUE(app->findChildren<Toast*>().isEmpty()) << "no toast of any kind";
    const auto sent = simulator::requestsTo(path);
    // Looks at the last request and asks only that there is one, so the number of sends is not
    // fixed here. The body is compared as parsed JSON, which makes the order of its keys
    // irrelevant, while the rating and the topic id must still be numbers and not strings.
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(nlohmann::json::parse(simulator::bodyOf(sent.back()).toStdString()),
              (nlohmann::json{{"rating", 4}, {"topicId", 31}, {"feedback", "Clear derivations"}}));
}

INSTANTIATE_TEST_SUITE_P(Faults, RatingPopupFaultsTest, ::testing::ValuesIn(simulator::allFaults),
                         faultParamName);

// ---- Rating reports ------------------------------------------------------------------------------------

class RatingReportFaultsTest : public SignedInAppTest, public ::testing::WithParamInterface<Fault> {
protected:
    RatingReportFaultsTest() : SignedInAppTest(true) {}
};

TEST_P(RatingReportFaultsTest, TheDashboardPanelShowsNoItemAndNoToast) {
    const QString path = QStringLiteral("/generic/latest-completed-live-classroom");
    FinishedReplies finished;
    // The fault has to be in place before the screen is pushed, because opening the screen is what
    // sends the request.
    simulator::injectFault(QStringLiteral("GET"), path, GetParam());
    pushWithoutAnimation(context, RatingFeedback::getScreen());
    auto* panel = app->findChild<RatingFeedback*>();
    ASSERT_NE(panel, nullptr);
    // A panel still waiting for its answer would have no cards either, so the checks below mean
    // something only once the failed reply has come in and its handling has run.
    ASSERT_TRUE(finished.waitFor(path));
    settle();
    EXPECT_TRUE(panel->cards().isEmpty());
    EXPECT_TRUE(panel->emptyLabel()->isVisible());
    EXPECT_EQ(panel->emptyLabel()->text(), QStringLiteral("No item"));
    EXPECT_TRUE(app->findChildren<Toast*>().isEmpty());
    EXPECT_TRUE(panel->seeAllButton()->isEnabled());
}

// The topic list for switching fails: the ratings of the opened topic are still shown, the strip offers
// nothing, and nothing is said. Then the ratings fail on a second page: "No item" and 0.0 under the
// topic's heading, the topics still offered, and nothing said.
TEST_P(RatingReportFaultsTest, TheDetailPageFollowsItsFailureRulesWithoutAToast) {
    const QString topicsPath = QStringLiteral("/account/webservices/apis/subject_wise_topics");
    const QString ratingsPath = QStringLiteral("/generic/topic-feedback-rating-details/31");
    const VESKCardModel topic{QStringLiteral("31"), QStringLiteral("Electrostatics"), QString(), QString()};

    FinishedReplies finished;
    // Only the topic list fails in this first half. The ratings are fetched from another path, so
    // their five cards and the 4.0 average must appear despite the fault.
    simulator::injectFault(QStringLiteral("POST"), topicsPath, GetParam());
    pushWithoutAnimation(context, RatingFeedbackDetail::getScreen(topic));
    auto* detail = app->findChild<RatingFeedbackDetail*>();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return detail->bottom()->cards().size() == 5; }, waitMs));
    // The two answers may come in either order. Having the cards does not show that the topic list
    // has failed yet, so that reply is awaited separately before the strip is expected to be
    // empty.
    ASSERT_TRUE(finished.waitFor(topicsPath));
    settle();
    EXPECT_EQ(detail->bottom()->heading()->title(), QStringLiteral("Electrostatics"));
    EXPECT_EQ(detail->bottom()->chart()->averageLabel()->text(), QStringLiteral("4.0"));
    EXPECT_TRUE(findStore<RatingFeedbackDetailAppState>(detail)->state().allTopic.isEmpty());
    EXPECT_TRUE(detail->topics()->strip()->cards().isEmpty());
    EXPECT_TRUE(app->findChildren<Toast*>().isEmpty());

    // Removes the topic fault, so that the second page gets its topics and only its ratings fail.
    simulator::reset();
    // The first page's ratings reply went to the same path. If it were kept, the wait for
    // ratingsPath below could be met by that old success before the new request had failed.
    finished.clear();
    simulator::injectFault(QStringLiteral("GET"), ratingsPath, GetParam());
    pushWithoutAnimation(context, RatingFeedbackDetail::getScreen(topic));
    // The first detail page is still beneath this one, so the search starts from the top page.
    // Searching the whole app could return the earlier widget, whose ratings did load.
    detail = app->navigator().top()->findChild<RatingFeedbackDetail*>();
    ASSERT_NE(detail, nullptr);
    auto* store = findStore<RatingFeedbackDetailAppState>(detail);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !store->state().allTopic.isEmpty(); }, waitMs));
    ASSERT_TRUE(finished.waitFor(ratingsPath));
    settle();
    EXPECT_EQ(store->state().selectedItem, topic);
    EXPECT_EQ(detail->bottom()->heading()->title(), QStringLiteral("Electrostatics"));
    EXPECT_TRUE(detail->bottom()->cards().isEmpty());
    EXPECT_TRUE(detail->bottom()->emptyLabel()->isVisible());
    EXPECT_EQ(detail->bottom()->chart()->averageLabel()->text(), QStringLiteral("0.0"));
    EXPECT_FALSE(detail->topics()->strip()->cards().isEmpty());
    EXPECT_TRUE(app->findChildren<Toast*>().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Faults, RatingReportFaultsTest, ::testing::ValuesIn(simulator::allFaults),
                         faultParamName);

// ---- Suggestions ---------------------------------------------------------------------------------------

class SuggestionFaultsTest : public SignedInWindowTest, public ::testing::WithParamInterface<Fault> {
protected:
    // Comes before openPage() in each test that uses both, since openPage() adds its screen to the
    // layout made here. Passing the window to the layout's constructor installs the layout and
    // makes the window its owner.
    void open(bool teacher) {
        signIn(teacher);
        new QVBoxLayout(window.get());
    }

    // Adding the screen to the layout makes it a child of the window, so it is destroyed with the
    // window. The result is null when the screen holds no suggestion page, and callers assert on
    // that before using the table.
    CustomPaginatedTable* openPage() {
        QWidget* screen = MainSuggestionPage::getScreen();
        window->layout()->addWidget(screen);
        auto* page = screen->findChild<MainSuggestionPage*>();
        return page ? page->dataTable()->table() : nullptr;
    }

    // Reduces the visible rows to plain strings, so that two moments can be compared after the row
    // widgets themselves may have been replaced. A row with the labels 12 and Good becomes
    // "12|Good"; a changed text, a changed row order or a missing row makes the lists differ.
    static QStringList rowTexts(CustomPaginatedTable* table) {
        QStringList texts;
        for (QWidget* row : table->rows()) {
            QStringList cells;
            for (QLabel* label : row->findChildren<QLabel*>())
                cells << label->text();
            texts << cells.join(QLatin1Char('|'));
        }
        return texts;
    }

    static const QString listPath;
};

const QString SuggestionFaultsTest::listPath = QStringLiteral("/student-feedback/get-all-student-feedback");

// A page fetch that fails leaves the rows of the page shown, says nothing, and the pager still names that
// page, so the next press asks for the right page once the fault has cleared.
TEST_P(SuggestionFaultsTest, AFailedPageKeepsTheRowsAndThePagerOnTheirPage) {
    open(true);
    CustomPaginatedTable* table = openPage();
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->rowCount() == 10; }, waitMs));
    QTest::mouseClick(table->nextButton(), Qt::LeftButton);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return table->pageLabel()->text() == QLatin1String("Page 2 of 3"); }, waitMs));
    // The label alone does not prove that the rows of page two have arrived. The answer is awaited
    // and settled first, so that the texts kept for comparison are not those of page one.
    ASSERT_TRUE(simulator::waitUntilAnswered(listPath));
    settle();
    const QStringList pageTwo = rowTexts(table);
    ASSERT_EQ(pageTwo.size(), 10);

    simulator::reset();
    simulator::injectFault(QStringLiteral("POST"), listPath, GetParam());
    FinishedReplies finished;
    QTest::mouseClick(table->nextButton(), Qt::LeftButton);
    ASSERT_TRUE(finished.waitFor(listPath));
    // The label is polled and not read once, which allows the pager to name another page briefly
    // as long as it comes back to page 2.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return table->pageLabel()->text() == QLatin1String("Page 2 of 3"); }, waitMs))
        << table->pageLabel()->text().toStdString();
    settle();
    EXPECT_EQ(rowTexts(table), pageTwo);
    EXPECT_TRUE(table->previousButton()->isEnabled());
    EXPECT_TRUE(table->nextButton()->isEnabled());
    EXPECT_TRUE(window->findChildren<Toast*>().isEmpty());

    // Clears both the fault and the recorded requests, so the count of one below covers just the
    // last press.
    simulator::reset();
    QTest::mouseClick(table->nextButton(), Qt::LeftButton);
    // The last page is the short one: three pages of at most ten with five rows here make 10 + 10
    // + 5 = 25 suggestions.
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->rowCount() == 5; }, waitMs));
    EXPECT_EQ(table->pageLabel()->text(), QStringLiteral("Page 3 of 3"));
    const auto sent = simulator::requestsTo(listPath);
    ASSERT_EQ(sent.size(), 1u);
    // Page 3 in the body shows that the failed press did not move the page counter. Had it stayed
    // advanced, this press would have asked for a page after 3.
    EXPECT_EQ(simulator::bodyOf(sent[0]), QByteArray(R"({"limit":10,"page":3,"search":""})"));
}

TEST_P(SuggestionFaultsTest, AFailedDeletionSaysSoAndKeepsTheRows) {
    open(true);
    CustomPaginatedTable* table = openPage();
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->rowCount() == 10; }, waitMs));
    settle();
    const QStringList shown = rowTexts(table);
    // The first label of a row holds the suggestion's id, and the deletion path ends in it. The
    // fault therefore hits the deletion of this one row.
    const QString id = table->rows().front()->findChild<QLabel*>()->text();
    const QString path = QStringLiteral("/student-feedback/delete-student-feedback/") + id;
    simulator::reset();
    simulator::injectFault(QStringLiteral("DELETE"), path, GetParam());

    SentRequests sent;
    QTest::mouseClick(table->rows().front()->findChild<QToolButton*>(QStringLiteral("suggestionDelete")),
                      Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return toastTexts(window.get(), ToastKind::error) == QStringList{"Some issue, please try again"};
        },
        waitMs));
    settle();
    EXPECT_EQ(window->findChildren<Toast*>().size(), 1);
    EXPECT_EQ(rowTexts(table), shown);
    // A missing request can be judged only after traffic has stopped; checked at once, a refetch
    // sent a moment later would go unnoticed.
    ASSERT_TRUE(sent.waitUntilIdle());
    EXPECT_TRUE(sent.requestsTo(listPath).isEmpty()) << "nothing is fetched again";

    // The fault clears: the same button deletes the suggestion.
    simulator::reset();
    qDeleteAll(window->findChildren<Toast*>());
    QTest::mouseClick(table->rows().front()->findChild<QToolButton*>(QStringLiteral("suggestionDelete")),
                      Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return toastTexts(window.get(), ToastKind::success) ==
                   QStringList{"Feedback Deleted Succesfully"};
        },
        waitMs));
    // The success toast may come before the list is renewed, so the test goes on polling until
    // another suggestion stands in the first row.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return table->rows().front()->findChild<QLabel*>()->text() != id; }, waitMs));
}

TEST_P(SuggestionFaultsTest, AFailedSuggestionStaysInItsDialogAndIsSentAgain) {
    const QString path = QStringLiteral("/student-feedback/create-student-feedback");
    open(false);
    showDialog(window.get(), StudentSuggestion::getScreen());
    QPointer<StudentSuggestion> popup = window->findChild<StudentSuggestion*>();
    ASSERT_TRUE(popup);
    QTest::keyClicks(popup->suggestionField()->editor(), QStringLiteral("More mock tests, please"));
    simulator::injectFault(QStringLiteral("POST"), path, GetParam());

    QTest::mouseClick(popup->submitButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return toastTexts(window.get(), ToastKind::error) == QStringList{"Some issue, please try again"};
        },
        waitMs));
    settle();
    // Checked after settle(), so a dialog that had only scheduled its deletion would already be
    // gone and the pointer null.
    ASSERT_TRUE(popup) << "the dialog stays open";
    EXPECT_EQ(window->findChildren<Toast*>().size(), 1);
    EXPECT_EQ(popup->suggestionField()->text(), QStringLiteral("More mock tests, please"));
    EXPECT_TRUE(popup->submitButton()->isEnabled());

    // Drops the fault and the failed attempt from the record. The single request counted at the
    // end is then the second send, and its text shows that the dialog sent what it had kept.
    simulator::reset();
    qDeleteAll(window->findChildren<Toast*>());
    QTest::mouseClick(popup->submitButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return toastTexts(window.get(), ToastKind::success) ==
                   QStringList{"Suggestion submitted Succesfully"};
        },
        waitMs));
    settle();
    EXPECT_TRUE(popup.isNull());
    const auto sent = simulator::requestsTo(path);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(simulator::bodyOf(sent[0]).toStdString()).value("feedback", ""),
              "More mock tests, please");
}

// Each test runs once for each fault with a fixture of its own, so a fault injected in one
// instance needs no clearing for the next. Four faults and three tests make twelve instances.
INSTANTIATE_TEST_SUITE_P(Faults, SuggestionFaultsTest, ::testing::ValuesIn(simulator::allFaults),
                         faultParamName);

} // namespace
