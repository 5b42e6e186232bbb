#include "pages/teacher/soloclassroom/solo_class_room_actions.h"

#include "apiservices/models/soloclasses/solo_class_models.h"
#include "apiservices/models/tpstream/video_models.h"
#include "apiservices/remote_data_source.h"
#include "base/logging.h"
#include "utils/toast.h"
#include "utils/user_details.h"


namespace {

const QString someIssue = QStringLiteral("Some issue, please try again");

} // namespace

QCoro::Task<> getPreviewSoloClassData(QPointer<AppStore> store, QPointer<QWidget> context, QString soloClassRoomId) {
    if (!store || !context)
        co_return;
    QString tpStreamId;
    try {
        const QString token = getUserToken(store->state().userDataAppState.userData);
        RemoteDataSourceImpl remote;
        const auto answer = co_await remote.getSoloClassDetail(soloClassRoomId, token);
        if (!store || !context)
            co_return;
        if (answer.response.statusCode != 200) {
            showToast(context, someIssue, ToastKind::warning);
            co_return;
        }
        store->dispatch(soloclassdetail::UpdateSoloClassDetailData{answer.data.data});
        const auto& recordings = answer.data.data.soloClassRoomRecordings;
        if (recordings.isEmpty())
            co_return;
        tpStreamId = recordings.front().tpStreamId;
    } catch (const std::exception& e) {
        qCDebug(lcSoloClass) << "Solo class room details failed:" << e.what();
        if (context)
            showToast(context, someIssue, ToastKind::error);
        co_return;
    }
    co_await getSoloVideoUrlApi(store, context, tpStreamId);
}

QCoro::Task<> getSoloVideoUrlApi(QPointer<AppStore> store, QPointer<QWidget> context, QString tpStreamId) {
    if (!store || !context)
        co_return;
    if (tpStreamId.isEmpty()) {
        qCDebug(lcSoloClass) << "tpstream url null";
        co_return;
    }
    try {
        const VideoRequestModel request = VideoRequestModel::forViewer(store->state().userDataAppState.userData);
        RemoteDataSourceImpl remote;
        const auto answer = co_await remote.getVideoPlayUrl(tpStreamId, request);
        if (!store || !context)
            co_return;
        store->dispatch(soloclassdetail::UpdateSoloVideoResponse{answer.data});
        store->dispatch(soloclassdetail::UpdateSoloAccestId{tpStreamId});
    } catch (const std::exception& e) {
        qCDebug(lcSoloClass) << "Solo class preview grant failed:" << e.what();
        if (context)
            showToast(context, someIssue, ToastKind::error);
    }
}
