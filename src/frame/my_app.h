#pragma once

#include "apiservices/models/login/login_response_model_result.h"
#include "socket/mainsocket/live_class_session.h"
#include "store/app_state.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>

class Navigator;

// The application frame: the main window holding the global store, the live class session, the signed-in
// profile, the route stack and the overlay layers. It picks the first screen and swaps it once the stored
// profile has been read, and turns what the session reports into routes, dialogs and toasts.
class MyApp final : public QMainWindow {
    Q_OBJECT
public:
    explicit MyApp(QWidget* parent = nullptr);

    // Shows the first screen for the window's current width and starts reading the stored profile.
    void start();

    AppStore& store() { return *m_store; }
    LiveClassSession& session() { return *m_session; }
    Navigator& navigator() { return *m_navigator; }
    const LoginResponseModelResult& profile() const { return m_profile; }
    bool isSignedIn() const { return !m_profile.token.isEmpty(); }

    // The screen for the kept profile: the home dashboard in its frame, or the sign-in screen.
    QWidget* signedInOrLoginScreen() const;

signals:
    // The stored profile has been read (or found unreadable) and the first screen settled.
    void profileRead();

private:
    void onProfileRead(const LoginResponseModelResult& profile);
    void followSession();

    friend struct ProfileReader;

    AppStore* m_store;
    LiveClassSession* m_session;
    Navigator* m_navigator;
    LoginResponseModelResult m_profile;
    QPointer<QWidget> m_firstRoute;
};

// Shows the session's errors as error toasts: on the screen that asked when it is still there, else in
// `window`.
void showSessionErrors(LiveClassSession& session, QWidget* window);

// Prepares the toolkit, creates the frame and runs the application; `onStarted` sees the frame right
// after it is shown.
int runApp(int argc, char** argv, const std::function<void(MyApp&)>& onStarted = {});
