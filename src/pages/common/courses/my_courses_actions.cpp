#include "pages/common/courses/my_courses_actions.h"

#include "apiservices/remote_data_source.h"
#include "base/logging.h"
#include "pages/common/courses/course_cards.h"
#include "utils/user_details.h"

namespace {

constexpr int classServiceSuccess = 200;
constexpr int accountServiceSuccess = 201;

// An answer for a course the user has since left is dropped, so a slow answer never shows under the
// title of the course chosen after it.
bool isStillSelected(const QPointer<MyCoursesStore>& store, const VESKCardModel& course) {
    return store && store->state().selectedItem == course;
}

QCoro::Task<> loadLectures(QPointer<MyCoursesStore> store, VESKCardModel course, CourseLectureQuery query,
                           QString authorization) {
    RemoteDataSourceImpl remote;
    const auto answer = co_await remote.getAllLecturesForCourse(query.classType, query.classLevel, authorization);
    if (!isStillSelected(store, course))
        co_return;
    if (answer.response.statusCode != classServiceSuccess) {
        updateEmptyTopicsForSelectedCourse(*store);
        co_return;
    }
    QList<LectureCardModel> cards;
    for (const auto& lecture : answer.data.data)
        cards.append(lectureCardOfCourse(lecture));
    store->dispatch(mycourses::UpdateAllLectureForSelectedCourse{cards});
}

QCoro::Task<> loadSoloClasses(QPointer<MyCoursesStore> store, VESKCardModel course, QString authorization) {
    RemoteDataSourceImpl remote;
    const auto answer = co_await remote.getAllSoloClasses(authorization);
    if (!isStillSelected(store, course))
        co_return;
    if (answer.response.statusCode != classServiceSuccess) {
        updateEmptyTopicsForSelectedCourse(*store);
        co_return;
    }
    QList<LectureCardModel> cards;
    for (const auto& soloClass : answer.data.data)
        cards.append(lectureCardOfSoloClass(soloClass));
    store->dispatch(mycourses::UpdateAllLectureForSelectedCourse{cards});
}

QCoro::Task<> loadChapters(QPointer<MyCoursesStore> store, VESKCardModel course) {
    RemoteDataSourceImpl remote;
    const auto answer = co_await remote.getAllTopicsForMyCourse({});
    if (!isStillSelected(store, course))
        co_return;
    if (answer.response.statusCode != accountServiceSuccess || !answer.data.status) {
        updateEmptyTopicsForSelectedCourse(*store);
        co_return;
    }
    const QList<VESKCardModel> cards = chapterCards(answer.data.result);
    store->dispatch(mycourses::UpdateAllTopicsForSelectedCourse{cards});
    store->dispatch(mycourses::UpdateFilteredTopicsForSelectedCourse{cards});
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
    const VESKCardModel previous = store->state().selectedItem;
    store->dispatch(mycourses::UpdateSelectedItem{course});
    const QString authorization = context ? getUserToken(context.data()) : QString();
    const QString name = course.name.toLower();
    try {
        if (const auto query = lectureQueryForCourse(course.name)) {
            co_await loadLectures(store, course, *query, authorization);
        } else if (name.contains(QLatin1String("inpho"))) {
            co_await loadSoloClasses(store, course, authorization);
        } else if (name.contains(QLatin1String("physics"))) {
            co_await loadChapters(store, course);
        } else {
            updateEmptyTopicsForSelectedCourse(*store);
        }
    } catch (const std::exception& e) {
        qCDebug(lcCatalogue) << "The course's topics could not be loaded:" << e.what();
        // The lists still hold the previous course's entries: the title names that course again, so they
        // are never shown under the name of the course that failed.
        if (isStillSelected(store, course))
            store->dispatch(mycourses::UpdateSelectedItem{previous});
    }
}

QCoro::Task<> initialFetchTopics(QPointer<MyCoursesStore> store, QPointer<QObject> context) {
    if (!store)
        co_return;
    const VESKCardModel course = store->state().selectedItem;
    co_await showTopicsForCourse(store, context, course);
}
