/*
 * Renders a named SVG resource into a transparent image, tints it with one colour and returns it
 * as a pixmap.
 */
#include "components/navbar/nav_icon.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

QPixmap navIcon(const QString& name, const QColor& color, int size, qreal devicePixelRatio) {
    const qreal ratio = qMax<qreal>(devicePixelRatio, 1.0);
    // Rounded up to whole pixels: size 21 at ratio 1.5 is 31.5, so 32.
    const int pixels = int(std::ceil(size * ratio));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/icons/%1.svg").arg(name));
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, pixels, pixels));
    // The icons are drawn in black; keep their shape and paint it in the wanted colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    painter.end();
    QPixmap pixmap = QPixmap::fromImage(image);
    // Makes 40 pixels at ratio 2 count as 20 logical ones.
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}
