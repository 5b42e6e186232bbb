/*
 * Fetches a playback grant and shows its page once the address is in the store. The coroutine
 * dispatches the grant, the widget's subscription picks up the changed state, and render switches
 * between the waiting panel and the web view. The two halves meet only in the store.
 */
#include "pages/common/livestream/mainscreen/tpstream_video_player.h"

#include "apiservices/models/tpstream/video_models.h"
#include "base/logging.h"
#include "components/webview/webview_window.h"
#include "pages/common/livestream/preview/preview_video.h"
#include "store/services.h"
#include "utils/toast.h"

#include <QStackedLayout>

QCoro::Task<> getVideoUrlApi(QPointer<AppStore> store, QPointer<QWidget> context) {
    if (!store)
        co_return;
    // The profile is copied, so the request does not depend on the store's state staying as it is.
    const LoginResponseModelResult profile = store->state().userDataAppState.userData;
    const auto& streams = store->state().previewDataAppState.previewData.liveClassRoomRecordings;
    if (streams.isEmpty()) {
        qCDebug(lcLiveClass) << "tpreviewData null";
        co_return;
    }
    // Only the first recording is used. Its id is copied because it is needed again after the
    // co_await, when the list behind `streams` may have changed.
    const QString assetId = streams.front().tpStreamId;
    if (assetId.isEmpty()) {
        qCDebug(lcLiveClass) << "tpstream url null";
        co_return;
    }
    RemoteDataSource& remote = services(store).remote();
    const VideoRequestModel request = VideoRequestModel::forViewer(profile);
    // The coroutine is suspended here, and both the store and the widget can be destroyed before
    // it resumes; the QPointers then read as null.
    const auto answer = co_await attempt(remote.getVideoPlayUrl(assetId, request), nullptr, lcLiveClass,
                                         "Playback grant failed");
    if (!answer.answered()) {
        showToast(context, QStringLiteral("Some issue, please try again"), ToastKind::error);
        co_return;
    }
    // A grant for a closed video area would be shown by the next class's area.
    if (!store || !context) {
        qCDebug(lcLiveClass) << "A playback grant arrived after its video area closed; dropped";
        co_return;
    }
    store->dispatch(tpstream::UpdateVideoResponse{answer.data()});
    store->dispatch(tpstream::UpdateAccestId{assetId});
}

TPStreamVideoPlayer::TPStreamVideoPlayer(AppStore& store, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("TPStreamVideoPlayer"));
    m_stack = new QStackedLayout(this);
    m_waiting = new PreviewVideo(QStringLiteral("waiting..."), this);
    m_stack->addWidget(m_waiting);
    store.select(
        this, [](const AppState& s) { return s.tpStreamAppState; },
        [this](const TPStreamAppState& state) { render(state); });
    // Started after the subscription is in place and not awaited: the constructor returns while
    // the request is still running.
    getVideoUrlApi(&store, this);
}

// The status is the panel's key: a new status loads the page again, a new address alone does not.
void TPStreamVideoPlayer::render(const TPStreamAppState& state) {
    const QString playbackUrl = state.videoResponse.playbackUrl;
    if (playbackUrl.isEmpty()) {
        // An address that becomes empty again brings back the waiting panel, but an existing web
        // view is kept for reuse.
        m_stack->setCurrentWidget(m_waiting);
        return;
    }
    // The web view is created only when there is a first address to load; later states update that
    // same view.
    if (!m_webview) {
        m_webview = new WebviewWindow(QUrl(playbackUrl), state.streamStatusChangeTo, this);
        m_webview->setAccessibleName(QStringLiteral("Live video"));
        m_stack->addWidget(m_webview);
    } else {
        m_webview->setUrlAndKey(QUrl(playbackUrl), state.streamStatusChangeTo);
    }
    m_stack->setCurrentWidget(m_webview);
}
