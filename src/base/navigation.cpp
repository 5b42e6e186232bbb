/*
 * Keeps a window's screens as a stack of widgets and frames pushed content with bars that follow
 * the window's width. The free functions find the stack through a widget's window, then push or
 * replace routes; the frame's own back request takes the same path and ends in pop(). Routes leave
 * the stack through drop(), which defers their deletion. A frame starts to watch its window when
 * shown, because pushWithoutAnimation builds it without a parent.
 */
#include "base/navigation.h"

#include "components/mobileAppbar/mobile_appbar.h"
#include "components/navbar/navbar.h"
#include "components/navbar/navbar_mobile.h"
#include "socket/mainsocket/main_socket.h"
#include "store/app_state.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

// navigatorOf finds the stack by this object name, so the two must stay equal.
Navigator::Navigator(QWidget* parent) : QStackedWidget(parent) { setObjectName(QStringLiteral("navigator")); }

void Navigator::push(QWidget* route) {
    addWidget(route);
    setCurrentWidget(route);
    emit routesChanged();
}

void Navigator::pushAndRemoveUntil(QWidget* route) {
    const int before = count();
    addWidget(route);
    setCurrentWidget(route);
    // The old routes hold indexes 0 to before - 1, and counting down keeps the remaining indexes
    // valid while drop() removes them. With three old routes the new one sits at 3 and the loop
    // drops 2, 1 and 0.
    for (int i = before - 1; i >= 0; --i)
        drop(widget(i));
    emit routesChanged();
}

bool Navigator::pop() {
    if (count() <= 1)
        return false;
    QWidget* route = top();
    // Reveals the route beneath before the top one goes: with three routes, index 1 is shown and
    // the route at 2 is dropped.
    setCurrentIndex(count() - 2);
    drop(route);
    emit routesChanged();
    return true;
}

QWidget* Navigator::top() const { return count() ? widget(count() - 1) : nullptr; }

void Navigator::drop(QWidget* route) {
    // This only takes the route out of the stack; it stays a child of the navigator until its
    // deferred deletion.
    removeWidget(route);
    route->hide();
    // Later, not now: the route may be the one whose button asked for this move.
    route->deleteLater();
}

MainScaffold::MainScaffold(QWidget* content, QWidget* parent) : QWidget(parent), m_content(content) {
    setObjectName(QStringLiteral("MainScaffold"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(content, 1);
}

void MainScaffold::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A repeated show in the same window skips this; after a move to another window the filter
    // moves too, so resizes of the old one no longer count.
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

// Each form's bars are built when that form is first needed and afterwards only shown or hidden. A
// window shrunk from 1000 to 500 pixels keeps its wide bar hidden, ready for the way back.
void MainScaffold::updateBars() {
    auto* column = static_cast<QVBoxLayout*>(layout());
    const bool wide = isWebOrLandScape(this);
    if (wide && !m_wideBar) {
        m_wideBar = new Navbar(this);
        column->insertWidget(0, m_wideBar);
    } else if (!wide && !m_narrowTopBar) {
        m_narrowTopBar = new Mobileappbar(this);
        m_narrowBottomBar = new NavbarMobile(this);
        column->insertWidget(0, m_narrowTopBar);
        column->addWidget(m_narrowBottomBar);
    }
    if (m_wideBar)
        m_wideBar->setVisible(wide);
    // The two narrow bars are created together, so testing the top one covers both.
    if (m_narrowTopBar) {
        m_narrowTopBar->setVisible(!wide);
        m_narrowBottomBar->setVisible(!wide);
    }
}

void MainScaffold::keyPressEvent(QKeyEvent* event) {
    const bool altLeft = event->key() == Qt::Key_Left && event->modifiers() == Qt::AltModifier;
    if (event->key() == Qt::Key_Back || altLeft) {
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
    // The room is left before pop(), which takes this frame out of the stack and schedules its
    // deletion.
    if (auto* store = appStore(this))
        mainsocket::leaveRoomHandler(*store, mainsocket::LeaveReason::Navigation);
    if (auto* navigator = navigatorOf(this))
        navigator->pop();
}

namespace {
// The QPointer turns null when the navigator is destroyed, so navigatorKey() then returns nullptr
// instead of a dangling pointer.
QPointer<Navigator>& globalNavigator() {
    static QPointer<Navigator> navigator;
    return navigator;
}
} // namespace

Navigator* navigatorOf(const QWidget* context) {
    if (!context)
        return nullptr;
    if (auto* navigator = context->window()->findChild<Navigator*>(QStringLiteral("navigator")))
        return navigator;
    return nullptr;
}

Navigator* navigatorKey() { return globalNavigator(); }

void setNavigatorKey(Navigator* navigator) { globalNavigator() = navigator; }

// A screen asked for by a context that is no longer in a window is dropped.
void pushWithoutAnimation(const QWidget* context, QWidget* content) {
    if (auto* navigator = navigatorOf(context))
        navigator->push(new MainScaffold(content));
    else
        content->deleteLater();
}

void pushAndRemoveUntilWithoutAnimation(const QWidget* context, QWidget* screen) {
    if (auto* navigator = navigatorOf(context))
        navigator->pushAndRemoveUntil(screen);
    else
        screen->deleteLater();
}

// Exactly 600 is still narrow and 601 is wide; a null context counts as narrow.
bool isWebOrLandScape(const QWidget* context) { return context && context->window()->width() > 600; }
