#pragma once

#include "data/hardcoded/card_models.h"

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QScrollArea>

#include <functional>

class ElidedLabel;
class QPushButton;

// A word-wrapped label of at most `maxLines` lines; text that needs more is cut with an ellipsis at the end
// of the last line. The full text is its tooltip and accessible name.
class LinesLabel final : public QLabel {
    Q_OBJECT
public:
    explicit LinesLabel(int maxLines, QWidget* parent = nullptr);

    void setFullText(const QString& text);
    QString fullText() const { return m_fullText; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void elide();

    int m_maxLines;
    QString m_fullText;
};

// The width of a card in a horizontal strip: a fifth of the window on wide windows, 0.6 of it otherwise.
int cardWidth(const QWidget* context);

// The colour of a card's status line: green for a course "In Progress", the muted text colour otherwise.
QColor cardStatusColor(const QString& status);

// The card of a course, chapter or topic: name, status, "Description" with three lines of text, and
// "View Details", which calls `onPressed` with the card's context and record.
class VESKCard final : public QFrame {
    Q_OBJECT
public:
    using OnPressed = std::function<void(QWidget* context, const VESKCardModel& record)>;

    VESKCard(VESKCardModel record, OnPressed onPressed, QWidget* parent = nullptr);

    const VESKCardModel& record() const { return m_record; }
    ElidedLabel* nameLabel() const { return m_name; }
    QLabel* statusLabel() const { return m_status; }
    LinesLabel* descriptionLabel() const { return m_description; }
    QPushButton* viewDetailsButton() const { return m_viewDetails; }

private:
    VESKCardModel m_record;
    ElidedLabel* m_name;
    QLabel* m_status;
    LinesLabel* m_description;
    QPushButton* m_viewDetails;
};

// The card of one lecture or solo class: name with its date at the right, topic, class level,
// "Description" with three lines of text, and "View Details".
class VESKLectureCard final : public QFrame {
    Q_OBJECT
public:
    using OnPressed = std::function<void(QWidget* context, const LectureCardModel& record)>;

    VESKLectureCard(LectureCardModel record, OnPressed onPressed, QWidget* parent = nullptr);

    static constexpr int cardHeight = 230;

    const LectureCardModel& record() const { return m_record; }
    ElidedLabel* nameLabel() const { return m_name; }
    QLabel* dateLabel() const { return m_date; }
    ElidedLabel* topicLabel() const { return m_topic; }
    ElidedLabel* classLevelLabel() const { return m_classLevel; }
    LinesLabel* descriptionLabel() const { return m_description; }
    QPushButton* viewDetailsButton() const { return m_viewDetails; }

private:
    LectureCardModel m_record;
    ElidedLabel* m_name;
    QLabel* m_date;
    ElidedLabel* m_topic;
    ElidedLabel* m_classLevel;
    LinesLabel* m_description;
    QPushButton* m_viewDetails;
};

// The card of a recently recorded solo class; "View Details" opens the solo class topic screen.
class LatestSoloClassCard final : public QFrame {
    Q_OBJECT
public:
    explicit LatestSoloClassCard(LatestSoloClassCardModel record, QWidget* parent = nullptr);

    // The topic card the solo class topic screen is opened for.
    static VESKCardModel topicCardOf(const LatestSoloClassCardModel& record);

    const LatestSoloClassCardModel& record() const { return m_record; }
    QPushButton* viewDetailsButton() const { return m_viewDetails; }

private:
    LatestSoloClassCardModel m_record;
    QPushButton* m_viewDetails;
};

// A horizontal, scrolling row of cards of a fixed height, each as wide as `cardWidth` says (following the
// window as it is resized), or "No items" when it has none.
class CardStrip final : public QScrollArea {
    Q_OBJECT
public:
    CardStrip(int height, QWidget* parent = nullptr);

    // Replaces the cards; the strip takes ownership.
    void setCards(const QList<QWidget*>& cards);
    QList<QWidget*> cards() const;
    QLabel* emptyLabel() const { return m_empty; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateCardWidths();

    QWidget* m_row;
    QLabel* m_empty;
    QList<QPointer<QWidget>> m_cards;
    QPointer<QWidget> m_window;
};
