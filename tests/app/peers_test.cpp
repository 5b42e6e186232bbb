// The people side of a live class without a server: the peer column's three forms and its width, the
// avatars, the teacher's search (typing stores, Enter or the icon filters, emptying restores at once), the
// kick menu and its confirmation, the leave/end confirmation and its waiting state, the star control and
// the rating store, and the teacher's upload panel (picks replace each other; a share that cannot go out
// says why and keeps the pick). A wrong list for a role, a search that filters while typing, a kick entry
// that acts on a teacher, a "Yes" that acts while waiting, or a silent failed share fails here.

#include "base/overlay.h"
#include "components/inputField/text_field_without_suffix.h"
#include "components/popups/leaveorend/leave_or_end_class_popup.h"
#include "components/popups/ratingfeedback/rating_feedback_popup.h"
#include "components/popups/uploadfile/upload_file_popup.h"
#include "components/rating/star_rating.h"
#include "pages/common/livestream/mainscreen/peers/kick_peer_widget.h"
#include "pages/common/livestream/mainscreen/peers/peer_list_widget.h"
#include "frame/my_app.h"
#include "socket/mainsocket/live_class_session.h"
#include "support/accessible_names.h"
#include "support/fake_platform.h"
#include "support/qt_printers.h"
#include "utils/toast.h"

#include <QLabel>
#include <QLineEdit>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The socket id is derived from the id, so peer("17", ...) gets "socket-17". Ids are plain ASCII,
// hence fromLatin1, while names come in as QString.
PeersDataModel peer(const char* id, const QString& name, bool isTeacher = false) {
    PeersDataModel p;
    p.id = QString::fromLatin1(id);
    p.name = name;
    p.socketId = QStringLiteral("socket-") + p.id;
    p.isTeacher = isTeacher;
    return p;
}

// One teacher and four students, in the order the lists are compared in. The lower-case "aarav"
// exercises both the upper-case avatar letter and the case-blind search, "ra" occurs in three of
// the names but not in "Nisha Gupta", and the last peer has no name at all. Changing a name here
// changes the expected results of the column and search tests.
const QList<PeersDataModel> classPeers{
    peer("17", QStringLiteral("Rajesh Verma"), true),
    peer("1043", QStringLiteral("aarav Mehta")),
    peer("1044", QStringLiteral("Nisha Gupta")),
    peer("1045", QStringLiteral("Kiran")),
    peer("1046", QString()),
};

// A window with the global store among its children, as the application frame has it.
class PeersTest : public ::testing::Test {
protected:
    // Runs before each test, so fake platform settings and store contents never carry over from
    // one test to the next. The window gets its size here because later checks depend on it: the
    // rating popup's button is a fifth of 1280, and the upload test clicks near the lower right
    // corner.
    void SetUp() override {
        fakePlatform().reset();
        window.resize(1280, 800);
        // The window is the Qt parent of the store and the session and deletes them, so the raw
        // pointers below must not be deleted by a test.
        store = new AppStore(appStateReducer, AppState{}, &window);
        session = new LiveClassSession(*store, &window);
        showSessionErrors(*session, &window);
    }
    // Dialogs and the store are both children of the window. Removing the dialogs here destroys
    // them while the store they were given still exists, instead of leaving the order to the
    // window's destructor. Only direct children are taken, since an overlay nested in another
    // would already be deleted along with its parent.
    void TearDown() override {
        window.hide();
        qDeleteAll(window.findChildren<OverlayLayer*>(Qt::FindDirectChildrenOnly));
    }

    // Only the user type varies. The tests use 0 for the student's form of the widgets and 1 for
    // the teacher's, and the fixed id "7" matches no one in classPeers.
    void signIn(qint64 userType) {
        LoginResponseModelResult profile;
        profile.id = QStringLiteral("7");
        profile.name = QStringLiteral("Someone");
        profile.userType = userType;
        store->dispatch(user::UpdateUserData{profile});
    }
    // The full list and the filtered list are separate parts of the state, each with its own
    // action. Both get the same peers, which is the state of a class with no search applied, and
    // settling then lets widgets that already exist catch up.
    void setPeers(const QList<PeersDataModel>& peers) {
        store->dispatch(peers::UpdateAllPeers{peers});
        store->dispatch(peers::UpdateFilteredPeers{peers});
        settle();
    }
    // Handling one event can post another, such as a store notification that leads to a repaint or
    // a layout, so a single pass may not be enough. No real time is waited for, which is why the
    // checks on animated widths use qWaitFor instead.
    static void settle() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // A closed dialog may remain a child of the window for a while, so only visible layers count.
    // Qt calls a child visible only when its ancestors are too, so a test must show the window
    // before it relies on this list.
    QList<OverlayLayer*> dialogs() const {
        QList<OverlayLayer*> open;
        for (auto* layer : window.findChildren<OverlayLayer*>(Qt::FindDirectChildrenOnly)) {
            if (layer->isVisible())
                open.push_back(layer);
        }
        return open;
    }
    // Toasts at any depth are collected, whether visible or not. A toast from an earlier step that
    // still exists is therefore counted again, and a test that expects a new one has to delete the
    // old ones first.
    QStringList toasts() const {
        QStringList texts;
        for (const Toast* toast : window.findChildren<Toast*>())
            texts << toast->text();
        return texts;
    }

    // Held by value, so it goes with the fixture after TearDown and takes its remaining children
    // along.
    QWidget window;
    AppStore* store = nullptr;
    LiveClassSession* session = nullptr;
};

// The rows a peer list shows.
QList<QWidget*> rowsOf(QWidget* list) {
    // The collapsed list and the student's full list are PeerRows themselves, while the teacher's
    // widget holds its rows in an inner list below the search field. Anything else, null included,
    // gives no rows, so a wrong widget shows up as a failed comparison.
    if (auto* rows = qobject_cast<PeerRows*>(list))
        return rows->rows();
    if (auto* teacher = qobject_cast<LivePeersFullListTeacherWidget*>(list))
        return teacher->list()->rows();
    return {};
}

// Reads the accessible name of each row rather than a label inside it, so the same comparison
// works for both expanded forms. A peer without a name contributes an empty string and still
// counts as a row.
QStringList namesOf(QWidget* list) {
    QStringList names;
    for (QWidget* row : rowsOf(list))
        names << row->accessibleName();
    return names;
}

// Runs the same round for a student and a teacher on one store: collapsed, tapped open, a peer
// joins, tapped shut. Signing in again at the start of each round switches the role, and a new
// column is then built from that state.
TEST_F(PeersTest, TheColumnShowsTheFormOfTheRoleAndFlagAndTapsFlipIt) {
    struct Row {
        qint64 userType;
        // Class name of the list expected after the tap, compared with the name in Qt's
        // meta-object.
        const char* expandedList;
        bool kickMenus;
    };
    for (const Row row :
         {Row{0, "LivePeersFullListWidget", false}, Row{1, "LivePeersFullListTeacherWidget", true}}) {
        SCOPED_TRACE(row.userType);
        signIn(row.userType);
        setPeers(classPeers);
        auto* column = new PeerListWidget(*store, &window);
        // The height is fixed so that the closing tap, 10 pixels above the lower edge, falls at y
        // = 690.
        column->setFixedHeight(700);
        window.show();
        settle();

        EXPECT_FALSE(column->expanded()) << "a new column starts collapsed";
        EXPECT_EQ(column->width(), PeerListWidget::collapsedWidth);
        // Stops the test on a mismatch because the loop below casts each row to QLabel and uses
        // the result without a check, which holds only for the collapsed form's tiles.
        ASSERT_STREQ(column->currentList()->metaObject()->className(), "LivePeersListWidget");
        QStringList letters;
        for (QWidget* tile : rowsOf(column->currentList()))
            letters << qobject_cast<QLabel*>(tile)->text();
        // Each tile shows the first letter in upper case, so "aarav Mehta" gives "A".
        EXPECT_EQ(letters, (QStringList{"R", "A", "N", "K", ""})) << "an empty name shows an empty avatar";

        // A tap on a tile is a tap on the column.
        QTest::mouseClick(rowsOf(column->currentList()).front(), Qt::LeftButton);
        // The flag and the list change with the tap itself, while the width follows over time.
        // That is why these two are checked straight away and the width is given up to two
        // seconds.
        EXPECT_TRUE(column->expanded());
        EXPECT_STREQ(column->currentList()->metaObject()->className(), row.expandedList);
        ASSERT_TRUE(QTest::qWaitFor([&] { return column->width() == PeerListWidget::expandedWidth; }, 2000));
        EXPECT_EQ(namesOf(column->currentList()),
                  (QStringList{"Rajesh Verma", "aarav Mehta", "Nisha Gupta", "Kiran", ""}));
        // Fetched again after the tap, since the expanded form is a different list widget with its
        // own rows.
        QList<QWidget*> rows = rowsOf(column->currentList());
        for (QWidget* peerRow : rows) {
            // The kick menu depends on who is looking, not on whom the row shows: a teacher sees
            // it on all five rows, the teacher's own included, and a student sees it on none.
            EXPECT_EQ(peerRow->findChild<KickPeerWidget*>() != nullptr, row.kickMenus);
            EXPECT_EQ(peerRow->findChild<PeerAvatar*>()->size(), QSize(40, 40));
        }
        EXPECT_EQ(rows.back()->findChild<PeerAvatar*>()->text(), QString());

        // A joining peer shows up in the open list.
        auto more = classPeers;
        more.push_back(peer("1050", QStringLiteral("Meera")));
        setPeers(more);
        EXPECT_EQ(rowsOf(column->currentList()).size(), 6);

        // Aimed at the column itself instead of a row, to show that the whole column takes the
        // tap.
        QTest::mouseClick(column, Qt::LeftButton, {}, QPoint(20, column->height() - 10));
        EXPECT_FALSE(column->expanded());
        ASSERT_TRUE(QTest::qWaitFor([&] { return column->width() == PeerListWidget::collapsedWidth; }, 2000));
        // The collapsed list also has the sixth peer, who joined while the expanded form was open.
        EXPECT_EQ(rowsOf(column->currentList()).size(), 6);
        // Without this the first round's column would stay in the window, still tied to the store,
        // while the second round runs.
        delete column;
    }
}

// Follows two things side by side: the keyword in the store, which changes with the typing, and
// the rows, which change only when the search is applied or the field becomes empty.
TEST_F(PeersTest, TeacherSearchFiltersOnlyOnEnterOrTheIconAndEmptyingRestoresAtOnce) {
    signIn(1);
    setPeers(classPeers);
    // A local widget with a parent is fine here, because it is destroyed at the end of the test,
    // before the window, and removes itself from the window's children.
    LivePeersFullListTeacherWidget list(*store, &window);
    window.show();
    settle();
    const QStringList everybody{"Rajesh Verma", "aarav Mehta", "Nisha Gupta", "Kiran", ""};
    // "ra" is found in "Rajesh", "aarav" and "Kiran", so the match may be anywhere in the name.
    // The order of the full list is kept.
    const QStringList matching{"Rajesh Verma", "aarav Mehta", "Kiran"};
    EXPECT_EQ(list.searchField()->placeholderText(), QStringLiteral("Search"));

    QTest::keyClicks(list.searchField(), QStringLiteral("ra"));
    settle();
    EXPECT_EQ(store->state().peersWidgetAppState.searchKeyword, QStringLiteral("ra"));
    EXPECT_EQ(namesOf(&list), everybody) << "typing alone does not filter";
    // Return applies the keyword that typing has already stored.
    QTest::keyClick(list.searchField(), Qt::Key_Return);
    settle();
    EXPECT_EQ(namesOf(&list), matching) << "names match ignoring case";

    // The field goes from "ra" to "r" here and to empty with the next Backspace, and only the
    // second step changes the list without Enter.
    QTest::keyClick(list.searchField(), Qt::Key_Backspace);
    settle();
    EXPECT_EQ(namesOf(&list), matching) << "a shorter keyword waits for Enter too";
    QTest::keyClick(list.searchField(), Qt::Key_Backspace);
    settle();
    EXPECT_EQ(namesOf(&list), everybody) << "an emptied field restores everybody at once";
    EXPECT_EQ(store->state().peersWidgetAppState.searchKeyword, QString());

    // Typed in capitals and applied with the icon this time, which covers the other way to start a
    // search and the other direction of the case-blind match.
    QTest::keyClicks(list.searchField(), QStringLiteral("NISHA"));
    QTest::mouseClick(list.searchButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(namesOf(&list), QStringList{"Nisha Gupta"});
}

// Both rounds use the same id and socket id, so the teacher flag alone decides the outcome. The
// inert case runs first, and each round must end with no dialog open because the next one counts
// dialogs from zero.
TEST_F(PeersTest, KickEntryIsGreyAndInertOnATeacherAndAsksFirstOnAStudent) {
    signIn(1);
    window.show();
    struct Row {
        bool peerIsTeacher;
        bool asks;
    };
    for (const Row row : {Row{true, false}, Row{false, true}}) {
        SCOPED_TRACE(row.peerIsTeacher);
        auto* kick = new KickPeerWidget(QStringLiteral("1043"), QStringLiteral("socket-1043"),
                                        row.peerIsTeacher, &window);
        // A child added to a window that is already visible stays hidden until it is shown
        // explicitly.
        kick->show();
        EXPECT_FALSE(kick->accessibleName().isEmpty());
        QTest::mouseClick(kick, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return kick->menu()->isVisible(); }, 2000));
        ASSERT_EQ(kick->menu()->entries().size(), 1);
        EXPECT_EQ(kick->kickAction()->text(), QStringLiteral("Kick from class"));
        EXPECT_EQ(kick->kickAction()->isEnabled(), !row.peerIsTeacher) << "grey on a teacher's row";
        // Qt does not deliver a click to a disabled widget's handler as a press, so on a teacher's
        // row no confirmation may appear, while on a student's row exactly one does.
        QTest::mouseClick(kick->kickAction(), Qt::LeftButton);
        settle();
        ASSERT_EQ(dialogs().size(), row.asks ? 1 : 0);
        if (row.asks) {
            auto* popup = dialogs().front()->findChild<KickPeerPopup*>();
            ASSERT_NE(popup, nullptr);
            // The menu has to be gone once the question is on screen, or two layers would compete
            // for the next click.
            EXPECT_FALSE(kick->menu()->isVisible());
            EXPECT_NE(popup->findChild<QLabel*>(QStringLiteral("dialogTitle")), nullptr);
            EXPECT_EQ(popup->findChild<QLabel*>(QStringLiteral("dialogTitle"))->text(),
                      QStringLiteral("Kick Student"));
            EXPECT_EQ(popup->findChild<QLabel*>(QStringLiteral("dialogBody"))->text(),
                      QStringLiteral("Are you sure you want to kick this student out of the class?"));
            // "No" only closes the confirmation, and it returns the window to zero dialogs for
            // what follows.
            QTest::mouseClick(popup->noButton(), Qt::LeftButton);
            settle();
            EXPECT_TRUE(dialogs().isEmpty());
        } else {
            // No choice was accepted on the teacher's row, so the menu is closed explicitly before
            // its owner is deleted.
            kick->menu()->close();
        }
        delete kick;
    }
}

// The kick menu opens with the keyboard and, while open, is on the window's accessibility tree with its
// entry by name; Enter on the entry asks for the confirmation.
TEST_F(PeersTest, KickMenuOpensWithTheKeyboardAndIsOnTheAccessibilityTree) {
    window.show();
    // Keyboard focus exists only in the active window. Without the wait, setFocus would not make
    // the widget the application's focus widget, and the focus check further down would fail for
    // the wrong reason.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* kick = new KickPeerWidget(QStringLiteral("1043"), QStringLiteral("socket-1043"), false, &window);
    kick->show();
    kick->setFocus();
    QTest::keyClick(kick, Qt::Key_Return);
    ASSERT_TRUE(kick->menu()->isVisible());
    // Gathered while the menu is open, since only what is shown at that moment is listed.
    const QStringList names = shownAccessibleNames(&window);
    EXPECT_TRUE(names.contains(QStringLiteral("Peer actions")));
    EXPECT_TRUE(names.contains(QStringLiteral("Kick from class")));
    // Opening with the keyboard puts the focus on the entry, so a second Return is enough and no
    // arrow key is needed. The test stops here if that is not so, as the next key press is sent to
    // this entry.
    ASSERT_EQ(QApplication::focusWidget(), kick->kickAction());
    QTest::keyClick(kick->kickAction(), Qt::Key_Return);
    settle();
    EXPECT_FALSE(kick->menu()->isVisible());
    ASSERT_EQ(dialogs().size(), 1);
    EXPECT_NE(dialogs().front()->findChild<KickPeerPopup*>(), nullptr);
}

// The waiting state is driven by dispatching the store's flag by hand, so no server is needed.
// Both roles go through it, which shows that the popup follows the flag and not the role.
TEST_F(PeersTest, LeaveOrEndPopupAsksPerRoleAndWaitsWhileTheEndIsPending) {
    window.show();
    struct Row {
        bool isTeacher;
        const char* text;
    };
    for (const Row row : {Row{false, "Are you sure you want leave the class?"},
                          Row{true, "Are you sure you want end the class?"}}) {
        SCOPED_TRACE(row.isTeacher);
        showLeaveOrEndClassPopup(*store, &window, row.isTeacher);
        ASSERT_EQ(dialogs().size(), 1);
        auto* popup = dialogs().front()->findChild<LeaveOrEndClassPopup*>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->message()->text(), QString::fromUtf8(row.text));
        EXPECT_EQ(popup->yesButton()->text(), QStringLiteral("Yes"));
        EXPECT_EQ(popup->noButton()->text(), QStringLiteral("No"));

        // While this flag is true the popup counts as waiting for the end of the class. The widget
        // hears of it through the store's notification, hence the settling before the checks.
        store->dispatch(chat::UpdateIsClassEnded{true});
        settle();
        EXPECT_TRUE(popup->isBusy());
        EXPECT_EQ(popup->yesButton()->text(), QString()) << "the indicator replaces the label";
        QTest::mouseClick(popup->yesButton(), Qt::LeftButton);
        settle();
        EXPECT_EQ(dialogs().size(), 1) << "\"Yes\" does nothing while waiting";

        // Clearing the flag is the way back from waiting: the label returns and the popup is
        // usable again, still open.
        store->dispatch(chat::UpdateIsClassEnded{false});
        settle();
        EXPECT_FALSE(popup->isBusy());
        EXPECT_EQ(popup->yesButton()->text(), QStringLiteral("Yes"));
        // Closes this round's popup, so that the next round finds exactly one dialog and front()
        // is the right one.
        QTest::mouseClick(popup->noButton(), Qt::LeftButton);
        settle();
        EXPECT_TRUE(dialogs().isEmpty());
    }

    // Without a connection a student's "Yes" sends nothing, navigates nowhere and closes the popup.
    showLeaveOrEndClassPopup(*store, &window, false);
    // Every earlier popup was closed with "No", so the first dialog is the one just opened.
    QTest::mouseClick(dialogs().front()->findChild<LeaveOrEndClassPopup*>()->yesButton(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(dialogs().isEmpty());
}

TEST_F(PeersTest, AnEndThatCannotBeSentIsReportedAndReleasesYes) {
    // A connection still being opened cannot carry the end: no acknowledgement will ever come.
    signIn(1);
    window.show();
    session->initializeSocketConnections(QStringLiteral("room-1"), QStringLiteral("token"));
    // Guards the premise: the connection has been started but is not up, which is the state this
    // test is about.
    ASSERT_FALSE(session->isConnected());
    showLeaveOrEndClassPopup(*store, &window, true);
    QTest::mouseClick(dialogs().front()->findChild<LeaveOrEndClassPopup*>()->yesButton(), Qt::LeftButton);
    settle();
    // "Yes" must not leave the flag set when nothing was sent. A flag left at true would keep a
    // later popup in its waiting state, as the previous test shows.
    EXPECT_FALSE(store->state().chatWidgetAppState.isClassEnded) << "a later \"End\" can try again";
    // Exactly one toast is expected, so the refusal is told once and not repeated by the popup.
    EXPECT_EQ(toasts(), QStringList{"Not connected to the server."});
    EXPECT_TRUE(dialogs().isEmpty());
}

// Checks the mapping from pixels to values on its own first, then the live control, where a signal
// is expected only when the value really changes.
TEST(StarRatingTest, ChoosesHalfStarsNeverBelowOneByPointerAndKeys) {
    struct Row {
        int x;
        double value;
    };
    // One cell is a star with its padding on both sides, and five cells make up the control.
    const int cell = StarRating::starSize + 2 * StarRating::starPadding;
    // Each half of a star adds 0.5, except that the first star counts as a whole one. With x = 4 *
    // cell + padding + 10 the pointer is in the left half of the fifth star, giving 4 + 0.5 = 4.5.
    // The last pixel and anything far to the right both give 5.
    const Row rows[] = {
        {0, 1.0},                                  // the left half of the first star is still 1
        {StarRating::starPadding + 30, 1.0},       // right half of the first star
        {cell + StarRating::starPadding + 5, 1.5}, // left half of the second
        {cell + StarRating::starPadding + 35, 2.0},
        {4 * cell + StarRating::starPadding + 10, 4.5},
        {5 * cell - 1, 5.0},
        {9999, 5.0},
    };
    for (const Row row : rows)
        EXPECT_EQ(StarRating::valueAt(row.x), row.value) << row.x;

    StarRating stars;
    EXPECT_EQ(stars.sizeHint(), QSize(5 * cell, cell));
    // Zero means that nothing has been chosen. It cannot come from a click, as the lowest value a
    // click gives is 1.
    EXPECT_EQ(stars.value(), 0.0) << "nothing chosen at first";
    std::vector<double> chosen;
    QObject::connect(&stars, &StarRating::ratingChanged, [&](double value) { chosen.push_back(value); });
    // Six inputs follow but only four reports: the click gives 4.5, Right 5.0, Home 1.0 and Up
    // 1.5. The second Right and the Left stay at the limits and report nothing.
    QTest::mouseClick(&stars, Qt::LeftButton, {}, QPoint(4 * cell + StarRating::starPadding + 10, cell / 2));
    QTest::keyClick(&stars, Qt::Key_Right);
    QTest::keyClick(&stars, Qt::Key_Right); // already 5
    QTest::keyClick(&stars, Qt::Key_Home);
    QTest::keyClick(&stars, Qt::Key_Left); // already 1
    QTest::keyClick(&stars, Qt::Key_Up);
    EXPECT_EQ(chosen, (std::vector<double>{4.5, 5.0, 1.0, 1.5}));
    EXPECT_FALSE(stars.accessibleName().isEmpty());
    // Strong focus lets both Tab and a click reach the control, which the keys above depend on.
    EXPECT_EQ(stars.focusPolicy(), Qt::StrongFocus);
}

TEST(RatingStateTest, ChangesSetTheirFieldAndClearTheErrors) {
    // In order: feedback id, rating, an error, the feedback text, another error. Both errors are
    // set so that clearing only one of them would show.
    RatingAppState withErrors{17, 2.0, QStringLiteral("bad"), QStringLiteral("x"), QStringLiteral("bad too")};
    const auto rated = rating::ratingStateReducer(withErrors, rating::UpdateRating{3.5});
    // A new rating clears both errors, not just one, and leaves the id and the text alone.
    EXPECT_EQ(rated, (RatingAppState{17, 3.5, QString(), QStringLiteral("x"), QString()}));
    const auto written =
        rating::ratingStateReducer(withErrors, rating::UpdateFeedback{QStringLiteral("Clear")});
    EXPECT_EQ(written, (RatingAppState{17, 2.0, QString(), QStringLiteral("Clear"), QString()}));
}

// The popup has a store of its own, separate from the application's, and the test reads that store
// to see what the controls write into it.
TEST_F(PeersTest, RatingPopupStartsEmptyAndStoresStarsAndFeedback) {
    window.show();
    QWidget* screen = RatingFeedbackPopup::getScreen(42);
    showDialog(&window, screen);
    settle();
    // getScreen returns a surrounding widget, so the popup itself has to be looked up inside it.
    auto* popup = screen->findChild<RatingFeedbackPopup*>();
    ASSERT_NE(popup, nullptr);
    auto* ratingStore = findStore<RatingAppState>(popup);
    ASSERT_NE(ratingStore, nullptr);
    // All defaults apart from the id handed to getScreen, so a rating or text filled in beforehand
    // would make the comparison fail.
    RatingAppState initial;
    initial.feedbackId = 42;
    EXPECT_EQ(ratingStore->state(), initial);
    EXPECT_EQ(popup->findChild<QLabel*>(QStringLiteral("ratingTitle"))->text(), QStringLiteral("Rating"));
    EXPECT_EQ(popup->sendButton()->text(), QStringLiteral("Send"));
    // 1280 / 5 = 256 with the size from SetUp.
    EXPECT_EQ(popup->sendButton()->width(), window.width() / 5);

    const int cell = StarRating::starSize + 2 * StarRating::starPadding;
    // Three whole cells plus 10 pixels lands in the left half of the fourth star, which is 3.5.
    QTest::mouseClick(popup->stars(), Qt::LeftButton, {}, QPoint(3 * cell + 10, cell / 2));
    QTest::keyClicks(popup->feedbackField()->editor(), QStringLiteral("Good pace"));
    EXPECT_EQ(ratingStore->state().rating, 3.5);
    EXPECT_EQ(ratingStore->state().feedback, QStringLiteral("Good pace"));
}

// Adds to the base fixture two small files on disk, a signed-in teacher and the upload button. The
// files are real because the upload reads them.
class UploadFilePopupTest : public PeersTest {
protected:
    void SetUp() override {
        // Has to come first, since it creates the store and the session that the sign-in and the
        // button need.
        PeersTest::SetUp();
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // without its files.
        ASSERT_TRUE(dir.isValid());
        first = write(QStringLiteral("forces.pdf"));
        second = write(QStringLiteral("gauss law.pdf"));
        signIn(1);
        button = new UploadFilePopup(*store, QStringLiteral("room-1"), &window);
        window.show();
        settle();
    }
    // Uses EXPECT because the ASSERT macros return without a value and cannot be used in a
    // function that returns a path. The file is closed when the function ends, so its content is
    // on disk before the path is used.
    QString write(const QString& name) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n%%EOF\n");
        return path;
    }
    // Tells the fake file dialog what to answer, then clicks the field that opens it. An empty
    // path stands for a cancelled dialog, which returns no files. The menu must be open already.
    void pick(const QString& path) {
        fakePlatform().pickedFiles = path.isEmpty() ? QStringList() : QStringList{path};
        QTest::mouseClick(button->menu()->filesField(), Qt::LeftButton);
        settle();
    }
    const UploadLiveclassFileAppState& picked() const { return store->state().uploadLiveclassFileAppState; }

    // Removes the folder and what is left in it when the fixture is destroyed.
    QTemporaryDir dir;
    QString first;
    QString second;
    UploadFilePopup* button = nullptr;
};

// One long sequence in which each step builds on the pick left by the previous one: choose,
// replace, cancel, two failing uploads, close and reopen. The steps cannot be reordered.
TEST_F(UploadFilePopupTest, PicksReplaceEachOtherAndAFailedShareSaysWhyAndKeepsThePick) {
    EXPECT_EQ(button->toolTip(), QStringLiteral("Upload File"));
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_NE(button->menu(), nullptr);
    EXPECT_EQ(button->menu()->width(), UploadFileMenu::menuWidth);
    EXPECT_EQ(button->menu()->filesField()->placeholderText(), QStringLiteral("Files to upload"));
    // The name cannot be typed, so a click on the field is free to open the file dialog.
    EXPECT_TRUE(button->menu()->filesField()->isReadOnly());

    pick(first);
    // A pick holds the full path for reading and the bare name for showing.
    EXPECT_EQ(picked().pickedFiles, (QList<UploadFile>{{first, QStringLiteral("forces.pdf")}}));
    EXPECT_EQ(button->menu()->filesField()->text(), QStringLiteral("forces.pdf"));
    pick(second);
    EXPECT_EQ(picked().pickedFiles, (QList<UploadFile>{{second, QStringLiteral("gauss law.pdf")}}))
        << "a second pick replaces the first";
    EXPECT_EQ(picked().pickedFilesName, QStringLiteral("gauss law.pdf"));
    pick(QString());
    EXPECT_EQ(picked().pickedFilesName, QStringLiteral("gauss law.pdf")) << "cancelling changes nothing";

    // Not connected: the share is refused, the teacher is told, the panel and the pick stay.
    QTest::mouseClick(button->menu()->uploadButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(toasts(), QStringList{"Could not share the file: Not connected to the server."});
    // The panel remains after a failure so that the teacher can try again without picking the file
    // again.
    ASSERT_NE(button->menu(), nullptr);
    EXPECT_TRUE(button->menu()->isVisible());
    EXPECT_EQ(picked().pickedFiles.size(), 1);

    // A file that went away before the upload.
    QFile::remove(second);
    // The toast from the refused share would otherwise still be counted below.
    qDeleteAll(window.findChildren<Toast*>());
    QTest::mouseClick(button->menu()->uploadButton(), Qt::LeftButton);
    // Checked without settling, so the failure is reported during the click. The session is still
    // not connected, yet the message is about reading, so the file is read before the connection
    // matters.
    ASSERT_EQ(toasts().size(), 1);
    // Only the beginning and the file name are fixed here, which leaves the rest of the message
    // open.
    EXPECT_TRUE(toasts().front().startsWith(QStringLiteral("Could not read gauss law.pdf")))
        << toasts().front().toStdString();
    EXPECT_EQ(picked().pickedFiles.size(), 1);

    // Closing keeps the pick; reopening shows it.
    QTest::mouseClick(button->menu()->closeButton(), Qt::LeftButton);
    settle();
    // The closed menu is gone, not merely hidden, so the pick shown after reopening can only come
    // from the store.
    EXPECT_EQ(button->menu(), nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_NE(button->menu(), nullptr);
    EXPECT_EQ(button->menu()->filesField()->text(), QStringLiteral("gauss law.pdf"));
    // A click elsewhere in the window closes it too.
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(window.width() - 5, window.height() - 5));
    settle();
    EXPECT_EQ(button->menu(), nullptr);
}

} // namespace
