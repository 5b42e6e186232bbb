/*
 * Shows a calendar with the number of classes on each day, the event cards of one day, and buttons
 * that open the timetable dialogs. Taps, long presses, page turns and the format choice become
 * store actions, and selectors on the store then update the widgets. Updating the calendar makes
 * it emit the same signals as a user's action, so m_syncing is set meanwhile to keep them from
 * being dispatched again. The data is requested at the end of the constructor, when the
 * subscriptions exist.
 */
#include "pages/common/calender/liveclass_calendar.h"

#include "base/base_screen.h"
#include "base/overlay.h"
#include "base/platform_services.h"
#include "components/heading/vesk_heading.h"
#include "components/popups/timetable/timetable_upload.h"
#include "components/popups/timetable/view_timetable.h"
#include "pages/common/calender/calendar_actions.h"
#include "utils/party_text.h"
#include "utils/user_details.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

const QDate MarkedCalendar::firstDay{2010, 10, 16};
const QDate MarkedCalendar::lastDay{2030, 3, 14};

MarkedCalendar::MarkedCalendar(QWidget* parent) : QCalendarWidget(parent) {
    setObjectName(QStringLiteral("liveclassCalendar"));
    setAccessibleName(QStringLiteral("Calendar"));
    setDateRange(firstDay, lastDay);
    // dateAt() takes column 0 for a day, which holds only while the column of week numbers is off.
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setGridVisible(false);
    // The inner table is found by the object name Qt gives it. If there is none, m_view stays null
    // and presses are not tracked. The filter goes on the viewport because that is where an item
    // view receives its mouse events.
    m_view = findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    if (m_view)
        m_view->viewport()->installEventFilter(this);
}

void MarkedCalendar::setEventCounts(QMap<QDate, int> counts) {
    if (counts == m_counts)
        return;
    m_counts = std::move(counts);
    // The day cells are drawn on the table's viewport, so that is the widget to repaint.
    if (m_view)
        m_view->viewport()->update();
}

void MarkedCalendar::paintCell(QPainter* painter, const QRect& rect, QDate date) const {
    QCalendarWidget::paintCell(painter, rect, date);
    // A day without an entry gives 0 and keeps the plain cell drawn by the base class.
    const int count = m_counts.value(date);
    if (count <= 0)
        return;
    // The same painter may go on to draw other cells, so the pen, brush and font changed below are
    // put back at the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect disc(rect.center().x() - markerSize / 2, rect.bottom() - markerSize - 3, markerSize, markerSize);
    // The white rim keeps the disc visible on the selected day's blue.
    painter->setPen(QPen(Qt::white, 1));
    painter->setBrush(QColor(0x3C, 0x8D, 0xBC));
    painter->drawEllipse(disc);
    QFont font = painter->font();
    font.setPixelSize(12);
    painter->setFont(font);
    painter->setPen(Qt::white);
    painter->drawText(disc, Qt::AlignCenter, QString::number(count));
    painter->restore();
}

QDate MarkedCalendar::dateAt(const QModelIndex& cell) const {
    // The grid's layout: row 0 holds the names of the week days; the first of the shown month sits in
    // row 1 under its week day, or in row 2 when it falls on the first column, so that at least one day
    // of the month before is always shown.
    if (!cell.isValid() || cell.row() == 0)
        return {};
    const QDate first(yearShown(), monthShown(), 1);
    // Adding 7 keeps the result from being negative: a month that starts on Monday (1) in a grid
    // that starts on Sunday (7) gives (1 - 7 + 7) % 7 = 1.
    const int firstColumn = (first.dayOfWeek() - int(firstDayOfWeek()) + 7) % 7;
    const int firstRow = firstColumn == 0 ? 2 : 1;
    // July 2024 starts on a Monday, so with Sunday first the 1st is at row 1, column 1. Row 3,
    // column 2 is (3 - 1) * 7 + (2 - 1) = 15 days later, 16 July; row 1, column 0 is one day
    // earlier, 30 June.
    const QDate date = first.addDays((cell.row() - firstRow) * 7 + (cell.column() - firstColumn));
    // Cells outside the permitted range give a null date, so callers have to test isValid().
    return date >= minimumDate() && date <= maximumDate() ? date : QDate();
}

// A left press on a day records it and starts a timer. The press counts as long if the timer ends
// while the button is still down and the pointer has not moved to another day. Press and move
// events still go on to the base class.
bool MarkedCalendar::eventFilter(QObject* watched, QEvent* event) {
    if (m_view && watched == m_view->viewport()) {
        // Only a mouse event may be read as one.
        const auto mouse = [event] { return static_cast<const QMouseEvent*>(event); };
        if (event->type() == QEvent::MouseButtonPress && mouse()->button() == Qt::LeftButton) {
            m_pressDate = dateAt(m_view->indexAt(mouse()->position().toPoint()));
            if (m_pressDate.isValid()) {
                m_mouseDown = true;
                m_longPressed = false;
                // The timer is not cancelled; instead its number goes out of date. A press
                // numbered 5 that is released early raises the counter to 6, and the callback
                // holding 5 then returns without doing anything.
                const int generation = ++m_pressGeneration;
                platform().singleShot(longPressMs, this, [this, generation] {
                    if (generation != m_pressGeneration || !m_mouseDown)
                        return;
                    m_longPressed = true;
                    emit dayLongPressed(m_pressDate);
                });
            }
        } else if (event->type() == QEvent::MouseMove && m_mouseDown && !m_longPressed) {
            // Moving onto another day is not a long press.
            if (dateAt(m_view->indexAt(mouse()->position().toPoint())) != m_pressDate)
                ++m_pressGeneration;
        } else if (event->type() == QEvent::MouseButtonRelease && m_mouseDown) {
            m_mouseDown = false;
            ++m_pressGeneration;
            // Posted to the event loop so that the base class handles this release first. A click
            // has then reached the store before listeners of pressEnded read the selection from
            // it.
            QTimer::singleShot(0, this, &MarkedCalendar::pressEnded);
            if (m_longPressed) {
                // The press was a long press; its release is not also a click.
                m_longPressed = false;
                // Swallowing the release keeps the base class from reporting a click, which would
                // run tapDay() after longPressDay().
                return true;
            }
        }
    }
    return QCalendarWidget::eventFilter(watched, event);
}

CalendarEventCard::CalendarEventCard(const Event& event, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("calendarEventCard"));
    setAccessibleName(event.title);
    auto* title = new QLabel(partytext::oneLine(event.title), this);
    title->setObjectName(QStringLiteral("calendarEventTitle"));
    // Plain text shows any tags in a title as they are; QLabel's automatic format could read them
    // as markup.
    title->setTextFormat(Qt::PlainText);
    auto* classType = new QLabel(event.classType, this);
    classType->setObjectName(QStringLiteral("calendarEventDetail"));
    classType->setTextFormat(Qt::PlainText);
    auto* classLevel = new QLabel(event.classLevel, this);
    classLevel->setObjectName(QStringLiteral("calendarEventDetail"));
    classLevel->setTextFormat(Qt::PlainText);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 8);
    column->setSpacing(2);
    column->addWidget(title);
    column->addWidget(classType);
    column->addWidget(classLevel);
}

namespace {

QPushButton* timetableButton(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QStringLiteral("calendarTimetableButton"));
    button->setAccessibleName(text);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

LiveclassCalendar::LiveclassCalendar(AppStore& store, CalendarStore& calendarStore, QWidget* parent)
    : QWidget(parent), m_store(&store), m_calendarStore(&calendarStore) {
    setObjectName(QStringLiteral("LiveclassCalendar"));

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(16);
    // The role is read once, here. A later change of the user data neither adds nor removes the
    // button.
    if (isTeacherLogin(store.state().userDataAppState.userData)) {
        m_uploadButton = timetableButton(QStringLiteral("Upload Time Table"), this);
        connect(m_uploadButton, &QPushButton::clicked, this, [this] {
            if (m_store)
                showDialog(this, new TimetableUpload(*m_store));
        });
        buttons->addWidget(m_uploadButton);
    }
    m_viewButton = timetableButton(QStringLiteral("View Time Table"), this);
    connect(m_viewButton, &QPushButton::clicked, this, [this] {
        if (m_store)
            showDialog(this, new ViewTimetable(*m_store));
    });
    buttons->addWidget(m_viewButton);
    buttons->addStretch(1);
    m_format = new QComboBox(this);
    m_format->setObjectName(QStringLiteral("calendarFormat"));
    m_format->setAccessibleName(QStringLiteral("Calendar view"));
    // The enum value travels as an int in the item's data; showFormat() finds the item again by
    // the same int.
    m_format->addItem(QStringLiteral("Month"), int(CalendarFormat::month));
    m_format->addItem(QStringLiteral("2 weeks"), int(CalendarFormat::twoWeeks));
    m_format->addItem(QStringLiteral("Week"), int(CalendarFormat::week));
    // `activated` is emitted for a user's choice, not when showFormat() sets the index.
    connect(m_format, &QComboBox::activated, this,
            [this](int index) { chooseFormat(CalendarFormat(m_format->itemData(index).toInt())); });
    buttons->addWidget(m_format);

    m_calendar = new MarkedCalendar(this);
    connect(m_calendar, &QCalendarWidget::clicked, this, &LiveclassCalendar::tapDay);
    // The Enter key and a double click arrive as `activated`. One action may raise several of
    // these signals, and tapDay() ignores the repeats because the day is already selected.
    connect(m_calendar, &QCalendarWidget::activated, this, &LiveclassCalendar::tapDay);
    connect(m_calendar, &MarkedCalendar::dayLongPressed, this, &LiveclassCalendar::longPressDay);
    connect(m_calendar, &QCalendarWidget::currentPageChanged, this, [this](int year, int month) {
        if (!m_syncing)
            changePage(year, month);
        // Needed even while syncing: on another month the anchor day can sit in a different row.
        showFormatRows();
    });
    // A mouse press selects a day in the widget at once; the store's selection follows only a click or a
    // long press, so the widget is put back to the store's selection when the press ends. A selection
    // made with the keys counts as a tap.
    connect(m_calendar, &QCalendarWidget::selectionChanged, this, [this] {
        if (!m_syncing && !m_calendar->isPressed())
            tapDay(m_calendar->selectedDate());
    });
    connect(m_calendar, &MarkedCalendar::pressEnded, this, [this] {
        if (m_calendarStore)
            showSelection(m_calendarStore->state().selectedDay, m_calendarStore->state().focusedDay);
    });

    auto* heading = new VESKHeading(QStringLiteral("Scheduled Event"), this);

    auto* eventArea = new QScrollArea(this);
    eventArea->setObjectName(QStringLiteral("calendarEventArea"));
    eventArea->setFrameShape(QFrame::NoFrame);
    eventArea->setWidgetResizable(true);
    eventArea->setFixedHeight(eventAreaHeight);
    auto* eventHolder = new QWidget;
    eventHolder->setObjectName(QStringLiteral("calendarEventList"));
    m_eventList = new QVBoxLayout(eventHolder);
    m_eventList->setContentsMargins(0, 0, 0, 0);
    m_eventList->setSpacing(8);
    m_noEvents = new QLabel(QStringLiteral("No classes scheduled !!"), eventHolder);
    m_noEvents->setObjectName(QStringLiteral("calendarNoEvents"));
    m_noEvents->setAlignment(Qt::AlignCenter);
    m_eventList->addWidget(m_noEvents);
    // The stretch has to stay the last item, because showEvents() inserts the cards just before
    // it.
    m_eventList->addStretch(1);
    eventArea->setWidget(eventHolder);

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("calendarColumn"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    column->addLayout(buttons);
    column->addWidget(m_calendar);
    column->addWidget(heading);
    column->addWidget(eventArea);
    column->addStretch(1);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("calendarScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    sizeButtons();

    calendarStore.select(
        this, [](const CalendarWidgetAppState& s) { return s.datewiseData; },
        [this](const DatewiseEvents& groups) {
            QMap<QDate, int> counts;
            // The keys are UTC midnights, so date() gives the day itself without any shift to
            // local time.
            for (auto it = groups.cbegin(); it != groups.cend(); ++it)
                counts.insert(it.key().date(), int(it.value().size()));
            m_calendar->setEventCounts(counts);
        });
    calendarStore.select(
        this,
        [](const CalendarWidgetAppState& s) { return std::pair{s.selectedDay, s.focusedDay}; },
        [this](const std::pair<QDateTime, QDateTime>& days) { showSelection(days.first, days.second); });
    calendarStore.select(
        this, [](const CalendarWidgetAppState& s) { return s.calendarScreenAllEventsForADay; },
        [this](const QList<Event>& events) { showEvents(events); });
    calendarStore.select(
        this, [](const CalendarWidgetAppState& s) { return s.calendarFormat; },
        [this](CalendarFormat format) { showFormat(format); });

    // The global store leads to the facade: the calendar may be built before it is placed in the window.
    getAllCalendarDataDateWise(m_calendarStore, &store);
}

QWidget* LiveclassCalendar::getScreen(AppStore& store, QWidget* parent) {
    // `store` is captured by reference, so it has to be alive when the holder builds its child.
    return getBaseScreen<CalendarWidgetAppState>(
        calendarwidget::calendarWidgetStateReducer, CalendarWidgetAppState{},
        [&store](QWidget* holder) {
            return new LiveclassCalendar(store, *findStore<CalendarWidgetAppState>(holder), holder);
        },
        parent);
}

void LiveclassCalendar::tapDay(QDate day) {
    if (!m_calendarStore || !day.isValid())
        return;
    const CalendarWidgetAppState& state = m_calendarStore->state();
    // Dates are compared, not moments: selectedDay starts as the current local time and becomes a
    // UTC midnight after the first tap.
    if (state.selectedDay.date() == day)
        return;
    // Copied out before the first dispatch, so the list does not depend on a state that the
    // dispatches are about to replace.
    const QList<Event> events = eventsOfDay(state, day);
    m_calendarStore->dispatch(calendarwidget::UpdateSelectedDay{dayKey(day)});
    m_calendarStore->dispatch(calendarwidget::UpdateFocusedDay{dayKey(day)});
    m_calendarStore->dispatch(calendarwidget::UpdateCalendarScreenDayWise{events});
}

// Moves the selection alone. The focused day, and with it the page shown, and the list of events
// stay as they were.
void LiveclassCalendar::longPressDay(QDate day) {
    if (m_calendarStore && day.isValid())
        m_calendarStore->dispatch(calendarwidget::UpdateSelectedDay{dayKey(day)});
}

void LiveclassCalendar::changePage(int year, int month) {
    if (!m_calendarStore)
        return;
    // The first of the month can lie outside the calendar's range: for October 2010, 1 October is
    // raised to 16 October, the first day permitted.
    const QDate first = qBound(MarkedCalendar::firstDay, QDate(year, month, 1), MarkedCalendar::lastDay);
    m_calendarStore->dispatch(calendarwidget::UpdateFocusedDay{dayKey(first)});
    // Turning the page empties the list but leaves the selected day alone.
    m_calendarStore->dispatch(calendarwidget::UpdateCalendarScreenDayWise{{}});
}

void LiveclassCalendar::showSelection(const QDateTime& selectedDay, const QDateTime& focusedDay) {
    m_syncing = true;
    m_calendar->setSelectedDate(selectedDay.date());
    const QDate focused = focusedDay.date();
    // Has to follow setSelectedDate(), which can itself turn the page to the selected day's month;
    // the focused day decides the page.
    m_calendar->setCurrentPage(focused.year(), focused.month());
    m_syncing = false;
    // Called directly because a new selection within the same month does not emit
    // currentPageChanged.
    showFormatRows();
}

void LiveclassCalendar::showEvents(const QList<Event>& events) {
    // Deleting a card also removes it from the layout, leaving the label and the stretch for the
    // count below.
    for (CalendarEventCard* card : std::as_const(m_cards))
        delete card;
    m_cards.clear();
    for (const Event& event : events) {
        auto* card = new CalendarEventCard(event, m_noEvents->parentWidget());
        // The last index is the stretch. With only the label and the stretch the count is 2, so
        // the first card goes to index 1 and the next to index 2, which keeps the order of the
        // events.
        m_eventList->insertWidget(m_eventList->count() - 1, card);
        m_cards.push_back(card);
    }
    m_noEvents->setVisible(events.isEmpty());
}

void LiveclassCalendar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    sizeButtons();
}

void LiveclassCalendar::sizeButtons() {
    // Measured on the whole window, not on this column, which is narrower when a panel stands
    // beside it.
    const QSize size = window()->width() >= 600 ? QSize(200, 50) : QSize(150, 40);
    for (QPushButton* button : {m_uploadButton, m_viewButton}) {
        // The upload button exists only for a teacher.
        if (button)
            button->setMinimumSize(size);
    }
}

void LiveclassCalendar::chooseFormat(CalendarFormat format) {
    // The combo box only dispatches; the rows and the height change when the store's selector
    // calls showFormat().
    if (m_calendarStore && m_calendarStore->state().calendarFormat != format)
        m_calendarStore->dispatch(calendarwidget::UpdateCalendarMonthFromat{format});
}

void LiveclassCalendar::showFormat(CalendarFormat format) {
    m_shownFormat = format;
    {
        const QSignalBlocker blocker(m_format);
        m_format->setCurrentIndex(m_format->findData(int(format)));
    }
    // The page's navigation row, the row of week-day names and the weeks shown.
    const int weeks = format == CalendarFormat::month ? 6 : format == CalendarFormat::twoWeeks ? 2 : 1;
    // The extra row is for the week-day names: two weeks take the navigation height plus 3 rows, a
    // month the navigation height plus 7.
    m_calendar->setFixedHeight(calendarNavigationHeight + (weeks + 1) * calendarRowHeight);
    showFormatRows();
}

void LiveclassCalendar::showFormatRows() {
    QTableView* view = m_calendar->dayView();
    if (!view || !view->model())
        return;
    const QDate selected = m_calendar->selectedDate();
    const bool selectedShown = selected.year() == m_calendar->yearShown() && selected.month() == m_calendar->monthShown();
    // The week or weeks shown are those around the selected day if it is in the shown month,
    // otherwise around the 1st.
    const QDate anchor = selectedShown ? selected : QDate(m_calendar->yearShown(), m_calendar->monthShown(), 1);
    const int rows = view->model()->rowCount();
    // Stays 1 when no cell matches. On the October 2010 page the 1st is before the permitted
    // range, so dateAt() gives no date equal to it.
    int anchorRow = 1;
    for (int row = 1; row < rows; ++row) {
        for (int column = 0; column < view->model()->columnCount(); ++column) {
            if (m_calendar->dateAt(view->model()->index(row, column)) == anchor)
                anchorRow = row;
        }
    }
    int first = 1;
    int last = rows - 1;
    if (m_shownFormat == CalendarFormat::week) {
        first = last = anchorRow;
    } else if (m_shownFormat == CalendarFormat::twoWeeks) {
        // On the last row the pair is moved up by one so that two weeks still fit: with 7 rows and
        // the anchor in row 6, rows 5 and 6 are shown.
        first = anchorRow == rows - 1 ? anchorRow - 1 : anchorRow;
        last = first + 1;
    }
    // Starts at 1 so that the week-day names stay visible. Each week row is set either way, which
    // brings back rows hidden by an earlier format.
    for (int row = 1; row < rows; ++row)
        view->setRowHidden(row, row < first || row > last);
}
