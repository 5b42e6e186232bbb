/*
 * Builds the two halves of a chapter view: a heading over a strip of cards, and a searchable grid
 * of one chapter's topics. Both keep the list they show apart from the card widgets and hand the
 * same press callback to each card they build. In the grid widget, new content and typed text
 * alike end in `render`, which turns the filtered list into cards through the cache and passes
 * them to the panel.
 */
#include "pages/common/lecture/chapter_widgets.h"

#include "components/buildgridview/build_grid_view.h"
#include "components/heading/vesk_heading.h"
#include "pages/common/lecture/searchable_grid_panel.h"

#include <QVBoxLayout>

ChapterWidget::ChapterWidget(const QString& title, const QList<VESKCardModel>& cards, VESKCard::OnPressed onPressed,
                             QWidget* parent)
    : QWidget(parent), m_onPressed(std::move(onPressed)) {
    setObjectName(QStringLiteral("chapterWidget"));
    setAccessibleName(title);
    m_strip = new CardStrip(stripHeight, this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(new VESKHeading(title, this));
    column->addWidget(m_strip);
    setCards(cards);
}

void ChapterWidget::setCards(const QList<VESKCardModel>& cards) {
    // The strip's own emptiness is tested too, because an empty list equals the initial `m_shown`:
    // the constructor's call with no cards must still reach the strip.
    if (cards == m_shown && !m_strip->cards().isEmpty())
        return;
    m_shown = cards;
    QList<QWidget*> widgets;
    for (const auto& card : cards)
        widgets.append(new VESKCard(card, m_onPressed));
    m_strip->setCards(widgets);
}

ChapterDetailWidget::ChapterDetailWidget(QList<VESKCardModel> topics, const VESKCardModel& chapter,
                                         VESKCard::OnPressed onPressed, QWidget* parent)
    : QWidget(parent), m_onPressed(std::move(onPressed)) {
    setObjectName(QStringLiteral("chapterDetailWidget"));
    m_panel = new SearchableGridPanel(chapter.name, [this](const QString& text) { filterWithQueryText(text); }, this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_panel);
    setContent(std::move(topics), chapter);
}

void ChapterDetailWidget::setContent(QList<VESKCardModel> topics, const VESKCardModel& chapter) {
    m_topics = std::move(topics);
    m_shown = m_topics;
    setAccessibleName(chapter.name);
    m_panel->setTitle(chapter.name);
    // Clearing the search reports nothing, so `m_shown` was set to the full list above. Emptying
    // the grid and the cache together makes `render` build new cards even for ids shown before.
    m_panel->clearSearch();
    m_panel->showCards({});
    m_cards.clear();
    render();
}

// Always filtered from all the chapter's topics, so a wider search shows more again.
void ChapterDetailWidget::filterWithQueryText(const QString& text) {
    if (text.isEmpty()) {
        m_shown = m_topics;
    } else {
        // Both sides are lowered, so "MOTION" finds "Laws of Motion".
        const QString needle = text.toLower();
        m_shown.clear();
        for (const auto& topic : std::as_const(m_topics)) {
            if (topic.name.toLower().contains(needle))
                m_shown.append(topic);
        }
    }
    render();
}

void ChapterDetailWidget::render() {
    m_panel->showCards(
        m_cards.cardsFor(m_shown, [this](const VESKCardModel& topic) { return new VESKCard(topic, m_onPressed); }));
}
