/*
 * Builds two popups, one around a calendar and one around a time editor, that share the same foot
 * row of buttons. Either hands its result back through a callback: the OK handler reads the value,
 * closes the overlay and then calls the callback, while Cancel only closes. No choice is stored
 * beyond the input widget itself.
 */
#include "pages/teacher/scheduleliveclass/schedule_pickers.h"

#include "base/overlay.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

// The "Cancel" and "OK" row at the foot of a picker.
QHBoxLayout* buttonRow(QWidget* picker, QPushButton*& cancel, QPushButton*& ok) {
    // Both buttons go back through the reference parameters, so the caller's members are set only
    // once this returns; the popups connect OK after that. The row has no parent until the caller
    // adds it to its column.
    cancel = new QPushButton(QStringLiteral("Cancel"), picker);
    cancel->setObjectName(QStringLiteral("pickerCancel"));
    cancel->setAccessibleName(cancel->text());
    cancel->setCursor(Qt::PointingHandCursor);
    ok = new QPushButton(QStringLiteral("OK"), picker);
    ok->setObjectName(QStringLiteral("pickerOk"));
    ok->setAccessibleName(ok->text());
    ok->setCursor(Qt::PointingHandCursor);
    ok->setDefault(true);
    QObject::connect(cancel, &QPushButton::clicked, picker, [picker] { closeOverlay(picker); });
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(cancel);
    row->addWidget(ok);
    return row;
}

} // namespace

DatePickerPopup::DatePickerPopup(const QDate& initial, std::function<void(const QDate&)> chosen,
                                 QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("schedulePicker"));
    setAccessibleName(QStringLiteral("Select date"));
    m_calendar = new QCalendarWidget(this);
    m_calendar->setObjectName(QStringLiteral("schedulePickerCalendar"));
    m_calendar->setAccessibleName(QStringLiteral("Date"));
    m_calendar->setDateRange(firstDate, lastDate);
    // The calendar keeps its selection inside the range, so an `initial` of 10 May 2019 opens on 1
    // August 2020.
    m_calendar->setSelectedDate(initial);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setGridVisible(false);
    m_calendar->setMinimumSize(340, 280);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 12);
    column->setSpacing(12);
    column->addWidget(m_calendar);
    column->addLayout(buttonRow(this, m_cancel, m_ok));
    // The callback is called without a check, so it must not be empty. It receives a local copy of
    // the date, taken before the overlay closes.
    connect(m_ok, &QPushButton::clicked, this, [this, chosen = std::move(chosen)] {
        const QDate date = m_calendar->selectedDate();
        closeOverlay(this);
        chosen(date);
    });
}

TimePickerPopup::TimePickerPopup(const QString& title, const QTime& initial,
                                 std::function<void(const QTime&)> chosen, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("schedulePicker"));
    setAccessibleName(title);
    auto* heading = new QLabel(title, this);
    heading->setObjectName(QStringLiteral("schedulePickerTitle"));
    m_time = new QTimeEdit(initial, this);
    m_time->setObjectName(QStringLiteral("schedulePickerTime"));
    m_time->setAccessibleName(title);
    m_time->setDisplayFormat(QStringLiteral("HH:mm"));
    // Stepping the hour up from 23 gives 00 instead of stopping there.
    m_time->setWrapping(true);
    m_time->setMinimumSize(220, 44);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 12);
    column->setSpacing(12);
    column->addWidget(heading);
    column->addWidget(m_time);
    column->addLayout(buttonRow(this, m_cancel, m_ok));
    // Same order as in the date picker: read, close, then report.
    connect(m_ok, &QPushButton::clicked, this, [this, chosen = std::move(chosen)] {
        const QTime time = m_time->time();
        closeOverlay(this);
        chosen(time);
    });
}
