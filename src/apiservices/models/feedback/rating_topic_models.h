#pragma once

// The rating a student gives a class's topic after leaving it.

#include "apiservices/json/record.h"

struct RatingTopicRequestModel {
    qint64 rating = 0; // stars, 1 to 5
    qint64 topicId = 0;
    QString feedback;

    bool operator==(const RatingTopicRequestModel&) const = default;
    static constexpr auto fields = std::tuple{
        field("rating", &RatingTopicRequestModel::rating),
        field("topicId", &RatingTopicRequestModel::topicId),
        field("feedback", &RatingTopicRequestModel::feedback),
    };
};

// Answer of the rating and of stopping a solo class recording; callers decide by the status code.
struct RatingTopicResponseModel {
    bool status = false;
    QString data;

    bool operator==(const RatingTopicResponseModel&) const = default;
    static constexpr auto fields = std::tuple{
        required("status", &RatingTopicResponseModel::status),
        required("data", &RatingTopicResponseModel::data),
    };
};
