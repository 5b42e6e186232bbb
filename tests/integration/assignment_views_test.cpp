// The assignment views against the simulator: the topic view's list as the server gives it, its search,
// what a student and a teacher see on each card, the reload after a delete, the empty texts for refused
// answers, and the dashboard panel's recent assignments. A card with edit or download controls for a
// student, a search that keeps the wrong cards, a missed reload or a wrong empty text fails here.

#include "base/overlay.h"
#include "components/filebox/file_box_component.h"
#include "components/heading/vesk_heading.h"
#include "components/searchbox/search_box.h"
#include "components/card/vesk_card.h"
#include "pages/common/courses/my_courses_widget.h"
#include "pages/student/assignment/assignment_screen.h"
#include "pages/student/assignment/assignment_topic_screen.h"
#include "pages/student/assignment/assignment_widget.h"
#include "pages/teacher/assignment/add_assignment.h"
#include "pages/teacher/assignment/delete_assignemnt.h"
#include "store/app_state.h"
#include "frame/navigation.h"
#include "support/qt_printers.h"
#include "support/run_task.h"
#include "support/signed_in_fixtures.h"
#include "support/simulator.h"
#include "utils/toast.h"
#include "utils/user_details.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Tests sign in first, because the account decides which controls a card gets, and then open a
// view on the fixture's window and store.
class AssignmentViewsTest : public SignedInWindowTest {
protected:
    // Returns the widget inside the screen rather than the screen itself, and returns before the
    // list has loaded, so callers wait for the cards. The id ends up in the request path (1 gives
    // get-assignment-by-topic-id/1) and the name in the heading.
    AssignmentTopicWidget* openTopic(const QString& id, const QString& name) {
        QWidget* screen = AssignmentTopicScreen::getScreen(*store, VESKCardModel{id, name, {}, {}});
        // The window's navigator opens the edit and delete dialogs the cards ask for, as in the application.
        new Navigator(window.get());
        // The window owns the screen from here on. Qt hides a widget when its parent changes, so
        // show() has to come after this.
        screen->setParent(window.get());
        screen->resize(window->size());
        screen->show();
        return screen->findChild<AssignmentTopicWidget*>();
    }
};

// Keeps the order of the cards on screen, so a comparison with a list checks their order as well
// as which ones are there.
QList<qint64> idsOf(const AssignmentTopicWidget* view) {
    QList<qint64> ids;
    for (const TopicAssignmentCard* card : view->cards())
        ids << card->assignment().id;
    return ids;
}

TEST_F(AssignmentViewsTest, AStudentReadsTheTopicsAssignmentsWithoutTeacherControlsAndSearchesThem) {
    signIn(false);
    AssignmentTopicWidget* view = openTopic(QStringLiteral("1"), QStringLiteral("Kinematics"));
    // The wait runs the event loop until the load has filled the view. Stopping here on a timeout
    // keeps the later front() calls off an empty list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->cards().size() == 2; }, 5000));
    EXPECT_EQ(idsOf(view), (QList<qint64>{406, 401}));
    EXPECT_EQ(view->heading()->title(), QStringLiteral("Assignments (Kinematics)"));
    for (const TopicAssignmentCard* card : view->cards()) {
        // A student's card has no such button at all: the getter gives null, not a hidden or
        // disabled button.
        EXPECT_EQ(card->editButton(), nullptr);
        EXPECT_EQ(card->deleteButton(), nullptr);
        // With no files the loop below would check nothing and still pass.
        ASSERT_FALSE(card->fileBox()->items().isEmpty());
        for (const FileBoxItem* item : card->fileBox()->items())
            EXPECT_EQ(item->downloadButton(), nullptr);
    }
    // The name is copied before the searches, which take the cards away.
    const QString topicName = view->cards().front()->assignment().topicName;
    // An empty name would type nothing below, and the last search would pass without filtering.
    ASSERT_FALSE(topicName.isEmpty());

    // The cards are checked without a wait, so the search has to filter while the keys are being
    // handled, not on a later turn of the event loop.
    QTest::keyClicks(view->search(), QStringLiteral("zzz"));
    EXPECT_TRUE(view->cards().isEmpty());
    // isHidden() reads the label's own state and does not depend on whether its parents are shown.
    EXPECT_FALSE(view->emptyLabel()->isHidden());
    view->search()->selectAll();
    QTest::keyClick(view->search(), Qt::Key_Backspace);
    EXPECT_EQ(idsOf(view), (QList<qint64>{406, 401}));
    // The first four letters in lower case, so a topic named Kinematics would be searched as
    // "kine": part of a name is enough and case does not count.
    QTest::keyClicks(view->search(), topicName.left(4).toLower());
    EXPECT_EQ(view->cards().size(), 2);
}

TEST_F(AssignmentViewsTest, ATeacherDeletesFromACardAndTheViewReloads) {
    signIn(true);
    AssignmentTopicWidget* view = openTopic(QStringLiteral("1"), QStringLiteral("Kinematics"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->cards().size() == 2; }, 5000));
    // This card is used for both dialogs below but not after the delete, since the reload may
    // replace the cards.
    TopicAssignmentCard* first = view->cards().front();
    ASSERT_NE(first->editButton(), nullptr);
    ASSERT_NE(first->deleteButton(), nullptr);
    EXPECT_NE(first->fileBox()->items().front()->downloadButton(), nullptr);

    first->editButton()->click();
    AddAssignment* edit = window->findChild<AddAssignment*>();
    ASSERT_NE(edit, nullptr);
    // The state belongs to the edit dialog's own store, so all checks on it come before the dialog
    // is closed.
    const auto& editState = findStore<AddAssignmentAppState>(edit)->state();
    EXPECT_TRUE(editState.isEditScreen);
    // 406 is the first card's id, which shows that the dialog was opened for the card that was
    // pressed.
    EXPECT_EQ(editState.assignmentId, 406);
    EXPECT_EQ(editState.selectedSubject, QStringLiteral("PHYSICS"));
    EXPECT_EQ(editState.previousFiles, first->assignment().AssignmentFiles);
    closeOverlay(edit);
    // Deferred deletions normally wait for the event loop. Delivering them here removes the closed
    // edit dialog before the confirmation opens.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    first->deleteButton()->click();
    DeleteAssignemnt* confirm = window->findChild<DeleteAssignemnt*>();
    ASSERT_NE(confirm, nullptr);
    QTest::mouseClick(confirm->deleteButton(), Qt::LeftButton);
    // Nothing here asks for a reload, so the count falls from 2 to 1 only if the view fetches its
    // list again by itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->cards().size() == 1; }, 5000));
    EXPECT_EQ(idsOf(view), QList<qint64>{401});
}

TEST_F(AssignmentViewsTest, ARefusedReloadEmptiesTheListsAndShowsTheirEmptyTexts) {
    signIn(false);
    AssignmentTopicWidget* view = openTopic(QStringLiteral("1"), QStringLiteral("Kinematics"));
    QWidget* panel = AssignmentWidget::getScreen(*store);
    panel->setParent(window.get());
    panel->show();
    auto* widget = panel->findChild<AssignmentWidget*>();
    // Both first loads must be over before the answers are replaced, or a late first answer could
    // fill a list again after the refusal.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->cards().size() == 2 && widget->cards().size() == 5; }, 5000));
    EXPECT_TRUE(view->emptyLabel()->isHidden());
    EXPECT_TRUE(widget->emptyLabel()->isHidden());

    // A 2xx answer other than 200 is a refusal: its list is not shown.
    const nlohmann::json listed{{"data", nlohmann::json::array({{{"id", 9}, {"topicName", "Kinematics"}}})}};
    // The body is well formed and lists one entry, so a view that ignored the status would show
    // one card instead of none.
    simulator::override({"GET", QStringLiteral("/assignment/get-assignment-by-topic-id/1"), 202, {}, listed});
    simulator::override({"GET", QStringLiteral("/assignment/recent-assignment"), 202, {}, listed});
    // Runs the same fetch the view uses, on the view's own store, and returns when it has ended.
    runTask(initialFetchAssignment(findStore<AssignmentTopicScreenAppState>(view)));
    runTask(showRecentAssignment(findStore<AssignmentWidgetAppState>(widget), store));
    // The stores tell their widgets on the next turn of the event loop, so the cards are read
    // after it.
    QCoreApplication::processEvents();
    EXPECT_TRUE(view->cards().isEmpty());
    EXPECT_TRUE(widget->cards().isEmpty());
    EXPECT_EQ(view->emptyLabel()->text(), QStringLiteral("No assignments for this topic."));
    EXPECT_FALSE(view->emptyLabel()->isHidden());
    EXPECT_EQ(widget->emptyLabel()->text(), QStringLiteral("No Data"));
    EXPECT_FALSE(widget->emptyLabel()->isHidden());
}

// The counterpart of the refusal above: when no answer arrives at all, the list stays as it was
// instead of being emptied.
TEST_F(AssignmentViewsTest, AFailedTopicReloadKeepsWhatTheViewShowed) {
    signIn(false);
    AssignmentTopicWidget* view = openTopic(QStringLiteral("1"), QStringLiteral("Kinematics"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->cards().size() == 2; }, 5000));
    // The final true makes the call fail without an answer, so the 200 before it does not reach
    // the view.
    simulator::override({"GET", QStringLiteral("/assignment/get-assignment-by-topic-id/1"), 200, {}, {}, true});
    auto* own = findStore<AssignmentTopicScreenAppState>(view);
    runTask(initialFetchAssignment(own));
    QCoreApplication::processEvents();
    EXPECT_EQ(idsOf(view), (QList<qint64>{406, 401}));
}

TEST_F(AssignmentViewsTest, TheDashboardPanelListsTheRecentAssignments) {
    signIn(false);
    QWidget* panel = AssignmentWidget::getScreen(*store);
    panel->setParent(window.get());
    panel->show();
    auto* widget = panel->findChild<AssignmentWidget*>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget->cards().size() == 5; }, 5000));
    EXPECT_TRUE(widget->emptyLabel()->isHidden());
    // The id is text in this model. toInt() gives 0 for text that is not a number, so this also
    // rejects an empty id.
    EXPECT_EQ(widget->cards().front()->assignment().id.toInt() > 0, true);
    for (const LatestAssignmentCard* card : widget->cards()) {
        const QString topic = card->assignment().topicName;
        // front() needs at least one character, so an empty topic has to stop the test here.
        ASSERT_FALSE(topic.isEmpty());
        EXPECT_EQ(topic.front(), topic.front().toUpper());
        EXPECT_EQ(card->width(), 256);
    }
}

} // namespace

namespace {

// Searches all levels below root and takes hidden headings too, so a title counts wherever it sits
// on the page.
QStringList headingTitles(const QWidget* root) {
    QStringList titles;
    for (const VESKHeading* heading : root->findChildren<VESKHeading*>())
        titles << heading->title();
    return titles;
}

TEST_F(AssignmentViewsTest, TheAssignmentsPageTitlesTheTopicsWithTheChosenCourse) {
    signIn(false);
    QWidget* page = AssignmentScreen::getScreen(*store);
    page->setParent(window.get());
    page->resize(window->size());
    page->show();
    auto* screen = page->findChild<AssignmentScreen*>();
    // Checked without a wait: Physics is the course the page starts with, before anything is
    // chosen.
    EXPECT_TRUE(headingTitles(screen).contains(QStringLiteral("Assignments (Physics)")));
    const QList<QWidget*> courses = screen->courseStrip()->strip()->cards();
    // Guards the access to courses[2] below.
    ASSERT_EQ(courses.size(), 3);
    auto* chemistry = qobject_cast<VESKCard*>(courses[2]);
    ASSERT_NE(chemistry, nullptr);
    chemistry->viewDetailsButton()->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return headingTitles(screen).contains(QStringLiteral("Assignments (Chemistry)")); }, 2000));
    // The heading must be renamed, not joined by a second one.
    EXPECT_FALSE(headingTitles(screen).contains(QStringLiteral("Assignments (Physics)")));
    EXPECT_EQ(findStore<AssignmentScreenAppState>(screen)->state().selectedItem, chemistry->record());
}

} // namespace
