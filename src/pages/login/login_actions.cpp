#include "pages/login/login_actions.h"

#include "apiservices/models/login/login_models.h"
#include "apiservices/remote_data_source.h"
#include "base/logging.h"
#include "base/routes.h"
#include "base/platform_services.h"
#include "config/settings.h"
#include "store/app_state.h"
#include "utils/toast.h"
#include "utils/user_details.h"


namespace {

const QString addCredentials = QStringLiteral("Please add credentials");
const QString invalidCredential = QStringLiteral("Invalid Credential");
const QString errorLoggingIn = QStringLiteral("Error logging in");

// The account service answers a processed request with 201; any other 2xx status is a refusal.
constexpr int accountServiceSuccess = 201;


} // namespace

QCoro::Task<> handleLogin(QPointer<QWidget> context) {
    if (!context)
        co_return;
    QPointer<AppStore> store = appStore(context);
    if (!store)
        co_return;
    // The toast of a successful sign-in appears after the sign-in screen has been replaced.
    QPointer<QWidget> window = context->window();

    const LoginAppState form = store->state().loginState;
    if (form.password.isEmpty() || form.emailId.isEmpty()) {
        showToast(context, addCredentials, ToastKind::warning);
        co_return;
    }
    store->dispatch(login::UpdateIsLoading{true});

    try {
        auto request =
            DeviceLoginRequestModel::forAttempt(settings().applicationSecret, form.emailId, form.password,
                                                platform().computerName(), platform().machineId());
        // Named, not temporaries inside the co_await: g++ 12 may destroy those twice.
        RemoteDataSourceImpl api;
        const auto answer = co_await api.deviceLogin(std::move(request));
        if (!store)
            co_return;
        if (!isAmongRoutes(context)) {
            // The user left the screen (or another attempt already signed in): nothing more to show.
            store->dispatch(login::UpdateIsLoading{false});
            co_return;
        }
        if (answer.response.statusCode != accountServiceSuccess) {
            showToast(context, invalidCredential, ToastKind::warning);
        } else if (!answer.data.status) {
            showToast(context, answer.data.responseMessage, ToastKind::warning);
        } else {
            const LoginResponseModelResult profile = answer.data.result;
            const StoredSession stored = co_await storeUserData(profile);
            if (!store)
                co_return;
            if (!stored) {
                qCDebug(lcSession) << "Login failed: the profile could not be stored";
                store->dispatch(login::UpdateIsLoading{false});
                showToast(context, errorLoggingIn, ToastKind::error);
                co_return;
            }
            store->dispatch(user::UpdateUserData{profile});
            if (context)
                navigate(context, route::Home{profile}, RouteMode::ReplaceAll);
            showToast(window, QStringLiteral("Logging you in !!"), ToastKind::success);
            if (!stored.tokenKept)
                showToast(window, QString::fromLatin1(signInNotRememberedText), ToastKind::warning);
            store->dispatch(login::UpdateEmailId{QString()});
            store->dispatch(login::UpdatePassword{QString()});
            store->dispatch(login::UpdatePasswordVisibleStatus{false});
        }
        store->dispatch(login::UpdateIsLoading{false});
    } catch (const std::exception& e) {
        qCDebug(lcSession) << "Login failed:" << e.what();
        if (store)
            store->dispatch(login::UpdateIsLoading{false});
        if (isAmongRoutes(context))
            showToast(context, errorLoggingIn, ToastKind::error);
    }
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

    try {
        RemoteDataSourceImpl api;
        ForgotPasswordRequestModel request{settings().applicationSecret, email};
        const auto answer = co_await api.forgotPassword(std::move(request));
        if (!store)
            co_return;
        if (!isAmongRoutes(context)) {
            store->dispatch(login::UpdateIsForgotPasswordLoading{false});
            co_return;
        }
        if (answer.response.statusCode != accountServiceSuccess) {
            showToast(context, invalidCredential, ToastKind::warning);
        } else if (!answer.data.status) {
            showToast(context, answer.data.responseMessage, ToastKind::warning);
        } else {
            navigate(context, route::SignIn{}, RouteMode::ReplaceAll);
            showToast(window, QStringLiteral("Password sent to your Email Id..."), ToastKind::success);
            store->dispatch(login::UpdateForgotPassword{QString()});
        }
        store->dispatch(login::UpdateIsForgotPasswordLoading{false});
    } catch (const std::exception& e) {
        qCDebug(lcSession) << "Password recovery failed:" << e.what();
        if (store)
            store->dispatch(login::UpdateIsForgotPasswordLoading{false});
        if (isAmongRoutes(context))
            showToast(context, errorLoggingIn, ToastKind::error);
    }
}
