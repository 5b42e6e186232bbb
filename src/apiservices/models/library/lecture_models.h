#pragma once

#include "apiservices/json/record.h"
#include "apiservices/models/library/live_class_room_file.h"
#include "apiservices/models/library/scheduled_class_fields.h"
#include "apiservices/models/liveclass/live_class_records.h"

// One scheduled live class (a lecture) as the course and upcoming lists carry it. `id` in decimal is also
// the id of the class's recording record.
struct AllLecturesForCourseResponseModelData : ScheduledClassFields {
    LiveClassRoomDetail liveClassRoomDetail;
    QList<LiveClassRoomFile> liveClassRoomFiles;

    bool operator==(const AllLecturesForCourseResponseModelData&) const = default;
    static constexpr auto fields = std::tuple_cat(
        ScheduledClassFields::fields,
        std::tuple{
            field("LiveClassRoomDetail", &AllLecturesForCourseResponseModelData::liveClassRoomDetail),
            field("LiveClassRoomFiles", &AllLecturesForCourseResponseModelData::liveClassRoomFiles),
        });
};

// One lecture of a topic: the course list's lecture without its files.
struct AllLecturesForTopicResponseModelData : ScheduledClassFields {
    LiveClassRoomDetail liveClassRoomDetail;

    bool operator==(const AllLecturesForTopicResponseModelData&) const = default;
    static constexpr auto fields = std::tuple_cat(
        ScheduledClassFields::fields,
        std::tuple{
            field("LiveClassRoomDetail", &AllLecturesForTopicResponseModelData::liveClassRoomDetail),
        });
};

// The lectures of a course (by class type and level).
struct AllLecturesForCourseResponseModel {
    QString message;
    QList<AllLecturesForCourseResponseModelData> data;

    bool operator==(const AllLecturesForCourseResponseModel&) const = default;
    static constexpr auto fields = std::tuple{
        field("message", &AllLecturesForCourseResponseModel::message),
        field("data", &AllLecturesForCourseResponseModel::data),
    };
};

// The lectures of a topic.
struct AllLecturesForTopicResponseModel {
    QString message;
    QList<AllLecturesForTopicResponseModelData> data;

    bool operator==(const AllLecturesForTopicResponseModel&) const = default;
    static constexpr auto fields = std::tuple{
        field("message", &AllLecturesForTopicResponseModel::message),
        field("data", &AllLecturesForTopicResponseModel::data),
    };
};
