#pragma once

#include <QPointer>
#include <QStackedWidget>

class QWidget;

// The route stack of the main window: the top route is the one shown; routes below it stay alive.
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

signals:
    void routesChanged();

private:
    void drop(QWidget* route);
};

// The frame around every signed-in screen: the wide top navigation bar above the content, or in the narrow
// form the top bar above and the bottom navigation bar below. It follows the window's width.
class MainScaffold final : public QWidget {
    Q_OBJECT
public:
    explicit MainScaffold(QWidget* content, QWidget* parent = nullptr);

    QWidget* content() const { return m_content; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void updateBars();
    void requestBack();

    QWidget* m_content;
    QWidget* m_wideBar = nullptr;
    QWidget* m_narrowTopBar = nullptr;
    QWidget* m_narrowBottomBar = nullptr;
    QPointer<QWidget> m_watchedWindow;
};

// The navigator of the window that holds `context`.
Navigator* navigatorOf(const QWidget* context);
// The navigator of the application frame, for dialogs that have no screen context.
Navigator* navigatorKey();
void setNavigatorKey(Navigator* navigator);

// Pushes MainScaffold(content) over the current screen, without transition.
void pushWithoutAnimation(const QWidget* context, QWidget* content);
// Shows `screen` (a MainScaffold or a bare screen such as the sign-in screen) and drops every other route.
void pushAndRemoveUntilWithoutAnimation(const QWidget* context, QWidget* screen);

// True when the window is wider than 600 logical pixels: the wide layout with the top navigation bar.
bool isWebOrLandScape(const QWidget* context);
