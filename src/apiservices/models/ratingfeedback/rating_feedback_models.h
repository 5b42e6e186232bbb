#pragma once

// The teachers' rating reports: the ratings of one topic and the latest completed live classes.

#include "apiservices/json/record.h"
#include "apiservices/models/liveclass/live_class_records.h"

// One student's rating of a topic.
struct RatingDetailModelData {
    qint64 id = 0;
    qint64 rating = 0;
    QString topicId;
    QString raterId;
    QString raterName;
    QString feedback;
    QString createdAt;
    QString updatedAt;

    bool operator==(const RatingDetailModelData&) const = default;
    static constexpr auto fields = std::tuple{
        field("id", &RatingDetailModelData::id),
        field("rating", &RatingDetailModelData::rating),
        field("topicId", &RatingDetailModelData::topicId),
        field("raterId", &RatingDetailModelData::raterId),
        field("raterName", &RatingDetailModelData::raterName),
        field("feedback", &RatingDetailModelData::feedback),
        field("createdAt", &RatingDetailModelData::createdAt),
        field("updatedAt", &RatingDetailModelData::updatedAt),
    };
};

struct RatingFeedbackRatingDetailResponseModel {
    QString topicId;
    QList<RatingDetailModelData> topicDetails;

    bool operator==(const RatingFeedbackRatingDetailResponseModel&) const = default;
    static constexpr auto fields = std::tuple{
        field("topicId", &RatingFeedbackRatingDetailResponseModel::topicId),
        field("topicDetails", &RatingFeedbackRatingDetailResponseModel::topicDetails),
    };
};

// One completed live class as the rating report lists it. The detail is written first.
struct LatestCompletedClassesModelData {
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

    bool operator==(const LatestCompletedClassesModelData&) const = default;
    static constexpr auto fields = std::tuple{
        field("LiveClassRoomDetail", &LatestCompletedClassesModelData::liveClassRoomDetail),
        field("id", &LatestCompletedClassesModelData::id),
        field("roomId", &LatestCompletedClassesModelData::roomId),
        field("scheduledDate", &LatestCompletedClassesModelData::scheduledDate),
        field("scheduledStartTime", &LatestCompletedClassesModelData::scheduledStartTime),
        field("scheduledEndTime", &LatestCompletedClassesModelData::scheduledEndTime),
        field("mentorId", &LatestCompletedClassesModelData::mentorId),
        field("mentorName", &LatestCompletedClassesModelData::mentorName),
        field("mentorEmail", &LatestCompletedClassesModelData::mentorEmail),
        field("mentorMobile", &LatestCompletedClassesModelData::mentorMobile),
        field("muteAllStudents", &LatestCompletedClassesModelData::muteAllStudents),
        field("blockStudentsCamera", &LatestCompletedClassesModelData::blockStudentsCamera),
        field("subjectId", &LatestCompletedClassesModelData::subjectId),
        field("subjectName", &LatestCompletedClassesModelData::subjectName),
        field("classStatus", &LatestCompletedClassesModelData::classStatus),
        field("classType", &LatestCompletedClassesModelData::classType),
        field("classLevel", &LatestCompletedClassesModelData::classLevel),
        field("createdAt", &LatestCompletedClassesModelData::createdAt),
        field("updatedAt", &LatestCompletedClassesModelData::updatedAt),
    };
};

struct LatestCompletedClassesResponseModel {
    QList<LatestCompletedClassesModelData> data;

    bool operator==(const LatestCompletedClassesResponseModel&) const = default;
    static constexpr auto fields = std::tuple{field("data", &LatestCompletedClassesResponseModel::data)};
};
