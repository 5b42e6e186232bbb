// The solo class detail screen against the simulator: opened from the olympiad course it asks for the
// pressed solo class once (never again on a resize), names its sibling strip, shows the details, agenda,
// recordings and files of the answer, and opens sibling screens and recordings; answers without
// recordings or agenda, and failed answers, show the defaults the user can read. A wrong id asked, a wrong
// heading, a missing strip or file box, or a refetch on resize fails here.

#include "components/filebox/file_box_component.h"
#include "frame/my_app.h"
#include "frame/navigation.h"
#include "components/buildgridview/build_grid_view.h"
#include "components/card/recording_strip.h"
#include "components/card/vesk_card.h"
#include "components/heading/vesk_heading.h"
#include "data/hardcoded/hardcoded_data.h"
#include "pages/common/courses/my_courses_screen.h"
#include "pages/common/courses/my_courses_widget.h"
#include "pages/common/lecture/searchable_grid_panel.h"
#include "pages/common/lecture/topic_or_lecture_widget.h"
#include "pages/common/recordingplayer/agenda_lines_view.h"
#include "pages/common/recordingplayer/recording_player_desktop_screen.h"
#include "pages/teacher/soloclassrecording/solo_class_details_screen.h"
#include "support/fake_platform.h"
#include "support/qt_printers.h"
#include "support/sent_requests.h"
#include "support/simulator.h"
#include "utils/toast.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// Upper limit for each poll, not a delay: qWaitFor returns as soon as its condition holds, so the
// full five seconds pass only when a test is about to fail.
constexpr int waitMs = 5000;
// Ends in a slash so that a test can append an id to get one exact path, while detailRequests()
// can use it as a prefix that matches whatever id was asked.
const QString detailPath = QStringLiteral("/solo-lecture/get-details-data-for-class/");

// Gives each test its own window with a signed-in student and one plain page at the bottom of the
// navigator, from which the tests push their screens.
class SoloClassDetailsScreenTest : public ::testing::Test {
protected:
    // The order matters. The simulator settings are applied before the sign-in uses them, the
    // token has to exist before it is dispatched to the store, and the second reset empties the
    // request record so that the tests start counting from zero.
    void SetUp() override {
        fakePlatform().reset();
        simulator::useSimulatorSettings();
        simulator::reset();
        LoginResponseModelResult student;
        student.id = QStringLiteral("1043");
        student.name = QStringLiteral("Aarav Mehta");
        student.email = QString::fromLatin1(simulator::studentEmail);
        student.token = simulator::signIn(simulator::studentEmail, simulator::studentPassword);
        simulator::reset();
        app = std::make_unique<MyApp>();
        app->resize(1280, 800);
        app->store().dispatch(user::UpdateUserData{student});
        // Handed to the navigator and not deleted by the fixture; the pointer is kept because
        // pushWithoutAnimation needs a widget to start from.
        context = new QWidget;
        app->navigator().push(context);
        app->show();
    }

    // Deletions queued with deleteLater() normally wait for an event loop. Sending the
    // DeferredDelete events here finishes them inside this test, so no leftover widget is
    // destroyed during the next one.
    void TearDown() override {
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The paths of the solo class detail requests so far.
    static QStringList detailRequests() {
        // Keeps the order in which the requests were recorded, so a comparison with a list checks
        // ids, count and order together. Being static, it can be called from lambdas that capture
        // nothing.
        QStringList paths;
        for (const auto& request : simulator::requests()) {
            const QString path = QString::fromStdString(request["path"].get<std::string>());
            if (path.startsWith(detailPath))
                paths << path;
        }
        return paths;
    }

    // The detail screen on top, once its details panel is built and `ready` holds for it.
    template <class Ready>
    SoloClassDetailsScreen* topScreen(Ready ready) {
        // Looked up afresh on each poll, because the top page can change while waiting. The search
        // covers the top page alone, so a detail screen lower in the stack is not returned once
        // another page lies over it.
        SoloClassDetailsScreen* screen = nullptr;
        const bool found = QTest::qWaitFor(
            [&] {
                screen = app->navigator().top()->findChild<SoloClassDetailsScreen*>();
                // The tests run left to right: `ready` is called only with a screen whose details
                // panel exists, so callers may use s->details() without a check of their own.
                return screen && screen->details() && ready(screen);
            },
            waitMs);
        // After a timeout `screen` can still point at a screen that was found but not ready, hence
        // null is returned instead of that pointer.
        return found ? screen : nullptr;
    }

    // Searches the whole widget tree under the app, so a toast counts whichever page raised it.
    QList<Toast*> toasts() const { return app->findChildren<Toast*>(); }

    std::unique_ptr<MyApp> app;
    QWidget* context = nullptr;
};

// Gives null for a card of another class, since qobject_cast checks the type at run time.
VESKLectureCard* lectureCard(QWidget* card) {
    return qobject_cast<VESKLectureCard*>(card);
}

// Follows the route a student takes: course card, lecture card, details, sibling, recording. Each
// stage clicks a widget that the previous one produced, so the ASSERTs stop the test before a
// missing widget is used.
TEST_F(SoloClassDetailsScreenTest, OlympiadCourseOpensTheSoloClassWithItsDetails) {
    pushWithoutAnimation(context, MyCoursesScreen::getScreen(hardcoded::subjectCards().front()));
    MyCoursesScreen* courses = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            courses = app->findChild<MyCoursesScreen*>();
            return courses && courses->isVisible();
        },
        waitMs));
    // Stays null when no course name contains "inpho" in any letter case; with several matches the
    // last one is used, since the loop does not break.
    VESKCard* olympiad = nullptr;
    for (QWidget* card : courses->courseStrip()->strip()->cards()) {
        auto* course = qobject_cast<VESKCard*>(card);
        if (course && course->record().name.toLower().contains(QLatin1String("inpho")))
            olympiad = course;
    }
    ASSERT_NE(olympiad, nullptr);
    QTest::mouseClick(olympiad->viewDetailsButton(), Qt::LeftButton);
    // The lecture list is filled some time after the click, so it is polled for before its
    // contents are copied.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !courses->topicsPanel()->state().filteredLectureForSelectedCourse.isEmpty(); }, waitMs));
    // A copy, so the comparison with the sibling strip further down does not depend on what the
    // panel's state becomes later. Two entries are needed because siblings[1] is clicked.
    const QList<LectureCardModel> shown = courses->topicsPanel()->state().filteredLectureForSelectedCourse;
    ASSERT_GE(shown.size(), 2);
    VESKLectureCard* first = lectureCard(courses->topicsPanel()->panel()->grid()->itemWidgets().front());
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->record().id, QStringLiteral("301"));
    QTest::mouseClick(first->viewDetailsButton(), Qt::LeftButton);

    // A description in the panel shows that the answer has arrived; the existence of the panel
    // alone would not.
    SoloClassDetailsScreen* screen =
        topScreen([](SoloClassDetailsScreen* s) { return !s->details()->descriptionLabel()->text().isEmpty(); });
    ASSERT_NE(screen, nullptr);
    // List equality also catches a duplicate: asking twice for 301 would give two entries and
    // fail.
    EXPECT_EQ(detailRequests(), QStringList{detailPath + "301"});

    // The siblings: every lecture the course showed, under "all".
    EXPECT_EQ(screen->siblings()->heading()->title(), QStringLiteral("Solo Recording (all)"));
    const QList<QWidget*> siblings = screen->siblings()->strip()->cards();
    // Checked with ASSERT because the loop below uses the same index in both lists.
    ASSERT_EQ(siblings.size(), shown.size());
    for (int i = 0; i < siblings.size(); ++i)
        EXPECT_EQ(lectureCard(siblings[i])->record(), shown[i]);
    // Each card is shown whole, "View Details" included, above the strip's scroll bar.
    CardStrip* strip = screen->siblings()->strip();
    QPushButton* viewDetails = lectureCard(siblings[0])->viewDetailsButton();
    // Moves the button's rectangle into the viewport's coordinates. contains() needs the entire
    // rectangle inside, so a button cut off by a single pixel row fails.
    const QRect button(viewDetails->mapTo(strip->viewport(), QPoint(0, 0)), viewDetails->size());
    EXPECT_TRUE(QRect(QPoint(0, 0), strip->viewport()->size()).contains(button));

    SoloDetailWidget* details = screen->details();
    EXPECT_EQ(details->heading()->title(), QStringLiteral("Details : ( ") + first->record().topicName +
                                               QStringLiteral(" )"));
    EXPECT_EQ(details->descriptionLabel()->text(),
              QStringLiteral("Olympiad track: projectile motion from the ground up, ending with projectiles on "
                             "inclines."));
    EXPECT_EQ(details->agenda()->shownLines(),
              (QStringList{"Scalars and vectors in kinematics", "Projectile motion",
                           "Time of flight, range and maximum height", "Projectiles on an inclined plane"}));
    ASSERT_EQ(details->recordingStrip()->tiles().size(), 2);
    EXPECT_EQ(details->fileBox()->items().size(), 1);
    EXPECT_EQ(details->fileBox()->columnCount(), 4);
    EXPECT_TRUE(screen->upcomingPanel()->isVisible());

    // Created after the first fetch, so it reports only what is sent from here on; the earlier
    // request for 301 does not count against the resize.
    SentRequests sent;
    app->resize(500, 800);
    // Processes the pending events once, so the layout has reacted to the new width before it is
    // read: at 500 pixels the panel hides and the file box drops from 4 columns to 1.
    QTest::qWait(0);
    EXPECT_FALSE(screen->upcomingPanel()->isVisible());
    EXPECT_EQ(details->fileBox()->columnCount(), 1);
    app->resize(1280, 800);
    // Having sent nothing can be judged only when nothing is pending, so the wait comes before the
    // emptiness check.
    ASSERT_TRUE(sent.waitUntilIdle());
    EXPECT_TRUE(sent.requestsUnder({detailPath}).isEmpty()) << "a resize never refetches";

    // A sibling opens its own screen, named after its topic, over the same siblings.
    VESKLectureCard* second = lectureCard(siblings[1]);
    QTest::mouseClick(second->viewDetailsButton(), Qt::LeftButton);
    // The first screen already has a description and may still be on top at the first poll.
    // Without `s != screen` it would be accepted at once as the sibling's screen.
    SoloClassDetailsScreen* next = topScreen([&](SoloClassDetailsScreen* s) {
        return s != screen && !s->details()->descriptionLabel()->text().isEmpty();
    });
    ASSERT_NE(next, nullptr);
    // The record has not been reset since the start, so both fetches are expected, in order.
    EXPECT_EQ(detailRequests(), (QStringList{detailPath + "301", detailPath + second->record().id}));
    EXPECT_EQ(next->siblings()->heading()->title(),
              QStringLiteral("Solo Recording (") + second->record().topicName + QStringLiteral(")"));
    EXPECT_EQ(next->siblings()->strip()->cards().size(), shown.size());

    // A recording tile opens the solo recording player of its solo class.
    QTest::mouseClick(next->details()->recordingStrip()->tiles().front(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return app->navigator().top()->findChild<SoloRecordingDesktopPlayerScreen*>() != nullptr; }, waitMs));
    EXPECT_TRUE(toasts().isEmpty());
}

// What the screen shows for answers without recordings or agenda, and for failed answers (the defaults).
TEST_F(SoloClassDetailsScreenTest, ShowsEmptyAndFailedAnswersReadably) {
    // A row without a toast stands for a successful answer. That choice also decides below what
    // the test waits for and how many toasts it accepts.
    struct Row {
        const char* name;
        int status;
        nlohmann::json body;
        QString heading;
        std::optional<ToastKind> toast;
    };
    const nlohmann::json bare = {{"soloClassroomDetails", {{"topic", "Waves"}, {"description", "Standing waves"},
                                                           {"agenda", ""}}},
                                 {"soloClassRoomFile", nlohmann::json::array()},
                                 {"soloClassRoomRecordings", nlohmann::json::array()}};
    // The status decides before the body does: 202 carries the same data as the first row, yet the
    // topic stays blank, leaving two spaces between the brackets, and a warning appears. A 200
    // without "data" counts as an error too.
    const Row rows[] = {
        {"no recordings, agenda or files", 200, {{"status", true}, {"data", bare}}, "Details : ( Waves )",
         std::nullopt},
        {"other success status", 202, {{"status", true}, {"data", bare}}, "Details : (  )", ToastKind::warning},
        {"error status", 500, {{"error", "down"}}, "Details : (  )", ToastKind::error},
        {"answer without data", 200, {{"status", true}}, "Details : (  )", ToastKind::error},
    };
    LectureCardModel card;
    card.id = QStringLiteral("301");
    card.name = QStringLiteral("Projectiles");
    card.topicName = QStringLiteral("Kinematics");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Clears the requests of the previous row; otherwise the wait for exactly one detail
        // request would see two in the second row and time out.
        simulator::reset();
        simulator::override({.method = "GET", .path = detailPath + "301", .status = row.status, .body = row.body});
        pushWithoutAnimation(context, SoloClassDetailsScreen::getScreen(card, true, {card}));
        SoloClassDetailsScreen* screen =
            topScreen([](SoloClassDetailsScreen*) { return detailRequests().size() == 1; });
        ASSERT_NE(screen, nullptr);
        // A failed answer leaves the heading at its default, which cannot show that the answer
        // came, so those rows wait for the toast instead.
        ASSERT_TRUE(QTest::qWaitFor([&] { return row.toast ? !toasts().isEmpty()
                                                           : screen->details()->heading()->title() == row.heading; },
                                    waitMs));
        // Delivers what is still queued before the exact counts, so a second toast for the same
        // answer would be noticed.
        QCoreApplication::processEvents();

        // The strip is named after the card that was passed in, so it reads "Kinematics" even when
        // the fetch fails, while the details heading takes its topic from the answer ("Waves").
        EXPECT_EQ(screen->siblings()->heading()->title(), QStringLiteral("Solo Recording (Kinematics)"));
        SoloDetailWidget* details = screen->details();
        EXPECT_EQ(details->heading()->title(), row.heading);
        EXPECT_EQ(details->agenda()->shownLines(), QStringList{"No Data"});
        RecordingStrip* strip = details->recordingStrip();
        EXPECT_TRUE(strip->tiles().isEmpty());
        ASSERT_NE(strip->emptyLabel(), nullptr);
        EXPECT_EQ(strip->emptyLabel()->text(), QStringLiteral("No data available for this topic."));
        EXPECT_TRUE(details->fileBox()->items().isEmpty());
        const auto shown = toasts();
        ASSERT_EQ(shown.size(), row.toast ? 1 : 0);
        if (row.toast) {
            EXPECT_EQ(shown[0]->kind(), *row.toast);
            EXPECT_EQ(shown[0]->text(), QStringLiteral("Some issue, please try again"));
        }
        // Toasts left over would satisfy the next row's wait immediately. `shown` is a separate
        // list, so deleting its widgets does not disturb the loop.
        for (Toast* toast : shown)
            delete toast;
        app->navigator().pop();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Closing the screen before its answer arrives drops the answer: no toast, no crash, nothing stored.
TEST_F(SoloClassDetailsScreenTest, AnswerForAClosedScreenIsDropped) {
    // The 300 ms delay leaves time to close the screen first, and status 500 makes a wrongly
    // handled answer visible, since it would raise an error toast.
    simulator::override({.method = "GET", .path = detailPath + "301", .status = 500,
                         .body = nlohmann::json{{"error", "late"}}, .delayMs = 300});
    LectureCardModel card;
    card.id = QStringLiteral("301");
    pushWithoutAnimation(context, SoloClassDetailsScreen::getScreen(card, false, {}));
    // Waits until the request is out; popping any earlier would not test a late answer.
    SoloClassDetailsScreen* screen = topScreen([](SoloClassDetailsScreen*) { return detailRequests().size() == 1; });
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->siblings()->strip()->emptyLabel()->text(), QStringLiteral("No items"));
    EXPECT_TRUE(screen->siblings()->strip()->emptyLabel()->isVisible());
    // A QPointer turns null when its object is destroyed, which is how the test proves that the
    // screen is really gone while its request is still open.
    QPointer<SoloClassDetailsScreen> gone = screen;
    app->navigator().pop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(gone.isNull());
    // A second screen's answer is sent after the late one, so once it is shown the late one has come and gone.
    const nlohmann::json later = {{"soloClassroomDetails", {{"topic", "Later"}, {"description", "Shown later"}}}};
    // Held for 600 ms against 300 and sent later, so it cannot overtake the first answer. The body
    // has no agenda, file or recording keys, and the screen still has to show its topic and
    // description.
    simulator::override({.method = "GET", .path = detailPath + "302", .body = nlohmann::json{{"status", true}, {"data", later}},
                         .delayMs = 600});
    LectureCardModel other;
    other.id = QStringLiteral("302");
    pushWithoutAnimation(context, SoloClassDetailsScreen::getScreen(other, false, {}));
    SoloClassDetailsScreen* after = topScreen(
        [](SoloClassDetailsScreen* s) { return !s->details()->descriptionLabel()->text().isEmpty(); });
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->details()->heading()->title(), QStringLiteral("Details : ( Later )"));
    EXPECT_TRUE(toasts().isEmpty());
}

} // namespace
