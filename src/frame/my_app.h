#pragma once

#include "apiservices/models/login/login_response_model_result.h"
#include "socket/mainsocket/live_class_session.h"
#include "store/app_state.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>

class Navigator;
class QApplication;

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

protected:
    // During a live class the window asks first, and closes once the class has been left.
    void closeEvent(QCloseEvent* event) override;

private:
    bool isInLiveClass() const;
    void onProfileRead(const LoginResponseModelResult& profile);
    void followSession();

    friend struct ProfileReader;

    AppStore* m_store;
    LiveClassSession* m_session;
    Navigator* m_navigator;
    LoginResponseModelResult m_profile;
    QPointer<QWidget> m_firstRoute;
    // The class has been left for closing: the next close is not asked about.
    bool m_leftForClose = false;
};

// Shows the session's errors as error toasts: on the screen that asked when it is still there, else in
// `window`.
void showSessionErrors(LiveClassSession& session, QWidget* window);

// What the toolkit needs before the application object exists: its attributes and the names that place the
// user's data folder.
void prepareToolkit();

// Installs the machine's services, styles the application, creates the frame, shows it and runs the event
// loop; `onStarted` sees the frame right after it is shown.
int runFrame(QApplication& app, const std::function<void(MyApp&)>& onStarted = {});
