/*
 * Runs the requests behind sign-in and password recovery as coroutines that take their input from
 * the store, not from the widgets. Both go the same way: check the input, set a loading flag,
 * await the call, report the outcome with a toast and clear the flag. Store and widgets are held
 * through QPointer, because either may be gone when a coroutine resumes. Sign-in has a second
 * wait, in which the profile is stored before the home route opens.
 */
#include "pages/login/login_actions.h"

#include "apiservices/models/login/login_models.h"
#include "base/logging.h"
#include "base/platform_services.h"
#include "base/routes.h"
#include "config/settings.h"
#include "store/app_state.h"
#include "store/services.h"
#include "utils/toast.h"
#include "utils/user_details.h"

namespace {

// Both actions show these texts, so rewording one changes the sign-in and the recovery screen
// alike.
const QString addCredentials = QStringLiteral("Please add credentials");
const QString invalidCredential = QStringLiteral("Invalid Credential");
const QString errorLoggingIn = QStringLiteral("Error logging in");

} // namespace

QCoro::Task<> handleLogin(QPointer<QWidget> context) {
    if (!context)
        co_return;
    QPointer<AppStore> store = appStore(context);
    if (!store)
        co_return;
    // The toast of a successful sign-in appears after the sign-in screen has been replaced.
    QPointer<QWidget> window = context->window();

    // A copy of the form as it stands at the press: edits made while the request runs do not reach
    // it.
    const LoginAppState form = store->state().loginState;
    if (form.password.isEmpty() || form.emailId.isEmpty()) {
        showToast(context, addCredentials, ToastKind::warning);
        co_return;
    }
    // Set only after the input check, so the early return for empty fields leaves no spinner
    // turning.
    store->dispatch(login::UpdateIsLoading{true});

    RemoteDataSource& remote = services(context).remote();
    PlatformServices& machine = services(context).platform();
    auto request =
        DeviceLoginRequestModel::forAttempt(settings().applicationSecret, form.emailId, form.password,
                                            machine.computerName(), machine.machineId());
    const auto answer =
        co_await attempt(remote.deviceLogin(std::move(request)), nullptr, lcSession, "Login failed");
    // The flag lives in the store and outlasts the screen, so it is cleared even when the user has
    // left. The toast is shown only while the screen is still among the routes.
    if (answer.outcome == CallOutcome::Failed) {
        if (store)
            store->dispatch(login::UpdateIsLoading{false});
        if (isAmongRoutes(context))
            showToast(context, errorLoggingIn, ToastKind::error);
        co_return;
    }
    if (!store)
        co_return;
    if (!isAmongRoutes(context)) {
        // The user left the screen (or another attempt already signed in): nothing more to show.
        store->dispatch(login::UpdateIsLoading{false});
        co_return;
    }
    // The order of these tests matters: `answer.data()` is read only once the outcome is known to
    // be neither Failed nor OtherSuccess.
    if (answer.outcome == CallOutcome::OtherSuccess) {
        showToast(context, invalidCredential, ToastKind::warning);
    } else if (!answer.data().status) {
        showToast(context, answer.data().responseMessage, ToastKind::warning);
    } else {
        const LoginResponseModelResult profile = answer.data().result;
        const StoredSession stored = co_await storeUserData(profile);
        // Storing the profile was another wait, so the store is tested once more before it is
        // used.
        if (!store)
            co_return;
        if (!stored) {
            qCDebug(lcSession) << "Login failed: the profile could not be stored";
            store->dispatch(login::UpdateIsLoading{false});
            showToast(context, errorLoggingIn, ToastKind::error);
            co_return;
        }
        // The profile goes into the store before the home route opens, so it is already there when
        // that page first looks.
        store->dispatch(user::UpdateUserData{profile});
        if (context)
            navigate(context, route::Home{profile}, RouteMode::ReplaceAll);
        showToast(window, QStringLiteral("Logging you in !!"), ToastKind::success);
        // A profile can be stored without its token. The sign-in still counts as successful, and
        // this second toast adds the warning.
        if (!stored.tokenKept)
            showToast(window, QString::fromLatin1(signInNotRememberedText), ToastKind::warning);
        // The form's text lives in the store, so without these resets the used credentials would
        // show when the sign-in screen is next opened.
        store->dispatch(login::UpdateEmailId{QString()});
        store->dispatch(login::UpdatePassword{QString()});
        store->dispatch(login::UpdatePasswordVisibleStatus{false});
    }
    // Refused answers and the successful sign-in meet here. The returns above that still have a
    // store clear the flag themselves.
    store->dispatch(login::UpdateIsLoading{false});
}

QCoro::Task<> handleForgotPassword(QPointer<QWidget> context) {
    if (!context)
        co_return;
    QPointer<AppStore> store = appStore(context);
    if (!store)
        co_return;
    QPointer<QWidget> window = context->window();

    const QString email = store->state().loginState.forgotPasswordEmailId;
    if (email.isEmpty()) {
        showToast(context, addCredentials, ToastKind::warning);
        co_return;
    }
    store->dispatch(login::UpdateIsForgotPasswordLoading{true});

    RemoteDataSource& remote = services(context).remote();
    ForgotPasswordRequestModel request{settings().applicationSecret, email};
    const auto answer = co_await attempt(remote.forgotPassword(std::move(request)), nullptr, lcSession,
                                         "Password recovery failed");
    if (answer.outcome == CallOutcome::Failed) {
        if (store)
            store->dispatch(login::UpdateIsForgotPasswordLoading{false});
        if (isAmongRoutes(context))
            showToast(context, errorLoggingIn, ToastKind::error);
        co_return;
    }
    if (!store)
        co_return;
    if (!isAmongRoutes(context)) {
        store->dispatch(login::UpdateIsForgotPasswordLoading{false});
        co_return;
    }
    if (answer.outcome == CallOutcome::OtherSuccess) {
        showToast(context, invalidCredential, ToastKind::warning);
    } else if (!answer.data().status) {
        showToast(context, answer.data().responseMessage, ToastKind::warning);
    } else {
        navigate(context, route::SignIn{}, RouteMode::ReplaceAll);
        showToast(window, QStringLiteral("Password sent to your Email Id..."), ToastKind::success);
        // Cleared only on success: after a refusal the address stays in the field, where the user
        // can correct it.
        store->dispatch(login::UpdateForgotPassword{QString()});
    }
    store->dispatch(login::UpdateIsForgotPasswordLoading{false});
}
