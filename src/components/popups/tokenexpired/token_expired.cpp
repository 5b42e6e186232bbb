/*
 * Builds the session-expired notice and carries out the sign-out that its "Ok" starts. The
 * sign-out is a coroutine: the live class and the navigation bars are dealt with before it waits
 * for logoutData(), the overlays and routes after it.
 */
#include "components/popups/tokenexpired/token_expired.h"

#include "base/routes.h"
#include "base/overlay.h"
#include "socket/mainsocket/live_class_session.h"
#include "store/app_state.h"
#include "utils/user_details.h"

#include <QPushButton>

TokenExpired::TokenExpired(QWidget* parent)
    : NoticeDialog(
          QStringLiteral("Token Expired"),
          {QStringLiteral("It seems that your session has expired. To continue using the application, please "
                          "log in again.")},
          QSize(500, 50), parent) {
    setObjectName(QStringLiteral("TokenExpired"));
    connect(okButton(), &QPushButton::clicked, this, [this] {
        // One sign-out per dialog, however often "Ok" is pressed.
        okButton()->setEnabled(false);
        signOutAfterExpiry(this);
    });
}

QCoro::Task<> signOutAfterExpiry(QPointer<QWidget> context) {
    if (!context)
        co_return;
    // Taken before the wait, because `context` may be destroyed during it; the weak pointer then
    // tells whether there is still a window to navigate.
    QPointer<QWidget> window = context->window();
    if (auto* store = appStore(context)) {
        if (auto* session = liveClassSession(context); session && session->isConnected())
            session->leaveRoomHandler(LiveClassSession::LeaveReason::Navigation);
        setNavbardefaultbutton(*store);
    }
    co_await logoutData();
    if (!window)
        co_return;
    // findChildren() returns its own list, so a layer may leave the window while the loop runs.
    for (auto* layer : window->findChildren<OverlayLayer*>(Qt::FindDirectChildrenOnly))
        layer->close();
    navigate(window, route::SignIn{}, RouteMode::ReplaceAll);
}
