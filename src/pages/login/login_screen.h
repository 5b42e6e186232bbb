#pragma once

#include "pages/login/auth_page.h"

class AuthField;
class LoadingButton;
class QPushButton;
class QToolButton;

// The sign-in screen: e-mail and password (with an eye button that shows the password in clear), a link
// to password recovery and the "Login" button. The fields mirror `loginState` of the global store, so
// what was typed is still there when the screen is opened again.
class LoginScreen final : public AuthPage {
    Q_OBJECT
public:
    explicit LoginScreen(QWidget* parent = nullptr);

    AuthField* emailField() const { return m_email; }
    AuthField* passwordField() const { return m_password; }
    QToolButton* eyeButton() const { return m_eye; }
    QPushButton* forgotPasswordLink() const { return m_forgot; }
    LoadingButton* loginButton() const { return m_login; }

protected:
    void bind(AppStore& store) override;

private:
    void render(const LoginAppState& state);
    void submit();

    AuthField* m_email;
    AuthField* m_password;
    QToolButton* m_eye;
    QPushButton* m_forgot;
    LoadingButton* m_login;
    bool m_passwordVisible = false;
};
