#pragma once

#include "store/app_state.h"

#include <QPointer>
#include <QWidget>

class LiveclassCalendar;
class QHBoxLayout;
class UpcomingClassesScreen;

// The calendar page: on a window wider than 600 the upcoming-classes panel (a quarter) beside the
// calendar column, otherwise the calendar column alone. The panel is made the first time the window is
// wide, so a narrow window never loads it.
class CalendarScreen final : public QWidget {
    Q_OBJECT
public:
    explicit CalendarScreen(AppStore& store, QWidget* parent = nullptr);

    LiveclassCalendar* calendar() const { return m_calendar; }
    // Null until the window has been wide.
    UpcomingClassesScreen* upcomingPanel() const { return m_upcoming; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void arrange();

    QPointer<AppStore> m_store;
    QHBoxLayout* m_row;
    UpcomingClassesScreen* m_upcoming = nullptr;
    LiveclassCalendar* m_calendar;
};
