/*
 * Requests the upcoming classes and puts a successful answer into the store, from where the panels
 * pick it up.
 */
#include "pages/common/upcomingclasses/upcoming_actions.h"

#include "apiservices/models/upcomingclasses/upcoming_classes_models.h"
#include "base/logging.h"
#include "store/services.h"

QCoro::Task<> getAllUpcomingClass(QPointer<AppStore> store, QPointer<QObject>) {
    if (!store)
        co_return;
    RemoteDataSource& remote = services(store).remote();
    const auto answer = co_await attempt(remote.getAllUpcomingClasses(), store, lcSchedule,
                                         "Upcoming classes could not be loaded");
    // Without a usable answer nothing is dispatched, so the lists already in the store stay
    // untouched.
    if (answer.answered())
        store->dispatch(upcoming::UpdateWeeklyData{answer.data().data});
}
