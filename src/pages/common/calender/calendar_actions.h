#pragma once

#include "pages/common/calender/calendar_widget_app_state.h"

#include <QCoro/QCoroTask>
#include <QPointer>

class QObject;

// Loads the scheduled classes into the calendar's store, grouped by day, and lists today's classes, asking
// through the facade of `context` (see services()). Any failure (no answer, an error status, a start or end
// that is not a date-time) ends it silently and the calendar keeps what it showed. An answer that arrives
// after the calendar has closed is dropped.
QCoro::Task<> getAllCalendarDataDateWise(QPointer<CalendarStore> store, const QObject* context);
