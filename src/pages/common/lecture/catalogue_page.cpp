/*
 * Arranges a scrolling column beside the upcoming-classes panel and decides when that panel is
 * visible. Showing the page attaches it to its window's resize events, updates the layout and, the
 * first time only, calls firstShown. Subclasses supply the content from their constructor and
 * start loading in firstShown.
 */
#include "pages/common/lecture/catalogue_page.h"

#include "base/layout_form.h"
#include "pages/common/upcomingclasses/upcoming_classes_screen.h"
#include "pages/home/dashboard.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QScrollArea>

CataloguePage::CataloguePage(QWidget* parent) : QWidget(parent) {
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("catalogueScroll"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_upcoming = new StorePanel([](AppStore& appStore) { return new UpcomingClassesScreen(appStore); }, this);
    m_upcoming->setObjectName(QStringLiteral("catalogueUpcomingPanel"));
    m_upcoming->setMinimumWidth(280);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The stretch factors share the width 9 to 3: 1200 pixels give 900 and 300. At 1000 the
    // panel's share would be 250, so its minimum of 280 applies instead.
    row->addWidget(m_scroll, 9);
    row->addWidget(m_upcoming, 3);
}

// The scroll area deletes the content it held before, so pointers into that content must not be
// used afterwards.
void CataloguePage::setContent(QWidget* content) {
    m_scroll->setWidget(content);
}

void CataloguePage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The page may have moved to another window since it was last shown, so the filter moves along
    // and the old window stops reporting here.
    if (window() != m_window) {
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = window();
        m_window->installEventFilter(this);
    }
    updateLayout();
    if (!m_shown) {
        // Set before the call, so that a further show event arising during firstShown cannot run
        // it again.
        m_shown = true;
        firstShown();
    }
}

bool CataloguePage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Resize)
        updateLayout();
    return QWidget::eventFilter(watched, event);
}

void CataloguePage::updateLayout() {
    m_upcoming->setVisible(isWebOrLandScape(this));
}
