#pragma once

#include "pages/common/upcomingclasses/schedule_class_box.h"

// The compact cards of one group, for the dashboard block: no description and a low status button.
class ScheduleClassMobileBox final : public ScheduleClassList {
    Q_OBJECT
public:
    ScheduleClassMobileBox(AppStore& store, const QString& categoryKey, const UpcomingLectureCardModel& weeklyData,
                           bool isTeacher, QWidget* parent = nullptr);
};
