/*
 * Loads a solo room's details and then the playback grant of its first recording, writing both to
 * the app store for the room's panels to show. The first coroutine awaits the second, so it ends
 * only when the grant step has ended too. Failed calls show a toast and dispatch nothing, so the
 * data already stored stays.
 */
#include "pages/teacher/soloclassroom/solo_class_room_actions.h"

#include "apiservices/models/soloclasses/solo_class_models.h"
#include "apiservices/models/tpstream/video_models.h"
#include "base/logging.h"
#include "store/services.h"
#include "utils/toast.h"

namespace {

const QString someIssue = QStringLiteral("Some issue, please try again");

} // namespace

QCoro::Task<> getPreviewSoloClassData(QPointer<AppStore> store, QPointer<QWidget> context, QString soloClassRoomId) {
    // The pointers are guarded because the caller's objects can be destroyed while a request is
    // pending; they read as null afterwards.
    if (!store || !context)
        co_return;
    RemoteDataSource& remote = services(store).remote();
    const auto answer = co_await attempt(remote.getSoloClassDetail(soloClassRoomId), context, lcSoloClass,
                                         "Solo class room details failed");
    if (answer.outcome == CallOutcome::Abandoned)
        co_return;
    if (answer.outcome == CallOutcome::Failed) {
        showToast(context, someIssue, ToastKind::error);
        co_return;
    }
    // The store is tested again because it may have gone during the await, and the dispatch below
    // would then use a null pointer.
    if (!store)
        co_return;
    if (answer.outcome == CallOutcome::OtherSuccess) {
        showToast(context, someIssue, ToastKind::warning);
        co_return;
    }
    store->dispatch(soloclassdetail::UpdateSoloClassDetailData{answer.data().data});
    // The reference points into the answer, which lives in the coroutine frame. A room without
    // recordings has nothing to preview and ends here without a toast.
    const auto& recordings = answer.data().data.soloClassRoomRecordings;
    if (recordings.isEmpty())
        co_return;
    const QString tpStreamId = recordings.front().tpStreamId;
    co_await getSoloVideoUrlApi(store, context, tpStreamId);
}

QCoro::Task<> getSoloVideoUrlApi(QPointer<AppStore> store, QPointer<QWidget> context, QString tpStreamId) {
    if (!store || !context)
        co_return;
    if (tpStreamId.isEmpty()) {
        qCDebug(lcSoloClass) << "tpstream url null";
        co_return;
    }
    RemoteDataSource& remote = services(store).remote();
    const VideoRequestModel request = VideoRequestModel::forViewer(store->state().userDataAppState.userData);
    const auto answer = co_await attempt(remote.getVideoPlayUrl(tpStreamId, request), context, lcSoloClass,
                                         "Solo class preview grant failed");
    if (answer.outcome == CallOutcome::Abandoned)
        co_return;
    // An abandoned call has already returned silently, so the toast appears only for a call whose
    // panel is still of interest.
    if (!answer.answered()) {
        showToast(context, someIssue, ToastKind::error);
        co_return;
    }
    if (!store)
        co_return;
    store->dispatch(soloclassdetail::UpdateSoloVideoResponse{answer.data()});
    store->dispatch(soloclassdetail::UpdateSoloAccestId{tpStreamId});
}
