/*
 * Holds the state changes of three assignment stores and the coroutines that fill two of them from
 * the remote service. Each reducer takes the old state by value, applies one action and returns
 * the result. A loader awaits its remote call, turns the received records into card models and
 * dispatches them, so loaded data enters the state through a reducer. Stores are passed as
 * QPointer because one may be destroyed while a call is pending.
 */
#include "pages/student/assignment/assignment_app_state.h"

#include "apiservices/models/assignment/assignment_models.h"
#include "base/logging.h"
#include "store/services.h"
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
    // The variant has a single alternative, so std::get cannot pick the wrong one; with a second
    // action type it would throw for that type.
    state.selectedItem = std::get<UpdateSelectedItem>(action).value;
    // A search typed for the earlier course does not carry over to the new one.
    state.query.clear();
    return state;
}
} // namespace assignmentscreen

namespace assignmenttopic {
// Each action replaces one field and leaves the other, so choosing a topic keeps the earlier list
// until new items are dispatched.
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
    // As with the course reducer, std::get relies on this being the only action type.
    state.allRecentAssignment = std::get<UpdateAllRecentAssignment>(action).value;
    return state;
}
} // namespace assignmentwidget

QCoro::Task<> showAssignmentForTopic(QPointer<AssignmentTopicStore> store, VESKCardModel topic) {
    if (!store)
        co_return;
    // Dispatched before the request, so the state names the new topic while its assignments are
    // still loading.
    store->dispatch(assignmenttopic::UpdateSelectedItem{topic});
    RemoteDataSource& remote = services(store).remote();
    const auto answer = co_await attempt(remote.getAllAssignmentForTopic(topic.id), store, lcAssignment,
                                         "Assignments of the topic not loaded");
    if (answer.outcome == CallOutcome::Failed || answer.outcome == CallOutcome::Abandoned)
        co_return;
    QList<TopicAssignmentCardModel> cards;
    // An outcome that passed the check above without an answer leaves the list empty, and the
    // dispatch below then clears the old cards.
    if (answer.answered()) {
        for (const AllAssignmentModelData& item : answer.data().data)
            cards.push_back(
                {item.id, item.description, item.topicName, item.instructorName, item.assignmentFiles});
    }
    store->dispatch(assignmenttopic::UpdateAssignmentItem{cards});
}

QCoro::Task<> initialFetchAssignment(QPointer<AssignmentTopicStore> store) {
    if (!store)
        co_return;
    // The topic is passed by value, so the coroutine has its own copy when its first dispatch
    // replaces the state this one was read from.
    QCoro::Task<> loading = showAssignmentForTopic(store, store->state().selectedtopic);
    co_await loading;
}

QCoro::Task<> showRecentAssignment(QPointer<AssignmentWidgetStore> store, const QObject* context) {
    // `context` is used only here, before the first wait, so it need not outlive the request.
    RemoteDataSource& remote = services(context).remote();
    const auto answer =
        co_await attempt(remote.getRecentAssignment(), store, lcAssignment, "Recent assignments not loaded");
    if (!store)
        co_return;
    // Unlike the topic loader, this one dispatches after a failure too, which empties the earlier
    // list.
    QList<LatestAssignmentCardModel> cards;
    if (answer.answered()) {
        for (const AllAssignmentModelData& item : answer.data().data)
            cards.push_back({QString::number(item.id), capitalizeFirstLetter(item.topicName), item.topicId,
                             item.instructorName, item.description});
    }
    store->dispatch(assignmentwidget::UpdateAllRecentAssignment{cards});
}
