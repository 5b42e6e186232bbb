#include "pages/common/courses/my_courses_app_state.h"

namespace mycourses {

MyCoursesAppState myCoursesReducer(const MyCoursesAppState& state, const MyCoursesAction& action) {
    MyCoursesAppState next = state;
    next.query.clear();
    std::visit(
        [&next](const auto& change) {
            using A = std::decay_t<decltype(change)>;
            if constexpr (std::is_same_v<A, UpdateSelectedItem>)
                next.selectedItem = change.value;
            else if constexpr (std::is_same_v<A, UpdateMyCoursesSubjects>)
                next.myCoursesVeskCardModels = change.value;
            else if constexpr (std::is_same_v<A, UpdateAllTopicsForSelectedCourse>)
                next.allTopicsForSelectedCourse = change.value;
            else if constexpr (std::is_same_v<A, UpdateFilteredTopicsForSelectedCourse>)
                next.filteredTopicsForSelectedCourse = change.value;
            else
                next.allLectures = change.value;
        },
        action);
    return next;
}

} // namespace mycourses
