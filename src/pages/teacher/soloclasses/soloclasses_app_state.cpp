#include "pages/teacher/soloclasses/soloclasses_app_state.h"

#include "apiservices/models/mycourses/my_courses_models.h"
#include "apiservices/remote_data_source.h"
#include "base/logging.h"
#include "pages/common/courses/course_cards.h"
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
    state.latestSoloClassesData = std::get<UpdatLatestSoloClass>(action).value;
    return state;
}

} // namespace soloclasses

namespace soloclasstopicdetail {

SoloclassTopicDetailAppState soloclassTopicDetailReducer(SoloclassTopicDetailAppState state,
                                                         const SoloclassTopicDetailAction& action) {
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

QCoro::Task<> getSoloClass(QPointer<SoloClassesWidgetStore> store, QString authorization) {
    QList<LatestSoloClassCardModel> cards;
    try {
        RemoteDataSourceImpl remote;
        const auto answer = co_await remote.getLatestSoloClasses(authorization);
        for (const AllSoloClassesModelData& soloClass : answer.data.data)
            cards.append(latestSoloClassCard(soloClass));
    } catch (const std::exception& e) {
        qCDebug(lcSoloClass) << "The latest solo classes could not be loaded:" << e.what();
    }
    if (store && !cards.isEmpty())
        store->dispatch(soloclasses::UpdatLatestSoloClass{cards});
}

QCoro::Task<> initialFetchTopics(QPointer<SoloclassTopicDetailStore> store, QString authorization) {
    QCoro::Task<> loading = showAllTopics(std::move(store), std::move(authorization));
    co_await loading;
}

QCoro::Task<> showAllTopics(QPointer<SoloclassTopicDetailStore> store, QString authorization) {
    if (!store)
        co_return;
    QList<VESKCardModel> topics;
    try {
        RemoteDataSourceImpl remote;
        const auto answer = co_await remote.getAllTopics({});
        if (answer.response.statusCode != 201 || !answer.data.status)
            co_return;
        topics = topicCards(answer.data.result);
    } catch (const std::exception& e) {
        qCDebug(lcSoloClass) << "The solo class topics could not be loaded:" << e.what();
        co_return;
    }
    if (!store)
        co_return;
    const VESKCardModel selected = store->state().selectedTopic;
    if (!selected.id.isEmpty())
        showSoloclassTopicwiseDetails(store, selected, authorization);
    else if (!topics.isEmpty())
        showSoloclassTopicwiseDetails(store, topics.front(), authorization);
    if (store)
        store->dispatch(soloclasstopicdetail::UpdateAllTopic{topics});
}

QCoro::Task<> showSoloclassTopicwiseDetails(QPointer<SoloclassTopicDetailStore> store, VESKCardModel topic,
                                            QString authorization) {
    if (!store)
        co_return;
    const qint64 ticket = store->property(latestDetailsKey).toLongLong() + 1;
    store->setProperty(latestDetailsKey, ticket);
    store->dispatch(soloclasstopicdetail::UpdateSelectedTopic{topic});
    SoloclassTopicwiseDetailsResponseModel details;
    try {
        RemoteDataSourceImpl remote;
        const auto answer = co_await remote.getSoloClassTopicWiseDetails(topic.id, authorization);
        if (answer.response.statusCode == 200)
            details = answer.data;
    } catch (const std::exception& e) {
        qCDebug(lcSoloClass) << "The solo class topic's details could not be loaded:" << e.what();
    }
    if (!store || store->property(latestDetailsKey).toLongLong() != ticket)
        co_return;
    store->dispatch(soloclasstopicdetail::UpdateAllTopicDetails{details});
}

QCoro::Task<> fetchTopicsDetailForSoloClassRoom(QPointer<SoloclassTopicDetailStore> store,
                                                VESKCardModel topic, QString authorization) {
    QCoro::Task<> loading =
        showSoloclassTopicwiseDetails(std::move(store), std::move(topic), std::move(authorization));
    co_await loading;
}
