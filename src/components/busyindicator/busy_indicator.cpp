/*
 * Draws a turning arc from an angle that a looping animation feeds in: each new value is stored
 * and a repaint requested, and painting reads only the stored angle. The show and hide events
 * start and stop that animation. A helper places a white arc in the middle of a button.
 */
#include "components/busyindicator/busy_indicator.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVariantAnimation>

BusyIndicator::BusyIndicator(const QColor& color, int size, QWidget* parent)
    : QWidget(parent), m_color(color), m_size(size), m_spin(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("busyIndicator"));
    setAccessibleName(QStringLiteral("Working"));
    setFixedSize(size, size);
    // Presses go through to the widget beneath, so an arc lying on a button does not swallow its
    // clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_spin->setStartValue(0);
    m_spin->setEndValue(360);
    m_spin->setDuration(1000);
    m_spin->setLoopCount(-1);
    connect(m_spin, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_angle = value.toInt();
        update();
    });
}

// It only spins while it can be seen.
void BusyIndicator::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_spin->start();
}

void BusyIndicator::hideEvent(QHideEvent* event) {
    m_spin->stop();
    QWidget::hideEvent(event);
}

void BusyIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal pen = qMax(2.0, m_size / 8.0);
    painter.setPen(QPen(m_color, pen, Qt::SolidLine, Qt::RoundCap));
    const QRectF ring = QRectF(rect()).adjusted(pen, pen, -pen, -pen);
    // QPainter counts sixteenths of a degree counter-clockwise, so the negated angle turns the
    // three-quarter arc clockwise.
    painter.drawArc(ring, -m_angle * 16, 270 * 16);
}

BusyIndicator* addButtonBusyIndicator(QWidget* button) {
    auto* busy = new BusyIndicator(Qt::white, 16, button);
    auto* inside = new QHBoxLayout(button);
    inside->setContentsMargins(0, 0, 0, 0);
    inside->addWidget(busy, 0, Qt::AlignCenter);
    return busy;
}
