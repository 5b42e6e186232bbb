/*
 * Builds a framed box with one centred text, which also serves as the box's accessible name.
 */
#include "pages/common/livestream/preview/preview_video.h"

#include <QLabel>
#include <QVBoxLayout>

PreviewVideo::PreviewVideo(const QString& text, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("previewVideoFrame"));
    setAccessibleName(text);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    m_label = new QLabel(text, this);
    m_label->setObjectName(QStringLiteral("previewVideo"));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignCenter);
    // Ignoring the label's size hint keeps a long text from forcing a minimum size on the frame,
    // which then follows the space its layout gives.
    m_label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    column->addWidget(m_label);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QString PreviewVideo::text() const {
    return m_label->text();
}
