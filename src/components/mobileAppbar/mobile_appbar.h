#pragma once

#include <QFrame>

// The narrow layout's top bar.
class Mobileappbar final : public QFrame {
    Q_OBJECT
public:
    explicit Mobileappbar(QWidget* parent = nullptr);
};
