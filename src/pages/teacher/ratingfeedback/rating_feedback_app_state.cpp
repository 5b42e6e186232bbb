#include "pages/teacher/ratingfeedback/rating_feedback_app_state.h"

#include "data/hardcoded/hardcoded_data.h"
#include "data/hardcoded/topic_descriptions.h"

namespace ratingfeedback {

RatingFeedbackWidgetAppState ratingFeedbackWidgetReducer(const RatingFeedbackWidgetAppState& state,
                                                         const RatingFeedbackWidgetAction& action) {
    RatingFeedbackWidgetAppState next = state;
    std::visit([&next](const UpdatLatestCompletedClass& change) { next.latestCompletedClassData = change.value; },
               action);
    return next;
}

} // namespace ratingfeedback

namespace ratingfeedbackdetail {

RatingFeedbackDetailAppState ratingFeedbackDetailStateReducer(const RatingFeedbackDetailAppState& state,
                                                              const RatingFeedbackDetailAction& action) {
    RatingFeedbackDetailAppState next = state;
    std::visit(
        [&next](const auto& change) {
            using A = std::decay_t<decltype(change)>;
            if constexpr (std::is_same_v<A, UpdateSelectedItem>)
                next.selectedItem = change.value;
            else if constexpr (std::is_same_v<A, UpdateAllTopic>)
                next.allTopic = change.value;
            else
                next.ratingFeedbackCard = change.value;
        },
        action);
    return next;
}

} // namespace ratingfeedbackdetail

VESKCardModel ratingTopicCard(const QString& topicId, const QString& topicName) {
    bool isNumber = false;
    const int number = topicId.toInt(&isNumber);
    return {topicId, topicName, QString(hardcoded::defaultMentorName),
            isNumber ? hardcoded::topicDescription(number) : QString()};
}
