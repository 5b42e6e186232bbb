/*
 * Holds the reducers and the loading coroutines for the dashboard's latest solo classes and for
 * the topics page. The coroutines send a request, wait for its outcome and dispatch what came
 * back, so the widgets see results only through the store. On the topics page, loading the list
 * also starts loading one topic's details, and a counter kept on the store decides which details
 * answer still counts.
 */
#include "pages/teacher/soloclasses/soloclasses_app_state.h"

#include "apiservices/models/mycourses/my_courses_models.h"
#include "base/logging.h"
#include "pages/common/courses/course_cards.h"
#include "store/services.h"
#include "utils/formatting.h"

#include <QVariant>

#include <type_traits>

namespace {

// The property of a topics page store that numbers its latest details request.
constexpr char latestDetailsKey[] = "latestSoloTopicDetails";

} // namespace

namespace soloclasses {

SoloClassesWidgetAppState soloClassesWidgetReducer(SoloClassesWidgetAppState state,
                                                   const SoloClassesWidgetAction& action) {
    // std::get fits only while the variant has a single action; with a second one it would throw
    // for the other, and a visit would be needed.
    state.latestSoloClassesData = std::get<UpdatLatestSoloClass>(action).value;
    return state;
}

} // namespace soloclasses

namespace soloclasstopicdetail {

SoloclassTopicDetailAppState soloclassTopicDetailReducer(SoloclassTopicDetailAppState state,
                                                         const SoloclassTopicDetailAction& action) {
    // The visit must cover the whole variant: a new action without a branch here does not compile.
    std::visit(Overload{
                   [&](const UpdateSelectedTopic& change) { state.selectedTopic = change.value; },
                   [&](const UpdateAllTopic& change) { state.allTopics = change.value; },
                   [&](const UpdateAllTopicDetails& change) { state.soloclasstopicdetail = change.value; },
               },
               action);
    return state;
}

} // namespace soloclasstopicdetail

LatestSoloClassCardModel latestSoloClassCard(const AllSoloClassesModelData& soloClass) {
    return {QString::number(soloClass.id), soloClass.topicId,
            soloClass.topic.isEmpty() ? QStringLiteral("General") : capitalizeFirstLetter(soloClass.topic),
            soloClass.mentorName, soloClass.description};
}

QCoro::Task<> getSoloClass(QPointer<SoloClassesWidgetStore> store, const QObject* context) {
    // The services are looked up before the wait, so `context` is not used after it.
    RemoteDataSource& remote = services(context).remote();
    const auto answer = co_await attempt(remote.getLatestSoloClasses(), store, lcSoloClass,
                                         "The latest solo classes could not be loaded");
    if (!store || !answer.answered())
        co_return;
    QList<LatestSoloClassCardModel> cards;
    for (const AllSoloClassesModelData& soloClass : answer.data().data)
        cards.append(latestSoloClassCard(soloClass));
    if (!cards.isEmpty())
        store->dispatch(soloclasses::UpdatLatestSoloClass{cards});
}

QCoro::Task<> initialFetchTopics(QPointer<SoloclassTopicDetailStore> store, QPointer<QObject> context) {
    // This ends when the topics have been handled, not when the details have loaded, since
    // showAllTopics starts those without waiting.
    QCoro::Task<> loading = showAllTopics(std::move(store), std::move(context));
    co_await loading;
}

QCoro::Task<> showAllTopics(QPointer<SoloclassTopicDetailStore> store, QPointer<QObject> context) {
    if (!store)
        co_return;
    RemoteDataSource& remote = services(context).remote();
    PhysicsCourseTopicsRequestModel request;
    const auto answer = co_await attempt(remote.getAllTopics(std::move(request)), store, lcSoloClass,
                                         "The solo class topics could not be loaded");
    if (!answer.answered() || !answer.data().status)
        co_return;
    const QList<VESKCardModel> topics = topicCards(answer.data().result);
    // Read after the wait, so a topic selected while the list was loading is kept.
    const VESKCardModel selected = store->state().selectedTopic;
    if (!selected.id.isEmpty())
        showSoloclassTopicwiseDetails(store, selected, context);
    else if (!topics.isEmpty())
        showSoloclassTopicwiseDetails(store, topics.front(), context);
    // The details call above runs at once up to its first wait, so the selected topic is
    // dispatched before this list. The store is checked again because handlers of that dispatch
    // have already run.
    if (store)
        store->dispatch(soloclasstopicdetail::UpdateAllTopic{topics});
}

QCoro::Task<> showSoloclassTopicwiseDetails(QPointer<SoloclassTopicDetailStore> store, VESKCardModel topic,
                                            QPointer<QObject> context) {
    if (!store)
        co_return;
    // An unset property reads as 0, so the first request gets ticket 1. If topic A takes 1 and
    // topic B then takes 2, a late answer for A finds 2 on the store and is dropped.
    const qint64 ticket = store->property(latestDetailsKey).toLongLong() + 1;
    store->setProperty(latestDetailsKey, ticket);
    store->dispatch(soloclasstopicdetail::UpdateSelectedTopic{topic});
    RemoteDataSource& remote = services(context).remote();
    const auto answer = co_await attempt(remote.getSoloClassTopicWiseDetails(topic.id), store, lcSoloClass,
                                         "The solo class topic's details could not be loaded");
    // The outcome is tested first, so an abandoned call returns before the store is read.
    if (answer.outcome == CallOutcome::Abandoned || store->property(latestDetailsKey).toLongLong() != ticket)
        co_return;
    // Without an answer this default value is still dispatched, which clears the previous topic's
    // recordings and files.
    SoloclassTopicwiseDetailsResponseModel details;
    if (answer.answered())
        details = answer.data();
    store->dispatch(soloclasstopicdetail::UpdateAllTopicDetails{details});
}

QCoro::Task<> fetchTopicsDetailForSoloClassRoom(QPointer<SoloclassTopicDetailStore> store,
                                                VESKCardModel topic, QPointer<QObject> context) {
    QCoro::Task<> loading =
        showSoloclassTopicwiseDetails(std::move(store), std::move(topic), std::move(context));
    co_await loading;
}
