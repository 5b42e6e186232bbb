#pragma once

#include "components/placeholder_page.h"

// The sign-in screen.
class LoginScreen final : public PlaceholderPage {
    Q_OBJECT
public:
    explicit LoginScreen(QWidget* parent = nullptr) : PlaceholderPage(QStringLiteral("Sign in"), parent) {}
};
