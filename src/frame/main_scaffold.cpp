/*
 * Stacks a page's content with the navigation bars that suit the current form, and turns back
 * input into navigation. Showing the widget and resizing its window both lead to updateBars, which
 * builds each form's bars on first need and afterwards only toggles their visibility. Back keys
 * and the mouse back button meet in requestBack, which acts in the narrow form only.
 */
#include "frame/main_scaffold.h"

#include "base/layout_form.h"
#include "components/mobileAppbar/mobile_appbar.h"
#include "components/navbar/navbar.h"
#include "components/navbar/navbar_mobile.h"
#include "base/routes.h"
#include "socket/mainsocket/live_class_session.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

MainScaffold::MainScaffold(QWidget* content, QWidget* parent) : QWidget(parent), m_content(content) {
    setObjectName(QStringLiteral("MainScaffold"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(content, 1);
}

void MainScaffold::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The top-level window can differ between shows if the scaffold is reparented, so the filter
    // moves along with it.
    if (m_watchedWindow != window()) {
        if (m_watchedWindow)
            m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = window();
        m_watchedWindow->installEventFilter(this);
    }
    updateBars();
}

bool MainScaffold::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_watchedWindow && event->type() == QEvent::Resize)
        updateBars();
    return QWidget::eventFilter(watched, event);
}

void MainScaffold::updateBars() {
    auto* column = static_cast<QVBoxLayout*>(layout());
    const bool wide = isWebOrLandScape(this);
    if (wide && !m_wideBar) {
        m_wideBar = new Navbar(this);
        column->insertWidget(0, m_wideBar);
    } else if (!wide && !m_narrowTopBar) {
        // Both narrow bars are created together, so testing the top one covers both. Index 0 puts
        // it above the content, while addWidget appends the other below.
        m_narrowTopBar = new Mobileappbar(this);
        m_narrowBottomBar = new NavbarMobile(this);
        column->insertWidget(0, m_narrowTopBar);
        column->addWidget(m_narrowBottomBar);
    }
    if (m_wideBar)
        m_wideBar->setVisible(wide);
    if (m_narrowTopBar) {
        m_narrowTopBar->setVisible(!wide);
        m_narrowBottomBar->setVisible(!wide);
    }
}

void MainScaffold::keyPressEvent(QKeyEvent* event) {
    const bool altLeft = event->key() == Qt::Key_Left && event->modifiers() == Qt::AltModifier;
    if (event->key() == Qt::Key_Back || altLeft) {
        // Returning without the base call leaves the event accepted, so it does not go on to
        // parent widgets, even in the wide form where requestBack does nothing.
        requestBack();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MainScaffold::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::BackButton) {
        requestBack();
        return;
    }
    QWidget::mousePressEvent(event);
}

// The narrow form's system back: leaves any live class room, then closes this route when there is one
// below it.
void MainScaffold::requestBack() {
    if (isWebOrLandScape(this))
        return;
    if (auto* session = liveClassSession(this))
        session->leaveRoomHandler(LiveClassSession::LeaveReason::Navigation);
    goBack(this);
}
