#pragma once

#include <QFrame>
#include <QString>

class CardStrip;
class QPushButton;

// A dashboard panel of cards: its title as heading with one flat action button on the right, and under
// them a row of cards `stripHeight` high that says "No item" when it has none. The panel's accessible name
// is its title; what the button does and which cards the row shows are the panel's own.
class CardStripPanel : public QFrame {
    Q_OBJECT
public:
    CardStripPanel(const QString& title, const QString& actionText, const QString& actionObjectName,
                   int stripHeight, QWidget* parent = nullptr);

    QPushButton* actionButton() const { return m_action; }
    CardStrip* strip() const { return m_strip; }

private:
    QPushButton* m_action;
    CardStrip* m_strip;
};
