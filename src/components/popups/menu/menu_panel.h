#pragma once

#include <QFrame>
#include <QIcon>
#include <QList>
#include <QPointer>

#include <functional>

class QPushButton;
class QVBoxLayout;

// A small menu of entries shown inside the window, under the control that opened it. A QMenu is a pop-up
// window of its own, which the application's accessibility tree does not list; this panel is a child of
// the main window, so assistive tools find it and its entries by name while it is open. Entries are
// buttons: the first takes the focus, Tab and the arrow keys move between them, Enter or Space chooses one,
// and Escape or a click anywhere else closes the panel.
class MenuPanel final : public QFrame {
    Q_OBJECT
public:
    explicit MenuPanel(const QString& accessibleName, QWidget* parent = nullptr);
    ~MenuPanel() override;

    // An entry that closes the panel and then runs `onChosen`.
    QPushButton* addEntry(const QIcon& icon, const QString& text, std::function<void()> onChosen);
    // A widget shown as it is (a profile card, say).
    void addWidget(QWidget* widget);
    void addSeparator();

    QList<QPushButton*> entries() const { return m_entries; }
    // The entry with this text, or null.
    QPushButton* entry(const QString& text) const;

    // Shows the panel in the window of `anchor`, under it, with its right edge at the anchor's right edge
    // (kept inside the window), and gives the focus to the first enabled entry.
    void popup(QWidget* anchor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void moveFocus(int step);

    QVBoxLayout* m_column;
    QList<QPushButton*> m_entries;
    QPointer<QWidget> m_returnFocus;
    QPointer<QWidget> m_anchor;
};
