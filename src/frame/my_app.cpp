#include "frame/my_app.h"

#include "base/logging.h"
#include "base/overlay.h"
#include "components/popups/ratingfeedback/rating_feedback_popup.h"
#include "frame/close_during_class.h"
#include "frame/navigation.h"
#include "frame/route_table.h"
#include "frame/system_platform.h"
#include "frame/window_memory.h"
#include "pages/common/livestream/mainscreen/live_class_desktop_screen.h"
#include "pages/onboarding/splash_screen.h"
#include "store/services.h"
#include "utils/toast.h"
#include "utils/user_details.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QLocale>
#include <QPointer>
#include <QScreen>

MyApp::MyApp(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MyApp"));
    setWindowTitle(QStringLiteral("VESK"));
    m_store = new AppStore(appStateReducer, AppState{}, this);
    m_session = new LiveClassSession(*m_store, this);
    new Services(remoteFor(m_store), this);
    m_navigator = new Navigator(this);
    setCentralWidget(m_navigator);
    followSession();
}

void MyApp::followSession() {
    // The live class screen opens over the preview that joined.
    connect(m_session, &LiveClassSession::joinedRoom, this, [](QPointer<QObject> context) {
        if (auto* preview = qobject_cast<QWidget*>(context.data()))
            navigate(preview, route::LiveClass{});
    });
    // The class is over for this user: its dialogs close, and the home screen replaces every route, so the
    // live screen and its video page stop instead of running on underneath.
    connect(m_session, &LiveClassSession::classLeft, this, [this] {
        for (auto* layer : findChildren<OverlayLayer*>(Qt::FindDirectChildrenOnly))
            layer->close();
        m_navigator->open(route::Home{getUserDataFromStore(this)}, RouteMode::ReplaceAll);
    });
    // The server would not take the user back into the class after a drop: its reason is shown, and the
    // class screen gives way to the preview below it.
    connect(m_session, &LiveClassSession::rejoinRefused, this, [this](const QString& message) {
        for (auto* layer : findChildren<OverlayLayer*>(Qt::FindDirectChildrenOnly))
            layer->close();
        if (m_navigator->top() && m_navigator->top()->findChild<LiveClassDesktopScreen*>())
            m_navigator->pop();
        showToast(this, message, ToastKind::error);
    });
    // When the live class server asks a student who just left a class for a rating, the rating popup
    // opens over whatever is shown by then.
    connect(m_session, &LiveClassSession::ratingRequested, this,
            [this](qint64 topicId) { showRatingFeedbackPopup(m_navigator, topicId); });
    showSessionErrors(*m_session, this);
}

void showSessionErrors(LiveClassSession& session, QWidget* window) {
    QPointer<QWidget> fallback = window;
    QObject::connect(&session, &LiveClassSession::errorRaised, window,
                     [fallback](QPointer<QObject> context, const QString& text) {
                         const auto* screen = qobject_cast<const QWidget*>(context.data());
                         showToast(screen ? screen : fallback.data(), text, ToastKind::error);
                     });
}

bool MyApp::isInLiveClass() const {
    return m_session->isConnected() && m_navigator->findChild<LiveClassDesktopScreen*>();
}

void MyApp::closeEvent(QCloseEvent* event) {
    if (m_leftForClose || !isInLiveClass()) {
        QMainWindow::closeEvent(event);
        return;
    }
    event->ignore();
    if (findChild<CloseDuringClassPopup*>())
        return;
    QPointer<MyApp> self = this;
    showDialog(m_navigator, new CloseDuringClassPopup(*m_session, [self] {
                   if (!self)
                       return;
                   self->m_leftForClose = true;
                   self->close();
               }));
}

QWidget* MyApp::signedInOrLoginScreen() const {
    if (isSignedIn())
        return routeScreen(route::Home{m_profile}, m_store);
    return routeScreen(route::SignIn{}, m_store);
}

struct ProfileReader {
    // A free coroutine with by-value parameters: the frame may be gone when the read completes.
    static QCoro::Task<> read(QPointer<MyApp> app) {
        std::optional<LoginResponseModelResult> profile;
        try {
            profile = co_await getUserData();
        } catch (const JsonReadError& e) {
            qCDebug(lcSession) << "Stored profile is unreadable:" << e.what();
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
                return routeScreen(route::Home{m_profile}, m_store);
            return routeScreen(route::Onboarding{}, m_store);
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

void prepareToolkit() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setOrganizationName(QStringLiteral("VESK"));
    QCoreApplication::setApplicationName(QStringLiteral("VESK"));
    // Links the window to the installed desktop entry (its icon and name on Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("in.vesk.Client"));
}

int runFrame(QApplication& app, const std::function<void(MyApp&)>& onStarted) {
    setPlatform(createSystemPlatform());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    app.setStyleSheet(applicationStyleSheet());

    MyApp frame;
    auto* memory = new WindowMemory(frame);
    if (!memory->restore())
        frame.resize(initialWindowSize());
    frame.start();
    if (memory->wasMaximized())
        frame.showMaximized();
    else
        frame.show();
    if (onStarted)
        onStarted(frame);
    return QApplication::exec();
}
