/*
 * Fixes the shared class list to compact cards for one category and fills it with the given weekly
 * data during construction.
 */
#include "pages/common/upcomingsession/schedule_class_mobile_box.h"

ScheduleClassMobileBox::ScheduleClassMobileBox(AppStore& store, const QString& categoryKey,
                                               const UpcomingLectureCardModel& weeklyData, bool isTeacher,
                                               QWidget* parent)
    : ScheduleClassList(store, categoryKey, ScheduleClassCard::Kind::Compact, parent) {
    setWeeklyData(weeklyData, isTeacher);
}
