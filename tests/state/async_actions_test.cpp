// The async actions of the state library against a fake facade: each feature's main path stores what the
// answer holds, and its failures (another success status, no answer) do what the feature says, without a
// server.

#include "pages/common/calender/calendar_actions.h"
#include "pages/common/courses/my_courses_actions.h"
#include "pages/common/upcomingclasses/upcoming_actions.h"
#include "pages/student/assignment/assignment_app_state.h"
#include "pages/teacher/myuploads/my_upload_app_state.h"
#include "pages/teacher/soloclasses/soloclasses_app_state.h"
#include "store/services.h"
#include "support/fake_platform.h"
#include "support/fake_remote.h"
#include "support/qt_printers.h"
#include "support/run_task.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// A failure to give an operation, or none for its canned record.
using Failure = std::optional<ApiError::Kind>;
// Being empty, it tests false in cann, which then hands over the record instead of a failure.
constexpr Failure answered = std::nullopt;

// GoogleTest builds a new fixture for every test, so stores and canned answers start afresh each
// time. A test cans an answer with cann, runs the action to its end with runTask, then reads the
// store the action dispatched to.
class AsyncActionsTest : public ::testing::Test {
protected:
    void SetUp() override { fakePlatform().reset(); }

    // Gives `op` its record, or the failure.
    template <class T, class... A> void cann(FakeRemote::Operation<T, A...> op, T record, Failure failure) {
        // On a failure the record is dropped, so callers may pass {} or a filled one alike. Only
        // OtherSuccess comes with 201, a success status other than the usual 200; NoAnswer, for
        // example, is passed on with 0.
        if (failure)
            remote->fail(op, *failure, *failure == ApiError::Kind::OtherSuccess ? 201 : 0);
        else
            remote->answer(op, std::move(record));
    }

    // Declared first because the members below are initialized in declaration order and take its
    // address. It is the parent of the objects created with new, so nothing here deletes them by
    // hand.
    QObject root;
    // The unique_ptr on the next line takes ownership; this raw pointer stays only for canning
    // answers and counting calls, and must not be deleted. It has to be declared before bundle,
    // which uses it.
    FakeRemote* remote = new FakeRemote;
    Services* bundle = new Services(std::unique_ptr<RemoteDataSource>(remote), &root);
    AppStore* store = new AppStore(appStateReducer, AppState{}, &root);
};

AllLecturesForCourseResponseModelData lecture(qint64 id) {
    AllLecturesForCourseResponseModelData l;
    l.id = id;
    return l;
}

TEST_F(AsyncActionsTest, UpcomingClassesAreStoredAndAFailureKeepsTheLists) {
    AllLecturesForUpcomingResponseModel weekly;
    weekly.data.ongoing = {lecture(1)};
    weekly.data.week = {lecture(2), lecture(3)};
    cann(&RemoteDataSource::getAllUpcomingClasses, weekly, answered);
    runTask(getAllUpcomingClass(store, nullptr));
    EXPECT_EQ(store->state().upcomingWidgetAppState.weeklyData.ongoing.size(), 1);
    EXPECT_EQ(store->state().upcomingWidgetAppState.weeklyData.week.size(), 2);

    // The empty record is ignored because a failure is given. The two week entries seen below can
    // therefore only come from the first run.
    cann(&RemoteDataSource::getAllUpcomingClasses, {}, ApiError::Kind::NoAnswer);
    runTask(getAllUpcomingClass(store, nullptr));
    EXPECT_EQ(store->state().upcomingWidgetAppState.weeklyData.week.size(), 2) << "kept";
    // The failed request counts too: having lists already does not stop the action from asking
    // again.
    EXPECT_EQ(remote->calls(&RemoteDataSource::getAllUpcomingClasses), 2);
}

TEST_F(AsyncActionsTest, CalendarGroupsTheClassesByDayAndKeepsThemOnFailure) {
    const auto event = [](qint64 id, const char* start) {
        CalendarModel c;
        c.id = id;
        c.title = QStringLiteral("Optics");
        c.start = QString::fromLatin1(start);
        c.end = QString::fromLatin1(start);
        return c;
    };
    // One store serves all rows, so each row starts from what the one before it left.
    CalendarStore calendar(calendarwidget::calendarWidgetStateReducer, {}, &root);
    struct Row {
        const char* name;
        Failure failure;
        QList<CalendarModel> classes;
        // Counts the day groups in the store, not the classes.
        qsizetype days;
    };
    // The order matters: the first row stores two days, the next three must leave those 2 in
    // place, and the last must bring them to 0. The "soon" row is answered successfully, yet its
    // one unreadable start makes the action keep the old days rather than store an empty or
    // partial set.
    const Row rows[] = {
        {"two classes on two days",
         answered,
         {event(1, "2026-03-02T09:00:00.000Z"), event(2, "2026-03-03T09:00:00.000Z")},
         2},
        {"no answer keeps them", ApiError::Kind::NoAnswer, {}, 2},
        {"an error status keeps them", ApiError::Kind::ErrorStatus, {}, 2},
        {"a start that is no date-time keeps them", answered, {event(3, "soon")}, 2},
        {"an empty answer empties them", answered, {}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AllCalendarScheduledDataModel answer;
        answer.data = row.classes;
        cann(&RemoteDataSource::getAllCalendarData, answer, row.failure);
        runTask(getAllCalendarDataDateWise(&calendar, store));
        EXPECT_EQ(calendar.state().datewiseData.size(), row.days);
    }
}

TEST_F(AsyncActionsTest, LatestSoloClassesAndUploadsFillTheirPanelsAndFailuresKeepThem) {
    AllSoloClassesModelData solo;
    solo.id = 31;
    solo.topicId = QStringLiteral("31");
    solo.topic = QStringLiteral("ELECTROSTATICS");
    LatestUploadedAssignmentModelData upload;
    upload.id = 406;
    upload.topicName = QStringLiteral("kinematics");
    for (const Failure failure :
         {Failure(ApiError::Kind::NoAnswer), Failure(ApiError::Kind::UnreadableBody)}) {
        // New panels for each failure kind, so that the entry which must survive is loaded again
        // before the failing call.
        SoloClassesWidgetStore soloPanel(soloclasses::soloClassesWidgetReducer, {}, &root);
        MyUploadWidgetStore uploadPanel(myupload::myUploadWidgetReducer, {}, &root);
        cann(&RemoteDataSource::getLatestSoloClasses, LatestSoloClassesResponseModel{{solo}}, answered);
        cann(&RemoteDataSource::getLatestAssignment, LatestUploadedAssignmentResponseModel{{upload}},
             answered);
        runTask(getSoloClass(&soloPanel, store));
        runTask(getLatestAssigmentapi(&uploadPanel, store));
        // An ASSERT rather than an EXPECT, since the next line indexes the first element and must
        // not run on an empty list.
        ASSERT_EQ(soloPanel.state().latestSoloClassesData.size(), 1);
        EXPECT_EQ(soloPanel.state().latestSoloClassesData[0].id, QStringLiteral("31"));
        ASSERT_EQ(uploadPanel.state().myUploadData.size(), 1);
        // The numeric id 406 of the answer is held as text in the panel.
        EXPECT_EQ(uploadPanel.state().myUploadData[0].id, QStringLiteral("406"));

        // Canning the same operation again replaces its earlier answer, so the second run on the
        // same panels meets the failure.
        cann(&RemoteDataSource::getLatestSoloClasses, {}, failure);
        cann(&RemoteDataSource::getLatestAssignment, {}, failure);
        runTask(getSoloClass(&soloPanel, store));
        runTask(getLatestAssigmentapi(&uploadPanel, store));
        EXPECT_EQ(soloPanel.state().latestSoloClassesData.size(), 1) << "kept";
        EXPECT_EQ(uploadPanel.state().myUploadData.size(), 1) << "kept";
    }
}

TEST_F(AsyncActionsTest, RecentAssignmentsShowOnlyWhatTheEndpointAnsweredAsItsOwn) {
    AllAssignmentModelData item;
    item.id = 9;
    item.topicName = QStringLiteral("kinematics");
    // Shared by all rows: the "answered" rows put a card in, so the 0 after each of them shows
    // that the failure cleared it, unlike the solo and upload panels, which keep theirs.
    AssignmentWidgetStore panel(assignmentwidget::assignmentWidgetReducer, {}, &root);
    struct Row {
        const char* name;
        Failure failure;
        qsizetype cards;
    };
    const Row rows[] = {
        {"answered", answered, 1},
        {"another success status is a refusal", ApiError::Kind::OtherSuccess, 0},
        {"answered again", answered, 1},
        {"no answer shows none", ApiError::Kind::NoAnswer, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        cann(&RemoteDataSource::getRecentAssignment, AllAssignmentResponseModel{{item}}, row.failure);
        runTask(showRecentAssignment(&panel, store));
        EXPECT_EQ(panel.state().allRecentAssignment.size(), row.cards);
    }
}

// The physics course lists its chapters: another success status empties the lists, a failed call keeps them
// and names the course they belong to again.
TEST_F(AsyncActionsTest, ACourseListsItsChaptersOrSaysWhatItStillShows) {
    const VESKCardModel physics{QStringLiteral("4"), QStringLiteral("Physics"), {}, {}};
    const VESKCardModel previous{QStringLiteral("3"), QStringLiteral("Inpho / olympiads"), {}, {}};
    PhysicsCourseTopicsResponseModel chapters;
    chapters.status = true;
    chapters.result = {{QStringLiteral("2"), QStringLiteral("MECHANICS")},
                       {QStringLiteral("10"), QStringLiteral("optics")}};
    struct Row {
        const char* name;
        Failure failure;
        qsizetype topics;
        VESKCardModel selected;
    };
    const Row rows[] = {
        {"answered", answered, 2, physics},
        {"a failed call keeps the lists and their course", ApiError::Kind::NoAnswer, 2, previous},
        {"another success status empties them", ApiError::Kind::OtherSuccess, 0, physics},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets its own store, so the "answered" row starts from empty lists.
        MyCoursesStore courses(mycourses::myCoursesReducer, {}, &root);
        // A failure needs something to keep or to empty, so two topics are loaded first.
        if (row.failure) {
            cann(&RemoteDataSource::getAllTopicsForMyCourse, chapters, answered);
            courses.dispatch(mycourses::UpdateSelectedItem{previous});
            runTask(showTopicsForCourse(&courses, store, physics));
            // Loading for physics leaves physics selected, as the "answered" row expects.
            // Selecting the previous course again makes it the owner of the shown lists, so a
            // failed call has a course other than physics to go back to.
            courses.dispatch(mycourses::UpdateSelectedItem{previous});
        }
        cann(&RemoteDataSource::getAllTopicsForMyCourse, chapters, row.failure);
        runTask(showTopicsForCourse(&courses, store, physics));
        EXPECT_EQ(courses.state().allTopicsForSelectedCourse.size(), row.topics);
        EXPECT_EQ(courses.state().selectedItem, row.selected);
    }
}

TEST_F(AsyncActionsTest, AnAnswerForAClosedPanelIsDropped) {
    cann(&RemoteDataSource::getLatestSoloClasses, LatestSoloClassesResponseModel{{AllSoloClassesModelData{}}},
         answered);
    // Created with new so that the test can delete it midway; deleting a QObject also takes it off
    // its parent, so root does not delete it again.
    auto* panel = new SoloClassesWidgetStore(soloclasses::soloClassesWidgetReducer, {}, &root);
    // A QCoro task starts running when called, up to its first suspension, so the request is under
    // way before the panel goes.
    QCoro::Task<> loading = getSoloClass(panel, store);
    delete panel;
    // The rest of the coroutine runs with the panel gone and must not touch it. The task is moved
    // because it cannot be copied.
    runTask(std::move(loading));
    EXPECT_EQ(remote->calls(&RemoteDataSource::getLatestSoloClasses), 1)
        << "asked, then dropped without a crash";
}

} // namespace
