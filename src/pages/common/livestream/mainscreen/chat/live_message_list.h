#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class LiveChatCard;
class QLabel;
class QPropertyAnimation;
class QScrollArea;
class QStackedLayout;
class QVBoxLayout;

// The scrolling list of a chat or question tab, oldest entry at the top, or a centred text while it is
// empty. It is updated in place: entries that are still in the list keep their cards, new ones are
// appended and those dropped from the front are removed, so a flood of messages costs only the new cards.
// Whenever the entries change, the list follows the newest one: once the change has been laid out it
// scrolls to the end, animated over 200 ms with an ease-in-out curve, when it is shown and can scroll. A
// list that changes while hidden shows its end when it is shown again.
class LiveMessageList final : public QWidget {
    Q_OBJECT
public:
    struct Entry {
        QString message;
        QString senderName;
        bool operator==(const Entry&) const = default;
    };

    explicit LiveMessageList(const QString& emptyText, QWidget* parent = nullptr);

    void setEntries(const QList<Entry>& entries);
    const QList<Entry>& entries() const { return m_entries; }

    QList<LiveChatCard*> cards() const;
    QScrollArea* scrollArea() const { return m_scroll; }
    QLabel* emptyLabel() const { return m_empty; }

    static constexpr int followDurationMs = 200;
    static constexpr int entrySpacing = 20;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void requestFollow();
    void followNewest(bool animated);

    QList<Entry> m_entries;
    QStackedLayout* m_stack;
    QLabel* m_empty;
    QScrollArea* m_scroll;
    QWidget* m_content;
    QVBoxLayout* m_cards;
    QPropertyAnimation* m_follow;
    bool m_followQueued = false;
    bool m_followWhenShown = false;
};
