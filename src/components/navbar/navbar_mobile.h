#pragma once

#include <QFrame>

// The narrow layout's bottom navigation bar.
class NavbarMobile final : public QFrame {
    Q_OBJECT
public:
    explicit NavbarMobile(QWidget* parent = nullptr);
};
