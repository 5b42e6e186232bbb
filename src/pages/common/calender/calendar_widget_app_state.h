#pragma once

// The calendar screen's own store: the scheduled classes grouped by day, the selected and focused days,
// the view format and the classes listed under the calendar.

#include "apiservices/models/calendar/calendar_models.h"
#include "base/store.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

#include <nlohmann/json.hpp>

#include <variant>

// One calendar entry made from a CalendarModel.
struct Event {
    qint64 id = 0;
    QString title;
    QString classType;
    QString classLevel;
    QDateTime start;
    QDateTime end;

    bool operator==(const Event&) const = default;
};

// Reads `model`; throws std::invalid_argument when "start" or "end" is not an ISO 8601 date-time.
Event eventFromCalendarModel(const CalendarModel& model);
// {"id", "title", "classType", "classLevel", "start", "end"}, the date-times as ISO 8601 texts.
nlohmann::ordered_json eventToJson(const Event& event);

// The key of a day: UTC midnight of that date.
QDateTime dayKey(QDate date);
// The day an event is filed under: the UTC date of a start with a zone designator, the date it names
// otherwise.
QDateTime dayKeyOfStart(const QDateTime& start);

using DatewiseEvents = QMap<QDateTime, QList<Event>>;

// Groups the events by the day of their start, keeping the list order within a day. Throws
// std::invalid_argument when a start or end is not a date-time (nothing is grouped then).
DatewiseEvents groupEventsByDay(const QList<CalendarModel>& models);

enum class CalendarFormat { month, twoWeeks, week };

struct CalendarWidgetAppState {
    DatewiseEvents datewiseData;
    QDateTime selectedDay = QDateTime::currentDateTime();
    QDateTime focusedDay = QDateTime::currentDateTime();
    CalendarFormat calendarFormat = CalendarFormat::month;
    QList<Event> calendarScreenAllEventsForADay;

    bool operator==(const CalendarWidgetAppState&) const = default;
};

namespace calendarwidget {
struct UpdateDateWiseData {
    DatewiseEvents value;
};
struct UpdateSelectedDay {
    QDateTime value;
};
struct UpdateFocusedDay {
    QDateTime value;
};
struct UpdateCalendarMonthFromat {
    CalendarFormat value;
};
struct UpdateCalendarScreenDayWise {
    QList<Event> value;
};
using CalendarWidgetAction = std::variant<UpdateDateWiseData, UpdateSelectedDay, UpdateFocusedDay,
                                          UpdateCalendarMonthFromat, UpdateCalendarScreenDayWise>;
CalendarWidgetAppState calendarWidgetStateReducer(CalendarWidgetAppState state,
                                                  const CalendarWidgetAction& action);
} // namespace calendarwidget

template <>
struct ActionOf<CalendarWidgetAppState> {
    using type = calendarwidget::CalendarWidgetAction;
};

using CalendarStore = StoreOf<CalendarWidgetAppState>;

// The events of `day` in `state`, or none.
QList<Event> eventsOfDay(const CalendarWidgetAppState& state, QDate day);
