/*
 * Fetches the latest uploaded assignments, maps each to a card and replaces the stored list
 * through the reducer.
 */
#include "pages/teacher/myuploads/my_upload_app_state.h"

#include "base/logging.h"
#include "store/services.h"
#include "utils/formatting.h"


namespace myupload {

MyUploadWidgetAppState myUploadWidgetReducer(MyUploadWidgetAppState state,
                                             const MyUploadWidgetAction& action) {
    // std::get works here because the variant has a single alternative; with a second one it would
    // throw for the other action, so a visit would be needed.
    state.myUploadData = std::get<UpdatemyUploadData>(action).value;
    return state;
}

} // namespace myupload

LatestAssignmentCardModel latestUploadCard(const LatestUploadedAssignmentModelData& assignment) {
    return {QString::number(assignment.id),
            assignment.topicName.isEmpty() ? QStringLiteral("General")
                                           : capitalizeFirstLetter(assignment.topicName),
            assignment.topicId, assignment.instructorName, assignment.description};
}

QCoro::Task<> getLatestAssigmentapi(QPointer<MyUploadWidgetStore> store, const QObject* context) {
    // The context is used only before the wait, so a plain pointer is enough, while the store is
    // guarded and checked again afterwards.
    RemoteDataSource& remote = services(context).remote();
    const auto answer = co_await attempt(remote.getLatestAssignment(), store, lcAssignment,
                                         "The latest assignments could not be loaded");
    if (!store || !answer.answered())
        co_return;
    QList<LatestAssignmentCardModel> cards;
    for (const LatestUploadedAssignmentModelData& assignment : answer.data().data)
        cards.append(latestUploadCard(assignment));
    // An empty list is not dispatched, so cards already shown stay.
    if (!cards.isEmpty())
        store->dispatch(myupload::UpdatemyUploadData{cards});
}
