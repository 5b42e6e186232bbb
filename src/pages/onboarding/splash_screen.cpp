/*
 * Paints a white opening screen whose logo is uncovered and enlarged by two animations, then swaps
 * it for the next screen. The constructor starts both animations and a chain of two platform
 * timers. Each animation step asks for a repaint, and paintEvent reads the current values to work
 * out the band and the logo size. When the second timer fires, the splash is pictured, the
 * following screen is built and takes over the routes, and it slides up over that picture.
 */
#include "pages/onboarding/splash_screen.h"

#include "base/routes.h"
#include "base/platform_services.h"

#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QVariantAnimation>

namespace {

// The owner is both parent and repaint target, so painting only has to read currentValue and needs
// no slot of its own.
QVariantAnimation* progressAnimation(int ms, QEasingCurve curve, QWidget* owner) {
    auto* animation = new QVariantAnimation(owner);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(ms);
    animation->setEasingCurve(curve);
    QObject::connect(animation, &QVariantAnimation::valueChanged, owner, qOverload<>(&QWidget::update));
    return animation;
}

// Slides `route` up from the bottom edge of the navigator over a still picture of what was there before.
void slideInFromBottom(QWidget* route, const QPixmap& before) {
    QWidget* stage = route->parentWidget();
    if (!stage)
        return;
    auto* still = new QLabel(stage);
    still->setPixmap(before);
    still->setGeometry(stage->rect());
    still->show();
    // The picture was added to the stage after the route and would otherwise cover it.
    route->raise();
    auto* slide = new QPropertyAnimation(route, "pos", route);
    slide->setDuration(SplashScreen::slideInMs);
    slide->setStartValue(QPoint(0, stage->height()));
    slide->setEndValue(QPoint(0, 0));
    slide->setEasingCurve(QEasingCurve::OutCubic);
    QObject::connect(slide, &QAbstractAnimation::finished, still, &QObject::deleteLater);
    // Covers a route deleted in mid-slide, which takes its slide along before `finished` is
    // emitted; the picture would then stay on the stage.
    QObject::connect(slide, &QObject::destroyed, still, &QObject::deleteLater);
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

SplashScreen::SplashScreen(std::function<QWidget*()> next, QWidget* parent)
    : QWidget(parent), m_next(std::move(next)), m_logo(QStringLiteral(":/images/vesklogo.png")),
      m_reveal(progressAnimation(entranceMs, QEasingCurve::InCirc, this)),
      m_scale(progressAnimation(logoScaleMs, QEasingCurve::Linear, this)) {
    setObjectName(QStringLiteral("SplashScreen"));
    setAccessibleName(QStringLiteral("VESK"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_reveal->start();
    m_scale->start();
    // The hand-over comes 800 + 3000 = 3800 ms after construction, so the logo, grown by 1500 ms,
    // stands at full size for about 2300 ms.
    platform().singleShot(entranceMs, this,
                          [this] { platform().singleShot(holdMs, this, [this] { handOver(); }); });
}

qreal SplashScreen::revealProgress() const {
    return m_reveal->currentValue().toReal();
}

qreal SplashScreen::logoScale() const {
    return m_scale->currentValue().toReal();
}

void SplashScreen::showAt(int elapsedMs) {
    for (auto* animation : {m_reveal, m_scale}) {
        animation->pause();
        // At 1000 ms the reveal is held at its end of 800 ms, while the scale stands at 1000/1500,
        // about 0.67.
        animation->setCurrentTime(qMin(elapsedMs, animation->duration()));
    }
    update();
}

void SplashScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // The reveal opens a band from the middle of the screen outwards.
    const qreal band = height() * revealProgress();
    // With a height of 600 and a progress of 0.5 the band is 300 high and runs from y = 150 to y =
    // 450.
    painter.setClipRect(QRectF(0, (height() - band) / 2, width(), band));

    const QPixmap& logo = m_logo;
    const qreal boxHeight = 0.2 * qMin(width(), height());
    const qreal scale = logoScale();
    if (logo.isNull() || boxHeight <= 0 || scale <= 0)
        return;
    // The null check above keeps the logo height from being zero here. In a 1000 x 600 window the
    // box is 120 high, so a 300 x 100 logo is 360 x 120 at full size and 180 x 60 at half scale.
    const QSizeF full(logo.width() * boxHeight / logo.height(), boxHeight);
    const QSizeF shown = full * scale;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRectF(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown),
                       logo, QRectF(logo.rect()));
}

void SplashScreen::handOver() {
    if (!m_next)
        return;
    // The picture must be taken while the splash is still in place, before the routes are
    // replaced.
    const QPixmap before = grab();
    QWidget* following = m_next();
    // Emptying the builder makes a second call return early, so the next screen is built once.
    m_next = nullptr;
    replaceAllRoutes(this, following);
    if (following->parentWidget() && following->isVisible())
        slideInFromBottom(following, before);
}
