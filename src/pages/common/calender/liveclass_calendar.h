#pragma once

#include "pages/common/calender/calendar_widget_app_state.h"
#include "store/app_state.h"

#include <QCalendarWidget>
#include <QDate>
#include <QFrame>
#include <QList>
#include <QMap>
#include <QPointer>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTableView;
class QVBoxLayout;

// A month calendar that draws, on each day with classes, a blue disc with their number, and reports a
// press held on a day as a long press (the release that ends it is not a click).
class MarkedCalendar final : public QCalendarWidget {
    Q_OBJECT
public:
    explicit MarkedCalendar(QWidget* parent = nullptr);

    // The number of classes to show on each day; days without an entry show no marker.
    void setEventCounts(QMap<QDate, int> counts);
    int eventCount(QDate day) const { return m_counts.value(day); }
    QTableView* dayView() const { return m_view; }
    // True while the mouse button that went down on a day is held.
    bool isPressed() const { return m_mouseDown; }
    // The date of a cell of the day grid, or an invalid date for the row of week-day names.
    QDate dateAt(const QModelIndex& cell) const;

    static constexpr int longPressMs = 500;
    static constexpr int markerSize = 16;
    static const QDate firstDay;
    static const QDate lastDay;

signals:
    void dayTapped(QDate day);
    void dayLongPressed(QDate day);
    // The button that went down on a day was released (after the click, if it made one).
    void pressEnded();

protected:
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMap<QDate, int> m_counts;
    QTableView* m_view;
    bool m_mouseDown = false;
    bool m_longPressed = false;
    int m_pressGeneration = 0;
    QDate m_pressDate;
};

// One class listed under the calendar: its title, class type and class level in an outlined box.
class CalendarEventCard final : public QFrame {
    Q_OBJECT
public:
    explicit CalendarEventCard(const Event& event, QWidget* parent = nullptr);
};

// The calendar column: for a teacher "Upload Time Table", for everybody "View Time Table"; the month
// calendar with its day markers; and "Scheduled Event" with the classes of the chosen day. It loads the
// calendar data once, when it is created.
class LiveclassCalendar final : public QWidget {
    Q_OBJECT
public:
    LiveclassCalendar(AppStore& store, CalendarStore& calendarStore, QWidget* parent = nullptr);

    // The calendar column with a fresh store of its own, which lives as long as the returned widget.
    static QWidget* getScreen(AppStore& store, QWidget* parent = nullptr);

    MarkedCalendar* calendar() const { return m_calendar; }
    QPushButton* uploadButton() const { return m_uploadButton; }
    QPushButton* viewButton() const { return m_viewButton; }
    QLabel* noEventsLabel() const { return m_noEvents; }
    QList<CalendarEventCard*> eventCards() const { return m_cards; }
    CalendarStore* calendarStore() const { return m_calendarStore; }
    // The view format chooser: "Month", "2 weeks" or "Week".
    QComboBox* formatChooser() const { return m_format; }

    void tapDay(QDate day);
    void longPressDay(QDate day);
    void changePage(int year, int month);

    static constexpr int eventAreaHeight = 500;
    // The calendar's height: its page navigation row, then rows of this height (the week-day names and
    // each week shown). The month view is 440 high.
    static constexpr int calendarNavigationHeight = 48;
    static constexpr int calendarRowHeight = 56;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showSelection(const QDateTime& selectedDay, const QDateTime& focusedDay);
    void chooseFormat(CalendarFormat format);
    void showFormat(CalendarFormat format);
    // Shows the weeks of the grid that the format keeps, around the selected day (or the first of the
    // shown month when the selection lies in another).
    void showFormatRows();
    void showEvents(const QList<Event>& events);
    void sizeButtons();

    QPointer<AppStore> m_store;
    QPointer<CalendarStore> m_calendarStore;
    QPushButton* m_uploadButton = nullptr;
    QPushButton* m_viewButton;
    MarkedCalendar* m_calendar;
    QComboBox* m_format;
    CalendarFormat m_shownFormat = CalendarFormat::month;
    QLabel* m_noEvents;
    QVBoxLayout* m_eventList;
    QList<CalendarEventCard*> m_cards;
    bool m_syncing = false;
};
