/*
 * Fetches a class record for the preview, stores it and its files, then has the session above the
 * page open its connection; joining the room is a separate, later call on that session. The
 * connection comes last, so a class whose record could not be loaded is not connected to.
 */
#include "pages/common/livestream/state/preview_actions.h"

#include "apiservices/models/liveclass/lecture_detail_models.h"
#include "base/logging.h"
#include "socket/mainsocket/live_class_session.h"
#include "store/services.h"
#include "utils/toast.h"


namespace {
const QString someIssue = QStringLiteral("Some issue, please try again");
}

// The parameters are taken by value because the coroutine outlives the caller's expression. The
// token is read before the wait, so the connection uses the one held when the preview was opened.
QCoro::Task<> getPreviewClassData(QPointer<AppStore> store, QPointer<QWidget> context, QString roomId) {
    if (!store)
        co_return;
    // The socket still signs in with the profile's raw token.
    const QString token = store->state().userDataAppState.userData.token;
    RemoteDataSource& remote = services(store).remote();
    const auto answer =
        co_await attempt(remote.getRoomPreviewData(roomId), nullptr, lcLiveClass, "Class preview failed");
    if (answer.outcome == CallOutcome::Failed) {
        showToast(context, someIssue, ToastKind::error);
        co_return;
    }
    // A preview closed meanwhile keeps nothing and connects to nothing.
    if (!store || !context) {
        qCDebug(lcLiveClass) << "A class preview arrived after its page closed; dropped";
        co_return;
    }
    // Neither failed nor answered: there is no data to read, so it ends here with a warning where
    // a failed call shows an error.
    if (!answer.answered()) {
        showToast(context, someIssue, ToastKind::warning);
        co_return;
    }
    const LecturesDetailResponseModelData& lecture = answer.data().data;
    store->dispatch(previewdata::UpdatePreviewData{lecture});
    store->dispatch(previewdata::UpdatePreviewDataFiles{lecture.liveClassRoomFiles});
    // With no session found above the page, the preview data stays stored and no connection is
    // opened.
    if (auto* session = liveClassSession(context))
        session->initializeSocketConnections(roomId, token);
}

void navigateToRoom(LiveClassSession& session, QWidget* context, const QString& roomId) {
    session.joinRoomHandler(roomId, context);
}
