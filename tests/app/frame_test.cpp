// The application frame and navigation: the first screen for each width and stored session, the swap once
// the stored profile is read, the splash hand-over on the platform clock, the route stack, the scaffold's
// bars following the window width, and the overlay layers (dialogs, sheets, toasts).

#include "frame/my_app.h"
#include "base/layout_form.h"
#include "frame/main_scaffold.h"
#include "frame/navigation.h"
#include "frame/window_memory.h"
#include "base/overlay.h"
#include "components/mobileAppbar/mobile_appbar.h"
#include "components/navbar/navbar.h"
#include "components/navbar/navbar_mobile.h"
#include "pages/home/home_screen.h"
#include "pages/login/login_screen.h"
#include "pages/onboarding/onboarding_screen.h"
#include "pages/onboarding/splash_screen.h"
#include "support/fake_platform.h"
#include "support/qt_printers.h"
#include "utils/local_storage.h"
#include "utils/toast.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The token in this text is empty on purpose: the tests hand the token to storeProfile, so the
// same text stands for a signed-in teacher with "tok" and for nobody with an empty token.
const char* const signedInTeacher =
    R"({"id":"42","name":"Ravi","mobile":"","email":"","opting_classes":"","present_class":"","token":"",)"
    R"("status":"","paid_status":0,"user_type":1})";

// Each test starts with nothing stored and a reset platform, stores the profile it wants, and only
// then calls startFrame, because start() is what reads the profile.
class FrameTest : public ::testing::Test {
protected:
    // Runs once per test, not once per row, so the tests that loop over several stored sessions
    // repeat these two steps at the top of each round.
    void SetUp() override {
        removeData();
        fakePlatform().reset();
    }
    void TearDown() override { removeData(); }

    // Stores a profile the way sign-in leaves it: the text without its token, the token in the credential store.
    static void storeProfile(const char* text, const QString& token) {
        // A failed ASSERT returns from this helper only: the test is marked as failed but goes on,
        // with no token inserted.
        ASSERT_TRUE(storeData(QString::fromUtf8(text)));
        // An empty token is inserted as well, so "profile without token" here means an empty
        // secret under the key, not an absent one.
        fakePlatform().credentials.secrets.insert(QLatin1String(userProfileKey), token);
    }

    // Starts a frame of the given width and waits for the stored profile to be read.
    std::unique_ptr<MyApp> startFrame(int width) {
        // The width is set before start(), since the first screen depends on it: 480 begins with
        // the splash, 600 and 1000 do not.
        auto app = std::make_unique<MyApp>();
        app->resize(width, 700);
        // The spy has to exist before start(), or a read that finishes inside that call would go
        // unseen.
        QSignalSpy read(app.get(), &MyApp::profileRead);
        app->start();
        app->show();
        // QSignalSpy::wait only answers true for a signal that arrives after it is called, so the
        // count is looked at first. EXPECT is used because ASSERT needs a function returning void.
        EXPECT_TRUE(read.count() > 0 || read.wait(5000));
        return app;
    }

    // Gives the shown screen as the asked type, or nullptr when another screen is on top, so tests
    // use it both to reach a screen and to check which one is there. A screen inside the scaffold
    // is unwrapped first; one pushed bare is tested as it is.
    template <class Screen>
    static Screen* shownContent(MyApp& app) {
        QWidget* top = app.navigator().top();
        if (auto* scaffold = qobject_cast<MainScaffold*>(top))
            top = scaffold->content();
        return qobject_cast<Screen*>(top);
    }
};

TEST_F(FrameTest, WideStartShowsSignInOrHome) {
    // A null stored text means that nothing is stored at all, which is a different case from the
    // text that is not valid JSON.
    struct Row {
        const char* stored;
        QString token;
        bool expectHome;
        QString expectedStoreId; // the read profile reaches the global store, signed in or not
    };
    // Home needs both a readable profile and a token. The third row reads id "42" and still shows
    // sign-in; the last has a token, but its unreadable text leaves the id empty.
    const Row rows[] = {
        {nullptr, QString(), false, QString()},
        {signedInTeacher, QStringLiteral("tok"), true, QStringLiteral("42")},
        {signedInTeacher, QString(), false, QStringLiteral("42")}, // a profile without token is nobody signed in
        {"{not json", QStringLiteral("tok"), false, QString()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stored ? row.stored : "<nothing stored>");
        removeData();
        fakePlatform().reset();
        if (row.stored)
            storeProfile(row.stored, row.token);
        auto app = startFrame(1000);
        // Depth 1 shows that the screen chosen after the read is the only route, with nothing
        // under it to go back to.
        EXPECT_EQ(app->navigator().depth(), 1);
        EXPECT_EQ(shownContent<HomeScreen>(*app) != nullptr, row.expectHome);
        EXPECT_EQ(shownContent<LoginScreen>(*app) != nullptr, !row.expectHome);
        EXPECT_EQ(app->store().state().userDataAppState.userData.id, row.expectedStoreId);
    }
}

TEST_F(FrameTest, SignedInHomeUsesTheStoredProfileAndWideBar) {
    storeProfile(signedInTeacher, QStringLiteral("tok"));
    auto app = startFrame(1000);
    auto* home = shownContent<HomeScreen>(*app);
    ASSERT_NE(home, nullptr);
    // The stored text carries an empty token, so "tok" can only have come from the credential
    // store and been joined to the profile during the read.
    EXPECT_EQ(home->profile().token, QStringLiteral("tok"));
    EXPECT_EQ(app->store().state().userDataAppState.userData.token, QStringLiteral("tok"));
    ASSERT_NE(app->findChild<Navbar*>(), nullptr);
    EXPECT_TRUE(app->findChild<Navbar*>()->isVisible());
}

// The two width rules part at this boundary: 600 is wide enough to start without the splash, yet
// isWebOrLandScape still answers false, so the narrow bars are used. The layout turns wide at 601.
TEST_F(FrameTest, ExactlySixHundredStartsWithoutSplashButLaysOutNarrow) {
    storeProfile(signedInTeacher, QStringLiteral("tok"));
    auto app = startFrame(600);
    ASSERT_NE(shownContent<HomeScreen>(*app), nullptr);
    EXPECT_FALSE(isWebOrLandScape(app.get()));
    ASSERT_NE(app->findChild<Mobileappbar*>(), nullptr);
    EXPECT_TRUE(app->findChild<Mobileappbar*>()->isVisible());
    EXPECT_TRUE(app->findChild<NavbarMobile*>()->isVisible());
    // A frame that starts narrow has no wide bar at all, not a hidden one; after a resize from
    // wide to narrow it does exist and is hidden.
    EXPECT_EQ(app->findChild<Navbar*>(), nullptr);
}

TEST_F(FrameTest, NarrowStartHandsOverFromSplashAfterItsEntrance) {
    for (const bool signedIn : {false, true}) {
        SCOPED_TRACE(signedIn ? "signed in" : "signed out");
        removeData();
        fakePlatform().reset();
        if (signedIn)
            storeProfile(signedInTeacher, QStringLiteral("tok"));
        auto app = startFrame(480);
        // startFrame has already waited for the profile, so the splash still being here shows that
        // it is held by the clock and not by the read.
        ASSERT_NE(shownContent<SplashScreen>(*app), nullptr);
        // Stops one millisecond short of entrance plus hold, so the next advance(1) lands exactly
        // on the hand-over. The fake clock makes both steps immediate.
        fakePlatform().advance(SplashScreen::entranceMs + SplashScreen::holdMs - 1);
        EXPECT_NE(shownContent<SplashScreen>(*app), nullptr);
        fakePlatform().advance(1);
        EXPECT_EQ(app->navigator().depth(), 1);
        EXPECT_EQ(shownContent<HomeScreen>(*app) != nullptr, signedIn);
        EXPECT_EQ(shownContent<OnboardingScreen>(*app) != nullptr, !signedIn);
    }
}

TEST_F(FrameTest, ScaffoldBarsFollowTheWindowWidth) {
    storeProfile(signedInTeacher, QStringLiteral("tok"));
    // Starting wide makes sure that the wide bar exists, so the lookups after the resize find a
    // hidden widget instead of nullptr.
    auto app = startFrame(1000);
    app->resize(500, 700);
    EXPECT_FALSE(app->findChild<Navbar*>()->isVisible());
    EXPECT_TRUE(app->findChild<Mobileappbar*>()->isVisible());
    EXPECT_TRUE(app->findChild<NavbarMobile*>()->isVisible());
    // 601 is the narrowest wide width, the neighbour of the 600 that counts as narrow.
    app->resize(601, 700);
    EXPECT_TRUE(app->findChild<Navbar*>()->isVisible());
    EXPECT_FALSE(app->findChild<NavbarMobile*>()->isVisible());
    EXPECT_NE(shownContent<HomeScreen>(*app), nullptr) << "a resize never replaces the screen";
}

TEST(Navigator, PushPopAndRemoveUntil) {
    QWidget window;
    window.resize(500, 600);
    auto* navigator = new Navigator(&window);
    // A QPointer turns null when its widget is destroyed, which is how the end of the test sees
    // that the route is gone.
    QPointer<QWidget> first = new QLabel(QStringLiteral("first"));
    navigator->push(first);
    // The first widget only serves to find the navigator. Unlike push(), which leaves its widget
    // bare on the stack, this helper wraps the new one in a MainScaffold, as the cast below relies
    // on.
    pushWithoutAnimation(first, new QLabel(QStringLiteral("second")));
    ASSERT_EQ(navigator->depth(), 2);
    auto* scaffold = qobject_cast<MainScaffold*>(navigator->top());
    ASSERT_NE(scaffold, nullptr);
    window.show();

    // The narrow form's back request closes the top route; the last route stays.
    QTest::keyClick(scaffold, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(navigator->depth(), 1);
    EXPECT_EQ(navigator->top(), first.data());
    // With one route left, pop() refuses and returns false, so the stack does not run empty.
    EXPECT_FALSE(navigator->pop());

    navigator->push(new QLabel(QStringLiteral("third")));
    // The call is made from a route that lies under "third" and is itself removed: both go, and
    // only the new one remains.
    pushAndRemoveUntilWithoutAnimation(first, new QLabel(QStringLiteral("only")));
    EXPECT_EQ(navigator->depth(), 1);
    // Removed routes are deleted later, and no event loop runs in the test to do it, so the
    // pending deletes are sent by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull()) << "removed routes are destroyed";
    EXPECT_EQ(navigatorOf(navigator->top()), navigator);
}

// Overlays need only a window, not the whole application frame. The expected positions in these
// tests follow from its 900 by 600 size.
class OverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        fakePlatform().reset();
        window.resize(900, 600);
        window.show();
    }
    QWidget window;
};

TEST_F(OverlayTest, DialogBarrierClosesOnlyWhenDismissible) {
    for (const bool dismissible : {true, false}) {
        SCOPED_TRACE(dismissible);
        auto* content = new QPushButton(QStringLiteral("OK"));
        content->setFixedSize(200, 100);
        // Held in a QPointer because the layer deletes itself after closing, and the last check of
        // the round is that it did.
        QPointer<OverlayLayer> layer = showDialog(&window, content, dismissible);
        QSignalSpy closed(layer.data(), &OverlayLayer::closed);
        // The two centres can be compared without mapping because the layer covers the window from
        // its corner. The 200 by 100 button sits at (350, 250), so both centres are (449, 299).
        EXPECT_EQ(content->geometry().center(), window.rect().center());

        QTest::mouseClick(layer, Qt::LeftButton, {}, content->geometry().center());
        EXPECT_EQ(closed.count(), 0) << "a click on the dialog itself never closes it";
        // (5, 5) lies far outside the button, which covers x 350 to 549 and y 250 to 349, so this
        // click lands on the barrier.
        QTest::mouseClick(layer, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(closed.count(), dismissible ? 1 : 0);
        EXPECT_EQ(layer->isVisible(), !dismissible);

        // The dialog's own buttons close it from inside.
        closeOverlay(content);
        // For the dismissible dialog this was a second close, and the count stays 1: a layer that
        // is already closed does not emit closed again. For the other one it was the first.
        EXPECT_EQ(closed.count(), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(layer.isNull());
    }
}

TEST_F(OverlayTest, BottomSheetSpansTheBottomEdge) {
    auto* sheet = new QWidget;
    showBottomSheet(&window, sheet, 200);
    // The sheet is 200 high in a window of 600, so it starts at y 400 and takes the full width.
    EXPECT_EQ(sheet->mapTo(&window, QPoint(0, 0)), QPoint(0, 400));
    EXPECT_EQ(sheet->size(), QSize(900, 200));
    window.resize(700, 500);
    // The sheet keeps its height and follows the new bottom edge: 500 - 200 = 300.
    EXPECT_EQ(sheet->mapTo(&window, QPoint(0, 0)), QPoint(0, 300));
}

TEST_F(OverlayTest, ToastsStackTopRightAndCloseByThemselves) {
    showToast(&window, QStringLiteral("Logging you in !!"), ToastKind::success);
    showToast(&window, QStringLiteral("Invalid Credential"), ToastKind::warning);
    // The checks below take index 0 as the toast shown first, which holds because findChildren
    // lists children in their order.
    const auto toasts = window.findChildren<Toast*>();
    ASSERT_EQ(toasts.size(), 2);
    EXPECT_EQ(toasts[0]->text(), QStringLiteral("Logging you in !!"));
    EXPECT_EQ(toasts[0]->kind(), ToastKind::success);
    EXPECT_EQ(toasts[1]->kind(), ToastKind::warning);
    // Mapped to the window so that both toasts are measured in the same coordinates, whatever
    // widget holds them.
    const QRect first(toasts[0]->mapTo(&window, QPoint(0, 0)), toasts[0]->size());
    EXPECT_GT(first.left(), window.width() / 2) << "right half";
    EXPECT_LT(first.top(), 40) << "top";
    EXPECT_LT(first.bottom(), toasts[1]->mapTo(&window, QPoint(0, 0)).y()) << "stacked downwards";

    // Both toasts were shown at the same fake time, so one advance by the full duration ends both.
    fakePlatform().advance(toastDurationMs);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.findChildren<Toast*>().isEmpty());
}

// A click on a toast closes it and still reaches the control beneath it: a toast never swallows a click.
TEST_F(OverlayTest, AClickOnAToastClosesItAndReachesTheControlBeneath) {
    auto* beneath = new QPushButton(QStringLiteral("Exam Portal"), &window);
    // Covers x 600 to 879 and y 10 to 49 of the 900 wide window, the corner where toasts appear.
    beneath->setGeometry(window.width() - 300, 10, 280, 40);
    beneath->show();
    QSignalSpy clicked(beneath, &QPushButton::clicked);
    showToast(&window, QStringLiteral("Logging you in !!"), ToastKind::success);
    QPointer<Toast> toast = window.findChild<Toast*>();
    ASSERT_NE(toast, nullptr);
    const QPoint aim = beneath->geometry().center();
    // Without this the test would say nothing: a toast placed elsewhere could not stand between
    // the pointer and the button.
    ASSERT_TRUE(QRect(toast->mapTo(&window, QPoint(0, 0)), toast->size()).contains(aim)) << "the toast covers it";

    // The click is sent to the toast itself, in its own coordinates, so the button can only hear
    // of it if the toast passes it on.
    QTest::mouseClick(toast, Qt::LeftButton, {}, toast->mapFrom(&window, aim));
    EXPECT_EQ(clicked.count(), 1) << "the control beneath got the click";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(toast.isNull()) << "and the toast closed";
}

// placeOnScreens takes the screens as plain rectangles, so arrangements of monitors can be tried
// that the test machine does not have.
TEST(WindowMemory, APlaceGoesOntoTheScreensThatExist) {
    const QRect left(0, 0, 1920, 1080);
    const QRect right(1920, 0, 1280, 1024);
    struct Row {
        const char* what;
        QRect wanted;
        QList<QRect> screens;
        QRect placed;
    };
    // On the lost screen, x is pulled back to 1920 - 1000 = 920 and y stays 50. The last row
    // overlaps the left screen by only 20 pixels, so it goes to the right one and shrinks to its
    // 1280 by 1024.
    const Row rows[] = {
        {"on its screen", {100, 80, 1280, 800}, {left, right}, {100, 80, 1280, 800}},
        {"mostly on the second screen", {2000, 50, 1000, 700}, {left, right}, {2000, 50, 1000, 700}},
        {"on a second screen that is gone", {2000, 50, 1000, 700}, {left}, {920, 50, 1000, 700}},
        {"off every screen", {-5000, -5000, 800, 600}, {left, right}, {0, 0, 800, 600}},
        {"larger than its screen", {1900, -10, 1600, 1400}, {left, right}, {1920, 0, 1280, 1024}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(placeOnScreens(row.wanted, row.screens), row.placed);
    }
}

TEST(WindowMemory, SavesAMomentAfterTheLastChangeAndTheNextWindowOpensThere) {
    fakePlatform().reset();
    // Removing the group clears every key under "window", so nothing kept by an earlier run can
    // satisfy restore().
    QSettings().remove(QStringLiteral("window"));
    {
        QWidget window;
        auto* memory = new WindowMemory(window);
        EXPECT_FALSE(memory->restore()) << "nothing kept yet";
        window.setGeometry(20, 30, 300, 200);
        window.show();
        QCoreApplication::processEvents();
        fakePlatform().advance(WindowMemory::saveDelayMs - 1);
        window.resize(320, 210);
        // The resize has to be delivered before the clock moves, or the waiting time would not
        // start again.
        QCoreApplication::processEvents();
        // Almost two full delays have now passed since the first change, but only delay - 1 since
        // the last one. Each change restarts the wait, so nothing may be written yet.
        fakePlatform().advance(WindowMemory::saveDelayMs - 1);
        EXPECT_FALSE(QSettings().contains(QStringLiteral("window/geometry"))) << "still changing";
        fakePlatform().advance(1);
        EXPECT_EQ(QSettings().value(QStringLiteral("window/geometry")).toRect(), window.geometry());
        EXPECT_FALSE(QSettings().value(QStringLiteral("window/maximized")).toBool());
    }
    QWidget next;
    auto* memory = new WindowMemory(next);
    ASSERT_TRUE(memory->restore());
    // Only the size is compared here; the exact place is checked in the next test, where the
    // frame's margins are known.
    EXPECT_EQ(next.size(), QSize(320, 210));
    EXPECT_FALSE(memory->wasMaximized());
    QSettings().remove(QStringLiteral("window"));
}

// The window manager's frame is what stays on the screen: a window kept right under the screen's top edge
// opens with its title bar in sight, not above the screen.
TEST(WindowMemory, TheTitleBarStaysOnTheScreen) {
    // restore() works with the real screens, so the positions are built from the primary one
    // instead of fixed numbers.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QSettings settings;
    settings.setValue(QStringLiteral("window/geometry"),
                      QRect(screen.left() + 40, screen.top() + 5, 300, 200));
    // Written by hand in the form restore() reads: four margins, of which the second is the title
    // bar's side.
    settings.setValue(QStringLiteral("window/frame"), QVariantList{2, 24, 2, 2});
    QWidget window;
    auto* memory = new WindowMemory(window);
    ASSERT_TRUE(memory->restore());
    // With 24 pixels of frame above it, a window at 5 would have its title bar start at -19. It is
    // moved down to 24, so the frame begins at the screen's edge; x stays, since the 2 pixel
    // margin fits.
    EXPECT_EQ(window.geometry(), QRect(screen.left() + 40, screen.top() + 24, 300, 200));
    settings.remove(QStringLiteral("window"));
}

} // namespace
