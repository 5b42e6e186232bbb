/*
 * Splits a session between two stores under the same key: the profile's JSON goes to the
 * preferences, its token to the credential store. getUserData joins the two again and logoutData
 * clears both. The other readers take the profile from the app state in memory or from the caller,
 * and an empty id there means that nobody is signed in.
 */
#include "utils/user_details.h"

#include "base/platform_services.h"
#include "store/app_state.h"
#include "utils/local_storage.h"

QCoro::Task<StoredSession> storeUserData(LoginResponseModelResult profile) {
    const QString token = profile.token;
    // Must come before toJsonText, or the token would be written to the preferences too.
    profile.token.clear();
    if (!storeData(QString::fromUtf8(toJsonText(profile))))
        co_return StoredSession{};
    const bool kept = co_await platform().credentialStore().writeSecret(QLatin1String(userProfileKey), token);
    co_return StoredSession{true, kept};
}

QCoro::Task<LoginResponseModelResult> getUserData() {
    const auto text = getData();
    if (!text || text->isEmpty())
        co_return LoginResponseModelResult{};
    auto profile = fromJsonText<LoginResponseModelResult>(text->toUtf8());
    if (auto token = co_await platform().credentialStore().readSecret(QLatin1String(userProfileKey)))
        profile.token = *token;
    co_return profile;
}

QCoro::Task<> logoutData() {
    // Done before the first suspension, so the profile does not wait for the credential store.
    removeData();
    co_await platform().credentialStore().deleteSecret(QLatin1String(userProfileKey));
}

LoginResponseModelResult getUserDataFromStore(const QObject* context) {
    const auto* store = appStore(context);
    if (!store || store->state().userDataAppState.userData.id.isEmpty())
        return {};
    return store->state().userDataAppState.userData;
}

QString getUserToken(const QObject* context) {
    return getUserToken(getUserDataFromStore(context));
}

bool isTeacherLogin(const QObject* context) {
    return isTeacherLogin(getUserDataFromStore(context));
}

QString getUserToken(const LoginResponseModelResult& profile) {
    // A profile without an id gives "", not a bare "Token ".
    return profile.id.isEmpty() ? QString() : QStringLiteral("Token ") + profile.token;
}

bool isTeacherLogin(const LoginResponseModelResult& profile) {
    return !profile.id.isEmpty() && profile.userType == 1;
}
