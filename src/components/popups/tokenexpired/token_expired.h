#pragma once

#include "components/popups/versioncontrol/notice_dialog.h"

#include <QCoro/QCoroTask>
#include <QPointer>

// The session-expired dialog. "Ok" signs the user out (signOutAfterExpiry) and shows sign-in; a click
// beside the dialog does not close it.
class TokenExpired final : public NoticeDialog {
    Q_OBJECT
public:
    explicit TokenExpired(QWidget* parent = nullptr);
};

// Signs out after an expired session: closes any live class connection that is still open, selects
// "Home" in the navigation bars again, removes the stored profile and, once it is gone, replaces every
// route and dialog of the window with the sign-in screen.
QCoro::Task<> signOutAfterExpiry(QPointer<QWidget> context);
