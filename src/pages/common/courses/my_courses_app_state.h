/*
 * Holds the state of the My Courses screen and the closed set of actions that change it. Each
 * action carries a complete new value for one field, which myCoursesReducer puts in place of the
 * old one. Lists are therefore replaced as a whole, not added to.
 */
#pragma once

#include "base/store.h"
#include "data/hardcoded/card_models.h"

#include <QList>
#include <QString>

#include <variant>

// The My Courses screen: the course shown and what it holds (chapters for physics, lectures otherwise).
struct MyCoursesAppState {
    QList<VESKCardModel> myCoursesVeskCardModels; // stays empty
    VESKCardModel selectedItem;
    QList<VESKCardModel> allTopicsForSelectedCourse;
    QString query; // stays ""
    QList<LectureCardModel> allLectures;
    QList<VESKCardModel> filteredTopicsForSelectedCourse;

    bool operator==(const MyCoursesAppState&) const = default;
};

namespace mycourses {
// Changes the selection alone: the lists keep their entries until actions of their own replace
// them.
struct UpdateSelectedItem {
    VESKCardModel value;
};
struct UpdateMyCoursesSubjects {
    QList<VESKCardModel> value;
};
struct UpdateAllTopicsForSelectedCourse {
    QList<VESKCardModel> value;
};
struct UpdateFilteredTopicsForSelectedCourse {
    QList<VESKCardModel> value;
};
struct UpdateAllLectureForSelectedCourse {
    QList<LectureCardModel> value;
};
using MyCoursesAction = std::variant<UpdateSelectedItem, UpdateMyCoursesSubjects, UpdateAllTopicsForSelectedCourse,
                                     UpdateFilteredTopicsForSelectedCourse, UpdateAllLectureForSelectedCourse>;

// Every action also empties `query`.
MyCoursesAppState myCoursesReducer(MyCoursesAppState state, const MyCoursesAction& action);
} // namespace mycourses

// Ties the action variant to the state type; it has to be declared before anything instantiates
// ActionOf for this state.
template <>
struct ActionOf<MyCoursesAppState> {
    using type = mycourses::MyCoursesAction;
};
using MyCoursesStore = StoreOf<MyCoursesAppState>;
