#pragma once

#include <QFrame>

// The wide layout's top navigation bar.
class Navbar final : public QFrame {
    Q_OBJECT
public:
    explicit Navbar(QWidget* parent = nullptr);
};
