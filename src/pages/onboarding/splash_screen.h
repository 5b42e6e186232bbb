#pragma once

#include <QWidget>

#include <functional>

// The narrow form's opening screen: shows the logo, then after its entrance (800 ms) replaces itself with
// the screen that `next` builds at that moment.
class SplashScreen final : public QWidget {
    Q_OBJECT
public:
    static constexpr int entranceMs = 800;

    explicit SplashScreen(std::function<QWidget*()> next, QWidget* parent = nullptr);
};
