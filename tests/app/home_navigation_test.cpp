// The navigation bars and the home dashboards, in a real (offscreen) application frame under the
// application style sheet: which items each kind of user sees in each bar, which item looks selected,
// what pressing an item opens and selects, logout from both bars, the avatars, and how the dashboards
// arrange their panels at each width. A wrong item table, a selection dispatched too late or not at all,
// a logout that leaves the profile stored, or a dashboard that rebuilds its panels on a resize fails here.

#include "frame/my_app.h"
#include "frame/main_scaffold.h"
#include "frame/navigation.h"
#include "base/overlay.h"
#include "components/mobileAppbar/mobile_appbar.h"
#include "components/navbar/navbar.h"
#include "components/navbar/navbar_mobile.h"
#include "components/navbar/user_avatar.h"
#include "config/settings.h"
#include "pages/examportal/exam_portal_player.h"
#include "pages/home/home_screen.h"
#include "pages/home/student_home_screen.h"
#include "pages/home/teacher_home_screen.h"
#include "pages/login/login_screen.h"
#include "pages/student/assignment/assignment_screen.h"
#include "support/accessible_names.h"
#include "support/fake_platform.h"
#include "support/qt_printers.h"
#include "support/run_task.h"
#include "support/styled_offline.h"
#include "utils/local_storage.h"
#include "utils/user_details.h"

#include <QFile>
#include <QLabel>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

// Only the type and the name vary, so two calls with the same arguments compare equal; a test can
// rebuild the profile it opened with and compare it with what a screen received. The default name
// begins with a small letter, while the avatars show a capital.
LoginResponseModelResult profileOf(qint64 userType, const QString& name = QStringLiteral("aarav Mehta")) {
    LoginResponseModelResult p;
    p.id = QStringLiteral("7");
    p.name = name;
    p.email = QStringLiteral("student@vesk.test");
    p.token = QStringLiteral("tok-7");
    p.userType = userType;
    return p;
}

// The lists are compared as a whole, so the order of the items counts as well as their texts.
// Student and teacher differ only in the third and fourth place.
const QStringList studentWideLabels{"Home",        "Calendar",   "Assignments", "Library",
                                    "Exam Portal", "Suggestion", "VESK Portal"};
const QStringList teacherWideLabels{"Home",        "Calendar",   "Courses",    "Uploads",
                                    "Exam Portal", "Suggestion", "VESK Portal"};
// These are the items' internal names, not texts on the screen. The pressed item's name is what
// the store keeps as the selected button, so "ExamPortal" here and "Exam Portal" in the wide bar
// are different selections.
const QStringList studentNarrowNames{"Home",    "Calendar",   "Assignments",
                                     "Library", "ExamPortal", "StudentSuggestion"};
// Each entry is the name of an SVG under :/icons, in the same order as the names above.
const QStringList studentNarrowIcons{"home", "calendar_month", "school", "books", "laptop", "lightbulb"};
// For a teacher, "Library" comes before "Assignments", the reverse of the student's order, and the
// two open the courses and the uploads.
const QStringList teacherNarrowNames{"Home",        "Calendar",   "Library",
                                     "Assignments", "ExamPortal", "Suggestion"};
const QStringList teacherNarrowIcons{"home_rounded",   "calendar_month", "books",
                                     "add_assignment", "laptop",         "lightbulb"};

// The frame with its store and navigator, signed in: the stored profile (read by the wide bar) and the
// store's profile (read by the narrow bars) set separately, so a bar reading the wrong one shows up. The
// services point at a closed port: the dashboards' start checks fail quietly, whatever runs on this machine.
class HomeNavigationTest : public StyledOfflineTest {
protected:
    void SetUp() override {
        removeData();
        fakePlatform().reset();
        // The credential store is replaced by an empty one too, so that no token of an earlier
        // test can be read back.
        fakePlatform().credentials = MemoryCredentialStore{};
    }
    // The frame goes first and its queued deletes are carried out next, so no widget is left that
    // could still work with the stored profile when it is removed.
    void TearDown() override {
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        removeData();
    }

    // Builds a signed-in frame without calling start(), so there is no splash and no first screen
    // of the frame's own: the home screen is pushed directly. Tests call it once per row, and each
    // call replaces the frame of the row before.
    void open(int width, const LoginResponseModelResult& stored, const LoginResponseModelResult& inStore) {
        // The task is run to its end before the frame exists, because the wide bar reads the
        // stored profile by itself once it is there.
        ASSERT_TRUE(runTask(storeUserData(stored)));
        app = std::make_unique<MyApp>();
        app->resize(width, 800);
        // Dispatched before the scaffold is pushed, so the narrow bars already find the right kind
        // of user when they are made.
        app->store().dispatch(user::UpdateUserData{inStore});
        app->navigator().push(new MainScaffold(new HomeScreen(inStore)));
        app->show();
        settle();
    }
    void open(int width, const LoginResponseModelResult& profile) { open(width, profile, profile); }

    // Only the width changes; the height stays at the 800 that open() uses.
    void resize(int width) {
        app->resize(width, 800);
        settle();
    }
    // Lets posted layout requests and store notifications run.
    static void settle() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // Looked up anew on each call, since pressing an item replaces the scaffold and a kept pointer
    // would go stale. It is nullptr when the top route has no scaffold, and the bar lookups below
    // pass that on.
    MainScaffold* scaffold() const { return qobject_cast<MainScaffold*>(app->navigator().top()); }
    QWidget* shown() const {
        QWidget* top = app->navigator().top();
        auto* frame = qobject_cast<MainScaffold*>(top);
        return frame ? frame->content() : top;
    }
    // Finds a hidden bar as well. It is nullptr when the frame has been narrow since it opened,
    // because the wide bar is then not made.
    Navbar* wideBar() const { return scaffold() ? scaffold()->findChild<Navbar*>() : nullptr; }
    NavbarMobile* narrowBar() const { return scaffold() ? scaffold()->findChild<NavbarMobile*>() : nullptr; }
    Mobileappbar* narrowTopBar() const {
        return scaffold() ? scaffold()->findChild<Mobileappbar*>() : nullptr;
    }
    // The shown screen's name: the accessible name of a screen, or the kind of a built one.
    QString screenName() const {
        if (qobject_cast<ExamPortalPlayer*>(shown()))
            return QStringLiteral("Exam Portal");
        return shown()->accessibleName();
    }
    QString selected() const { return app->store().state().navbarAppState.selectedButton; }

    // Includes buttons that are hidden for lack of room, so the full list is expected even in a
    // bar too narrow to show it.
    static QStringList labels(const Navbar* bar) {
        QStringList out;
        for (const QPushButton* button : bar->itemButtons())
            out << button->text();
        return out;
    }
    // Waits for the wide bar to have read the stored profile.
    bool wideBarShows(const QStringList& expected) const {
        // The bar fills in its items some time after it is made, so this polls for up to two
        // seconds and looks the bar up again on each try. It is needed after every move in the
        // wide form, since the new scaffold brings a new bar.
        return QTest::qWaitFor([&] { return wideBar() && labels(wideBar()) == expected; }, 2000);
    }
    // The wide bar must exist when this is called; an unknown label gives nullptr, which pressWide
    // turns into a failure with the label in it.
    QPushButton* wideItem(const QString& label) const {
        for (QPushButton* button : wideBar()->itemButtons()) {
            if (button->text() == label)
                return button;
        }
        return nullptr;
    }
    // Searches by internal name, as the narrow names and not the visible texts are what the tests
    // list.
    NavbarMobileButton* narrowItem(const QString& name) const {
        for (NavbarMobileButton* button : narrowBar()->buttons()) {
            if (button->item().name == name)
                return button;
        }
        return nullptr;
    }

    // Clicks as a user would, so the item has to be visible and not moved to the overflow menu.
    // The button may be gone afterwards, because most items replace the screen and its bars; look
    // it up again instead of keeping it.
    void pressWide(const QString& label) {
        QPushButton* button = wideItem(label);
        ASSERT_NE(button, nullptr) << label.toStdString();
        ASSERT_TRUE(button->isVisible()) << label.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }
    void pressNarrow(const QString& name) {
        NavbarMobileButton* button = narrowItem(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        // No wait is needed beforehand as in the wide bar, because the narrow bar takes its
        // profile from the store, which is set before it is made.
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }

    // Owned here and replaced by each open(); TearDown destroys it before the stored data is
    // cleared.
    std::unique_ptr<MyApp> app;
};

// Each kind of user is opened wide first and then narrowed in the same frame, so both bars are
// checked against one profile.
TEST_F(HomeNavigationTest, ItemsFollowTheKindOfUser) {
    struct Row {
        qint64 userType;
        QStringList wide;
        QStringList narrowNames;
        QStringList narrowIcons;
        bool teacherDashboard;
    };
    const Row rows[] = {
        {0, studentWideLabels, studentNarrowNames, studentNarrowIcons, false},
        {1, teacherWideLabels, teacherNarrowNames, teacherNarrowIcons, true},
        // The wide bar and the dashboard test "not 0", the narrow bar "is 1".
        {2, teacherWideLabels, studentNarrowNames, studentNarrowIcons, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.userType);
        open(1280, profileOf(row.userType));
        EXPECT_TRUE(wideBarShows(row.wide)) << labels(wideBar()).join(", ").toStdString();
        auto* home = qobject_cast<HomeScreen*>(shown());
        ASSERT_NE(home, nullptr);
        // Both casts are checked, so a dashboard of neither class fails too.
        EXPECT_EQ(qobject_cast<TeacherHomeScreen*>(home->dashboard()) != nullptr, row.teacherDashboard);
        EXPECT_EQ(qobject_cast<StudentHomeScreen*>(home->dashboard()) != nullptr, !row.teacherDashboard);

        resize(480);
        // The narrow bar is expected as soon as the width has dropped below the limit, without
        // opening the frame again.
        ASSERT_NE(narrowBar(), nullptr);
        QStringList names, icons;
        for (const NavbarMobileButton* button : narrowBar()->buttons()) {
            names << button->item().name;
            icons << button->item().icon;
            // A wrong icon name would not fail on its own, only draw nothing, so the resource is
            // looked up directly.
            EXPECT_TRUE(QFile::exists(QStringLiteral(":/icons/%1.svg").arg(button->item().icon)));
            EXPECT_FALSE(button->accessibleName().isEmpty());
        }
        EXPECT_EQ(names, row.narrowNames);
        EXPECT_EQ(icons, row.narrowIcons);
    }
}

TEST_F(HomeNavigationTest, SelectedItemLooksSelectedInBothBars) {
    // Selection is shown by bold and underline together, so they are compared as one pair: a
    // button with only one of the two fails in either state.
    const auto lookOf = [](const QPushButton* button) {
        return std::pair{button->font().bold(), button->font().underline()};
    };
    open(1280, profileOf(1));
    ASSERT_TRUE(wideBarShows(teacherWideLabels));
    for (const QPushButton* button : wideBar()->itemButtons()) {
        SCOPED_TRACE(button->text().toStdString());
        // Nothing has been pressed yet: "Home" is the selection the store begins with.
        const bool on = button->text() == QStringLiteral("Home");
        EXPECT_EQ(lookOf(button), std::pair(on, on));
        EXPECT_EQ(button->font().pixelSize(), 16);
    }
    pressWide(QStringLiteral("Uploads"));
    // The press replaced the scaffold, so this waits for a new bar that has to read the profile
    // again; the selection survives the change because it is kept in the store.
    ASSERT_TRUE(wideBarShows(teacherWideLabels));
    EXPECT_EQ(lookOf(wideItem(QStringLiteral("Uploads"))), std::pair(true, true));
    EXPECT_EQ(lookOf(wideItem(QStringLiteral("Home"))), std::pair(false, false));

    // The narrow bar names the same uploads screen "Assignments" and the course list "Library".
    resize(480);
    pressNarrow(QStringLiteral("Library"));
    EXPECT_EQ(selected(), QStringLiteral("Library"));
    // The bar is drawn into an image and its colours are read from there, because the tile's fill
    // cannot be seen in a property of the button.
    const QImage bar = narrowBar()->grab().toImage();
    for (const NavbarMobileButton* button : narrowBar()->buttons()) {
        SCOPED_TRACE(button->item().name.toStdString());
        const bool on = button->item().name == QStringLiteral("Library");
        EXPECT_EQ(button->isSelected(), on);
        // Inside the tile, beside the icon: white for the selected item, the bar's blue for the others.
        const QRect tile = button->tileRect();
        // Four pixels in from the tile's left edge at half its height, so the probe meets the fill
        // and not the icon. It is mapped to the bar, because the image shows the whole bar.
        const QPoint probe = button->mapTo(narrowBar(), QPoint(tile.left() + 4, tile.center().y()));
        // The image is in device pixels: at a ratio of 2, the point (10, 30) of the bar is the
        // pixel (20, 60).
        const QColor colour = bar.pixelColor(probe * bar.devicePixelRatio());
        EXPECT_EQ(colour.rgb(), on ? qRgb(255, 255, 255) : qRgb(0x3C, 0x8D, 0xBC))
            << colour.name().toStdString();
    }

    // Back to wide: no wide item is called "Library" for a teacher, so none is selected.
    resize(1280);
    ASSERT_TRUE(wideBarShows(teacherWideLabels));
    for (const QPushButton* button : wideBar()->itemButtons())
        EXPECT_EQ(lookOf(button), std::pair(false, false)) << button->text().toStdString();
}

// Each row starts from a stack of two routes, presses one item, and expects a single new route
// with the right screen and the item's own name as the selection.
TEST_F(HomeNavigationTest, PressingAnItemSelectsItAndReplacesTheRoutes) {
    struct Row {
        qint64 userType;
        bool wide;
        QString item;
        QString screen; // the accessible name of the screen shown
    };
    // The same name can lead to different screens: "Assignments" in the narrow bar opens the
    // assignments for a student and "My Uploads" for a teacher, and "Library" opens the library or
    // "My Courses".
    const Row rows[] = {
        {0, true, "Calendar", "Calendar"},        {0, true, "Assignments", "Assignments"},
        {0, true, "Library", "Library"},          {0, true, "Exam Portal", "Exam Portal"},
        {1, true, "Courses", "My Courses"},        {1, true, "Uploads", "My Uploads"},
        {1, true, "Suggestion", "Suggestion"},    {1, true, "Home", "Home"},
        {0, false, "Assignments", "Assignments"}, {0, false, "ExamPortal", "Exam Portal"},
        {1, false, "Library", "My Courses"},       {1, false, "Assignments", "My Uploads"},
        {1, false, "Suggestion", "Suggestion"},   {0, false, "Home", "Home"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(
            (row.item + (row.wide ? " wide " : " narrow ") + QString::number(row.userType)).toStdString());
        open(row.wide ? 1280 : 480, profileOf(row.userType));
        if (row.wide) {
            ASSERT_TRUE(wideBarShows(row.userType ? teacherWideLabels : studentWideLabels));
        }
        // Something below the current route, which the move must drop.
        pushWithoutAnimation(shown(), new QLabel(QStringLiteral("detail")));
        settle();
        // Makes the later depth of 1 meaningful: it shows that two routes were really there to be
        // dropped.
        ASSERT_EQ(app->navigator().depth(), 2);
        // Taken after the push, so this is the "detail" label and not the home screen; that lets
        // the "Home" rows prove that a new screen was opened.
        QPointer<QWidget> before = shown();

        row.wide ? pressWide(row.item) : pressNarrow(row.item);
        EXPECT_EQ(selected(), row.item);
        EXPECT_EQ(app->navigator().depth(), 1);
        ASSERT_NE(scaffold(), nullptr) << "shown inside the frame with the bars";
        // Holds whether or not the old label has been destroyed yet: if it has, the pointer is
        // null, and the new screen still differs from it.
        EXPECT_NE(shown(), before.data());
        EXPECT_EQ(screenName(), row.screen);
        // The accessible name alone would also match a wrapper with nothing in it, so the real
        // assignment screen is looked for inside.
        if (row.userType == 0 && row.item == QStringLiteral("Assignments")) {
            EXPECT_NE(shown()->findChild<AssignmentScreen*>(), nullptr);
        }
        if (auto* home = qobject_cast<HomeScreen*>(shown())) {
            // A home screen made by the move must carry the complete profile, so all of it is
            // compared, not only the kind of user.
            EXPECT_EQ(home->profile(), profileOf(row.userType));
        }
    }
}

TEST_F(HomeNavigationTest, VeskPortalOpensTheWebsiteAndStaysOnTheScreen) {
    for (const bool canOpen : {true, false}) {
        SCOPED_TRACE(canOpen);
        // Clears the list of opened addresses, so that the second round does not count the first
        // one's.
        fakePlatform().reset();
        fakePlatform().canOpenAddresses = canOpen;
        open(1280, profileOf(0));
        ASSERT_TRUE(wideBarShows(studentWideLabels));
        QPointer<QWidget> before = shown();
        pressWide(QStringLiteral("VESK Portal"));
        // Comparing the whole list shows that the address was asked for exactly once. The fake
        // records the request also when it is told that it cannot open it.
        EXPECT_EQ(fakePlatform().openedAddresses, QList<QUrl>{QUrl(settings().publicWebsiteUrl)});
        EXPECT_EQ(selected(), QStringLiteral("VESK Portal"));
        // Unlike most items, this one changes the selection but leaves the route alone.
        EXPECT_EQ(shown(), before.data());
        EXPECT_TRUE(wideItem(QStringLiteral("VESK Portal"))->font().bold());
        EXPECT_TRUE(app->findChildren<OverlayLayer*>().isEmpty()) << "nothing is shown when it cannot open";
    }
}

TEST_F(HomeNavigationTest, StudentSuggestionOpensADialogOverTheScreen) {
    struct Row {
        bool wide;
        QString item;
    };
    // Two names lead to the same dialog: the student's narrow item is "StudentSuggestion", while
    // the wide one, like the teacher's, is "Suggestion".
    const Row rows[] = {{true, "Suggestion"}, {false, "StudentSuggestion"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item.toStdString());
        open(row.wide ? 1280 : 480, profileOf(0));
        if (row.wide) {
            ASSERT_TRUE(wideBarShows(studentWideLabels));
        }
        QPointer<QWidget> before = shown();
        row.wide ? pressWide(row.item) : pressNarrow(row.item);
        EXPECT_EQ(selected(), row.item);
        // The student gets a dialog over the unchanged screen, where the teacher's item of the
        // same purpose replaces the route.
        EXPECT_EQ(shown(), before.data());
        const auto layers = app->findChildren<OverlayLayer*>();
        ASSERT_EQ(layers.size(), 1);
        EXPECT_EQ(layers[0]->content()->accessibleName(), QStringLiteral("Suggestion"));

        // The close button is found by its object name, so a change of that name has to be made
        // here too.
        auto* close = layers[0]->content()->findChild<QToolButton*>(QStringLiteral("dialogClose"));
        ASSERT_NE(close, nullptr);
        QTest::mouseClick(close, Qt::LeftButton);
        // A closed layer stays a child of the frame until its deferred delete has run, and would
        // still be found below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settle();
        EXPECT_TRUE(app->findChildren<OverlayLayer*>().isEmpty());
        EXPECT_EQ(selected(), row.item) << "stays selected after the dialog closes";
        if (!row.wide) {
            EXPECT_TRUE(narrowItem(row.item)->isSelected());
        }
    }
}

// The same end state is expected from both ways out: the wide bar's user menu and the narrow bar's
// profile sheet.
TEST_F(HomeNavigationTest, LogoutFromEitherBarForgetsTheProfileAndShowsSignIn) {
    for (const bool wide : {true, false}) {
        SCOPED_TRACE(wide ? "wide" : "narrow");
        open(wide ? 1280 : 480, profileOf(1));
        // Moves the selection away from "Home", which is also where it begins; otherwise the check
        // for "Home" at the end would pass without logout resetting anything.
        app->store().dispatch(navbar::UpdateSelectedButton{QStringLiteral("Calendar")});
        // Confirms that there is a stored profile to forget before the logout is pressed.
        ASSERT_TRUE(getData().has_value());

        if (wide) {
            ASSERT_TRUE(wideBarShows(teacherWideLabels));
            QTest::mouseClick(wideBar()->avatar(), Qt::LeftButton);
            MenuPanel* menu = wideBar()->userMenu();
            ASSERT_NE(menu, nullptr);
            // Waits for the menu to be on the screen, since a click on an entry that is not yet
            // shown proves nothing.
            ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 2000));
            QPushButton* logout = menu->entry(QStringLiteral("Logout"));
            ASSERT_NE(logout, nullptr);
            QTest::mouseClick(logout, Qt::LeftButton);
        } else {
            QTest::mouseClick(narrowTopBar()->avatar(), Qt::LeftButton);
            QWidget* sheet = narrowTopBar()->profileSheet();
            ASSERT_NE(sheet, nullptr);
            auto* logout = sheet->findChild<QPushButton*>(QStringLiteral("profileSheetLogout"));
            ASSERT_NE(logout, nullptr);
            QTest::mouseClick(logout, Qt::LeftButton);
        }
        // The sign-in screen may come some time after the click, so it is waited for; the checks
        // below look at what logout has done by then.
        ASSERT_TRUE(QTest::qWaitFor([&] { return qobject_cast<LoginScreen*>(shown()) != nullptr; }, 2000));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(app->navigator().depth(), 1);
        // The profile lives in two places, the stored text and the secret in the credential store.
        // Both must be empty, and reading them together must give a default profile.
        EXPECT_FALSE(getData().has_value());
        EXPECT_TRUE(fakePlatform().credentials.secrets.isEmpty());
        EXPECT_EQ(runTask(getUserData()), LoginResponseModelResult{});
        EXPECT_EQ(selected(), QStringLiteral("Home"));
        EXPECT_TRUE(app->findChildren<OverlayLayer*>().isEmpty()) << "no sheet left over the sign-in screen";
    }
}

TEST_F(HomeNavigationTest, AvatarsShowTheFirstLetterOfTheirProfile) {
    // The stored and the store's names differ in the first row, so a bar that reads the wrong
    // source shows the other one's letter.
    struct Row {
        QString storedName; // the wide bar's
        QString storeName;  // the narrow bar's
        QString wideLetter;
        QString narrowLetter;
    };
    // An empty name gives an empty letter, not a placeholder, and the last row shows that capitals
    // are made beyond ASCII too: "ä" becomes "Ä".
    const Row rows[] = {
        {"rajesh Verma", "aarav Mehta", "R", "A"},
        {"", "", "", ""},
        {"ärya", "émile", "Ä", "É"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.storedName.toStdString());
        open(1280, profileOf(0, row.storedName), profileOf(0, row.storeName));
        // The avatar's letter depends on the stored profile, which the bar reads on its own after
        // it is made.
        ASSERT_TRUE(QTest::qWaitFor([&] { return wideBar()->profile().name == row.storedName; }, 2000));
        EXPECT_EQ(wideBar()->avatar()->letter(), row.wideLetter);

        QTest::mouseClick(wideBar()->avatar(), Qt::LeftButton);
        MenuPanel* menu = wideBar()->userMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->findChild<UserAvatar*>()->letter(), row.wideLetter);
        // Only the avatar changes the name, to one capital letter; the menu shows it as it was
        // stored.
        EXPECT_EQ(menu->findChild<QLabel*>(QStringLiteral("userMenuName"))->text(), row.storedName);
        // Closed before the resize, so that the open menu does not stand in the way of the click
        // on the narrow bar's avatar.
        menu->close();

        resize(480);
        EXPECT_EQ(narrowTopBar()->avatar()->letter(), row.narrowLetter);
        QTest::mouseClick(narrowTopBar()->avatar(), Qt::LeftButton);
        QWidget* sheet = narrowTopBar()->profileSheet();
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->height(), Mobileappbar::sheetHeight);
        QStringList texts;
        // The labels are compared by text alone, so the sheet can arrange them freely as long as
        // the title, the store's name and the address are there.
        for (const QLabel* label : sheet->findChildren<QLabel*>())
            texts << label->text();
        EXPECT_TRUE(texts.contains(QStringLiteral("User Profile")));
        EXPECT_TRUE(texts.contains(row.storeName));
        EXPECT_TRUE(texts.contains(QStringLiteral("student@vesk.test")));
        // Removes the sheet before the next row opens a new frame.
        closeOverlay(sheet);
    }
}

// The dashboards' panels at each width: which are shown, which sit side by side, which stack, and the
// shares of a row's width.
TEST_F(HomeNavigationTest, DashboardsArrangeTheirPanelsByWidth) {
    using P = DashboardPanel;
    struct Pair {
        P first;
        P second;
    };
    // Tested as a ratio and not as widths, so the expectation does not depend on margins or on the
    // exact size of the window.
    struct Share {
        P first;
        P second;
        double ratio; // first's width over second's
    };
    // Kinds not listed in shown are expected to be hidden or absent, so a panel too many fails as
    // well as one too few.
    struct Row {
        qint64 userType;
        int width;
        std::vector<P> shown;
        std::vector<Pair> stacked;    // first above second, same left edge
        std::vector<Pair> sideBySide; // first left of second, same top edge
        std::vector<Share> shares;
    };
    // In one column the upcoming lessons come as UpcomingSession; the rows of the wide arrangement
    // use UpcomingClasses instead. The two are not shown together.
    const std::vector<P> studentColumn{P::MyCourses, P::UpcomingSession, P::Attendance, P::Assignment,
                                       P::LibrarySubject};
    const std::vector<P> teacherColumn{P::MyCourses, P::UpcomingSession, P::Soloclasses, P::MyUpload,
                                       P::RatingFeedback};
    // Turns a column into its neighbouring pairs: five panels give four pairs, each checked as
    // first above second. That fixes the whole order.
    const auto chain = [](const std::vector<P>& panels) {
        std::vector<Pair> pairs;
        for (size_t i = 1; i < panels.size(); ++i)
            pairs.push_back({panels[i - 1], panels[i]});
        return pairs;
    };
    // The first row is split 3 to 1 and the second 7 to 3, which is the 7.0 / 3 below. The library
    // panel comes under both, on the left edge of Attendance.
    const Row studentWide{0,
                          1000,
                          {P::MyCourses, P::UpcomingClasses, P::Attendance, P::Assignment, P::LibrarySubject},
                          {{P::MyCourses, P::Attendance}, {P::Attendance, P::LibrarySubject}},
                          {{P::MyCourses, P::UpcomingClasses}, {P::Attendance, P::Assignment}},
                          {{P::MyCourses, P::UpcomingClasses, 3.0}, {P::Attendance, P::Assignment, 7.0 / 3}}};
    // The feedback panel stands to the right of Soloclasses at 3 to 2, hence 1.5, and MyUpload
    // follows under Soloclasses.
    const Row teacherWide{
        0 + 1,
        1000,
        {P::MyCourses, P::UpcomingClasses, P::Soloclasses, P::MyUpload, P::RatingFeedback},
        {{P::MyCourses, P::Soloclasses}, {P::Soloclasses, P::MyUpload}},
        {{P::MyCourses, P::UpcomingClasses}, {P::Soloclasses, P::RatingFeedback}},
        {{P::MyCourses, P::UpcomingClasses, 3.0}, {P::Soloclasses, P::RatingFeedback, 1.5}}};
    // The same expectations at a smaller width: at 700 a teacher still has the rows, where a
    // student already has the single column.
    Row teacherAt700 = teacherWide;
    teacherAt700.width = 700;
    const Row rows[] = {
        studentWide,
        {0, 700, studentColumn, chain(studentColumn), {}, {}}, // the student's rule is the dashboard's 800
        {0, 500, studentColumn, chain(studentColumn), {}, {}},
        teacherWide,
        teacherAt700, // the teacher's rule is the wide layout
        {1, 500, teacherColumn, chain(teacherColumn), {}, {}},
    };
    const P every[] = {P::MyCourses,   P::UpcomingClasses, P::UpcomingSession,
                       P::Attendance,  P::Assignment,      P::LibrarySubject,
                       P::Soloclasses, P::MyUpload,        P::RatingFeedback};
    for (const Row& row : rows) {
        SCOPED_TRACE(QStringLiteral("user type %1 at %2").arg(row.userType).arg(row.width).toStdString());
        open(row.width, profileOf(row.userType));
        auto* home = qobject_cast<HomeScreen*>(shown());
        ASSERT_NE(home, nullptr);
        Dashboard* dashboard = home->dashboard();
        // Panels can sit in nested containers, so their places are mapped to the dashboard's
        // widget before they are compared. Call it only for kinds the dashboard has, as the panel
        // is used without a null check.
        const auto rect = [&](P kind) {
            QWidget* panel = dashboard->panel(kind);
            return QRect(panel->mapTo(dashboard->widget(), QPoint(0, 0)), panel->size());
        };
        for (P kind : every) {
            QWidget* panel = dashboard->panel(kind);
            const bool expected = std::find(row.shown.begin(), row.shown.end(), kind) != row.shown.end();
            // panel() may give nullptr for a kind that belongs to the other dashboard, which
            // counts as not shown.
            EXPECT_EQ(panel && panel->isVisible(), expected) << int(kind);
        }
        for (const Pair& pair : row.stacked) {
            // QRect::bottom is the last row inside the panel, so being strictly less than the next
            // top means that the two do not overlap.
            EXPECT_LT(rect(pair.first).bottom(), rect(pair.second).top())
                << int(pair.first) << int(pair.second);
            EXPECT_EQ(rect(pair.first).left(), rect(pair.second).left())
                << int(pair.first) << int(pair.second);
        }
        for (const Pair& pair : row.sideBySide) {
            EXPECT_LT(rect(pair.first).right(), rect(pair.second).left())
                << int(pair.first) << int(pair.second);
            EXPECT_EQ(rect(pair.first).top(), rect(pair.second).top()) << int(pair.first) << int(pair.second);
        }
        for (const Share& share : row.shares) {
            // The conversion comes before the division, which would otherwise cut 2.33 down to 2.
            // The tolerance leaves room for widths in whole pixels: 700 beside 233 is 3.004.
            const double ratio = double(rect(share.first).width()) / rect(share.second).width();
            EXPECT_NEAR(ratio, share.ratio, 0.05) << int(share.first) << int(share.second);
        }
        EXPECT_LE(dashboard->widget()->width(), dashboard->viewport()->width()) << "scrolls vertically only";
    }
}

TEST_F(HomeNavigationTest, ResizeRearrangesTheSamePanels) {
    using P = DashboardPanel;
    open(1000, profileOf(0));
    auto* home = qobject_cast<HomeScreen*>(shown());
    ASSERT_NE(home, nullptr);
    Dashboard* dashboard = home->dashboard();
    // The key names the arrangement in use. It is kept from the wide start, to see it change when
    // narrow and return to the same value at the end.
    const int wideKey = dashboard->arrangementKey();
    // Guarded pointers tell a panel that was destroyed from one that was kept, even if a new one
    // had taken its place.
    std::map<DashboardPanel, QPointer<QWidget>> panels;
    // Both upcoming panels are collected while the dashboard is wide: each exists from the start,
    // and a resize only changes which of them is visible.
    for (P kind : {P::MyCourses, P::UpcomingClasses, P::UpcomingSession, P::Attendance, P::Assignment,
                   P::LibrarySubject})
        panels[kind] = dashboard->panel(kind);

    // Goes down below the limit, moves within the narrow range, and comes back up, so both
    // crossings and a resize without a crossing are covered.
    for (const int width : {500, 700, 1000}) {
        SCOPED_TRACE(width);
        resize(width);
        EXPECT_EQ(shown(), home);
        EXPECT_EQ(dashboard->arrangementKey() == wideKey, width >= StudentHomeScreen::wideWidth);
        for (const auto& [kind, panel] : panels) {
            ASSERT_FALSE(panel.isNull()) << int(kind);
            // The same object, not merely one of the same kind: whatever a panel has loaded or
            // scrolled to is kept through the resize.
            EXPECT_EQ(dashboard->panel(kind), panel.data());
        }
        EXPECT_EQ(panels[P::UpcomingSession]->isVisible(), width < StudentHomeScreen::wideWidth);
        EXPECT_EQ(panels[P::UpcomingClasses]->isVisible(), width >= StudentHomeScreen::wideWidth);
    }
}

// Between 600 and the width the wide bar's items need, the items that do not fit move into the overflow
// menu instead of forcing the window wider.
TEST_F(HomeNavigationTest, WideBarOffersItemsThatDoNotFitInItsOverflowMenu) {
    open(640, profileOf(1));
    // Passes although not all items fit, because the hidden buttons keep their place in the bar's
    // list.
    ASSERT_TRUE(wideBarShows(teacherWideLabels));
    // The items' wish for more room must not push the window beyond the width it was given.
    EXPECT_EQ(app->width(), 640);
    // Collects first the visible buttons and then the menu's entries, in the order in which a user
    // would meet them.
    QStringList reachable;
    for (const QPushButton* button : wideBar()->itemButtons()) {
        if (button->isVisible())
            reachable << button->text();
    }
    EXPECT_LT(reachable.size(), teacherWideLabels.size());
    ASSERT_TRUE(wideBar()->overflowButton()->isVisible());
    const QList<QAction*> overflow = wideBar()->overflowButton()->menu()->actions();
    for (const QAction* action : overflow)
        reachable << action->text();
    // One comparison covers three rules: no item is lost, none is in both places, and the ones
    // that move are the last ones, so the order holds across bar and menu.
    EXPECT_EQ(reachable, teacherWideLabels) << "every item once, in order";

    // An item from the menu opens its screen like its button would.
    QAction* suggestion = nullptr;
    // The entry is searched by text, as the number of items that move depends on their width in
    // the current font.
    for (QAction* action : overflow) {
        if (action->text() == QStringLiteral("Suggestion"))
            suggestion = action;
    }
    ASSERT_NE(suggestion, nullptr) << "the later items are the ones that move";
    // Triggered directly, since the menu has not been opened; this runs the same action as
    // choosing the entry.
    suggestion->trigger();
    settle();
    EXPECT_EQ(selected(), QStringLiteral("Suggestion"));
    EXPECT_EQ(shown()->accessibleName(), QStringLiteral("Suggestion"));

    // The bar is looked up again from here on: the move replaced it, and the actions collected
    // above belonged to the old one.
    resize(1280);
    EXPECT_FALSE(wideBar()->overflowButton()->isVisible());
    for (const QPushButton* button : wideBar()->itemButtons())
        EXPECT_TRUE(button->isVisible()) << button->text().toStdString();
}

} // namespace

namespace {

// The user menu opens with the keyboard and, while it is open, is on the window's accessibility tree with
// its entries by name; Escape closes it and gives the focus back to the avatar.
TEST_F(HomeNavigationTest, TheUserMenuOpensWithTheKeyboardAndIsOnTheAccessibilityTree) {
    open(1280, profileOf(0));
    // The second key runs in the same frame, so it also shows that the menu can be opened again
    // after Escape.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        SCOPED_TRACE(key);
        // Key events go to the avatar only as the focused control, and the focus must have
        // somewhere to return to when the menu closes.
        wideBar()->avatar()->setFocus();
        QTest::keyClick(wideBar()->avatar(), key);
        MenuPanel* menu = wideBar()->userMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(menu->isVisible());
        // Read while the menu is open and from the main window, so the menu has to be part of that
        // window's tree and not only of its own.
        const QStringList names = shownAccessibleNames(app.get());
        for (const char* name : {"User menu", "Profile", "Logout"})
            EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
        EXPECT_EQ(QApplication::focusWidget(), menu->entry(QStringLiteral("Logout"))) << "the entry takes the focus";
        // Sent to whatever holds the focus, as a real key press would be, so Escape has to work
        // from the entry and not only from the panel.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(menu->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), wideBar()->avatar());
    }
}

} // namespace
