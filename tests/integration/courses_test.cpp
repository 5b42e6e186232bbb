// The course, chapter, topic and all-topics loads against the simulator: which request each course name
// sends (the keyword order decides), what each answer makes of the lists (an unexpected success status
// empties them, a failed call keeps them), and that the screens load once, when opened, and never again on
// a resize. A wrong keyword order, a 200 taken for the account service's 201, a failure that wipes what was
// shown, or a screen that refetches on a resize fails here.

#include "frame/navigation.h"
#include "components/buildgridview/build_grid_view.h"
#include "components/card/elided_label.h"
#include "components/card/vesk_card.h"
#include "components/searchbox/search_box.h"
#include "data/hardcoded/hardcoded_data.h"
#include "pages/common/alltopicswidget/all_topic_widget.h"
#include "pages/common/courses/my_courses_actions.h"
#include "pages/common/courses/my_courses_screen.h"
#include "pages/common/courses/my_courses_widget.h"
#include "pages/common/lecture/chapter_detail_screen.h"
#include "pages/common/lecture/chapter_widgets.h"
#include "pages/common/lecture/searchable_grid_panel.h"
#include "pages/common/lecture/topic_lecture_screen.h"
#include "pages/common/lecture/topic_or_lecture_widget.h"
#include "support/qt_printers.h"
#include "support/run_task.h"
#include "support/sent_requests.h"
#include "support/signed_in_fixtures.h"
#include "support/simulator.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Runs course, chapter, topic and lecture loads through the signed-in app and compares the
// simulator's request log, the store's lists and the widgets. Some tests build their own
// MyCoursesStore and run showTopicsForCourse directly, which leaves the screens out; the others
// push a screen and poll until its data is there. Overrides have to be in place before the load
// they answer, and loops over rows reset the simulator first so that no request or override leaks
// into the next row. Polling stops after waitMs, so an answer that never comes fails a test
// instead of hanging it.
constexpr int waitMs = 5000;

// Only the name varies, since the rows below tie the request to the name. The id and status are
// the same for each course, so a difference between two rows cannot come from them.
VESKCardModel course(const QString& name) {
    return {QStringLiteral("9"), name, QStringLiteral("In Progress"), QString()};
}

class CoursesTest : public SignedInAppTest {
protected:
    // Opens the Physics topic panel and waits for its topics; null (and the test failed) when it shows none.
    AllTopicWidget* openPhysicsTopics() {
        pushWithoutAnimation(context, AllTopicWidget::getScreen(QStringLiteral("Physics"), {}));
        auto* widget = app->findChild<AllTopicWidget*>();
        // ADD_FAILURE is used because the ASSERT macros return nothing and cannot stand in a
        // function that returns a pointer. The caller therefore has to check for null itself
        // before going on.
        if (!widget) {
            ADD_FAILURE() << "no topic panel";
            return nullptr;
        }
        // The wait looks at the store and not at the grid, so a returned widget has its topics in
        // state, but nothing is promised about cards already being laid out.
        auto* store = findStore<AllTopicsWidgetAppState>(widget);
        if (!QTest::qWaitFor([&] { return !store->state().allSubjectTopics.isEmpty(); }, waitMs)) {
            ADD_FAILURE() << "no topics arrived";
            return nullptr;
        }
        return widget;
    }

    // Where the catalogue, lecture and solo class lists are, and the requests to them since the last reset,
    // as "METHOD path".
    static inline const QStringList listPrefixes{QStringLiteral("/account/webservices/apis/"),
                                                 QStringLiteral("/lecture/"), QStringLiteral("/solo-lecture/")};
    // Requests outside these prefixes are left out, so comparing the whole result with a single
    // entry checks both the address and that no second list request was sent.
    static QStringList listRequests() { return requestsUnder(listPrefixes); }
};

// Each row gets a fresh store, so lectures or chapters found in it can only come from that row's
// own load.
TEST_F(CoursesTest, CourseNameChoosesTheRequestInKeywordOrder) {
    struct Row {
        QString name;
        QString request; // "" when nothing is asked for
        bool lectures;   // lecture cards expected
        bool chapters;   // chapter cards expected
    };
    // Names holding several telling words pin the order. "Physics crash course" must be asked for
    // as a crash course although "Physics" alone asks for chapters, and "Vesk foundation olympiad"
    // must go to Foundation_Olympiad while "Inpho / olympiads" goes to the solo classrooms.
    // Reordering the keyword checks breaks one of these rows.
    const Row rows[] = {
        {"Class 12th", "GET /lecture/get-all-lecture/REGULARCLASS/Class_12", true, false},
        {"Physics crash course", "GET /lecture/get-all-lecture/CRASHCOURSE/ALL", true, false},
        {"Vesk foundation olympiad", "GET /lecture/get-all-lecture/REGULARCLASS/Foundation_Olympiad", true, false},
        {"Class 11th", "GET /lecture/get-all-lecture/REGULARCLASS/Class_11", true, false},
        {"Jee advanced mastery: top 500", "GET /lecture/get-all-lecture/REGULARCLASS/JEE_Advanced_Mastery_Top_500",
         true, false},
        {"General discussion", "GET /lecture/get-all-lecture/REGULARCLASS/General_Discussion", true, false},
        {"Inpho / olympiads", "GET /solo-lecture/get-all-soloclassrooms", true, false},
        {"Physics", "POST /account/webservices/apis/chapters", false, true},
        {"Mathematics", "", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name.toStdString());
        // Without the reset the log would still hold the previous row's request and the one-entry
        // comparison below would fail.
        simulator::reset();
        MyCoursesStore store(mycourses::myCoursesReducer, MyCoursesAppState{});
        runTask(showTopicsForCourse(&store, context, course(row.name)));
        // The course becomes the selected one even when nothing is asked for, as with
        // "Mathematics".
        EXPECT_EQ(store.state().selectedItem.name, row.name);
        // An empty request turns into an empty list, so the "Mathematics" row checks that nothing
        // was sent at all, not that an empty line was.
        EXPECT_EQ(listRequests(), row.request.isEmpty() ? QStringList() : QStringList{row.request});
        EXPECT_EQ(!store.state().allLectures.isEmpty(), row.lectures);
        EXPECT_EQ(!store.state().allTopicsForSelectedCourse.isEmpty(), row.chapters);
        // No search text has been entered, so the filtered list has to match the full one. For the
        // lecture rows both are empty.
        EXPECT_EQ(store.state().filteredTopicsForSelectedCourse, store.state().allTopicsForSelectedCourse);
    }
}

TEST_F(CoursesTest, CardsCarryTheAnswersFields) {
    MyCoursesStore store(mycourses::myCoursesReducer, MyCoursesAppState{});
    runTask(showTopicsForCourse(&store, context, course(QStringLiteral("Physics"))));
    const auto& chapters = store.state().allTopicsForSelectedCourse;
    ASSERT_FALSE(chapters.isEmpty());
    // The loop goes by index because the expected description depends on the chapter's position:
    // the first chapter is compared with chapterDescription(0), the second with
    // chapterDescription(1).
    for (qsizetype i = 0; i < chapters.size(); ++i) {
        EXPECT_EQ(chapters[i].status, QString(hardcoded::defaultMentorName));
        EXPECT_EQ(chapters[i].description, hardcoded::chapterDescription(i));
        // The name is compared with its own upper and lower case forms, so the test needs no list
        // of names. "Mechanics" passes, while "MECHANICS" fails on the part after the first
        // letter. A leading digit passes too, since changing case leaves it as it is.
        EXPECT_EQ(chapters[i].name.left(1), chapters[i].name.left(1).toUpper());
        EXPECT_EQ(chapters[i].name.mid(1), chapters[i].name.mid(1).toLower());
    }

    // The same store is used again, so the chapter checks above must be finished before this load
    // selects another course.
    runTask(showTopicsForCourse(&store, context, course(QStringLiteral("Class 11th"))));
    ASSERT_FALSE(store.state().allLectures.isEmpty());
    for (const auto& lecture : store.state().allLectures) {
        // The level comes out as "Class 11", without the "th" of the course name that was asked
        // for.
        EXPECT_EQ(lecture.classLevel, QStringLiteral("Class 11"));
        EXPECT_EQ(lecture.id, lecture.roomId);
        EXPECT_TRUE(lecture.name.startsWith(QLatin1String("Lecture "))) << lecture.name.toStdString();
        // QDate::fromString gives an invalid date for text that does not fit the format, and also
        // for an impossible day such as 31/02/2024, so this checks the layout and the value
        // together.
        EXPECT_TRUE(QDate::fromString(lecture.scheduledDate, QStringLiteral("dd/MM/yyyy")).isValid())
            << lecture.scheduledDate.toStdString();
    }
}

// Each row starts from a store that already shows one lecture and one chapter. Starting from empty
// lists, a kept list and an emptied one would look the same.
TEST_F(CoursesTest, UnexpectedStatusEmptiesTheListsAndFailuresKeepThem) {
    struct Row {
        QString course;
        QString method;
        QString path;
        int status;
        bool dropConnection;
        bool keeps; // the lists shown before stay
    };
    // What counts as unexpected depends on the service: 200 empties the lists for chapters, while
    // 201 and 202 do so for lectures. An error status or a broken connection counts as a failed
    // call and keeps them.
    const Row rows[] = {
        {"Physics", "POST", "/account/webservices/apis/chapters", 200, false, false},
        {"Physics", "POST", "/account/webservices/apis/chapters", 500, false, true},
        {"Physics", "POST", "/account/webservices/apis/chapters", 0, true, true},
        {"Class 11th", "GET", "/lecture/get-all-lecture/REGULARCLASS/Class_11", 201, false, false},
        {"Class 11th", "GET", "/lecture/get-all-lecture/REGULARCLASS/Class_11", 202, false, false},
        {"Class 11th", "GET", "/lecture/get-all-lecture/REGULARCLASS/Class_11", 404, false, true},
        {"Inpho / olympiads", "GET", "/solo-lecture/get-all-soloclassrooms", 201, false, false},
        {"Inpho / olympiads", "GET", "/solo-lecture/get-all-soloclassrooms", 0, true, true},
    };
    LectureCardModel shownLecture;
    shownLecture.id = QStringLiteral("1");
    shownLecture.name = QStringLiteral("Lecture 1");
    const VESKCardModel shownChapter{QStringLiteral("2"), QStringLiteral("Mechanics"), {}, {}};
    for (const Row& row : rows) {
        SCOPED_TRACE((row.course + QLatin1Char(' ') + QString::number(row.status)).toStdString());
        simulator::reset();
        simulator::Override answer;
        answer.method = row.method;
        answer.path = row.path;
        // A 0 in the table means that no status is expected to arrive because the connection is
        // dropped. The override still gets an ordinary 200, so the dropped connection is the only
        // fault in that row.
        answer.status = row.status ? row.status : 200;
        // The two services wrap their lists differently, in "result" or in "data". The chapter
        // answer carries a complete entry, so when the lists are empty after a 200 the status
        // caused it, not an answer without chapters.
        answer.body = row.path.startsWith(QLatin1String("/account/webservices"))
                          ? nlohmann::json{{"status", true}, {"response_message", "ok"},
                                           {"result", nlohmann::json::array({nlohmann::json{{"id", "2"}, {"name", "MECHANICS"}}})}}
                          : nlohmann::json{{"message", "ok"}, {"data", nlohmann::json::array()}};
        answer.dropConnection = row.dropConnection;
        simulator::override(answer);

        // This state serves twice: it is what the store starts with and what the kept lists are
        // compared with afterwards.
        MyCoursesAppState shown;
        shown.allLectures = {shownLecture};
        shown.allTopicsForSelectedCourse = {shownChapter};
        shown.filteredTopicsForSelectedCourse = {shownChapter};
        MyCoursesStore store(mycourses::myCoursesReducer, shown);
        runTask(showTopicsForCourse(&store, context, course(row.course)));
        // Qt Network may send a GET again on a new connection when the first one breaks.
        const QStringList sent = listRequests();
        // The loop below would pass without checking anything if no request had been sent, so that
        // case is ruled out first.
        ASSERT_FALSE(sent.isEmpty());
        for (const QString& request : sent)
            EXPECT_EQ(request, row.method + QLatin1Char(' ') + row.path);
        // All three lists are emptied or kept together, whichever kind the course loads. A failed
        // "Physics" load must leave the lectures alone as well, and a lecture answer with status
        // 201 must clear the chapters too.
        EXPECT_EQ(store.state().allLectures, row.keeps ? shown.allLectures : QList<LectureCardModel>{});
        EXPECT_EQ(store.state().allTopicsForSelectedCourse,
                  row.keeps ? shown.allTopicsForSelectedCourse : QList<VESKCardModel>{});
        EXPECT_EQ(store.state().filteredTopicsForSelectedCourse,
                  row.keeps ? shown.filteredTopicsForSelectedCourse : QList<VESKCardModel>{});
    }
}

// Leaves "Physics" for "Class 11th" while the chapter answer is still on its way, then lets that
// answer arrive.
TEST_F(CoursesTest, LateAnswerForALeftCourseIsDropped) {
    simulator::Override slow;
    slow.method = QStringLiteral("POST");
    slow.path = QStringLiteral("/account/webservices/apis/chapters");
    // This is the status the chapter load accepts. With any other one the chapters would stay
    // empty for that reason, and the test would not show that a late answer is dropped.
    slow.status = 201;
    slow.body = nlohmann::json{{"status", true}, {"response_message", "ok"},
                               {"result", nlohmann::json::array({nlohmann::json{{"id", "2"}, {"name", "MECHANICS"}}})}};
    // The delay gives the "Class 11th" load time to finish first, which is the order this test
    // depends on.
    slow.delayMs = 400;
    simulator::override(slow);
    MyCoursesStore store(mycourses::myCoursesReducer, MyCoursesAppState{});
    // The task is kept instead of being run to its end here, so the second course is chosen while
    // this load is still open.
    auto physics = showTopicsForCourse(&store, context, course(QStringLiteral("Physics")));
    runTask(showTopicsForCourse(&store, context, course(QStringLiteral("Class 11th"))));
    const auto lectures = store.state().allLectures;
    ASSERT_FALSE(lectures.isEmpty());
    // The late load has to finish before the state is compared; otherwise the checks would only
    // describe the moment before its answer came.
    runTask(std::move(physics));
    // Two requests show that the chapters really were asked for, so their absence below comes from
    // dropping the answer.
    EXPECT_EQ(listRequests().size(), 2) << "both answers arrived";
    EXPECT_EQ(store.state().selectedItem.name, QStringLiteral("Class 11th"));
    EXPECT_EQ(store.state().allLectures, lectures);
    EXPECT_TRUE(store.state().allTopicsForSelectedCourse.isEmpty());
}

TEST_F(CoursesTest, MyCoursesScreenLoadsOnceAndShowsChapters) {
    pushWithoutAnimation(context, MyCoursesScreen::getScreen(hardcoded::subjectCards().front()));
    MyCoursesScreen* screen = nullptr;
    // The screen is looked up again on each try because it may not be there right after the push.
    // Waiting for cards in the grid means the chapter answer has already been handled when the
    // checks start.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            screen = app->findChild<MyCoursesScreen*>();
            return screen && screen->isVisible() &&
                   !screen->topicsPanel()->panel()->grid()->itemWidgets().isEmpty();
        },
        waitMs));
    EXPECT_EQ(screen->topicsPanel()->title(), QStringLiteral("My Courses (Physics)"));
    EXPECT_EQ(listRequests(), QStringList{"POST /account/webservices/apis/chapters"});
    EXPECT_TRUE(screen->upcomingPanel()->isVisible());

    // Created after the opening request has been checked and before the first resize, so its
    // result concerns the resizes.
    SentRequests sent;
    app->resize(500, 800);
    // Running the event loop between the two sizes lets the narrow layout take effect before the
    // window becomes wide again.
    QTest::qWait(0);
    app->resize(1280, 800);
    // A refetch could start a little after the resize, so the check waits for the traffic to
    // settle before it looks for one.
    ASSERT_TRUE(sent.waitUntilIdle());
    EXPECT_TRUE(sent.requestsUnder(listPrefixes).isEmpty()) << "a resize never refetches";

    // Pressing a lecture course shows its lectures under its own title.
    auto* crash = screen->courseStrip()->strip()->cards().front();
    QTest::mouseClick(static_cast<VESKCard*>(crash)->viewDetailsButton(), Qt::LeftButton);
    // Both conditions are needed: a changed title alone does not show that the lectures have
    // arrived.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return screen->topicsPanel()->title() == QStringLiteral("My Courses (Vesk champ crash course)") &&
                     !screen->topicsPanel()->state().filteredLectureForSelectedCourse.isEmpty(); },
        waitMs));
    // The cast gives null for any other kind of card, so this fails if the grid still shows
    // chapters under the new title.
    EXPECT_TRUE(qobject_cast<VESKLectureCard*>(screen->topicsPanel()->panel()->grid()->itemWidgets().front()));
}

TEST_F(CoursesTest, TopicWithoutLecturesShowsNoItems) {
    simulator::Override answer;
    answer.method = QStringLiteral("GET");
    // The path ends in the topic's id and "regular", so the override only applies when the screen
    // asks for topic "5".
    answer.path = QStringLiteral("/lecture/get-lecture-by-topic-name/5/regular");
    answer.body = nlohmann::json{{"message", "ok"}, {"data", nlohmann::json::array()}};
    simulator::override(answer);
    const VESKCardModel topic{QStringLiteral("5"), QStringLiteral("Circular motion"), {}, {}};
    pushWithoutAnimation(context, TopicLectureScreen::getScreen(topic, {topic}));
    // The request must have been sent before the label is looked at, since an empty label seen
    // earlier would say nothing about a load.
    ASSERT_TRUE(QTest::qWaitFor([&] { return listRequests().size() == 1; }, waitMs));
    auto* screen = app->findChild<TopicLectureScreen*>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->lectures()->panel()->emptyLabel()->isVisible(); }, waitMs));
    EXPECT_EQ(screen->lectures()->title(), QStringLiteral("Topic (Circular motion)"));
    EXPECT_EQ(screen->lectures()->panel()->emptyLabel()->text(), QStringLiteral("No items"));
}

TEST_F(CoursesTest, ChapterScreenLoadsTopicsOfTheChosenChapter) {
    // The two chapters have different ids and only the first is opened, so a request that took its
    // id from the wrong entry of the list would show up below.
    const VESKCardModel mechanics{QStringLiteral("2"), QStringLiteral("Mechanics"), {}, {}};
    const VESKCardModel optics{QStringLiteral("10"), QStringLiteral("Optics"), {}, {}};
    pushWithoutAnimation(context, ChapterDetailScreen::getScreen(mechanics, {mechanics, optics}));
    auto* screen = app->findChild<ChapterDetailScreen*>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen->topics()->shownTopics().isEmpty(); }, waitMs));
    for (const auto& topic : screen->topics()->shownTopics())
        EXPECT_EQ(topic.status, QString(hardcoded::defaultMentorName));
    const auto request = simulator::lastRequest();
    EXPECT_EQ(request["path"], "/account/webservices/apis/topics/");
    // The closing quote belongs to the searched text: without it, id "2" would also match an id
    // such as "25". It also requires the id to be sent as a string.
    EXPECT_NE(simulator::bodyOf(request).indexOf("\"chapter_id\":\"2\""), -1) << simulator::bodyOf(request).data();
}

// Typed one key at a time, the topic search shows exactly the kept topics: on screen and on the
// accessibility tree, no card of an earlier, wider search stays behind.
TEST_F(CoursesTest, TopicSearchShowsExactlyTheKeptTopicsKeyByKey) {
    AllTopicWidget* widget = openPhysicsTopics();
    ASSERT_NE(widget, nullptr);
    auto* store = findStore<AllTopicsWidgetAppState>(widget);
    BuildGridView* grid = widget->panel()->grid();

    // Goes through the real child widgets instead of the grid's own item list, so a card the grid
    // has let go of but that is still visible is counted. Names are sorted because child order
    // need not follow topic order.
    const auto shownOnScreen = [&] {
        QStringList names;
        for (const VESKCard* card : grid->findChildren<VESKCard*>()) {
            if (card->isVisible())
                names << card->nameLabel()->fullText();
        }
        names.sort();
        return names;
    };
    const auto shownToAssistiveTools = [&] {
        QStringList names;
        // Without an accessible node for the grid the loop does not run and the names stay empty,
        // which fails the comparison because the kept list is never empty there.
        QAccessibleInterface* gridNode = QAccessible::queryAccessibleInterface(grid);
        for (int i = 0; gridNode && i < gridNode->childCount(); ++i) {
            QAccessibleInterface* child = gridNode->child(i);
            if (child && !child->state().invisible)
                names << child->object()->findChild<ElidedLabel*>()->fullText();
        }
        names.sort();
        return names;
    };
    // The second word starts from a cleared field, so the grid has to widen again before it
    // narrows. With four and five letters this makes nine comparisons.
    for (const QString& query : {QStringLiteral("wave"), QStringLiteral("kinem")}) {
        widget->panel()->searchField()->clear();
        QString typed;
        for (const QChar key : query) {
            typed += key;
            SCOPED_TRACE(typed.toStdString());
            QTest::keyClick(widget->panel()->searchField(), key.toLatin1());
            QCoreApplication::processEvents();
            QStringList kept;
            for (const auto& topic : store->state().filterSubjectTopics)
                kept << topic.name;
            kept.sort();
            // If nothing were kept, an empty grid would match it and the step would prove little.
            // Each prefix of both words therefore needs at least one matching topic in the
            // simulator's data.
            ASSERT_FALSE(kept.isEmpty());
            EXPECT_EQ(shownOnScreen(), kept);
            EXPECT_EQ(shownToAssistiveTools(), kept);
        }
    }
}

TEST_F(CoursesTest, AllTopicsLoadAndSearchInAnyCase) {
    AllTopicWidget* widget = openPhysicsTopics();
    ASSERT_NE(widget, nullptr);
    auto* store = findStore<AllTopicsWidgetAppState>(widget);
    // A copy of the full list, needed at the end to check that clearing the search brings back the
    // same topics in the same order.
    const auto all = store->state().allSubjectTopics;
    EXPECT_EQ(listRequests(), QStringList{"POST /account/webservices/apis/subject_wise_topics"});

    QTest::keyClicks(widget->panel()->searchField(), QStringLiteral("MOTION"));
    QCoreApplication::processEvents();
    const auto kept = store->state().filterSubjectTopics;
    ASSERT_FALSE(kept.isEmpty());
    // Requires the search to remove something; a filter that let everything through would
    // otherwise only be caught by the names.
    EXPECT_LT(kept.size(), all.size());
    for (const auto& topic : kept)
        EXPECT_TRUE(topic.name.contains(QLatin1String("motion"), Qt::CaseInsensitive)) << topic.name.toStdString();
    QCoreApplication::processEvents();
    EXPECT_EQ(widget->panel()->grid()->itemWidgets().size(), kept.size());

    // Selecting the text and pressing Backspace empties the field in one edit through the
    // keyboard, as a user would.
    widget->panel()->searchField()->selectAll();
    QTest::keyClick(widget->panel()->searchField(), Qt::Key_Backspace);
    QCoreApplication::processEvents();
    EXPECT_EQ(store->state().filterSubjectTopics, all);
}

} // namespace

