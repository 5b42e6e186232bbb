/*
 * Paints a rounded percentage bar whose size, colour and value are fixed at construction; painting
 * takes the coloured width from the same method that callers can query.
 */
#include "components/chart/share_bar.h"

#include <QPainter>

ShareBar::ShareBar(double percentage, const QColor& colour, QSize trackSize, QWidget* parent)
    : QWidget(parent), m_percentage(percentage), m_colour(colour) {
    setFixedSize(trackSize);
}

int ShareBar::fillWidth() const {
    // Clamping keeps the fill inside the track: on a 200 pixel track, 25 gives 50 and 130 gives
    // 200.
    return qRound(width() * qBound(0.0, m_percentage, 100.0) / 100.0);
}

void ShareBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const qreal radius = height() / 2.0;
    painter.setBrush(QColor(0xE0, 0xE0, 0xE0));
    painter.drawRoundedRect(rect(), radius, radius);
    if (fillWidth() > 0) {
        painter.setBrush(m_colour);
        painter.drawRoundedRect(QRectF(0, 0, fillWidth(), height()), radius, radius);
    }
}
