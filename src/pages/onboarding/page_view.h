#pragma once

#include <QEasingCurve>
#include <QList>
#include <QWidget>

class QVariantAnimation;

// A row of pages of which one fills the view at a time. The user swipes between them by dragging
// sideways (or with the arrow keys); animateToPage moves there over `ms`. currentPageChanged tells when
// a swipe or animateToPage chose another page.
class PageView final : public QWidget {
    Q_OBJECT
public:
    explicit PageView(QWidget* parent = nullptr);

    void addPage(QWidget* page);
    int count() const { return int(m_pages.size()); }
    QWidget* page(int index) const { return m_pages.value(index); }
    int currentPage() const { return m_current; }

    void animateToPage(int index, int ms, const QEasingCurve& curve);

    // A drag of at least this share of the width turns the page.
    static constexpr qreal swipeShare = 0.2;

signals:
    void currentPageChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setOffset(qreal offset);
    void layoutPages();
    void choose(int index);

    QList<QWidget*> m_pages;
    int m_current = 0;
    qreal m_offset = 0; // how far the row is moved to the left, in pixels
    QVariantAnimation* m_move;
    bool m_dragging = false;
    qreal m_dragStartX = 0;
    qreal m_dragStartOffset = 0;
};
