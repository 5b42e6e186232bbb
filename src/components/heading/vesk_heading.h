#pragma once

#include <QWidget>

class QFrame;
class QLabel;

// A section heading: a small brand-blue bar (12 × 25, rounded) and the title on one line, cut with an
// ellipsis when it does not fit.
class VESKHeading final : public QWidget {
    Q_OBJECT
public:
    explicit VESKHeading(const QString& title, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    QString title() const;

    QFrame* bar() const { return m_bar; }
    // Shows the title, or its elided copy when the row is too narrow.
    QLabel* titleLabel() const { return m_label; }

    static constexpr QSize barSize{12, 25};

private:
    QFrame* m_bar;
    QLabel* m_label;
};
