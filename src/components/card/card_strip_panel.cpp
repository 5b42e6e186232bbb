/*
 * Lays out a panel with a heading and a flat button in one line above a strip of cards. It
 * connects nothing to the button and adds no cards: the panel's user does both through the
 * accessors.
 */
#include "components/card/card_strip_panel.h"

#include "components/card/vesk_card.h"
#include "components/heading/vesk_heading.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CardStripPanel::CardStripPanel(const QString& title, const QString& actionText, const QString& actionObjectName,
                               int stripHeight, QWidget* parent)
    : QFrame(parent) {
    setAccessibleName(title);
    m_action = new QPushButton(actionText, this);
    m_action->setObjectName(actionObjectName);
    m_action->setAccessibleName(actionText);
    m_action->setFlat(true);
    m_action->setCursor(Qt::PointingHandCursor);
    auto* header = new QHBoxLayout;
    header->addWidget(new VESKHeading(title, this), 1);
    header->addWidget(m_action);

    m_strip = new CardStrip(stripHeight, this);
    // Replaces the wording the strip sets for itself, "No items".
    m_strip->emptyLabel()->setText(QStringLiteral("No item"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(8);
    column->addLayout(header);
    column->addWidget(m_strip);
}
