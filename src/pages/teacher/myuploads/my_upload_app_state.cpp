#include "pages/teacher/myuploads/my_upload_app_state.h"

#include "apiservices/remote_data_source.h"
#include "base/logging.h"
#include "utils/formatting.h"


namespace myupload {

MyUploadWidgetAppState myUploadWidgetReducer(MyUploadWidgetAppState state,
                                             const MyUploadWidgetAction& action) {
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

QCoro::Task<> getLatestAssigmentapi(QPointer<MyUploadWidgetStore> store, QString authorization) {
    QList<LatestAssignmentCardModel> cards;
    try {
        RemoteDataSourceImpl remote;
        const auto answer = co_await remote.getLatestAssignment(authorization);
        for (const LatestUploadedAssignmentModelData& assignment : answer.data.data)
            cards.append(latestUploadCard(assignment));
    } catch (const std::exception& e) {
        qCDebug(lcAssignment) << "The latest assignments could not be loaded:" << e.what();
    }
    if (store && !cards.isEmpty())
        store->dispatch(myupload::UpdatemyUploadData{cards});
}
