#pragma once

#include <QColor>
#include <QWidget>

class QVariantAnimation;

// A small spinning arc that says "working" (the circular progress indicator of buttons).
class BusyIndicator final : public QWidget {
    Q_OBJECT
public:
    explicit BusyIndicator(const QColor& color, int size = 18, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {m_size, m_size}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QColor m_color;
    int m_size;
    int m_angle = 0;
    QVariantAnimation* m_spin;
};

// A small white spinner centred inside `button` (shown while the button's request is out; the caller hides
// the button's text meanwhile).
BusyIndicator* addButtonBusyIndicator(QWidget* button);
