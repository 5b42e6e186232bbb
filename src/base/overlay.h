#pragma once

#include <QPointer>
#include <QWidget>

// A modal layer over the whole main window: a dimming barrier with a dialog in the middle or a bottom
// sheet along the bottom edge. It keeps the window's size while it is open.
class OverlayLayer final : public QWidget {
    Q_OBJECT
public:
    enum class Placement { Center, Bottom };

    OverlayLayer(QWidget* window, QWidget* content, Placement placement, bool barrierDismissible,
                 int sheetHeight = 0);

    QWidget* content() const { return m_content; }
    void close();

signals:
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void place();

    QWidget* m_content;
    Placement m_placement;
    bool m_barrierDismissible;
    int m_sheetHeight;
    bool m_closing = false;
};

// Shows `content` as a modal dialog over the window of `context`. With `barrierDismissible` a click beside
// it (or Escape) closes it. A content whose "dockRight" property is true sits at the window's right edge
// instead of the middle, and one whose "fullHeight" property is true takes the window's whole height.
// Returns the layer, which is gone once closed.
OverlayLayer* showDialog(const QWidget* context, QWidget* content, bool barrierDismissible = true);
// Shows `content` as a bottom sheet of the given height; a click above it closes it.
OverlayLayer* showBottomSheet(const QWidget* context, QWidget* content, int height);
// Closes the dialog or sheet that holds `inside`.
void closeOverlay(const QWidget* inside);
