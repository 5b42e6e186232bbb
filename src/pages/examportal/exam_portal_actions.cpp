/*
 * Builds the portal address and fetches the token that goes into it. The fetch is a coroutine, so
 * store and widget are held as guarded pointers and tested again after the wait.
 */
#include "pages/examportal/exam_portal_actions.h"

#include "apiservices/models/examportal/exam_portal_response_model.h"
#include "base/logging.h"
#include "config/settings.h"
#include "store/services.h"
#include "utils/toast.h"


namespace {
// Percent-encoding yields plain ASCII, so the Latin-1 conversion loses nothing: "a&b" becomes
// "a%26b".
QString queryValue(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
} // namespace

QUrl examPortalUrl(const QString& token, const QString& name, const QString& contact) {
    return QUrl(settings().examPortalBaseUrl + QStringLiteral("/?token=") + queryValue(token) +
                    QStringLiteral("&isDark=false&name=") + queryValue(name) + QStringLiteral("&contact=") +
                    queryValue(contact),
                QUrl::StrictMode);
}

QCoro::Task<bool> getExamTokenApi(QPointer<AppStore> store, QPointer<QWidget> context) {
    if (!store)
        co_return false;
    // Copied before the wait, so the name and mobile number stored later belong to the user who
    // asked for the token.
    const LoginResponseModelResult profile = store->state().userDataAppState.userData;
    RemoteDataSource& remote = services(store).remote();
    const auto answer =
        co_await attempt(remote.getExamPortalToken(), context, lcExamPortal, "Exam portal token failed");
    // A token for a portal that has closed meanwhile is not kept.
    if (answer.outcome == CallOutcome::Abandoned)
        co_return false;
    if (!answer.answered()) {
        showToast(context, QStringLiteral("Some issue, please try again"), ToastKind::error);
        co_return false;
    }
    if (!store || !context)
        co_return false;
    // True is returned only after all three values are dispatched; the portal screen waits for
    // that before it renders.
    store->dispatch(examportal::UpdateToken{answer.data().token});
    store->dispatch(examportal::UpdateName{profile.name});
    store->dispatch(examportal::UpdateContact{profile.mobile});
    co_return true;
}
