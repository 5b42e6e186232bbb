#pragma once

#include <QWidget>

// The widget that carries a per-screen store (as its child object) and shows the screen built under it.
class BaseScreen final : public QWidget {
    Q_OBJECT
public:
    explicit BaseScreen(QWidget* parent = nullptr);

    void setChild(QWidget* child);
    QWidget* child() const { return m_child; }

private:
    QWidget* m_child = nullptr;
};
