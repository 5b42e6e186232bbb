#include "pages/teacher/soloclassrecording/solo_detail_app_state.h"

#include "apiservices/remote_data_source.h"
#include "base/action.h"
#include "base/logging.h"
#include "utils/toast.h"
#include "utils/user_details.h"


namespace solodetail {

SoloDetailAppState soloDetailReducer(SoloDetailAppState state, const SoloDetailAction& action) {
    std::visit(Overload{
                   [&](const UpdateSololectureData& a) { state.sololectureData = a.value; },
               },
               action);
    return state;
}

} // namespace solodetail

QCoro::Task<> getSoloClassData(QPointer<SoloDetailStore> store, QPointer<QWidget> context, QString id) {
    if (!store || !context)
        co_return;
    const QString someIssue = QStringLiteral("Some issue, please try again");
    try {
        const QString token = getUserToken(context.data());
        RemoteDataSourceImpl remote;
        const auto answer = co_await remote.getSoloClassDetail(id, token);
        if (!store || !context)
            co_return;
        if (answer.response.statusCode != 200) {
            showToast(context, someIssue, ToastKind::warning);
            co_return;
        }
        store->dispatch(solodetail::UpdateSololectureData{answer.data.data});
    } catch (const std::exception& e) {
        qCDebug(lcRecording) << "Solo class detail failed:" << e.what();
        showToast(context, someIssue, ToastKind::error);
    }
}

QCoro::Task<> initialFetchSoloDetail(QPointer<SoloDetailStore> store, QPointer<QWidget> context) {
    if (!store)
        co_return;
    const QString id = store->state().selectedItem.id;
    co_await getSoloClassData(store, context, id);
}
