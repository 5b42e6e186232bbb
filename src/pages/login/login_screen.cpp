/*
 * Builds the sign-in form and lets the store decide what it shows. Typing and the eye button only
 * dispatch actions; the state that comes back through `bind` reaches `render`, which sets the
 * texts, echo mode, icon and spinner. The button and Enter in either field meet in `submit`, which
 * hands over to `handleLogin`.
 */
#include "pages/login/login_screen.h"

#include "base/routes.h"
#include "pages/login/login_actions.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

LoginScreen::LoginScreen(QWidget* parent) : AuthPage(QStringLiteral("Welcome to VESK! 👋🏻"), parent) {
    setObjectName(QStringLiteral("LoginScreen"));
    setAccessibleName(QStringLiteral("Sign in"));

    m_email = new AuthField(
        QStringLiteral("Email"),
        [this](const QString& text) { baseDispatch<AppState>(this, login::UpdateEmailId{text}); }, form());
    m_password = new AuthField(
        QStringLiteral("Password"),
        [this](const QString& text) { baseDispatch<AppState>(this, login::UpdatePassword{text}); }, form());
    m_password->lineEdit()->setEchoMode(QLineEdit::Password);
    // A hidden password shows one "•" per character, whatever the platform's style would use.
    m_password->lineEdit()->setStyleSheet(QStringLiteral("lineedit-password-character: 8226;"));
    // The button gets its icon, tooltip and accessible name in `render`, since all three depend on
    // whether the password shows.
    m_eye = m_password->addTrailingButton();

    addFieldLabel(QStringLiteral("Email Id"), m_email->lineEdit());
    formLayout()->addWidget(m_email);
    formLayout()->addSpacing(8);
    addFieldLabel(QStringLiteral("Password"), m_password->lineEdit());
    formLayout()->addWidget(m_password);

    m_forgot = new QPushButton(QStringLiteral("Forgot Password ?"), form());
    m_forgot->setObjectName(QStringLiteral("authLink"));
    m_forgot->setCursor(Qt::PointingHandCursor);
    m_forgot->setFlat(true);
    formLayout()->addWidget(m_forgot, 0, Qt::AlignRight);
    formLayout()->addSpacing(8);

    m_login = new LoadingButton(QStringLiteral("Login"), form());
    formLayout()->addWidget(m_login);

    // The click changes nothing in the widgets itself. It asks for the opposite of the value last
    // rendered: with `m_passwordVisible` false it dispatches true, and the field turns to clear
    // text when `render` receives the new state.
    connect(m_eye, &QToolButton::clicked, this,
            [this] { baseDispatch<AppState>(this, login::UpdatePasswordVisibleStatus{!m_passwordVisible}); });
    connect(m_forgot, &QPushButton::clicked, this,
            [this] { navigate(this, route::ForgotPassword{}, RouteMode::ReplaceAll); });
    connect(m_login, &QPushButton::clicked, this, &LoginScreen::submit);
    // Enter in either field signs in, as the button does.
    connect(m_email->lineEdit(), &QLineEdit::returnPressed, this, &LoginScreen::submit);
    connect(m_password->lineEdit(), &QLineEdit::returnPressed, this, &LoginScreen::submit);

    // Gives the eye its icon and name before a store is bound. It has to come after the widgets
    // are created, because `render` uses both fields, the eye and the login button.
    render(LoginAppState{});
}

void LoginScreen::submit() {
    // The returned task is dropped, and the coroutine runs on without it. `this` becomes a
    // QPointer, which lets the coroutine notice that the screen was destroyed during a wait.
    handleLogin(this);
}

void LoginScreen::bind(AppStore& store) {
    store.select(
        this, [](const AppState& state) { return state.loginState; },
        [this](const LoginAppState& state) { render(state); });
}

void LoginScreen::render(const LoginAppState& state) {
    // These calls do not trigger the edit callbacks, so showing the state never dispatches a new
    // action.
    m_email->setText(state.emailId);
    m_password->setText(state.password);
    m_passwordVisible = state.isPasswordVisible;
    m_password->lineEdit()->setEchoMode(state.isPasswordVisible ? QLineEdit::Normal : QLineEdit::Password);
    // An open eye while the password shows, a crossed one while it is hidden.
    m_eye->setIcon(QIcon(state.isPasswordVisible ? QStringLiteral(":/images/visibility.svg")
                                                 : QStringLiteral(":/images/visibility_off.svg")));
    // The name says what a click will do, not what the field shows now: while the password is in
    // clear it reads "Hide password".
    const QString eyeName =
        state.isPasswordVisible ? QStringLiteral("Hide password") : QStringLiteral("Show password");
    m_eye->setToolTip(eyeName);
    m_eye->setAccessibleName(eyeName);
    m_login->setLoading(state.isLoading);
}
