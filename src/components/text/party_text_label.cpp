/*
 * Shows the preview of a text and, when that is cut, a button placed by hand along the bottom
 * edge. setPartyText() reserves the button's height as a bottom margin, and placeShowMore() puts
 * the button there, again after each resize.
 */
#include "components/text/party_text_label.h"

#include "components/text/full_text_view.h"
#include "utils/party_text.h"

#include <QPushButton>

PartyTextLabel::PartyTextLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setPartyText(text);
}

void PartyTextLabel::setPartyText(const QString& text, const QString& viewerTitle) {
    m_fullText = text;
    m_viewerTitle = viewerTitle;
    const partytext::Preview preview = partytext::preview(text);
    setText(partytext::shown(text));
    // Made once and then kept: the lambda reads the members at the click, so the same button opens
    // whatever text and title were set last.
    if (preview.cut && !m_showMore) {
        m_showMore = ::showMoreButton("partyTextShowMore", QString(), [this] {
            showFullText(this, m_viewerTitle.isEmpty() ? QStringLiteral("Full text") : m_viewerTitle, m_fullText);
        }, this);
    }
    if (m_showMore) {
        m_showMore->setVisible(preview.cut);
        m_showMore->setAccessibleName(
            QStringLiteral("Show more of ") +
            partytext::oneLine(m_viewerTitle.isEmpty() ? preview.text.left(40) : m_viewerTitle));
    }
    // Room for the button under the text.
    setContentsMargins(0, 0, 0, preview.cut ? m_showMore->sizeHint().height() : 0);
    placeShowMore();
}

void PartyTextLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    placeShowMore();
}

void PartyTextLabel::placeShowMore() {
    // isHidden() is false for a button set visible in a label that is not on screen yet, so it is
    // placed before the first show too.
    if (!m_showMore || m_showMore->isHidden())
        return;
    const QSize size = m_showMore->sizeHint();
    m_showMore->setGeometry(0, height() - size.height(), size.width(), size.height());
}
