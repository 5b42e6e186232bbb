#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

class QVariantAnimation;

// The narrow form's opening screen: on white, the logo is revealed from the middle outwards (800 ms,
// ease-in circular) while it grows from nothing to full size (1500 ms). When the reveal has ended and
// `holdMs` more have passed, the splash replaces itself with the screen that `next` builds at that
// moment, which slides in from the bottom. The two delays run on the platform clock.
class SplashScreen final : public QWidget {
    Q_OBJECT
public:
    static constexpr int entranceMs = 800;
    static constexpr int logoScaleMs = 1500;
    static constexpr int holdMs = 3000;
    static constexpr int slideInMs = 300;

    explicit SplashScreen(std::function<QWidget*()> next, QWidget* parent = nullptr);

    // Progress of the two animations, from 0 to 1.
    qreal revealProgress() const;
    qreal logoScale() const;
    // Shows the animations at a given moment (for a still picture of the splash).
    void showAt(int elapsedMs);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void handOver();

    std::function<QWidget*()> m_next;
    QPixmap m_logo;
    QVariantAnimation* m_reveal;
    QVariantAnimation* m_scale;
};
