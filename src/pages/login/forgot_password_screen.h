#pragma once

#include "pages/login/auth_page.h"

class AuthField;
class LoadingButton;
class QPushButton;

// The password recovery screen: the e-mail to send the password to, "Submit", and a link back to
// sign-in. Its e-mail is kept apart from the sign-in screen's.
class ForgotPasswordScreen final : public AuthPage {
    Q_OBJECT
public:
    explicit ForgotPasswordScreen(QWidget* parent = nullptr);

    AuthField* emailField() const { return m_email; }
    LoadingButton* submitButton() const { return m_submit; }
    QPushButton* backToLoginLink() const { return m_back; }

protected:
    void bind(AppStore& store) override;

private:
    void render(const LoginAppState& state);

    AuthField* m_email;
    LoadingButton* m_submit;
    QPushButton* m_back;
};
