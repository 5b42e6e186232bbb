/*
 * Draws a spinner whose motion is a single angle shared by a timer and the painter. A timer tick
 * advances m_angle and asks for a repaint; paintEvent() then turns the angle into an arc over a
 * faint full ring. The show and hide events start and stop the timer, so a hidden spinner costs no
 * wake-ups and picks up at the angle where it stopped.
 */
#include "components/webview/webview_progress_indicator.h"

#include <QPainter>

namespace {
constexpr int diameter = 36;
constexpr int stroke = 4;
// 33 ms between ticks gives about 30 repaints a second.
constexpr int frameMs = 33;
// 360 / 12 = 30 ticks make a full turn, and 30 * 33 ms = 990 ms, so the arc goes round about once
// a second. Changing either this or frameMs changes the speed.
constexpr int stepDegrees = 12;
} // namespace

WebviewProgressIndicator::WebviewProgressIndicator(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("webviewProgress"));
    setAccessibleName(QStringLiteral("Loading"));
    // A QWidget subclass does not paint a style sheet background by itself; with this attribute Qt
    // draws it before paintEvent(), which therefore draws nothing but the ring and the arc.
    setAttribute(Qt::WA_StyledBackground);
    m_timer.setInterval(frameMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // Wraps so the angle stays within 0 to 359: 348 + 12 = 360 becomes 0. Since 360 is a
        // multiple of the step, each turn passes through the same 30 positions.
        m_angle = (m_angle + stepDegrees) % 360;
        update();
    });
}

// Paints the faint ring first and the arc over it. Qt measures from three o'clock, so 90 - m_angle
// puts angle 0 at the top: the start is 90 * 16 = 1440 and the span -1600, which is 100 degrees
// clockwise. At m_angle 90 the start is 0, a quarter turn further on. Later angles give negative
// starts, which drawArc() accepts.
void WebviewProgressIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Dividing by 2.0 keeps half pixels, so a width of 101 puts the left edge at 32.5 and the
    // circle stays centred. In a widget narrower than 36 the offset is negative and the edges are
    // clipped.
    const QRectF circle((width() - diameter) / 2.0, (height() - diameter) / 2.0, diameter, diameter);
    // A pen paints half its width on either side of the line. Moving the line in by 2 on each side
    // gives a path 32 across, whose outer edge is exactly the 36 of the circle.
    const QRectF path = circle.adjusted(stroke / 2.0, stroke / 2.0, -stroke / 2.0, -stroke / 2.0);
    // Alpha 45 of 255 lets about 18 percent of the arc's colour through, so the ring reads as a
    // track beneath the arc.
    painter.setPen(QPen(QColor(0x3C, 0x8D, 0xBC, 45), stroke));
    painter.drawEllipse(path);
    // Same colour at full opacity. The round caps add half the stroke, 2 pixels, beyond both ends,
    // so the visible arc is slightly longer than its 100 degrees.
    painter.setPen(QPen(QColor(0x3C, 0x8D, 0xBC), stroke, Qt::SolidLine, Qt::RoundCap));
    // QPainter angles are in sixteenths of a degree, counter-clockwise: turn clockwise by subtracting.
    painter.drawArc(path, (90 - m_angle) * 16, -100 * 16);
}

void WebviewProgressIndicator::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Starting a timer that is already running just restarts its interval, so repeated show events
    // do no harm.
    m_timer.start();
}

void WebviewProgressIndicator::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_timer.stop();
}
