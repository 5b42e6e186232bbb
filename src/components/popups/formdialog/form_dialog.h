#pragma once

#include "base/store.h"

#include <QFrame>
#include <QMargins>
#include <QPointer>
#include <QSize>
#include <QString>

class BusyIndicator;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

// How a form dialog frames its column.
struct FormDialogOptions {
    QMargins margins{24, 16, 16, 20};
    int spacing = 12;
    // The title label's object name, which the style sheet and tests look for.
    QString titleName = QStringLiteral("dialogTitle");
    // False for a dialog without the close button at the right of its title.
    bool closable = true;
    int closeIconSize = 18;
    // False where the widget holding the dialog carries its accessible name instead.
    bool titleNamesDialog = true;
};

// The frame of a form popup, top to bottom: a title row (the title and a close button that closes the
// dialog), the body, and the primary action button, centred (or at the right after "Cancel"). The dialog
// builds its body and buttons in that order after this constructor, and renderFrom() ties it to its store.
class FormDialog : public QFrame {
    Q_OBJECT
public:
    // How the primary button looks and how wide it is kept as the window changes.
    enum class PrimaryButton {
        // At least 44 high and 160 wide, half the window's width (a fifth in the wide layout); setBusy()
        // shows a spinner in place of its text.
        Form,
        // A fifth of the window's width, never narrower than its text needs.
        FifthOfWindow,
        // Its own size.
        Natural,
    };

    FormDialog(const QString& objectName, const QString& title, const FormDialogOptions& options = {},
               QWidget* parent = nullptr);

    QLabel* titleLabel() const { return m_title; }
    // Null when the dialog is not closable.
    QToolButton* closeButton() const { return m_close; }
    // The scrolling body; null when the body does not scroll.
    QScrollArea* scrollArea() const { return m_scroll; }
    // Null until addPrimaryButton().
    QPushButton* primaryButton() const { return m_primary; }
    // True while the primary button shows its spinner.
    bool isBusy() const;

    // The close icon button: `name` is its accessible name and tooltip. Also serves the remove buttons of
    // a form's rows, which look the same.
    static QToolButton* closeIconButton(QWidget* parent, const QString& name, int iconSize = 18);

protected:
    // Adds `widget` to the body, under what is there already.
    void addBody(QWidget* widget, int stretch = 0);
    // Makes `content` the scrolling body, the scroll area named `scrollName`: frameless, with the content
    // as wide as the view. With a valid `size` the area has exactly that size and is centred; without one it
    // takes the room left.
    QScrollArea* addScrollingBody(QWidget* content, const QString& scrollName, QSize size = {});
    // The scrolling body of a form: the widget "<prefix>Content" holding a column of fields 12 apart that
    // keeps 12 pixels clear of the scroll bar, in the area "<prefix>Scroll" of `size`. Returns the column;
    // its parentWidget() is the content widget.
    QVBoxLayout* addScrollingForm(const QString& prefix, QSize size);
    // A "Cancel" button named `name` that closes the dialog. Called before addPrimaryButton(), it puts the
    // two buttons together at the right instead of the primary one alone in the middle.
    QPushButton* addCancelButton(const QString& name);
    // The primary button named `name`, showing `label` (its text and accessible name); what it does is the
    // caller's.
    QPushButton* addPrimaryButton(const QString& name, PrimaryButton kind, const QString& label = {});
    // Changes the primary button's label; while busy it stays blank until the work is over.
    void setPrimaryLabel(const QString& label);
    // Shows the spinner in place of the primary button's text, or the text again. Form buttons only.
    void setBusy(bool busy);

    // Renders the whole state of `store` now and after every change, as long as the dialog lives.
    template <class State, class Action, class Dialog>
    void renderFrom(Store<State, Action>& store, void (Dialog::*render)(const State&)) {
        store.select(
            this, [](const State& state) { return state; },
            [this, render](const State& state) { (static_cast<Dialog*>(this)->*render)(state); });
    }

    // Fits the dialog to its window: called when it is shown and whenever the window is resized. This one
    // sizes the primary button as its kind says.
    virtual void fitToWindow();
    // The window the dialog was last shown in.
    QWidget* shownWindow() const { return m_window; }

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QVBoxLayout* m_column;
    QLabel* m_title;
    QToolButton* m_close = nullptr;
    QScrollArea* m_scroll = nullptr;
    QHBoxLayout* m_actions = nullptr;
    QPushButton* m_primary = nullptr;
    PrimaryButton m_primaryKind = PrimaryButton::Natural;
    QString m_primaryLabel;
    BusyIndicator* m_busy = nullptr;
    QPointer<QWidget> m_window;
};
