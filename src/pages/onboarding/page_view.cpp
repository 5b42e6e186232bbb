/*
 * Lays the pages side by side and slides them past a view one page wide. `m_offset` is the
 * distance in pixels that the row has moved left, and `setOffset` places all pages anew after a
 * change. `m_current` is the chosen page, set as soon as a move begins. Animation, dragging and
 * resizing all drive the offset, so a press or a resize stops the animation first.
 */
#include "pages/onboarding/page_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QVariantAnimation>

PageView::PageView(QWidget* parent) : QWidget(parent), m_move(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("pageView"));
    setAccessibleName(QStringLiteral("Pages"));
    setFocusPolicy(Qt::StrongFocus);
    connect(m_move, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setOffset(value.toReal()); });
}

void PageView::addPage(QWidget* page) {
    page->setParent(this);
    m_pages.append(page);
    layoutPages();
    // Needed because setParent hides a widget, even one that was visible before.
    page->show();
}

void PageView::animateToPage(int index, int ms, const QEasingCurve& curve) {
    if (index < 0 || index >= count())
        return;
    // Listeners hear of the new page before the move starts. For the current page no signal is
    // sent, but the move still runs, which brings a half-dragged page back into place.
    choose(index);
    m_move->stop();
    // Starting from the present offset lets a new move take over from an interrupted one without a
    // jump.
    m_move->setStartValue(m_offset);
    m_move->setEndValue(qreal(index) * width());
    m_move->setDuration(ms);
    m_move->setEasingCurve(curve);
    m_move->start();
}

void PageView::choose(int index) {
    if (index == m_current)
        return;
    m_current = index;
    emit currentPageChanged(index);
}

void PageView::setOffset(qreal offset) {
    m_offset = offset;
    layoutPages();
}

// With a width of 400 and an offset of 100, page 0 lies at -100 and page 1 at 300, so parts of
// both are in view.
void PageView::layoutPages() {
    for (int i = 0; i < count(); ++i)
        m_pages[i]->setGeometry(qRound(i * width() - m_offset), 0, width(), height());
}

void PageView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A new width keeps the current page in view.
    m_move->stop();
    setOffset(qreal(m_current) * width());
}

void PageView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_move->stop();
    m_dragging = true;
    m_dragStartX = event->position().x();
    m_dragStartOffset = m_offset;
}

void PageView::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragging)
        return QWidget::mouseMoveEvent(event);
    const qreal last = qreal(count() - 1) * width();
    // Moving the pointer left raises the offset. The bounds stop the row at the first and the last
    // page.
    setOffset(qBound(0.0, m_dragStartOffset - (event->position().x() - m_dragStartX), last));
}

void PageView::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_dragging || event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    m_dragging = false;
    const qreal dragged = event->position().x() - m_dragStartX;
    int target = m_current;
    // A drag shorter than this share of the width leaves the target at the current page, so the
    // row slides back. A longer one moves a single page, however far it went, and the bounds keep
    // the target in the list.
    if (width() > 0 && qAbs(dragged) >= swipeShare * width())
        target = qBound(0, m_current + (dragged < 0 ? 1 : -1), count() - 1);
    animateToPage(target, 250, QEasingCurve::OutCubic);
}

void PageView::keyPressEvent(QKeyEvent* event) {
    // An arrow key with no page on its side falls through to the base class, which leaves the
    // event for the parent widget.
    if (event->key() == Qt::Key_Right && m_current + 1 < count())
        animateToPage(m_current + 1, 300, QEasingCurve::OutCubic);
    else if (event->key() == Qt::Key_Left && m_current > 0)
        animateToPage(m_current - 1, 300, QEasingCurve::OutCubic);
    else
        QWidget::keyPressEvent(event);
}
