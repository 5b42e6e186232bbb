#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

// One column of a paginated table: its header text and its share of the width.
struct CustomDataColumn {
    QString label;
    int flex = 1;
};

// One cell: the view it shows. The table takes ownership of the view.
struct CustomDataCell {
    QWidget* child = nullptr;
};

struct CustomDataRow {
    QList<CustomDataCell> cells;
};

// A table with a bold header, thin grey lines between rows, horizontal scrolling when the window is too
// narrow, and a centred "Page n of m" row with previous and next buttons under it.
//
// The table keeps its own page index (from 0). "Previous" lowers it and "next" raises it, and each asks
// for the page the index then names (index + 1). That is the page before or after the one last received,
// and it stays right when a second press comes before the answer to the first.
class CustomPaginatedTable final : public QWidget {
    Q_OBJECT
public:
    CustomPaginatedTable(QList<CustomDataColumn> columns, std::function<void(qint64)> onPageChanged,
                         QWidget* parent = nullptr);

    // Replaces the rows shown; the old cell views are deleted.
    void setRows(const QList<CustomDataRow>& rows);
    // The number of pages the server reports.
    void setTotalPages(qint64 totalPages);

    int index() const { return m_index; }
    // Puts the pager on page `index` + 1 (at least the first); the rows are left as they are.
    void setIndex(int index);
    int rowCount() const { return m_rows.size(); }
    // The row widgets, in order (each a horizontal row of its cells).
    QList<QWidget*> rows() const;

    QLabel* pageLabel() const { return m_pageLabel; }
    QToolButton* previousButton() const { return m_previous; }
    QToolButton* nextButton() const { return m_next; }

    // Below this width the table scrolls sideways instead of squeezing its columns.
    static constexpr int minimumTableWidth = 960;

private:
    QWidget* makeRow(const QList<QWidget*>& cells, const QString& objectName);
    void updatePager();

    QList<CustomDataColumn> m_columns;
    std::function<void(qint64)> m_onPageChanged;
    QVBoxLayout* m_body;
    QList<QPointer<QWidget>> m_rows;
    QLabel* m_pageLabel;
    QToolButton* m_previous;
    QToolButton* m_next;
    int m_index = 0;
    qint64 m_totalPages = 0;
};
