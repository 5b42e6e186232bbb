#pragma once

// The checks a dashboard runs when it opens: is this installed version still current, and is the stored
// session token still valid. Each shows its blocking dialog over the window of `context`; a check that
// fails (no connection, an error status, an unreadable answer) shows nothing. Nothing is retried or kept.

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

// The home dashboard's start checks: the version check, then, once it has an answer, the token check of
// the signed-in profile's token. When the version check fails the token check is not made.
QCoro::Task<> checkVersionThenToken(QPointer<QWidget> context);

// The onboarding's check: the version alone.
QCoro::Task<> checkVersion(QPointer<QWidget> context);
