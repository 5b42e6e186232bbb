#pragma once

#include "base/routes.h"

#include <QStackedWidget>

class QWidget;

// The route stack of the main window: the top route is the one shown; routes below it stay alive. It
// answers what the screens ask of its Router through the route table.
class Navigator final : public QStackedWidget {
    Q_OBJECT
public:
    explicit Navigator(QWidget* parent = nullptr);

    void push(QWidget* route);
    // Shows `route` and drops every other route, so going back is impossible.
    void pushAndRemoveUntil(QWidget* route);
    // Closes the top route; false when it is the only one.
    bool pop();
    QWidget* top() const;
    int depth() const { return count(); }

    // Builds the screen of `destination` and shows it as `mode` says. A destination that needs the
    // application's store is not opened where there is none.
    void open(const Destination& destination, RouteMode mode);

signals:
    void routesChanged();

private:
    void drop(QWidget* route);
};

// The navigator of the window that holds `context`.
Navigator* navigatorOf(const QWidget* context);

// Pushes MainScaffold(content) over the current screen of the window of `context`, without transition.
void pushWithoutAnimation(const QWidget* context, QWidget* content);
// Shows `screen` (a MainScaffold or a bare screen such as the sign-in screen) and drops every other route.
void pushAndRemoveUntilWithoutAnimation(const QWidget* context, QWidget* screen);
