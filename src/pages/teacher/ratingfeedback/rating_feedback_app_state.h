#pragma once

// The stores of the teachers' rating reports: the dashboard panel of the latest completed classes and the
// rating detail page of one topic.

#include "base/store.h"
#include "base/text_form.h"
#include "data/hardcoded/card_models.h"

#include <variant>

// One card of the dashboard panel: a completed live class and its topic.
struct LatestCompletedClassCardModel {
    QString id;
    QString topicName;
    QString topicId;
    QString mentorName;
    QString description;

    bool operator==(const LatestCompletedClassCardModel&) const = default;
    static constexpr auto fields = std::tuple{
        field("id", &LatestCompletedClassCardModel::id),
        field("topicName", &LatestCompletedClassCardModel::topicName),
        field("topicId", &LatestCompletedClassCardModel::topicId),
        field("mentorName", &LatestCompletedClassCardModel::mentorName),
        field("description", &LatestCompletedClassCardModel::description),
    };
};

// One student's rating of a topic.
struct RatingFeedbackCardModal {
    QString raterName;
    QString feedback;
    qint64 rating = 0;

    bool operator==(const RatingFeedbackCardModal&) const = default;
    static constexpr auto fields = std::tuple{
        field("raterName", &RatingFeedbackCardModal::raterName),
        field("feedback", &RatingFeedbackCardModal::feedback),
        field("rating", &RatingFeedbackCardModal::rating),
    };
};

struct RatingFeedbackWidgetAppState {
    QList<LatestCompletedClassCardModel> latestCompletedClassData;

    bool operator==(const RatingFeedbackWidgetAppState&) const = default;
};

namespace ratingfeedback {
struct UpdatLatestCompletedClass {
    QList<LatestCompletedClassCardModel> value;
};
using RatingFeedbackWidgetAction = std::variant<UpdatLatestCompletedClass>;
RatingFeedbackWidgetAppState ratingFeedbackWidgetReducer(RatingFeedbackWidgetAppState state,
                                                         const RatingFeedbackWidgetAction& action);
} // namespace ratingfeedback

template <>
struct ActionOf<RatingFeedbackWidgetAppState> {
    using type = ratingfeedback::RatingFeedbackWidgetAction;
};
using RatingFeedbackWidgetStore = StoreOf<RatingFeedbackWidgetAppState>;

struct RatingFeedbackDetailAppState {
    VESKCardModel selectedItem;
    QList<VESKCardModel> allTopic;
    QList<RatingFeedbackCardModal> ratingFeedbackCard;

    bool operator==(const RatingFeedbackDetailAppState&) const = default;

    static constexpr auto textFields = std::tuple{
        field("selectedItem", &RatingFeedbackDetailAppState::selectedItem),
        field("allTopic", &RatingFeedbackDetailAppState::allTopic),
        field("ratingFeedbackCard", &RatingFeedbackDetailAppState::ratingFeedbackCard),
    };
};

namespace ratingfeedbackdetail {
struct UpdateSelectedItem {
    VESKCardModel value;
};
struct UpdateAllTopic {
    QList<VESKCardModel> value;
};
struct UpdateRatingFeedbackCard {
    QList<RatingFeedbackCardModal> value;
};
using RatingFeedbackDetailAction = std::variant<UpdateSelectedItem, UpdateAllTopic, UpdateRatingFeedbackCard>;
RatingFeedbackDetailAppState ratingFeedbackDetailStateReducer(RatingFeedbackDetailAppState state,
                                                              const RatingFeedbackDetailAction& action);
} // namespace ratingfeedbackdetail

template <>
struct ActionOf<RatingFeedbackDetailAppState> {
    using type = ratingfeedbackdetail::RatingFeedbackDetailAction;
};
using RatingFeedbackDetailStore = StoreOf<RatingFeedbackDetailAppState>;

// The card of a topic: the default mentor as its status and the topic's built-in description ("" for an id
// that is not a known topic number).
VESKCardModel ratingTopicCard(const QString& topicId, const QString& topicName);
