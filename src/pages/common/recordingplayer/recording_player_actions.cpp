/*
 * Loads recorded classes into the store and ends solo classes. The live and solo loaders work
 * alike: check the id, fetch and store the record, then pass its first recording to
 * getRecordedVideoUrlApi, which stores the playback answer. Store and widget are held through
 * QPointer because either can be destroyed while a coroutine waits, so they are tested again after
 * an await before being dereferenced. stopSoloClassLecture instead works from the solo class
 * already in the store and resets the stream data once the stop succeeds.
 */
#include "pages/common/recordingplayer/recording_player_actions.h"

#include "apiservices/models/feedback/rating_topic_models.h"
#include "apiservices/models/recording/recording_models.h"
#include "apiservices/models/tpstream/video_models.h"
#include "base/logging.h"
#include "base/overlay.h"
#include "pages/common/livestream/state/live_class_actions.h"
#include "store/services.h"
#include "utils/toast.h"

#include <optional>

namespace {

const QString someIssue = QStringLiteral("Some issue, please try again");

// The numeric id the recording endpoints take, or nothing for an empty or malformed id.
std::optional<qint64> numericId(const QString& id) {
    bool ok = false;
    const qint64 value = id.toLongLong(&ok);
    // The whole text must be a number: "42" gives 42 and "0" gives 0, while an empty text, "12a"
    // and "-3" give nothing.
    if (!ok || value < 0)
        return std::nullopt;
    return value;
}

} // namespace

// Also the last step of both record loaders. An empty stream id ends it without a request or a
// toast.
QCoro::Task<> getRecordedVideoUrlApi(QPointer<AppStore> store, QPointer<QWidget> context, QString tpStreamId) {
    if (!store || !context || tpStreamId.isEmpty())
        co_return;
    const VideoRequestModel request = VideoRequestModel::forViewer(store->state().userDataAppState.userData);
    RemoteDataSource& remote = services(store).remote();
    const auto answer = co_await attempt(remote.getVideoPlayUrl(tpStreamId, request), nullptr, lcRecording,
                                         "Recording playback grant failed");
    if (!answer.answered()) {
        showToast(context, someIssue, ToastKind::error);
        co_return;
    }
    // The player may have closed during the request, in which case its answer is not written to
    // the store.
    if (!store || !context)
        co_return;
    // The answer and the id it was requested for are stored one after the other with no wait
    // between them, and neither is stored when the request fails.
    store->dispatch(recordingplayer::UpdateVideosResponse{answer.data()});
    store->dispatch(recordingplayer::UpdateAccestId{tpStreamId});
}

// A failed call says so; another success status, or a player closed meanwhile, ends it quietly.
QCoro::Task<> getLiveRecordedVideoData(QPointer<AppStore> store, QPointer<QWidget> context, QString classId) {
    // A malformed id ends the load silently, before any request is made.
    const std::optional<qint64> id = numericId(classId);
    if (!store || !context || !id)
        co_return;
    RemoteDataSource& remote = services(store).remote();
    const auto answer =
        co_await attempt(remote.getRecordingData(*id), context, lcRecording, "Live class recording failed");
    if (answer.outcome == CallOutcome::Failed) {
        showToast(context, someIssue, ToastKind::error);
        co_return;
    }
    if (!answer.answered() || !store)
        co_return;
    // The record is stored before its recordings are checked, so the class details are available
    // even when there is nothing to play.
    store->dispatch(recordingplayer::UpdateRecordVideoData{answer.data().data});
    // Refers into the answer, which lives in the coroutine until it ends, so it stays valid during
    // the nested wait below.
    const auto& recordings = answer.data().data.liveClassRoomRecordings;
    if (recordings.isEmpty()) {
        qCDebug(lcRecording) << "Live class recording failed: the recording record has no recordings";
        showToast(context, someIssue, ToastKind::error);
        co_return;
    }
    // Plays the first recording, the same one the detail column leaves out of its strip. If the
    // player is gone by now, the callee returns before sending a request.
    co_await getRecordedVideoUrlApi(store, context, recordings.front().tpStreamId);
}

// Follows the live loader step by step, with the solo endpoint, record and recordings list.
QCoro::Task<> getSoloRecordedVideoData(QPointer<AppStore> store, QPointer<QWidget> context, QString soloClassId) {
    const std::optional<qint64> id = numericId(soloClassId);
    if (!store || !context || !id)
        co_return;
    RemoteDataSource& remote = services(store).remote();
    const auto answer = co_await attempt(remote.getSoloRecordingData(*id), context, lcRecording,
                                         "Solo class recording failed");
    if (answer.outcome == CallOutcome::Failed) {
        showToast(context, someIssue, ToastKind::error);
        co_return;
    }
    if (!answer.answered() || !store)
        co_return;
    // Stored ahead of the empty check, so a solo class without recordings still shows its details.
    store->dispatch(recordingplayer::UpdateSoloRecordVideoData{answer.data().data});
    const auto& recordings = answer.data().data.soloClassRoomRecordings;
    if (recordings.isEmpty()) {
        qCDebug(lcRecording) << "Solo class recording failed: the solo recording record has no recordings";
        showToast(context, someIssue, ToastKind::error);
        co_return;
    }
    co_await getRecordedVideoUrlApi(store, context, recordings.front().tpStreamId);
}

QCoro::Task<> stopSoloClassLecture(QPointer<AppStore> store, QPointer<QWidget> context,
                                   std::function<void()> onEnded) {
    if (!store)
        co_return;
    // Toasts go to the window: closing the popup removes `context`.
    QPointer<QWidget> window = context ? context->window() : nullptr;
    // Raised for the duration of the stop. The exits below lower it again as long as the store
    // exists, and a new exit must do the same or the flag stays set.
    store->dispatch(recordingplayer::UpdateIsDeleted{true});
    const auto& recordings = store->state().soloClassDetailDataAppState.soloData.soloClassRoomRecordings;
    // Copied out of the state before the next dispatch and the wait, so the request does not
    // depend on the store staying unchanged.
    const QString tpStreamId = recordings.isEmpty() ? QString() : recordings.front().tpStreamId;
    // Without a stream id there is nothing to send, so the flag is lowered and the popup closed
    // with no request made.
    if (tpStreamId.isEmpty()) {
        store->dispatch(recordingplayer::UpdateIsDeleted{false});
        closeOverlay(context);
        showToast(window, QStringLiteral("No recording found to stop"), ToastKind::error);
        co_return;
    }
    RemoteDataSource& remote = services(store).remote();
    const auto answer = co_await attempt(remote.stopSoloClassRecording(tpStreamId), nullptr, lcRecording,
                                         "Stopping the solo class recording failed");
    // A failed call leaves the popup open, while an outcome that is neither failed nor answered
    // closes it further down. The store is tested before lowering the flag because it may have
    // gone during the wait.
    if (answer.outcome == CallOutcome::Failed) {
        if (store)
            store->dispatch(recordingplayer::UpdateIsDeleted{false});
        showToast(window, someIssue, ToastKind::error);
        co_return;
    }
    if (!store)
        co_return;
    store->dispatch(recordingplayer::UpdateIsDeleted{false});
    if (!answer.answered()) {
        closeOverlay(context);
        showToast(window, QStringLiteral("Failed to stop solo class recording"), ToastKind::error);
        co_return;
    }
    // Reached only after a successful answer, so the stream data of the solo class and the
    // recording player survives a stop that did not go through.
    setSoloTpStreamInitialData(*store);
    setRecordingTpStreamInitialData(*store);
    closeOverlay(context);
    // Called after the reset and the closing of the popup, so the callback starts from cleared
    // stream data. An empty std::function would throw if called.
    if (onEnded)
        onEnded();
    showToast(window, QStringLiteral("Solo class ended"), ToastKind::success);
}
