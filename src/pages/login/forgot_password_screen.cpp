/*
 * Builds the password recovery form and keeps it in step with the store. An edit dispatches an
 * action, the new `loginState` comes back through the selection made in `bind`, and `render`
 * writes it into the widgets. The button and Enter both start `handleForgotPassword`, which reads
 * the address from the store and not from the field.
 */
#include "pages/login/forgot_password_screen.h"

#include "base/routes.h"
#include "pages/login/login_actions.h"

#include <QLineEdit>
#include <QVBoxLayout>

ForgotPasswordScreen::ForgotPasswordScreen(QWidget* parent)
    : AuthPage(QStringLiteral("Forgot Password"), parent) {
    setObjectName(QStringLiteral("ForgotPasswordScreen"));
    setAccessibleName(QStringLiteral("Forgot Password"));

    m_email = new AuthField(
        QStringLiteral("Email"),
        [this](const QString& text) { baseDispatch<AppState>(this, login::UpdateForgotPassword{text}); },
        form());
    addFieldLabel(QStringLiteral("Email Id"), m_email->lineEdit());
    formLayout()->addWidget(m_email);
    formLayout()->addSpacing(16);

    m_submit = new LoadingButton(QStringLiteral("Submit"), form());
    formLayout()->addWidget(m_submit);

    m_back = new QPushButton(QStringLiteral("Back to Login Click here?"), form());
    m_back->setObjectName(QStringLiteral("authLink"));
    m_back->setCursor(Qt::PointingHandCursor);
    m_back->setFlat(true);
    m_back->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    formLayout()->addWidget(m_back);

    connect(m_submit, &QPushButton::clicked, this, [this] { handleForgotPassword(this); });
    connect(m_email->lineEdit(), &QLineEdit::returnPressed, this, [this] { handleForgotPassword(this); });
    connect(m_back, &QPushButton::clicked, this,
            [this] { navigate(this, route::SignIn{}, RouteMode::ReplaceAll); });
}

void ForgotPasswordScreen::bind(AppStore& store) {
    store.select(
        this, [](const AppState& state) { return state.loginState; },
        [this](const LoginAppState& state) { render(state); });
}

void ForgotPasswordScreen::render(const LoginAppState& state) {
    // Writing back what the user has just typed does no harm: setText leaves a field alone that
    // already holds the text, and it does not call the edit callback, so no dispatch loop can
    // start.
    m_email->setText(state.forgotPasswordEmailId);
    m_submit->setLoading(state.isForgotPasswordLoading);
}
