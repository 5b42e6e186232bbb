/*
 * Applies loaded data to the two rating stores, each action replacing one field as a whole, and
 * builds the topic cards that the detail store holds.
 */
#include "pages/teacher/ratingfeedback/rating_feedback_app_state.h"

#include "data/hardcoded/hardcoded_data.h"
#include "data/hardcoded/topic_descriptions.h"

namespace ratingfeedback {

RatingFeedbackWidgetAppState ratingFeedbackWidgetReducer(RatingFeedbackWidgetAppState state,
                                                         const RatingFeedbackWidgetAction& action) {
    std::visit(
        [&state](const UpdatLatestCompletedClass& change) { state.latestCompletedClassData = change.value; },
        action);
    return state;
}

} // namespace ratingfeedback

namespace ratingfeedbackdetail {

RatingFeedbackDetailAppState ratingFeedbackDetailStateReducer(RatingFeedbackDetailAppState state,
                                                              const RatingFeedbackDetailAction& action) {
    // Each action leaves the other two fields alone, so selecting a topic does not clear its
    // predecessor's ratings. An action type without a handler here fails to compile.
    std::visit(Overload{
                   [&](const UpdateSelectedItem& change) { state.selectedItem = change.value; },
                   [&](const UpdateAllTopic& change) { state.allTopic = change.value; },
                   [&](const UpdateRatingFeedbackCard& change) { state.ratingFeedbackCard = change.value; },
               },
               action);
    return state;
}

} // namespace ratingfeedbackdetail

VESKCardModel ratingTopicCard(const QString& topicId, const QString& topicName) {
    // toInt returns 0 for text that is not a number, so the flag is what tells "0" from "abc":
    // "12" looks up description 12, "abc" gets an empty one.
    bool isNumber = false;
    const int number = topicId.toInt(&isNumber);
    return {topicId, topicName, QString(hardcoded::defaultMentorName),
            isNumber ? hardcoded::topicDescription(number) : QString()};
}
