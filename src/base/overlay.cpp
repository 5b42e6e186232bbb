/*
 * Covers a window with a dimming layer that holds a dialog or a bottom sheet and keeps input from
 * the screen beneath. The two show functions build the layer on the context's window, and its
 * constructor places, shows and focuses it. A resize of the window runs place() again. A click on
 * the barrier, Escape and closeOverlay() all end in close(), and the content, being a child of the
 * layer, is deleted with it.
 */
#include "base/overlay.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

OverlayLayer::OverlayLayer(QWidget* window, QWidget* content, Placement placement, bool barrierDismissible,
                           int sheetHeight)
    : QWidget(window), m_content(content), m_placement(placement), m_barrierDismissible(barrierDismissible),
      m_sheetHeight(sheetHeight) {
    setObjectName(QStringLiteral("overlayLayer"));
    setAccessibleName(placement == Placement::Center ? QStringLiteral("Dialog") : QStringLiteral("Bottom sheet"));
    setFocusPolicy(Qt::StrongFocus);
    content->setParent(this);
    // No layout manages the layer, so it must watch the window to follow its size.
    window->installEventFilter(this);
    place();
    show();
    raise();
    content->show();
    // The next widget in the focus chain may lie outside the content, hence the ancestor check;
    // otherwise the layer takes the focus itself so that keys reach keyPressEvent.
    if (QWidget* first = content->nextInFocusChain(); first && content->isAncestorOf(first))
        first->setFocus();
    else
        setFocus();
}

void OverlayLayer::close() {
    if (m_closing)
        return;
    // Set before the signal, so a slot that calls close() again returns at once and closed() is
    // emitted a single time. The layer and its content still exist while the slots run directly.
    m_closing = true;
    hide();
    emit closed();
    deleteLater();
}

bool OverlayLayer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

void OverlayLayer::place() {
    setGeometry(parentWidget()->rect());
    if (m_placement == Placement::Bottom) {
        // In a window 600 high, a sheet of 250 starts at y = 350 and ends at the bottom edge.
        m_content->setGeometry(0, height() - m_sheetHeight, width(), m_sheetHeight);
        return;
    }
    // Without a valid size hint the content falls back to its minimum size.
    QSize size = m_content->sizeHint().expandedTo(m_content->minimumSize());
    // A dialog may ask to reach the window's edges in the narrow form (600 wide or less).
    const bool edgeToEdge = m_content->property("edgeToEdgeWhenNarrow").toBool() && width() <= 600;
    // Leaves at least 16 pixels on each side of a centred dialog: in a 400 by 700 window, a 500 by
    // 300 dialog becomes 368 by 300 at left 16, top 200. The full height is applied after this
    // limit, so only the width stays bounded by it.
    size = size.boundedTo(this->size() - (edgeToEdge ? QSize(0, 0) : QSize(32, 32)));
    // A dialog may ask to take the window's whole height.
    if (m_content->property("fullHeight").toBool())
        size.setHeight(height());
    // A dialog may ask to be docked to the window's right edge instead of centred.
    const int left = m_content->property("dockRight").toBool() ? width() - size.width() : (width() - size.width()) / 2;
    m_content->setGeometry(QRect(QPoint(left, (height() - size.height()) / 2), size));
}

void OverlayLayer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 138));
}

void OverlayLayer::mousePressEvent(QMouseEvent* event) {
    // Clicks that the content's widgets ignore also arrive here, so the position must be tested
    // before closing.
    if (m_barrierDismissible && !m_content->geometry().contains(event->position().toPoint()))
        close();
}

void OverlayLayer::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && m_barrierDismissible) {
        close();
        return;
    }
    // Keys never travel past the barrier to the screen beneath.
    event->accept();
}

OverlayLayer* showDialog(const QWidget* context, QWidget* content, bool barrierDismissible) {
    return new OverlayLayer(context->window(), content, OverlayLayer::Placement::Center, barrierDismissible);
}

OverlayLayer* showBottomSheet(const QWidget* context, QWidget* content, int height) {
    return new OverlayLayer(context->window(), content, OverlayLayer::Placement::Bottom, true, height);
}

void closeOverlay(const QWidget* inside) {
    for (const QObject* node = inside; node; node = node->parent()) {
        // The walk starts at the widget itself and stops at the nearest layer, so an outer overlay
        // stays open.
        if (auto* layer = qobject_cast<OverlayLayer*>(const_cast<QObject*>(node))) {
            layer->close();
            return;
        }
    }
}
