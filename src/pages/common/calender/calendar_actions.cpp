#include "pages/common/calender/calendar_actions.h"

#include "apiservices/remote_data_source.h"
#include "base/logging.h"


QCoro::Task<> getAllCalendarDataDateWise(QPointer<CalendarStore> store, QString authorization) {
    if (!store)
        co_return;
    try {
        RemoteDataSourceImpl remote;
        const auto answer = co_await remote.getAllCalendarData(authorization);
        if (!store)
            co_return;
        const DatewiseEvents groups = groupEventsByDay(answer.data.data);
        store->dispatch(calendarwidget::UpdateDateWiseData{groups});
        store->dispatch(calendarwidget::UpdateCalendarScreenDayWise{groups.value(dayKey(QDate::currentDate()))});
    } catch (const std::exception& e) {
        qCDebug(lcSchedule) << "Calendar data could not be loaded:" << e.what();
    }
}
