#pragma once

#include "pages/common/courses/my_courses_app_state.h"

#include <QCoro/QCoroTask>
#include <QPointer>

// Loads what the course `course` shows into the My Courses store: the lectures of its class type and level,
// the solo classes ("inpho"), or the chapters ("physics"). An answer with an unexpected status empties the
// lists; a failed call leaves them as they were and selects again the course they belong to. `context` is
// the screen, which leads to the facade (see services()).
QCoro::Task<> showTopicsForCourse(QPointer<MyCoursesStore> store, QPointer<QObject> context,
                                  VESKCardModel course);
// Loads the course the store was opened with.
QCoro::Task<> initialFetchTopics(QPointer<MyCoursesStore> store, QPointer<QObject> context);
// Empties the lectures and both topic lists.
void updateEmptyTopicsForSelectedCourse(MyCoursesStore& store);
