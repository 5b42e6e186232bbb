#pragma once

#include "apiservices/json/record.h"

// The keys every record of one scheduled live class carries, in their order. The class records derive
// from it and put their own keys before or after these.
struct ScheduledClassFields {
    qint64 id = 0; // in decimal, also the id of the class's recording record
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
    QString classStatus; // "SCHEDULED", "ONGOING", "NOT_STARTED", "FINISHED" or "NOT_CONDUCTED"
    QString classType;   // "CRASHCOURSE" or "REGULARCLASS"
    QString classLevel;
    QString createdAt;
    QString updatedAt;

    bool operator==(const ScheduledClassFields&) const = default;
    static constexpr auto fields = std::tuple{
        field("id", &ScheduledClassFields::id),
        field("roomId", &ScheduledClassFields::roomId),
        field("scheduledDate", &ScheduledClassFields::scheduledDate),
        field("scheduledStartTime", &ScheduledClassFields::scheduledStartTime),
        field("scheduledEndTime", &ScheduledClassFields::scheduledEndTime),
        field("mentorId", &ScheduledClassFields::mentorId),
        field("mentorName", &ScheduledClassFields::mentorName),
        field("mentorEmail", &ScheduledClassFields::mentorEmail),
        field("mentorMobile", &ScheduledClassFields::mentorMobile),
        field("muteAllStudents", &ScheduledClassFields::muteAllStudents),
        field("blockStudentsCamera", &ScheduledClassFields::blockStudentsCamera),
        field("subjectId", &ScheduledClassFields::subjectId),
        field("subjectName", &ScheduledClassFields::subjectName),
        field("classStatus", &ScheduledClassFields::classStatus),
        field("classType", &ScheduledClassFields::classType),
        field("classLevel", &ScheduledClassFields::classLevel),
        field("createdAt", &ScheduledClassFields::createdAt),
        field("updatedAt", &ScheduledClassFields::updatedAt),
    };
};
