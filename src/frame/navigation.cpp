/*
 * Keeps the route stack as the pages of a QStackedWidget, where page order is stack order and the
 * last page is the top route. Requests come in through the signals of the Router made in the
 * constructor, or through the free functions at the end, which look the navigator up from any
 * widget in its window. Pushing, replacing and popping each emit routesChanged once the stack has
 * settled.
 */
#include "frame/navigation.h"

#include "base/overlay.h"
#include "frame/main_scaffold.h"
#include "frame/route_table.h"
#include "store/app_state.h"

Navigator::Navigator(QWidget* parent) : QStackedWidget(parent) {
    // navigatorOf finds the navigator by this object name, so the two strings must stay equal.
    setObjectName(QStringLiteral("navigator"));
    auto* router = new Router(this);
    connect(router, &Router::requested, this, &Navigator::open);
    connect(router, &Router::replaceAllWith, this, &Navigator::pushAndRemoveUntil);
    connect(router, &Router::backRequested, this, &Navigator::pop);
}

void Navigator::push(QWidget* route) {
    addWidget(route);
    setCurrentWidget(route);
    emit routesChanged();
}

void Navigator::pushAndRemoveUntil(QWidget* route) {
    const int before = count();
    addWidget(route);
    setCurrentWidget(route);
    // Runs from the highest old index down, so a removal doesn't shift the pages still to go. With
    // three old routes the new one sits at 3; 2, 1 and 0 are dropped and it ends at 0.
    for (int i = before - 1; i >= 0; --i)
        drop(widget(i));
    emit routesChanged();
}

bool Navigator::pop() {
    if (count() <= 1)
        return false;
    QWidget* route = top();
    setCurrentIndex(count() - 2);
    drop(route);
    emit routesChanged();
    return true;
}

QWidget* Navigator::top() const { return count() ? widget(count() - 1) : nullptr; }

void Navigator::open(const Destination& destination, RouteMode mode) {
    QWidget* screen = routeScreen(destination, appStore(this));
    if (!screen)
        return;
    switch (mode) {
    case RouteMode::Push:
        push(screen);
        break;
    case RouteMode::ReplaceAll:
        pushAndRemoveUntil(screen);
        break;
    case RouteMode::Dialog:
        // A dialog never joins the stack: the depth stays as it was and routesChanged is not
        // emitted.
        showDialog(this, screen);
        break;
    }
}

void Navigator::drop(QWidget* route) {
    removeWidget(route);
    route->hide();
    // Later, not now: the route may be the one whose button asked for this move.
    route->deleteLater();
}

Navigator* navigatorOf(const QWidget* context) {
    if (!context)
        return nullptr;
    return context->window()->findChild<Navigator*>(QStringLiteral("navigator"));
}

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
