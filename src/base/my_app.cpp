#include "base/my_app.h"

#include "base/navigation.h"
#include "components/popups/ratingfeedback/rating_feedback_popup.h"
#include "pages/common/livestream/mainscreen/live_class_desktop_screen.h"
#include "pages/home/home_screen.h"
#include "pages/login/login_screen.h"
#include "pages/onboarding/onboarding_screen.h"
#include "pages/onboarding/splash_screen.h"
#include "socket/mainsocket/main_socket.h"
#include "utils/user_details.h"

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QLocale>
#include <QPointer>
#include <QScreen>

MyApp::MyApp(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MyApp"));
    setWindowTitle(QStringLiteral("VESK"));
    m_store = new AppStore(appStateReducer, AppState{}, this);
    m_navigator = new Navigator(this);
    setCentralWidget(m_navigator);
    setNavigatorKey(m_navigator);
    showLiveClassScreenOnJoin(*m_store);
    // When the live class server asks a student who just left a class for a rating, the rating popup
    // opens over whatever is shown by then.
    connect(&mainsocket::events(), &mainsocket::Events::ratingRequested, this,
            [](qint64 topicId) { showRatingFeedbackPopup(topicId); });
}

QWidget* MyApp::signedInOrLoginScreen() const {
    if (isSignedIn())
        return new MainScaffold(new HomeScreen(m_profile));
    return new LoginScreen;
}

struct ProfileReader {
    // A free coroutine with by-value parameters: the frame may be gone when the read completes.
    static QCoro::Task<> read(QPointer<MyApp> app) {
        std::optional<LoginResponseModelResult> profile;
        try {
            profile = co_await getUserData();
        } catch (const JsonReadError& e) {
            qDebug() << "Stored profile is unreadable:" << e.what();
        }
        if (app && profile)
            app->onProfileRead(*profile);
        if (app)
            emit app->profileRead();
    }
};

void MyApp::start() {
    // The wide form goes straight to sign-in or home; the narrow form opens with the splash, which picks
    // its successor when its entrance ends, by which time the stored profile has normally been read.
    if (width() >= 600) {
        m_firstRoute = signedInOrLoginScreen();
    } else {
        m_firstRoute = new SplashScreen([this]() -> QWidget* {
            if (isSignedIn())
                return new MainScaffold(new HomeScreen(m_profile));
            return new OnboardingScreen;
        });
    }
    m_navigator->push(m_firstRoute);
    ProfileReader::read(this);
}

void MyApp::onProfileRead(const LoginResponseModelResult& profile) {
    m_profile = profile;
    m_store->dispatch(user::UpdateUserData{profile});
    const bool stillOnFirstScreen = m_firstRoute && m_navigator->top() == m_firstRoute;
    if (isSignedIn() && stillOnFirstScreen && !qobject_cast<SplashScreen*>(m_firstRoute.data()))
        m_navigator->pushAndRemoveUntil(signedInOrLoginScreen());
}

namespace {

QString applicationStyleSheet() {
    QFile file(QStringLiteral(":/style.qss"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QSize initialWindowSize() {
    const QSize preferred(1280, 800);
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? preferred.boundedTo(screen->availableSize()) : preferred;
}

} // namespace

int runApp(int argc, char** argv, const std::function<void(MyApp&)>& onStarted) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("VESK"));
    QApplication::setApplicationName(QStringLiteral("VESK"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    app.setStyleSheet(applicationStyleSheet());

    MyApp frame;
    frame.resize(initialWindowSize());
    frame.start();
    frame.show();
    if (onStarted)
        onStarted(frame);
    return QApplication::exec();
}
