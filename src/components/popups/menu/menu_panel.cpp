/*
 * Stacks buttons, widgets and separators in a column and shows them as a menu inside the window.
 * popup() places the panel, remembers which widget had the focus and starts filtering the
 * application's events; hiding the panel by any route ends in hideEvent, which stops the filter
 * and gives the focus back. Entries are also kept in m_entries, which the first focus, the arrow
 * keys and the lookup by text go through, so added widgets and separators are passed over there.
 */
#include "components/popups/menu/menu_panel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

MenuPanel::MenuPanel(const QString& accessibleName, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("menuPanel"));
    setAccessibleName(accessibleName);
    setFrameShape(QFrame::StyledPanel);
    setAttribute(Qt::WA_StyledBackground);
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(4, 6, 4, 6);
    m_column->setSpacing(2);
    hide();
}

// Once the base destructor runs, the hideEvent override is no longer reached, so a panel destroyed
// while open takes its filter off here.
MenuPanel::~MenuPanel() { qApp->removeEventFilter(this); }

QPushButton* MenuPanel::addEntry(const QIcon& icon, const QString& text, std::function<void()> onChosen) {
    auto* button = new QPushButton(icon, text, this);
    button->setObjectName(QStringLiteral("menuPanelEntry"));
    button->setAccessibleName(text);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setIconSize(QSize(20, 20));
    connect(button, &QPushButton::clicked, this, [this, onChosen = std::move(onChosen)] {
        // Hiding comes first because it returns the focus to the earlier widget. If onChosen opens
        // something that takes the focus, that focus is then not pulled away again.
        hide();
        if (onChosen)
            onChosen();
    });
    m_column->addWidget(button);
    m_entries.append(button);
    return button;
}

void MenuPanel::addWidget(QWidget* widget) { m_column->addWidget(widget); }

void MenuPanel::addSeparator() {
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("menuPanelSeparator"));
    line->setFrameShape(QFrame::HLine);
    m_column->addWidget(line);
}

// The match is exact, and among entries with equal text the one added first is returned.
QPushButton* MenuPanel::entry(const QString& text) const {
    for (QPushButton* button : m_entries) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

void MenuPanel::popup(QWidget* anchor) {
    QWidget* window = anchor->window();
    if (parentWidget() != window)
        setParent(window);
    // The panel lives in the window but belongs to the control that opens it: it goes with that control.
    if (m_anchor != anchor) {
        // Opening again from the same control skips this block, so the connection is not made
        // twice.
        m_anchor = anchor;
        connect(anchor, &QObject::destroyed, this, &QObject::deleteLater);
    }
    // Read before an entry takes the focus below, otherwise the widget to return to would be lost.
    m_returnFocus = QApplication::focusWidget();
    // The placement below uses width() and height(), so the panel must have its final size first.
    adjustSize();
    const QPoint below = anchor->mapTo(window, QPoint(anchor->width(), anchor->height() + 4));
    // With a window 800 wide and a panel 200 wide, an anchor ending at 790 gives left = 590, and
    // one ending at 120 gives -80, raised to 0. The inner qMax keeps the upper bound from going
    // negative when the panel is larger than the window.
    const int left = qBound(0, below.x() - width(), qMax(0, window->width() - width()));
    const int top = qBound(0, below.y(), qMax(0, window->height() - height()));
    move(left, top);
    show();
    raise();
    qApp->installEventFilter(this);
    for (QPushButton* button : std::as_const(m_entries)) {
        if (button->isEnabled()) {
            button->setFocus(Qt::PopupFocusReason);
            break;
        }
    }
}

void MenuPanel::hideEvent(QHideEvent* event) {
    QFrame::hideEvent(event);
    qApp->removeEventFilter(this);
    if (m_returnFocus)
        m_returnFocus->setFocus(Qt::PopupFocusReason);
}

// A press anywhere outside the panel closes it; the press goes on to where it was aimed.
bool MenuPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && isVisible()) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // The application filter also sees receivers that are not widgets, which the cast turns
        // into null. Presses on the panel, on its children or in another top-level window leave it
        // open.
        if (widget && widget != this && !isAncestorOf(widget) && widget->window() == window())
            hide();
    }
    return QFrame::eventFilter(watched, event);
}

void MenuPanel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        hide();
        return;
    case Qt::Key_Down:
        moveFocus(1);
        return;
    case Qt::Key_Up:
        moveFocus(-1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A push button clicks on Space by itself, but on Return only when it is a default or
        // auto-default button, so the panel does the click for those keys.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && isAncestorOf(button)) {
            button->click();
            return;
        }
        break;
    default:
        break;
    }
    QFrame::keyPressEvent(event);
}

void MenuPanel::moveFocus(int step) {
    QList<QPushButton*> enabled;
    for (QPushButton* button : std::as_const(m_entries)) {
        if (button->isEnabled())
            enabled.append(button);
    }
    if (enabled.isEmpty())
        return;
    const qsizetype at = enabled.indexOf(qobject_cast<QPushButton*>(focusWidget()));
    // Adding the size keeps the remainder from going negative: with three enabled entries, Up from
    // 0 gives (0 - 1 + 3) % 3 = 2, and Down from 2 gives 6 % 3 = 0. When no enabled entry has the
    // focus, either key goes to the first.
    const qsizetype next = at < 0 ? 0 : (at + step + enabled.size()) % enabled.size();
    enabled[next]->setFocus(Qt::TabFocusReason);
}
