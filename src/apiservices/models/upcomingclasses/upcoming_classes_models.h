/*
 * Models the schedule answer as one `data` object holding four lists of the same lecture type, so
 * a lecture's group is told by the list it is in and not by the lists' element type.
 */
#pragma once

#include "apiservices/json/record.h"
#include "apiservices/models/library/lecture_models.h"

// The scheduled classes in their four groups. Every group must be present (an empty list is fine).
struct AllWeeklyLecturesData {
    QList<AllLecturesForCourseResponseModelData> ongoing;
    QList<AllLecturesForCourseResponseModelData> today;
    QList<AllLecturesForCourseResponseModelData> week;
    QList<AllLecturesForCourseResponseModelData> completed;

    bool operator==(const AllWeeklyLecturesData&) const = default;
    // The keys begin with a capital, unlike the members; "Today" fills `today`.
    static constexpr auto fields = std::tuple{
        required("Ongoing", &AllWeeklyLecturesData::ongoing),
        required("Today", &AllWeeklyLecturesData::today),
        required("Week", &AllWeeklyLecturesData::week),
        required("Completed", &AllWeeklyLecturesData::completed),
    };
};

// `data` is required as well, so the groups cannot be left out by omitting their parent.
struct AllLecturesForUpcomingResponseModel {
    AllWeeklyLecturesData data;

    bool operator==(const AllLecturesForUpcomingResponseModel&) const = default;
    static constexpr auto fields = std::tuple{
        required("data", &AllLecturesForUpcomingResponseModel::data),
    };
};
