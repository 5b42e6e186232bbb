// The narrow form's opening: the splash reveals the logo and hands over to the screen its frame gives it
// after the reveal and the hold (on the fake clock), and the three onboarding pages with their dots, the
// back chevron, "Skip", "Next" and swiping, which all end on the sign-in screen with no way back.

#include "frame/navigation.h"
#include "pages/login/login_screen.h"
#include "pages/onboarding/onboarding_screen.h"
#include "pages/onboarding/page_view.h"
#include "pages/onboarding/splash_screen.h"
#include "store/app_state.h"
#include "support/fake_platform.h"
#include "support/qt_printers.h"
#include "support/styled_offline.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A narrow main window: the global store and the route stack, as the application frame has them.
struct Host {
    // The window is the parent of the store, the navigator and the layout and destroys them with
    // itself, so the raw pointers below stay valid exactly as long as the host does.
    QWidget window;
    AppStore* store;
    Navigator* navigator;

    // The default size is narrow, with a shorter side of 480 pixels, and the measurements in the
    // tests follow from it: a fifth of it is 96.
    explicit Host(QSize size = QSize(480, 800)) {
        store = new AppStore(appStateReducer, AppState{}, &window);
        navigator = new Navigator(&window);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(navigator);
        window.resize(size);
        // Showing the window before a test pushes a screen means that screens open in a visible
        // window, where they can be clicked, grabbed and measured.
        window.show();
    }
};

// Offline: the onboarding's version check finds nobody listening and shows nothing.
class OnboardingTest : public OfflineTest {
protected:
    // The host member is constructed before this runs, but no screen has been pushed yet, so
    // whatever a screen times on the fake clock starts after the reset.
    void SetUp() override { fakePlatform().reset(); }

    // The returned pointer can dangle once the navigator has replaced the screen, so a test that
    // looks at it after leaving needs a guarded pointer.
    OnboardingScreen* openOnboarding() {
        auto* screen = new OnboardingScreen;
        host.navigator->push(screen);
        return screen;
    }

    // Yields null when the top screen has another type, so a test can compare the result with null
    // or with the screen it expects.
    template <class Screen> Screen* shown() const { return qobject_cast<Screen*>(host.navigator->top()); }

    // Drags across the page view by `dx` pixels, as a finger or the mouse would.
    static void drag(PageView* view, int dx) {
        const QPoint from = view->rect().center();
        const QPoint to = from + QPoint(dx, 0);
        // The last argument is the set of buttons held after the event: left during the press and
        // the moves, none on release. Events go straight to the view, so the end point need not
        // lie inside it.
        auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, view->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
            QCoreApplication::sendEvent(view, &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        // A stop halfway makes the drag arrive in two steps; for a `dx` of -192 the view sees -96
        // and then -192.
        send(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }

    Host host;
};

TEST_F(OnboardingTest, SplashBuildsAndShowsItsSuccessorAfterRevealAndHold) {
    int built = 0;
    // The factory counts its own calls, which shows both that the successor is not built early and
    // that it is not built twice.
    auto* splash = new SplashScreen([&built]() -> QWidget* {
        ++built;
        return new QLabel(QStringLiteral("next"));
    });
    host.navigator->push(splash);

    // Stops one millisecond short of the full time, so that the single millisecond added
    // afterwards pins the hand-over to the exact sum of reveal and hold.
    fakePlatform().advance(SplashScreen::entranceMs + SplashScreen::holdMs - 1);
    EXPECT_EQ(built, 0);
    EXPECT_EQ(shown<SplashScreen>(), splash);

    fakePlatform().advance(1);
    EXPECT_EQ(built, 1);
    auto* next = qobject_cast<QLabel*>(host.navigator->top());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->text(), QStringLiteral("next"));
    EXPECT_EQ(host.navigator->depth(), 1) << "the splash is gone, with no way back to it";

    fakePlatform().advance(60000);
    EXPECT_EQ(built, 1) << "the hand-over happens once";
}

TEST_F(OnboardingTest, SplashRevealsTheLogoOnWhite) {
    auto* splash = new SplashScreen([] { return new QLabel; });
    host.navigator->push(splash);
    const QColor white(Qt::white);
    // Looks at every second pixel in both directions, a quarter of the image: 240 by 400 samples
    // for a grab of 480 by 800.
    const auto countNonWhite = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                count += image.pixelColor(x, y) != QColor(Qt::white);
        return count;
    };

    // The fake clock stands still in this test; the moments of the reveal are set directly.
    splash->showAt(0);
    const QImage start = splash->grab().toImage();
    EXPECT_EQ(countNonWhite(start), 0) << "nothing is revealed yet";

    splash->showAt(SplashScreen::logoScaleMs);
    EXPECT_DOUBLE_EQ(splash->revealProgress(), 1.0);
    EXPECT_DOUBLE_EQ(splash->logoScale(), 1.0);
    const QImage end = splash->grab().toImage();
    // The low threshold proves that something is drawn without tying the test to the exact
    // artwork.
    EXPECT_GT(countNonWhite(end), 100) << "the logo is drawn";
    EXPECT_EQ(end.pixelColor(2, 2), white);
    // The logo is centred in a box 20 % of the shorter side high.
    const int box = qRound(0.2 * qMin(end.width(), end.height()));
    for (int y = 0; y < end.height(); ++y) {
        // In a 480 by 800 image the box is 96 high, so rows 350 to 450 are skipped and the rest
        // must be white. The two extra pixels allow for rounding and soft edges.
        const bool outsideBox = qAbs(y - end.height() / 2) > box / 2 + 2;
        if (!outsideBox)
            continue;
        // An assertion that ends the test at the first coloured pixel avoids one message for each
        // pixel of a misplaced logo.
        for (int x = 0; x < end.width(); x += 4)
            ASSERT_EQ(end.pixelColor(x, y), white) << "at " << x << "," << y;
    }
}

TEST_F(OnboardingTest, PagesShowTheirTextsAndDots) {
    auto* screen = openOnboarding();
    const auto& pages = onboardingPages();
    ASSERT_EQ(pages.size(), 3);
    // The leading blanks here, and the double blank in the second text, are part of the wording
    // and must survive edits to the page texts.
    EXPECT_EQ(pages[0].description.left(9), QStringLiteral(" Welcome "));
    EXPECT_TRUE(pages[1].description.contains(QStringLiteral("learners from  the comfort")));
    EXPECT_EQ(pages[2].description.left(6), QStringLiteral(" Have "));

    for (int i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i);
        QWidget* page = screen->pageView()->page(i);
        QStringList texts;
        for (auto* label : page->findChildren<QLabel*>())
            texts << label->text();
        EXPECT_TRUE(texts.contains(pages[i].title));
        EXPECT_TRUE(texts.contains(pages[i].description));
        // A pixmap is null when its image cannot be found or decoded, so this catches a wrong
        // image path.
        EXPECT_FALSE(QPixmap(pages[i].image).isNull()) << pages[i].image.toStdString();
    }

    // Clicks before each check except the first, which visits 0, 1 and 2 without the further click
    // that would leave the onboarding.
    for (int current = 0; current < 3; ++current) {
        SCOPED_TRACE(current);
        if (current > 0)
            QTest::mouseClick(screen->nextButton(), Qt::LeftButton);
        EXPECT_EQ(screen->currentIndex(), current);
        // Every page's row of dots shows the current page.
        for (auto* dots : screen->findChildren<PageDots*>()) {
            // With the middle page current the widths are 10, 18 and 10, so the dots start at 0,
            // 15.9 and 39.8 relative to the first one. The gap is compared with a tolerance
            // because 5.9 has no exact binary form.
            const auto rects = dots->dotRects();
            ASSERT_EQ(rects.size(), 3);
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(rects[i].width(), i == current ? 18.0 : 10.0);
                EXPECT_EQ(rects[i].height(), 10.0);
                if (i > 0) {
                    EXPECT_NEAR(rects[i].left() - rects[i - 1].right(), 5.9, 1e-9);
                }
            }
        }
    }
}

TEST_F(OnboardingTest, NextThreeTimesLeadsToSignInWithNoWayBack) {
    auto* screen = openOnboarding();
    // Becomes null when the screen is destroyed, which the raw pointer could not tell.
    QPointer<OnboardingScreen> guard = screen;
    QTest::mouseClick(screen->nextButton(), Qt::LeftButton);
    QTest::mouseClick(screen->nextButton(), Qt::LeftButton);
    EXPECT_EQ(screen->currentIndex(), 2);
    EXPECT_EQ(shown<OnboardingScreen>(), screen);
    QTest::mouseClick(screen->nextButton(), Qt::LeftButton);
    EXPECT_NE(shown<LoginScreen>(), nullptr);
    EXPECT_EQ(host.navigator->depth(), 1);
    // Objects released with deleteLater live on until their deferred delete event is delivered;
    // this delivers it now, without running an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

TEST_F(OnboardingTest, BackChevronStepsBackButNotBeforeTheFirstPage) {
    auto* screen = openOnboarding();
    QTest::mouseClick(screen->backButton(), Qt::LeftButton);
    EXPECT_EQ(screen->currentIndex(), 0);
    EXPECT_EQ(shown<OnboardingScreen>(), screen);

    QTest::mouseClick(screen->nextButton(), Qt::LeftButton);
    QTest::mouseClick(screen->nextButton(), Qt::LeftButton);
    QTest::mouseClick(screen->backButton(), Qt::LeftButton);
    EXPECT_EQ(screen->currentIndex(), 1);
    EXPECT_EQ(screen->pageView()->currentPage(), 1);
    QTest::mouseClick(screen->backButton(), Qt::LeftButton);
    EXPECT_EQ(screen->currentIndex(), 0);
}

TEST_F(OnboardingTest, SkipLeadsToSignInFromAnyPage) {
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        // From the second round on, the new onboarding lies above the sign-in screen of the round
        // before, so a depth of 1 after "Skip" also shows that the older screens were removed.
        auto* screen = openOnboarding();
        for (int i = 0; i < page; ++i)
            QTest::mouseClick(screen->nextButton(), Qt::LeftButton);
        QTest::mouseClick(screen->skipButton(), Qt::LeftButton);
        EXPECT_NE(shown<LoginScreen>(), nullptr);
        EXPECT_EQ(host.navigator->depth(), 1);
    }
}

TEST_F(OnboardingTest, SwipingTurnsThePageWhenTheDragIsLongEnough) {
    auto* screen = openOnboarding();
    PageView* view = screen->pageView();
    const int width = view->width();
    // The drags below are fractions of this width, so the view must have been laid out first.
    ASSERT_GT(width, 100);
    struct Row {
        const char* name;
        int dx;
        int expected;
    };
    // The rows form one sequence, each starting on the page where the last one ended: 0, 0, 1, 2,
    // 2, 1. At a width of 480, the short drag covers 48 pixels and the long one 192.
    const Row rows[] = {
        {"right at the first page", width / 2, 0},  {"short drag left", -width / 10, 0},
        {"long drag left", -width * 2 / 5, 1},      {"long drag left again", -width * 2 / 5, 2},
        {"left past the last page", -width / 2, 2}, {"long drag right", width * 2 / 5, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        drag(view, row.dx);
        EXPECT_EQ(screen->currentIndex(), row.expected);
        EXPECT_EQ(view->currentPage(), row.expected);
    }
    // Pages slide rather than jump, and come to rest filling the view.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->page(1)->x() == 0; }, 2000));
    QTest::mouseClick(screen->nextButton(), Qt::LeftButton);
    EXPECT_EQ(screen->currentIndex(), 2);
    // The index changes at once while the page is still on its way in from the right, hence the
    // positive offset straight after the click.
    EXPECT_GT(view->page(2)->x(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->page(2)->x() == 0; }, 2000));
    EXPECT_EQ(view->page(2)->width(), view->width());
}

} // namespace
