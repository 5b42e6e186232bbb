/*
 * Turns calendar models into events, files them under a key for their day and holds the reducer
 * for the calendar's state. Writing and looking up both go through dayKey(), so the two sides
 * agree on what a day is.
 */
#include "pages/common/calender/calendar_widget_app_state.h"


#include <stdexcept>

namespace {

QDateTime parseDateTime(const QString& text, const char* key) {
    QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid())
        throw std::invalid_argument(std::string("\"") + key + "\" is not a date-time: " + text.toStdString());
    return parsed;
}

} // namespace

Event eventFromCalendarModel(const CalendarModel& model) {
    // The values are matched to Event's members by position. Several are plain strings, so a wrong
    // order would still compile.
    return Event{model.id,
                 model.title,
                 model.classType,
                 model.classLevel,
                 parseDateTime(model.start, "start"),
                 parseDateTime(model.end, "end")};
}

nlohmann::ordered_json eventToJson(const Event& event) {
    nlohmann::ordered_json json;
    json["id"] = event.id;
    json["title"] = event.title.toStdString();
    json["classType"] = event.classType.toStdString();
    json["classLevel"] = event.classLevel.toStdString();
    json["start"] = event.start.toString(Qt::ISODateWithMs).toStdString();
    json["end"] = event.end.toString(Qt::ISODateWithMs).toStdString();
    return json;
}

QDateTime dayKey(QDate date) {
    // UTC has no clock changes, so this midnight exists for any date and does not depend on the
    // machine's time zone.
    return QDateTime(date, QTime(0, 0), Qt::UTC);
}

QDateTime dayKeyOfStart(const QDateTime& start) {
    // A text without a zone is parsed as local time and keeps its own date.
    // "2024-05-01T23:30:00-05:00" is 04:30 UTC on 2 May and is filed under 2 May.
    if (start.timeSpec() == Qt::LocalTime)
        return dayKey(start.date());
    return dayKey(start.toUTC().date());
}

DatewiseEvents groupEventsByDay(const QList<CalendarModel>& models) {
    DatewiseEvents groups;
    for (const auto& model : models) {
        Event event = eventFromCalendarModel(model);
        // The key has to be computed before the event is moved into its group.
        const QDateTime key = dayKeyOfStart(event.start);
        groups[key].push_back(std::move(event));
    }
    return groups;
}

QList<Event> eventsOfDay(const CalendarWidgetAppState& state, QDate day) {
    return state.datewiseData.value(dayKey(day));
}

namespace calendarwidget {

// Each action replaces one field. Selecting a day does not refresh the listed events; the caller
// dispatches those separately.
CalendarWidgetAppState calendarWidgetStateReducer(CalendarWidgetAppState state,
                                                  const CalendarWidgetAction& action) {
    std::visit(
        Overload{
            [&](const UpdateDateWiseData& a) { state.datewiseData = a.value; },
            [&](const UpdateSelectedDay& a) { state.selectedDay = a.value; },
            [&](const UpdateFocusedDay& a) { state.focusedDay = a.value; },
            [&](const UpdateCalendarMonthFromat& a) { state.calendarFormat = a.value; },
            [&](const UpdateCalendarScreenDayWise& a) { state.calendarScreenAllEventsForADay = a.value; },
        },
        action);
    return state;
}

} // namespace calendarwidget
