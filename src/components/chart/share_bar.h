#pragma once

#include <QColor>
#include <QSize>
#include <QWidget>

// A fixed-size track in light grey with rounded ends, filled from the left in `colour` to `percentage`
// (0 to 100, clamped) of its width.
class ShareBar final : public QWidget {
    Q_OBJECT
public:
    ShareBar(double percentage, const QColor& colour, QSize trackSize, QWidget* parent = nullptr);

    // Width of the coloured part, in logical pixels.
    int fillWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_percentage;
    QColor m_colour;
};
