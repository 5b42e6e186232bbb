/*
 * Turns a screen's navigation requests into signals on the Router found in its window, so the
 * caller needs no access to the route stack. A request without a router is ignored, and a screen
 * handed over with it is deleted.
 */
#include "base/routes.h"

#include <QStackedWidget>

namespace {
Router* routerOf(const QWidget* context) {
    return context ? context->window()->findChild<Router*>() : nullptr;
}
} // namespace

void navigate(const QWidget* context, const Destination& destination, RouteMode mode) {
    if (auto* router = routerOf(context))
        emit router->requested(destination, mode);
}

void replaceAllRoutes(const QWidget* context, QWidget* screen) {
    if (auto* router = routerOf(context))
        emit router->replaceAllWith(screen);
    else
        screen->deleteLater();
}

bool isAmongRoutes(const QWidget* context) {
    if (!context)
        return false;
    for (const QWidget* node = context; node->parentWidget(); node = node->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(node->parentWidget());
        // Stacks without a Router as direct child, such as one inside a screen, are passed over. A
        // route already removed but still awaiting deletion has index -1, which gives false.
        if (stack && stack->findChild<Router*>(QString(), Qt::FindDirectChildrenOnly))
            return stack->indexOf(const_cast<QWidget*>(node)) >= 0;
    }
    return true;
}

void goBack(const QWidget* context) {
    if (auto* router = routerOf(context))
        emit router->backRequested();
}
