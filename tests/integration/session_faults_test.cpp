// Server faults on the way in: sign-in, password recovery and the dashboard's start checks, driven through
// the real screens. A fault must leave the screen as the user left it: what was typed stays in the fields
// and in the store, the button gives up its spinner and works again once the server is back, nothing is
// stored, and the start checks show no dialog (and, after a failed version check, make no token check).
// A fault reported as a success, a lost field, a stuck spinner or a dialog shown for a failed check fails.

#include "frame/my_app.h"
#include "frame/main_scaffold.h"
#include "frame/navigation.h"
#include "base/overlay.h"
#include "components/popups/tokenexpired/token_expired.h"
#include "components/popups/versioncontrol/version_control_popup.h"
#include "pages/home/home_screen.h"
#include "pages/login/auth_page.h"
#include "pages/login/forgot_password_screen.h"
#include "pages/login/login_screen.h"
#include "support/fake_platform.h"
#include "support/log_capture.h"
#include "support/qt_printers.h"
#include "support/sent_requests.h"
#include "support/signed_in_fixtures.h"
#include "support/shown_toasts.h"
#include "support/simulator.h"
#include "utils/local_storage.h"
#include "utils/toast.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

using simulator::Fault;

constexpr int waitMs = 5000;

const QString loginPath = QStringLiteral("/account/webservices/apis/login_app");
const QString forgotPath = QStringLiteral("/account/webservices/apis/forgot_app");
const QString tokenPath = QStringLiteral("/account/webservices/apis/login");
const QString versionPath = QStringLiteral("/generic/get-version-update");
const QString post = QStringLiteral("POST");

void typeInto(QLineEdit* edit, const QString& text) {
    QTest::keyClicks(edit, text);
}

// The application frame started signed out, on the sign-in screen.
class SignedOutTest : public SignedOutAppTest {
protected:
    const LoginAppState& loginState() const { return app->store().state().loginState; }
};

enum class AuthForm { SignIn, Recovery };

struct AuthRow {
    const char* name;
    AuthForm form;
    std::optional<Fault> fault;
    std::optional<simulator::Override> answer;
    ShownToast toast;
};

void PrintTo(const AuthRow& row, std::ostream* out) {
    *out << row.name;
}

class AuthFaultTest : public SignedOutTest, public ::testing::WithParamInterface<AuthRow> {};

TEST_P(AuthFaultTest, FaultKeepsWhatWasTypedAndARetryGoesThrough) {
    const AuthRow& row = GetParam();
    const QString email = QString::fromUtf8(simulator::studentEmail);
    const QString password = QString::fromUtf8(simulator::studentPassword);
    const QString path = row.form == AuthForm::SignIn ? loginPath : forgotPath;
    if (row.fault)
        simulator::injectFault(post, path, *row.fault);
    if (row.answer)
        simulator::override(*row.answer);

    LoadingButton* button = nullptr;
    QLineEdit* emailEdit = nullptr;
    QLineEdit* passwordEdit = nullptr;
    if (row.form == AuthForm::SignIn) {
        auto* screen = qobject_cast<LoginScreen*>(top());
        ASSERT_NE(screen, nullptr);
        emailEdit = screen->emailField()->lineEdit();
        passwordEdit = screen->passwordField()->lineEdit();
        button = screen->loginButton();
        typeInto(passwordEdit, password);
    } else {
        auto* screen = new ForgotPasswordScreen;
        pushAndRemoveUntilWithoutAnimation(top(), screen);
        emailEdit = screen->emailField()->lineEdit();
        button = screen->submitButton();
    }
    QWidget* screen = top();
    typeInto(emailEdit, email);
    const LoginAppState typed = loginState();

    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !toastsIn(*app).empty(); }, waitMs));

    EXPECT_EQ(toastsIn(*app), std::vector<ShownToast>{row.toast});
    EXPECT_EQ(top(), screen) << "the screen stays";
    EXPECT_EQ(loginState(), typed) << "the typed values stay in the store and no flag is left set";
    EXPECT_EQ(emailEdit->text(), email);
    if (passwordEdit) {
        EXPECT_EQ(passwordEdit->text(), password);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !button->isLoading(); }, 1000)) << "the spinner gives way";
    EXPECT_FALSE(getData().has_value()) << "nothing is stored";
    EXPECT_TRUE(app->store().state().userDataAppState.userData.id.isEmpty());

    // The server is back: the same press goes through.
    simulator::reset();
    qDeleteAll(app->findChildren<Toast*>());
    QTest::mouseClick(button, Qt::LeftButton);
    if (row.form == AuthForm::SignIn) {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                auto* scaffold = qobject_cast<MainScaffold*>(top());
                return scaffold && qobject_cast<HomeScreen*>(scaffold->content());
            },
            waitMs));
        EXPECT_EQ(app->store().state().userDataAppState.userData.email, email);
    } else {
        ASSERT_TRUE(QTest::qWaitFor([&] { return qobject_cast<LoginScreen*>(top()) != nullptr; }, waitMs));
        EXPECT_EQ(toastsIn(*app), (std::vector<ShownToast>{{QStringLiteral("Password sent to your Email Id..."),
                                                            ToastKind::success}}));
    }
}

const ShownToast errorLoggingIn{QStringLiteral("Error logging in"), ToastKind::error};

INSTANTIATE_TEST_SUITE_P(
    Faults, AuthFaultTest,
    ::testing::Values(
        // A 200 whose JSON has the wrong kinds: the reader fails before the status is looked at.
        AuthRow{"SignInWrongShape", AuthForm::SignIn, Fault::WrongShape, std::nullopt, errorLoggingIn},
        AuthRow{"RecoveryUnreachable", AuthForm::Recovery, Fault::Unreachable, std::nullopt, errorLoggingIn},
        AuthRow{"RecoveryNotJson", AuthForm::Recovery, Fault::NotJson, std::nullopt, errorLoggingIn},
        AuthRow{"RecoveryWrongShape", AuthForm::Recovery, Fault::WrongShape, std::nullopt, errorLoggingIn},
        AuthRow{"RecoveryRefusedWithMessage", AuthForm::Recovery, std::nullopt,
                simulator::Override{.method = post,
                                    .path = forgotPath,
                                    .status = 201,
                                    .body = nlohmann::json{{"status", false},
                                                           {"response_message", "Try again later"}}},
                ShownToast{QStringLiteral("Try again later"), ToastKind::warning}}),
    [](const ::testing::TestParamInfo<AuthRow>& info) { return std::string(info.param.name); });

// The dashboard's start checks, run by a real home screen in the signed-in frame.
struct CheckRow {
    const char* name;
    QString path;
    Fault fault;
    bool tokenChecked;
    const char* logLine; // the client's own note of the failed check
};

void PrintTo(const CheckRow& row, std::ostream* out) {
    *out << row.name;
}

class StartCheckFaultTest : public SignedInAppTest, public ::testing::WithParamInterface<CheckRow> {
protected:
    HomeScreen* openHome() {
        auto* home = new HomeScreen(app->store().state().userDataAppState.userData);
        pushAndRemoveUntilWithoutAnimation(context, new MainScaffold(home));
        context = nullptr;
        return home;
    }
    bool dialogShown() const {
        return app->findChild<VersionControlPopup*>() || app->findChild<TokenExpired*>();
    }
};

TEST_P(StartCheckFaultTest, FailedCheckShowsNothingAndTheNextOpeningChecksAgain) {
    const CheckRow& row = GetParam();
    simulator::injectFault(post, row.path, row.fault);
    LogCapture log;
    SentRequests sent;
    HomeScreen* home = openHome();
    // The check has taken the fault in once it notes it.
    ASSERT_TRUE(log.waitForLineStartingWith(QString::fromLatin1(row.logLine)));
    ASSERT_TRUE(sent.waitUntilIdle());
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(sent.requestsTo(tokenPath).isEmpty(), !row.tokenChecked);
    EXPECT_TRUE(home->isVisible()) << "the dashboard stays usable";
    for (const ToastKind kind : {ToastKind::success, ToastKind::warning, ToastKind::error})
        EXPECT_TRUE(toastTexts(app.get(), kind).isEmpty());

    // Once the server answers again, the next opening finds the expired session.
    simulator::reset();
    LoginResponseModelResult forged = app->store().state().userDataAppState.userData;
    forged.token = QStringLiteral("forged");
    app->store().dispatch(user::UpdateUserData{forged});
    pushAndRemoveUntilWithoutAnimation(home, new MainScaffold(new HomeScreen(forged)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->findChild<TokenExpired*>() != nullptr; }, waitMs));
    EXPECT_EQ(app->findChild<VersionControlPopup*>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Faults, StartCheckFaultTest,
                         ::testing::Values(
                             CheckRow{"VersionNotJson", versionPath, Fault::NotJson, false, "Version check failed"},
                             CheckRow{"VersionWrongShape", versionPath, Fault::WrongShape, false,
                                      "Version check failed"},
                             CheckRow{"TokenUnreachable", tokenPath, Fault::Unreachable, true, "Token check failed"},
                             CheckRow{"TokenNotJson", tokenPath, Fault::NotJson, true, "Token check failed"},
                             CheckRow{"TokenWrongShape", tokenPath, Fault::WrongShape, true, "Token check failed"}),
                         [](const ::testing::TestParamInfo<CheckRow>& info) { return std::string(info.param.name); });

} // namespace
