#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class BuildGridView;
class QBoxLayout;
class QLabel;
class SearchBox;
class VESKHeading;

// A titled panel with a search box beside the title (wide windows) or under it (narrow), and under them
// either a card grid, "No items" when the grid would be empty, or a "Coming Soon" picture.
class SearchableGridPanel : public QWidget {
    Q_OBJECT
public:
    SearchableGridPanel(const QString& title, std::function<void(const QString&)> onSearch,
                        QWidget* parent = nullptr);

    void setTitle(const QString& title);
    // Shows these cards in the grid (keeping those already in it), or "No items" when there are none.
    void showCards(const QList<QWidget*>& cards);
    // Shows the picture at `imagePath` and "Coming Soon" instead of the grid.
    void showComingSoon(const QString& imagePath);
    // Empties the search box without reporting the change.
    void clearSearch();

    VESKHeading* heading() const { return m_heading; }
    SearchBox* searchField() const { return m_search; }
    BuildGridView* grid() const { return m_grid; }
    QLabel* emptyLabel() const { return m_empty; }
    QWidget* comingSoon() const { return m_comingSoon; }
    QLabel* comingSoonImage() const { return m_comingSoonImage; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateHeader();

    VESKHeading* m_heading;
    SearchBox* m_search;
    QBoxLayout* m_header;
    BuildGridView* m_grid;
    QLabel* m_empty;
    QWidget* m_comingSoon;
    QLabel* m_comingSoonImage;
    QPointer<QWidget> m_window;
};

// Whether a catalogue panel with this title shows "Coming Soon" instead of its cards, and the picture it
// shows then.
bool isComingSoonTitle(const QString& title);
QString comingSoonImage(const QString& title);

// The cards a searchable grid has built, by the id of their entry, so a search that narrows or widens keeps
// the cards it still shows and builds only those it lacks. An entry whose id repeats gets a card of its own.
class CardCache {
public:
    template <class Entries, class Build>
    QList<QWidget*> cardsFor(const Entries& entries, Build build) {
        QList<QWidget*> cards;
        for (const auto& entry : entries) {
            QPointer<QWidget>& cached = m_cards[entry.id];
            if (cached && !cards.contains(cached.data())) {
                cards.append(cached.data());
                continue;
            }
            QWidget* card = build(entry);
            if (!cached)
                cached = card;
            cards.append(card);
        }
        return cards;
    }
    void clear() { m_cards.clear(); }

private:
    QHash<QString, QPointer<QWidget>> m_cards;
};
