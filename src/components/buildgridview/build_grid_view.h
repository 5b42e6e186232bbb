#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <utility>

// A grid of one widget per item that does not scroll: it is exactly as high as its rows need, for the
// page's own scrolling. It has 3 columns in the wide layout and 1 otherwise, follows the window as it is
// resized (keeping the same item widgets) and gives every cell the full column width, 230 high, 16 apart
// in both directions.
class BuildGridView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int cellHeight = 230;
    static constexpr int spacing = 16;

    explicit BuildGridView(const QWidget* context, QWidget* parent = nullptr);

    // `itemBuilder(item)` returns a new widget for one item of `items`; the grid takes ownership.
    template <class ItemBuilder, class Items>
    BuildGridView(const QWidget* context, ItemBuilder&& itemBuilder, const Items& items,
                  QWidget* parent = nullptr)
        : BuildGridView(context, parent) {
        setItems(std::forward<ItemBuilder>(itemBuilder), items);
    }

    // Replaces every cell with a widget newly built for each item.
    template <class ItemBuilder, class Items> void setItems(ItemBuilder&& itemBuilder, const Items& items) {
        QList<QWidget*> widgets;
        for (const auto& item : items)
            widgets.append(std::invoke(itemBuilder, item));
        setItemWidgets(widgets);
    }

    // Replaces every cell; the old widgets are deleted and the grid takes ownership of the new ones.
    void setItemWidgets(const QList<QWidget*>& widgets);
    QList<QWidget*> itemWidgets() const;
    int columnCount() const { return m_columns; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    void followWindow();
    void updateColumns();
    void placeCells();
    int neededHeight() const;

    QPointer<const QWidget> m_context;
    QPointer<QWidget> m_window;
    QList<QPointer<QWidget>> m_items;
    int m_columns = 1;
};
