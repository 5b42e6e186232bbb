/*
 * Computes the next My Courses state from the current one and an action. The state is taken by
 * value, so the caller's copy stays untouched, and each action replaces one field besides clearing
 * the query.
 */
#include "pages/common/courses/my_courses_app_state.h"

namespace mycourses {

MyCoursesAppState myCoursesReducer(MyCoursesAppState state, const MyCoursesAction& action) {
    state.query.clear();
    // Every alternative of the action variant needs a handler here, or the visit does not compile.
    std::visit(
        Overload{
            [&](const UpdateSelectedItem& change) { state.selectedItem = change.value; },
            [&](const UpdateMyCoursesSubjects& change) { state.myCoursesVeskCardModels = change.value; },
            [&](const UpdateAllTopicsForSelectedCourse& change) {
                state.allTopicsForSelectedCourse = change.value;
            },
            [&](const UpdateFilteredTopicsForSelectedCourse& change) {
                state.filteredTopicsForSelectedCourse = change.value;
            },
            [&](const UpdateAllLectureForSelectedCourse& change) { state.allLectures = change.value; },
        },
        action);
    return state;
}

} // namespace mycourses
