#include "pages/teacher/ratingfeedback/rating_feedback_actions.h"

#include "apiservices/models/mycourses/my_courses_models.h"
#include "apiservices/models/ratingfeedback/rating_feedback_models.h"
#include "apiservices/remote_data_source.h"
#include "base/logging.h"
#include "utils/formatting.h"
#include "utils/user_details.h"


namespace {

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
    const QString authorization = context ? getUserToken(context.data()) : QString();
    QList<LatestCompletedClassCardModel> cards;
    try {
        RemoteDataSourceImpl remote;
        const auto answer = co_await remote.getLatestCompletedClasses(authorization);
        for (const auto& entry : answer.data.data)
            cards.append(latestCompletedCard(entry));
    } catch (const std::exception& e) {
        qCDebug(lcFeedback) << "The latest completed classes could not be loaded:" << e.what();
    }
    if (store && !cards.isEmpty())
        store->dispatch(ratingfeedback::UpdatLatestCompletedClass{cards});
}

QCoro::Task<> showTopicsForSubject(QPointer<RatingFeedbackDetailStore> store) {
    if (!store)
        co_return;
    try {
        RemoteDataSourceImpl remote;
        const auto answer = co_await remote.getAllTopicsForSubject({});
        QList<VESKCardModel> topics;
        if (answer.response.statusCode == 201 && answer.data.status) {
            for (const auto& entry : answer.data.result)
                topics.append(ratingTopicCard(entry.id, capitalizeFirstLetter(entry.name)));
        }
        if (store)
            store->dispatch(ratingfeedbackdetail::UpdateAllTopic{topics});
    } catch (const std::exception& e) {
        qCDebug(lcFeedback) << "The subject's topics could not be loaded:" << e.what();
    }
}

QCoro::Task<> initialFetchSubjectTopic(QPointer<RatingFeedbackDetailStore> store) {
    co_await showTopicsForSubject(store);
}

QCoro::Task<> showRatingFeedbackDetail(QPointer<RatingFeedbackDetailStore> store, QPointer<QObject> context,
                                       VESKCardModel card) {
    if (!store)
        co_return;
    store->dispatch(ratingfeedbackdetail::UpdateSelectedItem{card});
    const QString authorization = context ? getUserToken(context.data()) : QString();
    QList<RatingFeedbackCardModal> ratings;
    try {
        RemoteDataSourceImpl remote;
        const auto answer = co_await remote.getTopicFeedbackRatingDetail(card.id, authorization);
        if (answer.response.statusCode == 200) {
            for (const auto& entry : answer.data.topicDetails)
                ratings.append({entry.raterName, entry.feedback, entry.rating});
        }
    } catch (const std::exception& e) {
        qCDebug(lcFeedback) << "The topic's ratings could not be loaded:" << e.what();
    }
    // A late answer for a topic the user has since left is dropped.
    if (store && store->state().selectedItem == card)
        store->dispatch(ratingfeedbackdetail::UpdateRatingFeedbackCard{ratings});
}

QCoro::Task<> initialRatingDetail(QPointer<RatingFeedbackDetailStore> store, QPointer<QObject> context) {
    if (!store)
        co_return;
    const VESKCardModel card = store->state().selectedItem;
    co_await showRatingFeedbackDetail(store, context, card);
}
