/*
 * Requests the scheduled classes, groups them by day and dispatches two updates: the whole map,
 * then today's list.
 */
#include "pages/common/calender/calendar_actions.h"

#include "base/logging.h"
#include "store/services.h"

#include <stdexcept>

QCoro::Task<> getAllCalendarDataDateWise(QPointer<CalendarStore> store, const QObject* context) {
    if (!store)
        co_return;
    // Taken before the wait, so `context` is not touched after it.
    RemoteDataSource& remote = services(context).remote();
    const auto answer =
        co_await attempt(remote.getAllCalendarData(), store, lcSchedule, "Calendar data could not be loaded");
    if (!answer.answered())
        co_return;
    DatewiseEvents groups;
    try {
        groups = groupEventsByDay(answer.data().data);
    } catch (const std::invalid_argument& e) {
        qCDebug(lcSchedule) << "Calendar data could not be loaded:" << e.what();
        co_return;
    }
    store->dispatch(calendarwidget::UpdateDateWiseData{groups});
    // value() gives an empty list when today has no classes.
    store->dispatch(calendarwidget::UpdateCalendarScreenDayWise{groups.value(dayKey(QDate::currentDate()))});
}
