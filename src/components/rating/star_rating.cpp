/*
 * Draws the row of stars and turns pointer and key input into ratings. The value changes in two
 * ways: setValue() serves the program, may show 0 and emits nothing, while choose() serves the
 * user, keeps to the minimum and emits `ratingChanged`. Both round to half steps and ignore an
 * unchanged value. Painting and valueAt() share one cell width, so a click lands on the star that
 * is seen there.
 */
#include "components/rating/star_rating.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

constexpr int cellWidth = StarRating::starSize + 2 * StarRating::starPadding;
const QColor amber(0xFF, 0xC1, 0x07);

// A five-pointed star filling a square of `size` at `origin`.
QPainterPath starPath(QPointF origin, qreal size) {
    QPainterPath path;
    // The centre sits slightly low because the top point reaches a full radius up, while the
    // lowest points reach only about 0.81 of it down.
    const QPointF centre = origin + QPointF(size / 2, size / 2 + size * 0.04);
    const qreal outer = size * 0.48;
    const qreal inner = outer * 0.42;
    for (int i = 0; i < 10; ++i) {
        const qreal radius = i % 2 ? inner : outer;
        // Ten corners, 36 degrees apart and alternately outer and inner, starting at the top since
        // y grows downwards.
        const qreal angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const QPointF point = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

double clampToRange(double value) {
    // For example, 2.3 / 0.5 is 4.6, which rounds to 5 and gives 2.5.
    const double halves = std::round(value / StarRating::step) * StarRating::step;
    return qBound(0.0, halves, double(StarRating::starCount));
}

} // namespace

StarRating::StarRating(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("starRating"));
    setAccessibleName(QStringLiteral("Rating"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    describe();
}

void StarRating::setValue(double value) {
    const double shown = clampToRange(value);
    if (shown == m_value)
        return;
    m_value = shown;
    describe();
    update();
}

QSize StarRating::sizeHint() const {
    return {starCount * cellWidth, cellWidth};
}

// At x = 70 the cell is 1 and the offset within its star 18, under half of 40, so the result is
// 1.5. Positions beyond either end, as in a drag, fall to the first or last star; the left half of
// the first star gives 0.5, which is raised to 1.
double StarRating::valueAt(int x) {
    const int cell = qBound(0, x / cellWidth, starCount - 1);
    const int within = x - cell * cellWidth - starPadding;
    const double chosen = cell + (within < starSize / 2 ? step : 1.0);
    return qBound(minimum, chosen, double(starCount));
}

void StarRating::choose(double value) {
    const double chosen = qBound(minimum, clampToRange(value), double(starCount));
    // Keeps a drag within the same half star from emitting again.
    if (chosen == m_value)
        return;
    m_value = chosen;
    describe();
    update();
    emit ratingChanged(m_value);
}

void StarRating::describe() {
    setAccessibleDescription(QStringLiteral("%1 of %2 stars").arg(m_value).arg(starCount));
}

void StarRating::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (hasFocus()) {
        painter.setPen(QPen(QColor(0x3C, 0x8D, 0xBC), 1.5, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
    }
    for (int i = 0; i < starCount; ++i) {
        const QPointF origin(i * cellWidth + starPadding, starPadding);
        const QPainterPath star = starPath(origin, starSize);
        // A value of 2.5 gives 1, 1, 0.5, 0 and 0 across the row.
        const double filled = qBound(0.0, m_value - i, 1.0);
        if (filled > 0) {
            painter.save();
            painter.setClipRect(QRectF(origin, QSizeF(starSize * filled, starSize)));
            // The clip cuts the fill, at 20 pixels for a half star; restore() lifts it so that the
            // outline below is drawn whole.
            painter.fillPath(star, amber);
            painter.restore();
        }
        painter.setPen(QPen(amber, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(star);
    }
}

void StarRating::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    choose(valueAt(event->position().toPoint().x()));
}

void StarRating::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton)
        choose(valueAt(event->position().toPoint().x()));
}

void StarRating::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up:
        choose(m_value + step);
        break;
    case Qt::Key_Left:
    case Qt::Key_Down:
        choose(m_value - step);
        break;
    case Qt::Key_Home:
        choose(minimum);
        break;
    case Qt::Key_End:
        choose(starCount);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}
