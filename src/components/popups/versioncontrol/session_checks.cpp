#include "components/popups/versioncontrol/session_checks.h"

#include "apiservices/models/login/login_models.h"
#include "apiservices/models/versioncontrol/version_control_models.h"
#include "base/logging.h"
#include "base/overlay.h"
#include "base/routes.h"
#include "components/popups/tokenexpired/token_expired.h"
#include "components/popups/versioncontrol/version_control_popup.h"
#include "config/settings.h"
#include "store/app_state.h"
#include "store/services.h"

namespace {

// The version check; false when it failed, so the token check is skipped.
QCoro::Task<bool> versionCheck(QPointer<QWidget> context) {
    RemoteDataSource& remote = services(context).remote();
    // Named, not a temporary inside the co_await: g++ 12 may destroy those twice.
    VersionControlRequestModel request{settings().appVersion, settings().platformName};
    const auto answer = co_await attempt(remote.checkIsNewVersionAvailable(std::move(request)), context,
                                         lcSession, "Version check failed");
    if (!answer.answered())
        co_return false;
    // Anything but true (a missing "status" included) means a newer version exists.
    if (!answer.data().status && isAmongRoutes(context))
        showDialog(context, new VersionControlPopup(answer.data().downloadLink),
                   /*barrierDismissible*/ false);
    co_return true;
}

QCoro::Task<> tokenCheck(QPointer<QWidget> context) {
    const auto* store = appStore(context);
    if (!store)
        co_return;
    // The profile the dashboard was opened with is the one in the global store.
    const QString token = store->state().userDataAppState.userData.token;
    RemoteDataSource& remote = services(store).remote();
    LoginRequestModel request{settings().applicationSecret, token};
    const auto answer =
        co_await attempt(remote.doesTokenValid(std::move(request)), context, lcSession, "Token check failed");
    if (answer.answered() && !answer.data().status && isAmongRoutes(context))
        showDialog(context, new TokenExpired, /*barrierDismissible*/ false);
}

} // namespace

QCoro::Task<> checkVersionThenToken(QPointer<QWidget> context) {
    if (!context)
        co_return;
    const bool answered = co_await versionCheck(context);
    if (answered && context)
        co_await tokenCheck(context);
}

QCoro::Task<> checkVersion(QPointer<QWidget> context) {
    if (!context)
        co_return;
    co_await versionCheck(context);
}
