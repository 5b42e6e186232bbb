#include "pages/student/assignment/assignment_app_state.h"

#include "apiservices/models/assignment/assignment_models.h"
#include "apiservices/remote_data_source.h"
#include "base/logging.h"
#include "utils/formatting.h"


VESKCardModel defaultAssignmentCourse() {
    return {QStringLiteral("1"), QStringLiteral("Physics"), QStringLiteral("In Progress"),
            QStringLiteral("Explore the fascinating world of Physics with a collection of resources covering "
                           "classical mechanics, electromagnetism, thermodynamics, and quantum mechanics. Dive into "
                           "the fundamental principles that govern the physical universe.")};
}

namespace assignmentscreen {
AssignmentScreenAppState assignmentScreenReducer(AssignmentScreenAppState state,
                                                 const AssignmentScreenAction& action) {
    state.selectedItem = std::get<UpdateSelectedItem>(action).value;
    state.query.clear();
    return state;
}
} // namespace assignmentscreen

namespace assignmenttopic {
AssignmentTopicScreenAppState assignmentTopicReducer(AssignmentTopicScreenAppState state,
                                                     const AssignmentTopicAction& action) {
    if (const auto* selected = std::get_if<UpdateSelectedItem>(&action))
        state.selectedtopic = selected->value;
    else if (const auto* items = std::get_if<UpdateAssignmentItem>(&action))
        state.allAssignmentOfTopic = items->value;
    return state;
}
} // namespace assignmenttopic

namespace assignmentwidget {
AssignmentWidgetAppState assignmentWidgetReducer(AssignmentWidgetAppState state,
                                                 const AssignmentWidgetAction& action) {
    state.allRecentAssignment = std::get<UpdateAllRecentAssignment>(action).value;
    return state;
}
} // namespace assignmentwidget

QCoro::Task<> showAssignmentForTopic(QPointer<AssignmentTopicStore> store, VESKCardModel topic,
                                     QString authorization) {
    if (!store)
        co_return;
    store->dispatch(assignmenttopic::UpdateSelectedItem{topic});
    QList<TopicAssignmentCardModel> cards;
    try {
        RemoteDataSourceImpl remote;
        const auto answer = co_await remote.getAllAssignmentForTopic(topic.id, authorization);
        if (answer.response.statusCode == 200) {
            for (const AllAssignmentModelData& item : answer.data.data)
                cards.push_back({item.id, item.description, item.topicName, item.instructorName, item.assignmentFiles});
        }
    } catch (const std::exception& e) {
        qCDebug(lcAssignment) << "Assignments of the topic not loaded:" << e.what();
        co_return;
    }
    if (store)
        store->dispatch(assignmenttopic::UpdateAssignmentItem{cards});
}

QCoro::Task<> initialFetchAssignment(QPointer<AssignmentTopicStore> store, QString authorization) {
    if (!store)
        co_return;
    QCoro::Task<> loading = showAssignmentForTopic(store, store->state().selectedtopic, std::move(authorization));
    co_await loading;
}

QCoro::Task<> showRecentAssignment(QPointer<AssignmentWidgetStore> store, QString authorization) {
    QList<LatestAssignmentCardModel> cards;
    try {
        RemoteDataSourceImpl remote;
        const auto answer = co_await remote.getRecentAssignment(authorization);
        if (answer.response.statusCode == 200) {
            for (const AllAssignmentModelData& item : answer.data.data)
                cards.push_back({QString::number(item.id), capitalizeFirstLetter(item.topicName), item.topicId,
                                 item.instructorName, item.description});
        }
    } catch (const std::exception& e) {
        qCDebug(lcAssignment) << "Recent assignments not loaded:" << e.what();
    }
    if (store)
        store->dispatch(assignmentwidget::UpdateAllRecentAssignment{cards});
}
