#pragma once

#include "apiservices/json/record.h"
#include "apiservices/models/library/live_class_room_file.h"
#include "apiservices/models/liveclass/live_class_records.h"

// One scheduled live class (a lecture) as the course and upcoming lists carry it. `id` in decimal is also
// the id of the class's recording record.
struct AllLecturesForCourseResponseModelData {
    qint64 id = 0;
    QString roomId;
    QString scheduledDate; // ISO 8601 date-time
    QString scheduledStartTime;
    QString scheduledEndTime;
    QString mentorId;
    QString mentorName;
    QString mentorEmail;
    QString mentorMobile;
    bool muteAllStudents = false;
    bool blockStudentsCamera = false;
    QString subjectId;
    QString subjectName;
    QString classStatus;
    QString classType; // "CRASHCOURSE" or "REGULARCLASS"
    QString classLevel;
    QString createdAt;
    QString updatedAt;
    LiveClassRoomDetail liveClassRoomDetail;
    QList<LiveClassRoomFile> liveClassRoomFiles;

    bool operator==(const AllLecturesForCourseResponseModelData&) const = default;
    static constexpr auto fields = std::tuple{
        field("id", &AllLecturesForCourseResponseModelData::id),
        field("roomId", &AllLecturesForCourseResponseModelData::roomId),
        field("scheduledDate", &AllLecturesForCourseResponseModelData::scheduledDate),
        field("scheduledStartTime", &AllLecturesForCourseResponseModelData::scheduledStartTime),
        field("scheduledEndTime", &AllLecturesForCourseResponseModelData::scheduledEndTime),
        field("mentorId", &AllLecturesForCourseResponseModelData::mentorId),
        field("mentorName", &AllLecturesForCourseResponseModelData::mentorName),
        field("mentorEmail", &AllLecturesForCourseResponseModelData::mentorEmail),
        field("mentorMobile", &AllLecturesForCourseResponseModelData::mentorMobile),
        field("muteAllStudents", &AllLecturesForCourseResponseModelData::muteAllStudents),
        field("blockStudentsCamera", &AllLecturesForCourseResponseModelData::blockStudentsCamera),
        field("subjectId", &AllLecturesForCourseResponseModelData::subjectId),
        field("subjectName", &AllLecturesForCourseResponseModelData::subjectName),
        field("classStatus", &AllLecturesForCourseResponseModelData::classStatus),
        field("classType", &AllLecturesForCourseResponseModelData::classType),
        field("classLevel", &AllLecturesForCourseResponseModelData::classLevel),
        field("createdAt", &AllLecturesForCourseResponseModelData::createdAt),
        field("updatedAt", &AllLecturesForCourseResponseModelData::updatedAt),
        field("LiveClassRoomDetail", &AllLecturesForCourseResponseModelData::liveClassRoomDetail),
        field("LiveClassRoomFiles", &AllLecturesForCourseResponseModelData::liveClassRoomFiles),
    };
};

// One lecture of a topic: the course list's lecture without its files.
struct AllLecturesForTopicResponseModelData {
    qint64 id = 0;
    QString roomId;
    QString scheduledDate;
    QString scheduledStartTime;
    QString scheduledEndTime;
    QString mentorId;
    QString mentorName;
    QString mentorEmail;
    QString mentorMobile;
    bool muteAllStudents = false;
    bool blockStudentsCamera = false;
    QString subjectId;
    QString subjectName;
    QString classStatus;
    QString classType;
    QString classLevel;
    QString createdAt;
    QString updatedAt;
    LiveClassRoomDetail liveClassRoomDetail;

    bool operator==(const AllLecturesForTopicResponseModelData&) const = default;
    static constexpr auto fields = std::tuple{
        field("id", &AllLecturesForTopicResponseModelData::id),
        field("roomId", &AllLecturesForTopicResponseModelData::roomId),
        field("scheduledDate", &AllLecturesForTopicResponseModelData::scheduledDate),
        field("scheduledStartTime", &AllLecturesForTopicResponseModelData::scheduledStartTime),
        field("scheduledEndTime", &AllLecturesForTopicResponseModelData::scheduledEndTime),
        field("mentorId", &AllLecturesForTopicResponseModelData::mentorId),
        field("mentorName", &AllLecturesForTopicResponseModelData::mentorName),
        field("mentorEmail", &AllLecturesForTopicResponseModelData::mentorEmail),
        field("mentorMobile", &AllLecturesForTopicResponseModelData::mentorMobile),
        field("muteAllStudents", &AllLecturesForTopicResponseModelData::muteAllStudents),
        field("blockStudentsCamera", &AllLecturesForTopicResponseModelData::blockStudentsCamera),
        field("subjectId", &AllLecturesForTopicResponseModelData::subjectId),
        field("subjectName", &AllLecturesForTopicResponseModelData::subjectName),
        field("classStatus", &AllLecturesForTopicResponseModelData::classStatus),
        field("classType", &AllLecturesForTopicResponseModelData::classType),
        field("classLevel", &AllLecturesForTopicResponseModelData::classLevel),
        field("createdAt", &AllLecturesForTopicResponseModelData::createdAt),
        field("updatedAt", &AllLecturesForTopicResponseModelData::updatedAt),
        field("LiveClassRoomDetail", &AllLecturesForTopicResponseModelData::liveClassRoomDetail),
    };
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
