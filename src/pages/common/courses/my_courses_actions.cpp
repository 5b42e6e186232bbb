/*
 * Loads what a chosen course holds and puts it into the store. showTopicsForCourse selects the
 * course first, then picks one of three loaders by its name, or empties the lists when no rule
 * fits. Each loader waits for its remote call, checks that the store still exists and still has
 * that course selected, and only then dispatches. The outcome travels back to showTopicsForCourse,
 * which uses it to undo the selection after a failure.
 */
#include "pages/common/courses/my_courses_actions.h"

#include "base/logging.h"
#include "pages/common/courses/course_cards.h"
#include "store/services.h"

namespace {

// An answer for a course the user has since left is dropped, so a slow answer never shows under the
// title of the course chosen after it.
bool isStillSelected(const QPointer<MyCoursesStore>& store, const VESKCardModel& course) {
    // The pointer is tested first because the store may be destroyed while a call is pending. Once
    // this returns true, the caller may dereference the store until its next wait.
    return store && store->state().selectedItem == course;
}

// Each loader shows what its answer holds, or empties the lists on another success status; a failure is
// left to the caller, which gets the outcome.
QCoro::Task<CallOutcome> loadLectures(QPointer<MyCoursesStore> store, RemoteDataSource& remote,
                                      VESKCardModel course, CourseLectureQuery query) {
    // The store pointer, course and query are parameters by value, so the coroutine keeps its own
    // copies across this wait. `remote` is only a reference and has to outlive the call.
    const auto answer = co_await attempt(remote.getAllLecturesForCourse(query.classType, query.classLevel),
                                         store, lcCatalogue, "The course's topics could not be loaded");
    // This check has to precede every use of `*store` below. A dropped answer still returns its
    // outcome, even a failure, so the caller tests the selection again before acting on it.
    if (!isStillSelected(store, course) || answer.outcome == CallOutcome::Failed)
        co_return answer.outcome;
    if (!answer.answered()) {
        updateEmptyTopicsForSelectedCourse(*store);
        co_return answer.outcome;
    }
    QList<LectureCardModel> cards;
    for (const auto& lecture : answer.data().data)
        cards.append(lectureCardOfCourse(lecture));
    store->dispatch(mycourses::UpdateAllLectureForSelectedCourse{cards});
    co_return answer.outcome;
}

// The remote call takes no argument from the course; `course` serves only to check afterwards that
// it is still selected.
QCoro::Task<CallOutcome> loadSoloClasses(QPointer<MyCoursesStore> store, RemoteDataSource& remote,
                                         VESKCardModel course) {
    const auto answer = co_await attempt(remote.getAllSoloClasses(), store, lcCatalogue,
                                         "The course's topics could not be loaded");
    if (!isStillSelected(store, course) || answer.outcome == CallOutcome::Failed)
        co_return answer.outcome;
    if (!answer.answered()) {
        updateEmptyTopicsForSelectedCourse(*store);
        co_return answer.outcome;
    }
    QList<LectureCardModel> cards;
    for (const auto& soloClass : answer.data().data)
        cards.append(lectureCardOfSoloClass(soloClass));
    store->dispatch(mycourses::UpdateAllLectureForSelectedCourse{cards});
    co_return answer.outcome;
}

QCoro::Task<CallOutcome> loadChapters(QPointer<MyCoursesStore> store, RemoteDataSource& remote,
                                      VESKCardModel course) {
    const auto answer = co_await attempt(remote.getAllTopicsForMyCourse({}), store, lcCatalogue,
                                         "The course's topics could not be loaded");
    if (!isStillSelected(store, course) || answer.outcome == CallOutcome::Failed)
        co_return answer.outcome;
    // An answer can arrive and still carry a false status, which empties the lists just like an
    // unexpected one. data() is read only once answered() holds.
    if (!answer.answered() || !answer.data().status) {
        updateEmptyTopicsForSelectedCourse(*store);
        co_return answer.outcome;
    }
    const QList<VESKCardModel> cards = chapterCards(answer.data().result);
    // The full and the filtered list get the same cards, so the filtered one starts out with no
    // chapter left out.
    store->dispatch(mycourses::UpdateAllTopicsForSelectedCourse{cards});
    store->dispatch(mycourses::UpdateFilteredTopicsForSelectedCourse{cards});
    co_return answer.outcome;
}

} // namespace

void updateEmptyTopicsForSelectedCourse(MyCoursesStore& store) {
    store.dispatch(mycourses::UpdateAllLectureForSelectedCourse{});
    store.dispatch(mycourses::UpdateAllTopicsForSelectedCourse{});
    store.dispatch(mycourses::UpdateFilteredTopicsForSelectedCourse{});
}

QCoro::Task<> showTopicsForCourse(QPointer<MyCoursesStore> store, QPointer<QObject> context,
                                  VESKCardModel course) {
    if (!store)
        co_return;
    // Has to be read before the dispatch below, which overwrites selectedItem; the copy is needed
    // if the load fails.
    const VESKCardModel previous = store->state().selectedItem;
    store->dispatch(mycourses::UpdateSelectedItem{course});
    RemoteDataSource& remote = services(context).remote();
    const QString name = course.name.toLower();
    // Starts as Answered so that the branch that makes no call cannot trigger the reselection at
    // the end.
    CallOutcome outcome = CallOutcome::Answered;
    // The keywords win over the tests below: "Physics Crash Course" contains "crash" and loads
    // lectures, not chapters. In the same way, a name with both "inpho" and "physics" loads the
    // solo classes.
    if (const auto query = lectureQueryForCourse(course.name)) {
        outcome = co_await loadLectures(store, remote, course, *query);
    } else if (name.contains(QLatin1String("inpho"))) {
        outcome = co_await loadSoloClasses(store, remote, course);
    } else if (name.contains(QLatin1String("physics"))) {
        outcome = co_await loadChapters(store, remote, course);
    } else {
        updateEmptyTopicsForSelectedCourse(*store);
    }
    // The lists still hold the previous course's entries: the title names that course again, so they are
    // never shown under the name of the course that failed.
    if (outcome == CallOutcome::Failed && isStillSelected(store, course))
        store->dispatch(mycourses::UpdateSelectedItem{previous});
}

QCoro::Task<> initialFetchTopics(QPointer<MyCoursesStore> store, QPointer<QObject> context) {
    if (!store)
        co_return;
    // The course is already selected, so showTopicsForCourse finds it as the previous one too, and
    // a failed first load leaves the selection on it.
    const VESKCardModel course = store->state().selectedItem;
    co_await showTopicsForCourse(store, context, course);
}
