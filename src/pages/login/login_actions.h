#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

// The sign-in button's action: checks that both fields are filled, signs in with the account service,
// keeps the returned profile and opens the home dashboard. Every outcome is reported with a toast; the
// loading flag is set while the request runs. A second press while one runs starts a second request.
QCoro::Task<> handleLogin(QPointer<QWidget> context);

// The recovery screen's action: asks the account service to mail the password and returns to sign-in.
QCoro::Task<> handleForgotPassword(QPointer<QWidget> context);
