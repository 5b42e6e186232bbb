#include "pages/common/livestream/state/preview_actions.h"

#include "apiservices/models/liveclass/lecture_detail_models.h"
#include "apiservices/remote_data_source.h"
#include "base/logging.h"
#include "socket/mainsocket/live_class_session.h"
#include "utils/toast.h"


namespace {
const QString someIssue = QStringLiteral("Some issue, please try again");
}

QCoro::Task<> getPreviewClassData(QPointer<AppStore> store, QPointer<QWidget> context, QString roomId) {
    if (!store)
        co_return;
    const QString token = store->state().userDataAppState.userData.token;
    try {
        // Named, not temporaries inside the co_await: g++ 12 mishandles those across a suspension.
        RemoteDataSourceImpl remote;
        const QString authorization = QStringLiteral("Token ") + token;
        const auto answer = co_await remote.getRoomPreviewData(roomId, authorization);
        // A preview closed meanwhile keeps nothing and connects to nothing.
        if (!store || !context) {
            qCDebug(lcLiveClass) << "A class preview arrived after its page closed; dropped";
            co_return;
        }
        if (answer.response.statusCode != 200) {
            showToast(context, someIssue, ToastKind::warning);
            co_return;
        }
        const LecturesDetailResponseModelData& lecture = answer.data.data;
        store->dispatch(previewdata::UpdatePreviewData{lecture});
        store->dispatch(previewdata::UpdatePreviewDataFiles{lecture.liveClassRoomFiles});
        if (auto* session = liveClassSession(context))
            session->initializeSocketConnections(roomId, token);
    } catch (const std::exception& e) {
        qCDebug(lcLiveClass) << "Class preview failed:" << e.what();
        showToast(context, someIssue, ToastKind::error);
    }
}

void navigateToRoom(LiveClassSession& session, QWidget* context, const QString& roomId) {
    session.joinRoomHandler(roomId, context);
}
