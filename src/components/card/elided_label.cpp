/*
 * Keeps a text in full and shows as much of its one-line form as the present width holds. A new
 * text, a resize and a font or style change all lead to elide(), which cuts afresh from the stored
 * source, so a widened label regains its text.
 */
#include "components/card/elided_label.h"

#include "utils/party_text.h"

#include <QEvent>

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setFullText(text);
}

void ElidedLabel::setFullText(const QString& text) {
    m_fullText = text;
    m_shownSource = partytext::oneLine(text);
    setToolTip(m_shownSource);
    setAccessibleName(m_shownSource);
    updateGeometry();
    elide();
}

// Measured from the uncut source, so the hint does not shrink with the text now shown.
QSize ElidedLabel::sizeHint() const {
    const QMargins margins = contentsMargins();
    return {fontMetrics().horizontalAdvance(m_shownSource) + margins.left() + margins.right() + 2 * margin(),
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
    const int room = contentsRect().width() - 2 * margin();
    const QString shown = fontMetrics().elidedText(m_shownSource, Qt::ElideRight, qMax(room, 0));
    // Setting the same text again would only cause a needless layout pass.
    if (shown != text())
        setText(shown);
}
