#pragma once

#include "components/card/vesk_card.h"
#include "pages/common/lecture/searchable_grid_panel.h"

#include <QPointer>
#include <QWidget>

class CardStrip;
class VESKHeading;

// A heading over a scrolling row, 230 high, of chapter or topic cards ("No items" when there are none).
class ChapterWidget final : public QWidget {
    Q_OBJECT
public:
    ChapterWidget(const QString& title, const QList<VESKCardModel>& cards, VESKCard::OnPressed onPressed,
                  QWidget* parent = nullptr);

    // Shows other cards under the same heading.
    void setCards(const QList<VESKCardModel>& cards);

    static constexpr int stripHeight = 230;

    CardStrip* strip() const { return m_strip; }

private:
    VESKCard::OnPressed m_onPressed;
    QList<VESKCardModel> m_shown;
    CardStrip* m_strip;
};

// The topics of one chapter: the chapter's name with a search box, then the grid of topic cards whose
// names contain the search text (any case), or "No items".
class ChapterDetailWidget final : public QWidget {
    Q_OBJECT
public:
    ChapterDetailWidget(QList<VESKCardModel> topics, const VESKCardModel& chapter, VESKCard::OnPressed onPressed,
                        QWidget* parent = nullptr);

    // Shows another chapter's topics; the search starts again.
    void setContent(QList<VESKCardModel> topics, const VESKCardModel& chapter);
    void filterWithQueryText(const QString& text);

    const QList<VESKCardModel>& shownTopics() const { return m_shown; }
    SearchableGridPanel* panel() const { return m_panel; }

private:
    void render();

    VESKCard::OnPressed m_onPressed;
    QList<VESKCardModel> m_topics;
    QList<VESKCardModel> m_shown;
    SearchableGridPanel* m_panel;
    CardCache m_cards;
};
