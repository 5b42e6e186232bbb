/*
 * Maps the timetable answer to structs through their fields tuples: the reader fills the wrapper's
 * message first, then one document record per element of data.
 */
#pragma once

// Uploaded timetables.

#include "apiservices/json/record.h"

// One uploaded timetable document (a PDF).
struct TimeTableDataModel {
    qint64 id = 0;
    QString url;
    QString createdAt;
    QString updatedAt;

    bool operator==(const TimeTableDataModel&) const = default;
    static constexpr auto fields = std::tuple{
        field("id", &TimeTableDataModel::id),
        field("url", &TimeTableDataModel::url),
        field("createdAt", &TimeTableDataModel::createdAt),
        field("updatedAt", &TimeTableDataModel::updatedAt),
    };
};

struct TimeTableResponseDataModel {
    QString message;
    QList<TimeTableDataModel> data;

    bool operator==(const TimeTableResponseDataModel&) const = default;
    // Both keys are optional: {"message":"ok"} reads with an empty list, and writing it back gives
    // data as [].
    static constexpr auto fields = std::tuple{
        field("message", &TimeTableResponseDataModel::message),
        field("data", &TimeTableResponseDataModel::data),
    };
};
