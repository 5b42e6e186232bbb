#pragma once

#include "apiservices/models/assignment/assignment_models.h"
#include "base/store.h"
#include "pages/student/assignment/assignment_app_state.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>

#include <variant>

// The teacher dashboard's latest uploaded assignments.
struct MyUploadWidgetAppState {
    QList<LatestAssignmentCardModel> myUploadData;

    bool operator==(const MyUploadWidgetAppState&) const = default;
};

namespace myupload {
struct UpdatemyUploadData {
    QList<LatestAssignmentCardModel> value;
};
using MyUploadWidgetAction = std::variant<UpdatemyUploadData>;
MyUploadWidgetAppState myUploadWidgetReducer(MyUploadWidgetAppState state,
                                             const MyUploadWidgetAction& action);
} // namespace myupload

template <> struct ActionOf<MyUploadWidgetAppState> { using type = myupload::MyUploadWidgetAction; };
using MyUploadWidgetStore = StoreOf<MyUploadWidgetAppState>;

// The dashboard card of an uploaded assignment: "General" for one without a topic, the topic capitalised
// otherwise.
LatestAssignmentCardModel latestUploadCard(const LatestUploadedAssignmentModelData& assignment);

// Loads the latest uploaded assignments with the facade of the services above `context` (the panel's own
// store is not in the window yet while the panel is built); an empty answer or a failure keeps what the panel
// shows. Also the reload after an assignment was created.
QCoro::Task<> getLatestAssigmentapi(QPointer<MyUploadWidgetStore> store, const QObject* context);
