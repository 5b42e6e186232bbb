#pragma once

// The scheduled live classes in their four groups, shared by every upcoming-classes panel on screen.

#include "apiservices/models/upcomingclasses/upcoming_classes_models.h"
#include "base/text_form.h"

#include <QList>
#include <QString>

#include <variant>

// The four lists the class service groups the classes into: going on now, today, this week, completed.
using UpcomingLectureCardModel = AllWeeklyLecturesData;

struct UpcomingWidgetAppState {
    // Always empty: the lists shown are those of `weeklyData`.
    QList<AllLecturesForCourseResponseModelData> ongoing;
    QList<AllLecturesForCourseResponseModelData> today;
    QList<AllLecturesForCourseResponseModelData> week;
    QList<AllLecturesForCourseResponseModelData> completed;
    UpcomingLectureCardModel weeklyData;

    bool operator==(const UpcomingWidgetAppState&) const = default;

    static constexpr auto textFields = std::tuple{
        field("ongoing", &UpcomingWidgetAppState::ongoing),
        field("today", &UpcomingWidgetAppState::today),
        field("week", &UpcomingWidgetAppState::week),
        field("completed", &UpcomingWidgetAppState::completed),
        field("weeklyData", &UpcomingWidgetAppState::weeklyData),
    };
};

namespace upcoming {
struct UpdateWeeklyData {
    UpcomingLectureCardModel value;
};
using UpcomingWidgetAction = std::variant<UpdateWeeklyData>;
UpcomingWidgetAppState upcomingWidgetStateReducer(UpcomingWidgetAppState state,
                                                  const UpcomingWidgetAction& action);
} // namespace upcoming

// One group of classes: the key that selects its list and the heading it is shown under.
struct ClassCategory {
    QString key;
    QString label;

    bool operator==(const ClassCategory&) const = default;
};

// "Ongoing", "Today", "Week" and "Completed", in the order the panels show them.
const QList<ClassCategory>& classCategories();

// The list of `weeklyData` a category key selects; any key other than "Ongoing", "Today" and "Week"
// selects the completed list.
const QList<AllLecturesForCourseResponseModelData>&
lecturesOfCategory(const UpcomingLectureCardModel& weeklyData, const QString& categoryKey);
