#pragma once

#include "store/app_state.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QUrl>
#include <QWidget>

// The exam portal's address for a user: the portal base address, "/?token=", then the token, "isDark=false",
// the name and the contact as query values, each percent-encoded whole (so "&", "+", "=", spaces and
// non-ASCII letters reach the portal as they are).
QUrl examPortalUrl(const QString& token, const QString& name, const QString& contact);

// Fetches a portal token with the signed-in profile's session and stores it with the profile's name and
// mobile number. A failure is logged and reported on `context` as an error toast; the state keeps its
// earlier values. True when a token answer was stored.
QCoro::Task<bool> getExamTokenApi(QPointer<AppStore> store, QPointer<QWidget> context);
