/*
 * Shapes two report answers as records, each wrapping a QList of rows. A rating row is spelled out
 * in full, while a class row inherits members and keys from ScheduledClassFields and adds the room
 * detail to them.
 */
#pragma once

// The teachers' rating reports: the ratings of one topic and the latest completed live classes.

#include "apiservices/json/record.h"
#include "apiservices/models/library/scheduled_class_fields.h"
#include "apiservices/models/liveclass/live_class_records.h"

// One student's rating of a topic.
struct RatingDetailModelData {
    qint64 id = 0;
    // No range is enforced here, and 0 is also what a default-built row holds.
    qint64 rating = 0;
    // Text, although the row's own id is a number. The enclosing answer has a topic id as well,
    // and nothing here compares the two.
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
struct LatestCompletedClassesModelData : ScheduledClassFields {
    LiveClassRoomDetail liveClassRoomDetail;

    // Compares the inherited schedule members first, then the detail.
    bool operator==(const LatestCompletedClassesModelData&) const = default;
    // Joins the two tuples at compile time; the pointers to base members work on this type as
    // well. Swapping the arguments would move the detail behind the schedule keys.
    static constexpr auto fields = std::tuple_cat(
        std::tuple{
            field("LiveClassRoomDetail", &LatestCompletedClassesModelData::liveClassRoomDetail),
        },
        ScheduledClassFields::fields);
};

struct LatestCompletedClassesResponseModel {
    QList<LatestCompletedClassesModelData> data;

    bool operator==(const LatestCompletedClassesResponseModel&) const = default;
    static constexpr auto fields = std::tuple{field("data", &LatestCompletedClassesResponseModel::data)};
};
