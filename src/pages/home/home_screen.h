#pragma once

#include "apiservices/models/login/login_response_model_result.h"
#include "components/placeholder_page.h"

// The home dashboard of the given user.
class HomeScreen final : public PlaceholderPage {
    Q_OBJECT
public:
    explicit HomeScreen(const LoginResponseModelResult& profile, QWidget* parent = nullptr)
        : PlaceholderPage(QStringLiteral("Home"), parent), m_profile(profile) {}

    const LoginResponseModelResult& profile() const { return m_profile; }

private:
    LoginResponseModelResult m_profile;
};
