#include "components/buildgridview/build_grid_view.h"

#include "base/layout_form.h"

#include <QEvent>

#include <utility>

BuildGridView::BuildGridView(const QWidget* context, QWidget* parent) : QWidget(parent), m_context(context) {
    setObjectName(QStringLiteral("BuildGridView"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    updateColumns();
}

void BuildGridView::setItemWidgets(const QList<QWidget*>& widgets) {
    // The list is emptied before the widgets leaving it are deleted: each deletion reaches childEvent, which
    // would otherwise take the deleted entry out of the list being walked and skip the next one.
    const QList<QPointer<QWidget>> previous = std::exchange(m_items, {});
    for (const auto& old : previous) {
        if (old && !widgets.contains(old.data()))
            delete old.data();
    }
    for (QWidget* widget : widgets) {
        widget->setParent(this);
        widget->show();
        m_items.append(widget);
    }
    setFixedHeight(neededHeight());
    placeCells();
}

QList<QWidget*> BuildGridView::itemWidgets() const {
    QList<QWidget*> widgets;
    for (const auto& item : m_items) {
        if (item)
            widgets.append(item.data());
    }
    return widgets;
}

QSize BuildGridView::sizeHint() const {
    return {0, neededHeight()};
}

QSize BuildGridView::minimumSizeHint() const {
    return {0, neededHeight()};
}

void BuildGridView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeCells();
}

void BuildGridView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    followWindow();
    updateColumns();
}

bool BuildGridView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Resize)
        updateColumns();
    return QWidget::eventFilter(watched, event);
}

// An item widget deleted from outside leaves its cell: the grid closes the gap and shrinks.
void BuildGridView::childEvent(QChildEvent* event) {
    QWidget::childEvent(event);
    if (event->removed() && m_items.removeAll(nullptr) > 0) {
        setFixedHeight(neededHeight());
        placeCells();
    }
}

// The grid may be built before its page is placed in the window, so the window is looked up again each
// time the grid is shown.
void BuildGridView::followWindow() {
    QWidget* window = (m_context ? m_context.data() : this)->window();
    if (window == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    m_window->installEventFilter(this);
}

void BuildGridView::updateColumns() {
    const int columns = isWebOrLandScape(m_context ? m_context.data() : this) ? 3 : 1;
    if (columns == m_columns)
        return;
    m_columns = columns;
    setFixedHeight(neededHeight());
    placeCells();
}

int BuildGridView::neededHeight() const {
    qsizetype count = 0;
    for (const auto& item : m_items)
        count += item ? 1 : 0;
    const int rows = int((count + m_columns - 1) / m_columns);
    return rows == 0 ? 0 : rows * cellHeight + (rows - 1) * spacing;
}

// Column edges are rounded from exact fractions so the cells share the width evenly to the last pixel.
void BuildGridView::placeCells() {
    const double pitch = double(width() + spacing) / m_columns;
    int index = 0;
    for (const auto& item : std::as_const(m_items)) {
        if (!item)
            continue;
        const int column = index % m_columns;
        const int row = index / m_columns;
        const int left = qRound(column * pitch);
        const int right = qRound((column + 1) * pitch) - spacing;
        item->setGeometry(left, row * (cellHeight + spacing), qMax(right - left, 0), cellHeight);
        ++index;
    }
}
