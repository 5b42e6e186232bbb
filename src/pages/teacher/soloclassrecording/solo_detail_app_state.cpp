/*
 * Fetches the details of the opened solo class and puts them into the screen's store.
 * `initialFetchSoloDetail` takes the id from the selected card, `getSoloClassData` makes the call,
 * and the reducer replaces the details while the card and siblings stay as they are.
 */
#include "pages/teacher/soloclassrecording/solo_detail_app_state.h"

#include "base/action.h"
#include "base/logging.h"
#include "store/services.h"
#include "utils/toast.h"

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
    RemoteDataSource& remote = services(context).remote();
    const auto answer =
        co_await attempt(remote.getSoloClassDetail(id), context, lcRecording, "Solo class detail failed");
    // Store and screen can both disappear while the call is suspended. The call is tied to
    // `context`, so the store needs its own check before the dispatch below.
    if (!store || answer.outcome == CallOutcome::Abandoned)
        co_return;
    if (!answer.answered()) {
        showCallFailure(answer.outcome, context, QStringLiteral("Some issue, please try again"));
        co_return;
    }
    store->dispatch(solodetail::UpdateSololectureData{answer.data().data});
}

QCoro::Task<> initialFetchSoloDetail(QPointer<SoloDetailStore> store, QPointer<QWidget> context) {
    if (!store)
        co_return;
    const QString id = store->state().selectedItem.id;
    co_await getSoloClassData(store, context, id);
}
