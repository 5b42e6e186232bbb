/*
 * Places the calendar column in a row and adds the upcoming-classes panel when the window is wide.
 * Show and resize events both run arrange(), which builds the panel once and after that only shows
 * or hides it.
 */
#include "pages/common/calender/calendar_screen.h"

#include "base/base_screen.h"
#include "base/layout_form.h"
#include "pages/common/calender/liveclass_calendar.h"
#include "pages/common/upcomingclasses/upcoming_classes_screen.h"

#include <QHBoxLayout>

CalendarScreen::CalendarScreen(AppStore& store, QWidget* parent) : QWidget(parent), m_store(&store) {
    setObjectName(QStringLiteral("CalendarScreen"));
    setAccessibleName(QStringLiteral("Calendar"));
    // The casts are unchecked: getScreen() has to return a BaseScreen whose child is the
    // LiveclassCalendar.
    auto* holder = static_cast<BaseScreen*>(LiveclassCalendar::getScreen(store, this));
    m_calendar = static_cast<LiveclassCalendar*>(holder->child());
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(0);
    m_row->addWidget(holder, 9);
}

void CalendarScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    arrange();
}

void CalendarScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange();
}

void CalendarScreen::arrange() {
    const bool wide = isWebOrLandScape(this);
    if (wide && !m_upcoming && m_store) {
        m_upcoming = new UpcomingClassesScreen(*m_store, this);
        // Index 0 puts the panel before the calendar; stretch 3 against 9 gives it 3/12 of the
        // width.
        m_row->insertWidget(0, m_upcoming, 3);
    }
    if (m_upcoming)
        m_upcoming->setVisible(wide);
}
