#pragma once

#include "apiservices/json/record.h"
#include "apiservices/models/library/live_class_room_file.h"
#include "base/store.h"
#include "data/hardcoded/card_models.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>

#include <variant>

// One assignment of a topic, as its card shows it.
struct TopicAssignmentCardModel {
    qint64 id = 0;
    QString description;
    QString topicName;
    QString instructorName;
    QList<LiveClassRoomFile> AssignmentFiles;

    bool operator==(const TopicAssignmentCardModel&) const = default;
    static constexpr auto fields = std::tuple{
        field("id", &TopicAssignmentCardModel::id),
        field("description", &TopicAssignmentCardModel::description),
        field("topicName", &TopicAssignmentCardModel::topicName),
        field("instructorName", &TopicAssignmentCardModel::instructorName),
        field("AssignmentFiles", &TopicAssignmentCardModel::AssignmentFiles),
    };
};

// One recent assignment of the dashboard panels.
struct LatestAssignmentCardModel {
    QString id; // the assignment id in decimal
    QString topicName;
    QString topicId;
    QString instructorName;
    QString description;

    bool operator==(const LatestAssignmentCardModel&) const = default;
    static constexpr auto fields = std::tuple{
        field("id", &LatestAssignmentCardModel::id),
        field("topicName", &LatestAssignmentCardModel::topicName),
        field("topicId", &LatestAssignmentCardModel::topicId),
        field("instructorName", &LatestAssignmentCardModel::instructorName),
        field("description", &LatestAssignmentCardModel::description),
    };
};

// The course card the assignments page starts with.
VESKCardModel defaultAssignmentCourse();

struct AssignmentScreenAppState {
    VESKCardModel selectedItem = defaultAssignmentCourse();
    QString query;

    bool operator==(const AssignmentScreenAppState&) const = default;
};

struct AssignmentTopicScreenAppState {
    VESKCardModel selectedtopic;
    QList<TopicAssignmentCardModel> allAssignmentOfTopic;

    bool operator==(const AssignmentTopicScreenAppState&) const = default;
};

struct AssignmentWidgetAppState {
    QList<LatestAssignmentCardModel> allRecentAssignment;

    bool operator==(const AssignmentWidgetAppState&) const = default;
};

namespace assignmentscreen {
struct UpdateSelectedItem {
    VESKCardModel value;
};
using AssignmentScreenAction = std::variant<UpdateSelectedItem>;
AssignmentScreenAppState assignmentScreenReducer(AssignmentScreenAppState state,
                                                 const AssignmentScreenAction& action);
} // namespace assignmentscreen

namespace assignmenttopic {
struct UpdateSelectedItem {
    VESKCardModel value;
};
struct UpdateAssignmentItem {
    QList<TopicAssignmentCardModel> value;
};
using AssignmentTopicAction = std::variant<UpdateSelectedItem, UpdateAssignmentItem>;
AssignmentTopicScreenAppState assignmentTopicReducer(AssignmentTopicScreenAppState state,
                                                     const AssignmentTopicAction& action);
} // namespace assignmenttopic

namespace assignmentwidget {
struct UpdateAllRecentAssignment {
    QList<LatestAssignmentCardModel> value;
};
using AssignmentWidgetAction = std::variant<UpdateAllRecentAssignment>;
AssignmentWidgetAppState assignmentWidgetReducer(AssignmentWidgetAppState state,
                                                 const AssignmentWidgetAction& action);
} // namespace assignmentwidget

template <>
struct ActionOf<AssignmentScreenAppState> {
    using type = assignmentscreen::AssignmentScreenAction;
};
template <>
struct ActionOf<AssignmentTopicScreenAppState> {
    using type = assignmenttopic::AssignmentTopicAction;
};
template <>
struct ActionOf<AssignmentWidgetAppState> {
    using type = assignmentwidget::AssignmentWidgetAction;
};

using AssignmentScreenStore = StoreOf<AssignmentScreenAppState>;
using AssignmentTopicStore = StoreOf<AssignmentTopicScreenAppState>;
using AssignmentWidgetStore = StoreOf<AssignmentWidgetAppState>;

// Shows `topic` and loads its assignments; a refused request shows none, a failed one keeps the list.
QCoro::Task<> showAssignmentForTopic(QPointer<AssignmentTopicStore> store, VESKCardModel topic);
// Loads the assignments of the topic the view shows; also the reload after an edit or delete.
QCoro::Task<> initialFetchAssignment(QPointer<AssignmentTopicStore> store);
// Loads the recent assignments with the facade of the services above `context` (the panel's own store is not
// in the window yet while the panel is built); any refusal or failure shows none.
QCoro::Task<> showRecentAssignment(QPointer<AssignmentWidgetStore> store, const QObject* context);
