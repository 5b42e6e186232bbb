#pragma once

#include "apiservices/models/login/login_response_model_result.h"

#include <QCoro/QCoroTask>

class QObject;

// The stored session. The profile's JSON text is kept in the preference store with its token emptied;
// the token itself goes to the operating system's credential store. Where no credential store is
// available the token is simply not kept, and the user signs in again at the next start.

// What became of a stored session: the profile itself (false when the preference entry could not be
// written), and whether the credential store kept its token, so that the next start is signed in.
struct StoredSession {
    bool profileStored = false;
    bool tokenKept = false;
    explicit operator bool() const { return profileStored; }
};

// Keeps the profile and its token.
QCoro::Task<StoredSession> storeUserData(LoginResponseModelResult profile);

// The warning shown when the credential store did not keep the token: the sign-in goes on, but is not
// remembered at the next start.
inline constexpr char signInNotRememberedText[] =
    "You are signed in, but this computer could not remember it: you will be asked to sign in again next time";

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
// The same answers for a given profile (the global store's, where the caller holds the store).
QString getUserToken(const LoginResponseModelResult& profile);
bool isTeacherLogin(const LoginResponseModelResult& profile);
