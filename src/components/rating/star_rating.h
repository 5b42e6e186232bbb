#pragma once

#include <QWidget>

// A row of five amber stars showing a rating in half steps. A click or a drag along the row chooses the
// rating under the pointer (the left half of a star is a half star); the arrow keys move it by half a
// star, Home and End choose 1 and 5. Nothing the user does chooses less than 1.
class StarRating final : public QWidget {
    Q_OBJECT
public:
    explicit StarRating(QWidget* parent = nullptr);

    double value() const { return m_value; }
    // Shows `value` (0 to 5, in half steps); not reported as a choice.
    void setValue(double value);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The rating a click at `x` (in the widget's coordinates) chooses.
    static double valueAt(int x);

    static constexpr int starCount = 5;
    static constexpr int starSize = 40;
    static constexpr int starPadding = 4; // on each side of a star
    static constexpr double minimum = 1.0;
    static constexpr double step = 0.5;

signals:
    // The user chose a new rating.
    void ratingChanged(double value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void choose(double value);
    void describe();

    double m_value = 0;
};
