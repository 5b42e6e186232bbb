/*
 * Keeps the whole text in m_fullText and gives QLabel only a cut copy, made again after a resize,
 * a font change or a style change. The hinted widths come from the whole text or from the
 * ellipsis, not from the copy on show.
 */
#include "utils/filebox/elided_label.h"

#include <QEvent>

ElidedLabel::ElidedLabel(const QString& fullText, QWidget* parent) : QLabel(parent), m_fullText(fullText) {
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setToolTip(fullText);
    setAccessibleName(fullText);
    elide();
}

QSize ElidedLabel::sizeHint() const {
    const QMargins margins = contentsMargins();
    // Measured from the full text: a hint taken from the cut text would shrink along with it.
    return {fontMetrics().horizontalAdvance(m_fullText) + margins.left() + margins.right() + 2 * margin(),
            QLabel::sizeHint().height()};
}

QSize ElidedLabel::minimumSizeHint() const {
    return {fontMetrics().horizontalAdvance(QChar(0x2026)) * 2, QLabel::minimumSizeHint().height()};
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        updateGeometry();
        elide();
    }
}

void ElidedLabel::elide() {
    const int available = contentsRect().width() - 2 * margin();
    const QString shown = fontMetrics().elidedText(m_fullText, Qt::ElideRight, qMax(available, 0));
    // setText makes the layout run again, so an unchanged text is not set a second time.
    if (shown != text())
        setText(shown);
}
