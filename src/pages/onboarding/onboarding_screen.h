#pragma once

#include "components/placeholder_page.h"

// The narrow form's introduction pages before sign-in.
class OnboardingScreen final : public PlaceholderPage {
    Q_OBJECT
public:
    explicit OnboardingScreen(QWidget* parent = nullptr) : PlaceholderPage(QStringLiteral("Welcome"), parent) {}
};
