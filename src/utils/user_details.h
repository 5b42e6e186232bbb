#pragma once

#include "apiservices/models/login/login_response_model_result.h"

#include <QCoro/QCoroTask>

class QObject;

// The stored session. The profile's JSON text is kept in the preference store with its token emptied;
// the token itself goes to the operating system's credential store. Where no credential store is
// available the token is simply not kept, and the user signs in again at the next start.

// Keeps the profile; false when the preference entry could not be written.
QCoro::Task<bool> storeUserData(LoginResponseModelResult profile);

// The stored profile with its token joined in; the empty profile when nothing (or "") is stored.
// Throws JsonReadError when the stored text is not a valid profile.
QCoro::Task<LoginResponseModelResult> getUserData();

// Forgets the stored profile and its token.
QCoro::Task<> logoutData();

// Readers of the global store's profile, found from any widget of the main window.
LoginResponseModelResult getUserDataFromStore(const QObject* context);
// "Token " followed by the signed-in user's token, or "" when nobody is signed in.
QString getUserToken(const QObject* context);
bool isTeacherLogin(const QObject* context);
// Whether `profile` is a signed-in teacher's.
bool isTeacherLogin(const LoginResponseModelResult& profile);
