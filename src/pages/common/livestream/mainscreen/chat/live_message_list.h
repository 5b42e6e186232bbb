#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class LiveChatCard;
class QLabel;
class QPropertyAnimation;
class QPushButton;
class QScrollArea;
class QStackedLayout;
class QVBoxLayout;

// The scrolling list of a chat or question tab, oldest entry at the top, or a centred text while it is
// empty. It is updated in place: entries that are still in the list keep their cards, new ones are
// appended and those dropped from the front are removed, so a flood of messages costs only the new cards.
// While the view is at the end, the list follows the newest entry: once a change has been laid out it
// scrolls to the end, animated over 200 ms with an ease-in-out curve, when it is shown and can scroll; a
// list that changes while hidden shows its end when it is shown again. Once the user has scrolled up, new
// entries leave what they read in place: the entry at the view's top edge keeps its place on the screen
// (when it is dropped, the oldest entry kept takes its place at the top edge), and a "New messages" button
// appears over the list, which takes the view to the end. Scrolling to the end by hand follows again.
class LiveMessageList final : public QWidget {
    Q_OBJECT
public:
    struct Entry {
        QString message;
        QString senderName;
        qint64 arrival = 0; // tells apart entries of the same text and sender
        bool operator==(const Entry&) const = default;
    };

    explicit LiveMessageList(const QString& emptyText, QWidget* parent = nullptr);

    void setEntries(const QList<Entry>& entries);
    const QList<Entry>& entries() const { return m_entries; }

    QList<LiveChatCard*> cards() const;
    QScrollArea* scrollArea() const { return m_scroll; }
    QLabel* emptyLabel() const { return m_empty; }
    // Shown while the user has scrolled up and entries have come since.
    QPushButton* newMessagesButton() const { return m_newMessages; }

    static constexpr int followDurationMs = 200;
    static constexpr int entrySpacing = 20;
    // A view this close to the end is at the end.
    static constexpr int endSlack = 4;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void requestFollow();
    void followNewest(bool animated);
    void showNewest();
    void viewMoved();
    void rememberAnchor();
    void keepAnchor();
    void placeNewMessages();

    // The card at the view's top edge and how far the edge is below the card's top.
    struct Anchor {
        QPointer<LiveChatCard> card;
        int offset = 0;
    };

    QList<Entry> m_entries;
    QStackedLayout* m_stack;
    QLabel* m_empty;
    QScrollArea* m_scroll;
    QWidget* m_content;
    QVBoxLayout* m_cards;
    QPropertyAnimation* m_follow;
    QPushButton* m_newMessages;
    Anchor m_anchor;
    bool m_followQueued = false;
    bool m_followWhenShown = false;
    bool m_atEnd = true;       // the view follows the newest entry
    bool m_anchoring = false;  // the view is being moved to its anchor
};
