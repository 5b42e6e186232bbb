/*
 * Lays out a header and a replaceable body of rows inside one scroll area, with a pager below that
 * doesn't scroll with them. Header and rows are built by the same helper from the stored column
 * weights, which keeps their columns lined up. A pager press changes the index, refreshes the
 * label and buttons, and then calls the owner's callback; fetching the page and handing over new
 * rows is left to that owner. Rows, index and page count have separate setters, so changing one
 * leaves the others as they were.
 */
#include "pages/teacher/suggestion/custom_paginated_table.h"

#include "components/navbar/nav_icon.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QFrame* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setObjectName(QStringLiteral("customTableDivider"));
    line->setFixedHeight(1);
    return line;
}

// The icon holds two pixmaps drawn at the parent's pixel ratio; Qt picks the paler one by itself
// once updatePager disables the button.
QToolButton* pagerButton(const QString& icon, const QString& name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("customTablePager"));
    button->setAccessibleName(name);
    button->setToolTip(name);
    QIcon pictures;
    pictures.addPixmap(navIcon(icon, QColor(darkTextRgb), 24, parent->devicePixelRatioF()), QIcon::Normal);
    pictures.addPixmap(navIcon(icon, QColor(0xFFB8BEC4), 24, parent->devicePixelRatioF()), QIcon::Disabled);
    button->setIcon(pictures);
    button->setIconSize(QSize(24, 24));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

CustomPaginatedTable::CustomPaginatedTable(QList<CustomDataColumn> columns,
                                           std::function<void(qint64)> onPageChanged, QWidget* parent)
    : QWidget(parent), m_columns(std::move(columns)), m_onPageChanged(std::move(onPageChanged)) {
    setObjectName(QStringLiteral("customPaginatedTable"));

    auto* table = new QWidget;
    table->setObjectName(QStringLiteral("customTable"));
    table->setMinimumWidth(minimumTableWidth);
    auto* tableColumn = new QVBoxLayout(table);
    tableColumn->setContentsMargins(0, 0, 0, 0);
    tableColumn->setSpacing(0);

    QList<QWidget*> headers;
    for (const CustomDataColumn& column : m_columns) {
        auto* header = new QLabel(column.label);
        header->setObjectName(QStringLiteral("customTableHeader"));
        headers.append(header);
    }
    tableColumn->addWidget(makeRow(headers, QStringLiteral("customTableHeaderRow")));
    tableColumn->addWidget(divider(table));
    // Rows go into this inner layout, ahead of the stretch below, so a short page stays at the top
    // instead of spreading out.
    m_body = new QVBoxLayout;
    m_body->setContentsMargins(0, 0, 0, 0);
    m_body->setSpacing(0);
    tableColumn->addLayout(m_body);
    tableColumn->addStretch(1);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("customTableScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The table grows with the viewport, but its minimum width holds: in a viewport 700 wide it
    // stays 960, and the scroll bar covers the other 260.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setWidget(table);

    m_previous = pagerButton(QStringLiteral("chevron_left"), QStringLiteral("Previous page"), this);
    m_next = pagerButton(QStringLiteral("chevron_right"), QStringLiteral("Next page"), this);
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("customTablePageLabel"));
    connect(m_previous, &QToolButton::clicked, this, [this] {
        if (m_index < 1)
            return;
        // The index moves and the label is redrawn before the callback runs. From index 2 (page 3)
        // it drops to 1, and the callback receives 2.
        --m_index;
        updatePager();
        m_onPageChanged(m_index + 1);
    });
    connect(m_next, &QToolButton::clicked, this, [this] {
        if (m_index >= m_totalPages - 1)
            return;
        ++m_index;
        updatePager();
        m_onPageChanged(m_index + 1);
    });

    auto* pager = new QHBoxLayout;
    pager->setSpacing(12);
    pager->addStretch(1);
    pager->addWidget(m_previous);
    pager->addWidget(m_pageLabel);
    pager->addWidget(m_next);
    pager->addStretch(1);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(scroll, 1);
    column->addLayout(pager);
    updatePager();
}

QWidget* CustomPaginatedTable::makeRow(const QList<QWidget*>& cells, const QString& objectName) {
    auto* row = new QWidget;
    row->setObjectName(objectName);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(16, 12, 16, 12);
    line->setSpacing(16);
    for (int i = 0; i < cells.size(); ++i) {
        QWidget* cell = cells[i];
        // A cell beyond the declared columns falls back to a weight of 1.
        const int flex = i < m_columns.size() ? m_columns[i].flex : 1;
        // Columns share the width by their flex alone, whatever their content asks for.
        cell->setMinimumWidth(0);
        QSizePolicy policy = cell->sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Ignored);
        policy.setHorizontalStretch(flex);
        cell->setSizePolicy(policy);
        if (auto* label = qobject_cast<QLabel*>(cell)) {
            label->setWordWrap(true);
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        }
        // Adding the cell also makes the row its parent, so the cell is deleted along with the
        // row.
        line->addWidget(cell, flex, Qt::AlignVCenter);
    }
    return row;
}

void CustomPaginatedTable::setRows(const QList<CustomDataRow>& rows) {
    // Deletion waits for the event loop, which lets a widget inside an old row finish handling its
    // own event. The pointer is null if the row was already destroyed elsewhere.
    for (const QPointer<QWidget>& row : std::as_const(m_rows)) {
        if (row)
            row->parentWidget()->deleteLater(); // the row with its dividing line
    }
    m_rows.clear();
    QWidget* table = m_body->parentWidget();
    for (const CustomDataRow& data : rows) {
        QList<QWidget*> cells;
        for (const CustomDataCell& cell : data.cells)
            cells.append(cell.child);
        QWidget* row = makeRow(cells, QStringLiteral("customTableRow"));
        auto* framed = new QWidget(table);
        auto* stack = new QVBoxLayout(framed);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(0);
        stack->addWidget(row);
        stack->addWidget(divider(framed));
        m_body->addWidget(framed);
        // The inner row is kept, not its frame, so rows() hands out the row of cells, and the next
        // setRows reaches the frame through the row's parent.
        m_rows.append(row);
    }
}

QList<QWidget*> CustomPaginatedTable::rows() const {
    QList<QWidget*> shown;
    for (const QPointer<QWidget>& row : m_rows) {
        if (row)
            shown.append(row);
    }
    return shown;
}

void CustomPaginatedTable::setIndex(int index) {
    m_index = qMax(index, 0);
    updatePager();
}

void CustomPaginatedTable::setTotalPages(qint64 totalPages) {
    m_totalPages = totalPages;
    updatePager();
}

void CustomPaginatedTable::updatePager() {
    // The index counts from 0 and the label from 1. With 3 pages, index 0 enables just next, index
    // 1 both and index 2 just previous; with 0 pages both are disabled at index 0.
    m_pageLabel->setText(QStringLiteral("Page %1 of %2").arg(m_index + 1).arg(m_totalPages));
    m_previous->setEnabled(m_index >= 1);
    m_next->setEnabled(m_index < m_totalPages - 1);
}
