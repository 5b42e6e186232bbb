/*
 * Loads the data behind the rating reports and dispatches it to two stores: completed classes to
 * the dashboard panel, topics and ratings to the detail page. Each loader takes guarded pointers,
 * waits for one request and then decides whether the answer replaces, clears or leaves what is
 * shown. On the detail page the selected card is stored before its ratings are requested, because
 * the answer is later checked against it.
 */
#include "pages/teacher/ratingfeedback/rating_feedback_actions.h"

#include "apiservices/models/mycourses/my_courses_models.h"
#include "apiservices/models/ratingfeedback/rating_feedback_models.h"
#include "base/logging.h"
#include "store/services.h"
#include "utils/formatting.h"

namespace {

// The id comes from the entry itself, while topic and description come from its nested class
// detail. An empty topic name becomes "General".
LatestCompletedClassCardModel latestCompletedCard(const LatestCompletedClassesModelData& entry) {
    const auto& detail = entry.liveClassRoomDetail;
    return {QString::number(entry.id),
            detail.topicName.isEmpty() ? QStringLiteral("General") : capitalizeFirstLetter(detail.topicName),
            detail.topicId, entry.mentorName, detail.description};
}

} // namespace

QCoro::Task<> getLatestCompletedClass(QPointer<RatingFeedbackWidgetStore> store, QPointer<QObject> context) {
    if (!store)
        co_return;
    RemoteDataSource& remote = services(context).remote();
    const auto answer = co_await attempt(remote.getLatestCompletedClasses(), store, lcFeedback,
                                         "The latest completed classes could not be loaded");
    if (!answer.answered())
        co_return;
    QList<LatestCompletedClassCardModel> cards;
    for (const auto& entry : answer.data().data)
        cards.append(latestCompletedCard(entry));
    // An empty result is not dispatched, so the cards already shown survive.
    if (!cards.isEmpty())
        store->dispatch(ratingfeedback::UpdatLatestCompletedClass{cards});
}

QCoro::Task<> showTopicsForSubject(QPointer<RatingFeedbackDetailStore> store) {
    if (!store)
        co_return;
    // The services are found through the store itself, so this loader needs no separate context.
    RemoteDataSource& remote = services(store).remote();
    AllTopicsForSubjectRequestModel request;
    const auto answer = co_await attempt(remote.getAllTopicsForSubject(std::move(request)), store, lcFeedback,
                                         "The subject's topics could not be loaded");
    // These two outcomes leave the topic list untouched. Any other answer without usable data goes
    // on and dispatches an empty list, clearing it.
    if (answer.outcome == CallOutcome::Failed || answer.outcome == CallOutcome::Abandoned)
        co_return;
    QList<VESKCardModel> topics;
    // The data is read only once the call is known to be answered; a false status then counts as
    // no topics.
    if (answer.answered() && answer.data().status) {
        for (const auto& entry : answer.data().result)
            topics.append(ratingTopicCard(entry.id, capitalizeFirstLetter(entry.name)));
    }
    store->dispatch(ratingfeedbackdetail::UpdateAllTopic{topics});
}

QCoro::Task<> initialFetchSubjectTopic(QPointer<RatingFeedbackDetailStore> store) {
    co_await showTopicsForSubject(store);
}

QCoro::Task<> showRatingFeedbackDetail(QPointer<RatingFeedbackDetailStore> store, QPointer<QObject> context,
                                       VESKCardModel card) {
    if (!store)
        co_return;
    // Changes only the selection, so the previous topic's ratings stay in the store until this
    // request finishes. If topic 3 is chosen and then topic 5 before 3 has answered, 3's answer
    // finds 5 selected and is dropped.
    store->dispatch(ratingfeedbackdetail::UpdateSelectedItem{card});
    RemoteDataSource& remote = services(context).remote();
    const auto answer = co_await attempt(remote.getTopicFeedbackRatingDetail(card.id), store, lcFeedback,
                                         "The topic's ratings could not be loaded");
    // A late answer for a topic the user has since left is dropped.
    if (answer.outcome == CallOutcome::Abandoned || store->state().selectedItem != card)
        co_return;
    // Stays empty when the call failed or was not answered, and is still dispatched, so ratings of
    // the previous topic do not remain under the new card.
    QList<RatingFeedbackCardModal> ratings;
    if (answer.answered()) {
        for (const auto& entry : answer.data().topicDetails)
            ratings.append({entry.raterName, entry.feedback, entry.rating});
    }
    store->dispatch(ratingfeedbackdetail::UpdateRatingFeedbackCard{ratings});
}
QCoro::Task<> initialRatingDetail(QPointer<RatingFeedbackDetailStore> store, QPointer<QObject> context) {
    if (!store)
        co_return;
    // Copied out of the store, because the call below dispatches to that same store. It selects
    // the same card again and so loads through the ordinary path.
    const VESKCardModel card = store->state().selectedItem;
    co_await showRatingFeedbackDetail(store, context, card);
}
