#pragma once

#include <QDate>
#include <QFrame>
#include <QTime>

#include <functional>

class QCalendarWidget;
class QPushButton;
class QTimeEdit;

// A small dialog for choosing a date from 1 August 2020 to 1 January 2101. It opens on `initial`; "OK"
// calls `chosen` with the date shown and closes, "Cancel" (or the close of the dialog) changes nothing.
class DatePickerPopup final : public QFrame {
    Q_OBJECT
public:
    DatePickerPopup(const QDate& initial, std::function<void(const QDate&)> chosen,
                    QWidget* parent = nullptr);

    QCalendarWidget* calendar() const { return m_calendar; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

    static inline const QDate firstDate{2020, 8, 1};
    static inline const QDate lastDate{2101, 1, 1};

private:
    QCalendarWidget* m_calendar;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

// A small dialog for choosing a time of day on the 24-hour clock, opening on `initial`; "OK" calls `chosen`
// with the time shown and closes, "Cancel" changes nothing.
class TimePickerPopup final : public QFrame {
    Q_OBJECT
public:
    TimePickerPopup(const QString& title, const QTime& initial, std::function<void(const QTime&)> chosen,
                    QWidget* parent = nullptr);

    QTimeEdit* timeEdit() const { return m_time; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

private:
    QTimeEdit* m_time;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
