#include "pages/common/upcomingclasses/upcoming_actions.h"

#include "apiservices/models/upcomingclasses/upcoming_classes_models.h"
#include "apiservices/remote_data_source.h"
#include "base/logging.h"
#include "utils/user_details.h"


QCoro::Task<> getAllUpcomingClass(QPointer<AppStore> store, QPointer<QObject>) {
    if (!store)
        co_return;
    const QString authorization = getUserToken(store->state().userDataAppState.userData);
    try {
        RemoteDataSourceImpl remote;
        const auto answer = co_await remote.getAllUpcomingClasses(authorization);
        if (!store)
            co_return;
        store->dispatch(upcoming::UpdateWeeklyData{answer.data.data});
    } catch (const std::exception& e) {
        qCDebug(lcSchedule) << "Upcoming classes could not be loaded:" << e.what();
    }
}
