/*
 * Maps the calendar answer to structs: the wrapper's data array becomes a list of scheduled
 * classes, each read and written through its own fields tuple.
 */
#pragma once

#include "apiservices/json/record.h"

// One scheduled class on the calendar.
struct CalendarModel {
    qint64 id = 0;
    QString title;
    QString classType;
    QString classLevel;
    QString start; // ISO 8601 date-time
    QString end;   // ISO 8601 date-time

    bool operator==(const CalendarModel&) const = default;
    static constexpr auto fields = std::tuple{
        field("id", &CalendarModel::id),
        field("title", &CalendarModel::title),
        field("classType", &CalendarModel::classType),
        field("classLevel", &CalendarModel::classLevel),
        field("start", &CalendarModel::start),
        field("end", &CalendarModel::end),
    };
};

struct AllCalendarScheduledDataModel {
    QList<CalendarModel> data;

    bool operator==(const AllCalendarScheduledDataModel&) const = default;
    // One bad entry fails the whole list: a text as id in the second entry throws with the path
    // "data[1].id".
    static constexpr auto fields = std::tuple{
        field("data", &AllCalendarScheduledDataModel::data),
    };
};
