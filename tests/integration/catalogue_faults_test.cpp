// Server faults on the catalogue screens (courses, chapters, topics, the library's lists, the lecture and
// solo class details), driven through the real screens. The lists of topics and lectures fall back to an
// empty list that the screen says is empty, a course switch keeps the lists it held, the lecture detail
// keeps the page it shows, and the solo class detail shows the error toast; nothing else is reported, and
// once the server answers again the same screen loads. A fault that leaves an earlier topic's list on
// screen, wipes a course's lists, shows a toast where none belongs or loses the error toast fails here.

#include "frame/navigation.h"
#include "components/buildgridview/build_grid_view.h"
#include "components/card/vesk_card.h"
#include "components/heading/vesk_heading.h"
#include "data/hardcoded/hardcoded_data.h"
#include "pages/common/alltopicswidget/all_topic_widget.h"
#include "pages/common/courses/my_courses_screen.h"
#include "pages/common/courses/my_courses_widget.h"
#include "pages/common/lecture/chapter_detail_screen.h"
#include "pages/common/lecture/chapter_widgets.h"
#include "pages/common/lecture/lecture_detail_widget.h"
#include "pages/common/lecture/searchable_grid_panel.h"
#include "pages/common/lecture/topic_lecture_screen.h"
#include "pages/common/lecture/topic_or_lecture_widget.h"
#include "pages/student/library/library_lecture_details_screen.h"
#include "pages/student/library/library_lecture_screen.h"
#include "pages/student/library/library_lecture_widget.h"
#include "pages/student/library/library_soloclass_screen.h"
#include "pages/teacher/soloclassrecording/solo_class_details_screen.h"
#include "support/log_capture.h"
#include "support/qt_printers.h"
#include "support/sent_requests.h"
#include "support/signed_in_fixtures.h"
#include "support/simulator.h"
#include "utils/toast.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using simulator::Fault;

constexpr int waitMs = 5000;
constexpr char room101[] = "3f6c2a1e-8b4d-4e7a-9c15-2d7e91a4b001";

std::string faultLabel(Fault fault) {
    return simulator::faultName(fault);
}

bool noToastAtAll(const QWidget* window) {
    for (const ToastKind kind : {ToastKind::success, ToastKind::warning, ToastKind::error}) {
        if (!toastTexts(window, kind).isEmpty())
            return false;
    }
    return true;
}

VESKCardModel card(const char* id, const char* name) {
    return {QString::fromLatin1(id), QString::fromLatin1(name), QString(hardcoded::defaultMentorName), QString()};
}

bool showsEmpty(SearchableGridPanel* panel, const QString& text) {
    return panel->grid()->itemWidgets().isEmpty() && panel->emptyLabel()->isVisible() &&
           panel->emptyLabel()->text() == text;
}

// The screen of type `Screen` that the route `route` shows.
template <class Screen> Screen* shownIn(QWidget* route) {
    if (auto* screen = qobject_cast<Screen*>(route))
        return screen;
    return route->findChild<Screen*>();
}

void pressCard(QWidget* cardWidget) {
    QTest::mouseClick(static_cast<VESKCard*>(cardWidget)->viewDetailsButton(), Qt::LeftButton);
}

class CatalogueFaultTest : public SignedInAppTest {
public:
    template <class Screen> Screen* open(QWidget* screen) {
        pushWithoutAnimation(app->navigator().top(), screen);
        Screen* shown = nullptr;
        const bool ok = QTest::qWaitFor(
            [&] {
                shown = app->navigator().top() ? app->navigator().top()->findChild<Screen*>() : nullptr;
                if (!shown)
                    shown = qobject_cast<Screen*>(app->navigator().top());
                return shown && shown->isVisible();
            },
            waitMs);
        return ok ? shown : nullptr;
    }
};

// One list of topics or lectures: how it is opened, where it is shown, what it says when empty, and, for
// the screens that switch between entries, how the user moves to the entry whose load fails.
struct ListCase {
    const char* name;
    QString method;
    QString path; // the load that fails
    const char* logLine;
    QString emptyText;
    // For the lists that switch between entries: a success status the list does not expect (the account
    // service answers 201, the class service 200), with a well-formed body that lists one entry; 0 for none.
    int otherStatus;
    nlohmann::json listingBody;
    // Opens the screen (its first load answered by the server) and returns the panel of the list.
    std::function<SearchableGridPanel*(CatalogueFaultTest&)> open;
    // Moves to the entry whose load fails; null when the first load is the one that fails.
    std::function<void(QWidget* screen)> moveOn;
};

// A fault, or (none) an answer with an unexpected success status.
struct ListRow {
    const ListCase* list;
    std::optional<Fault> fault;
};

std::string listRowName(const ListRow& row) {
    return std::string(row.list->name) +
           (row.fault ? faultLabel(*row.fault) : "Status" + std::to_string(row.list->otherStatus));
}

void PrintTo(const ListRow& row, std::ostream* out) {
    *out << listRowName(row);
}

void injectListFailure(const ListRow& row) {
    if (row.fault) {
        simulator::injectFault(row.list->method, row.list->path, *row.fault);
        return;
    }
    simulator::override({.method = row.list->method,
                         .path = row.list->path,
                         .status = row.list->otherStatus,
                         .body = row.list->listingBody});
}

const nlohmann::json accountListing = {{"status", true},
                                       {"response_message", "ok"},
                                       {"result", nlohmann::json::array({{{"id", "31"}, {"name", "ELECTROSTATICS"}}})}};
const nlohmann::json classListing = {{"message", "ok"},
                                     {"data", nlohmann::json::array({{{"id", 5}, {"lectureNo", 5}}})}};

class CatalogueListFaultTest : public CatalogueFaultTest, public ::testing::WithParamInterface<ListRow> {};

const ListCase chapterTopics{
    "ChapterTopics", "POST", "/account/webservices/apis/topics/", "The chapter's topics could not be loaded",
    "No items", 200, accountListing,
    [](CatalogueFaultTest& test) -> SearchableGridPanel* {
        const VESKCardModel mechanics = card("2", "Mechanics");
        auto* screen = test.open<ChapterDetailScreen>(
            ChapterDetailScreen::getScreen(mechanics, {mechanics, card("10", "Geometrical & wave optics")}));
        return screen ? screen->topics()->panel() : nullptr;
    },
    [](QWidget* screen) {
        pressCard(shownIn<ChapterDetailScreen>(screen)->chapters()->strip()->cards().at(1));
    }};

const ListCase topicLectures{
    "TopicLectures", "GET", "/lecture/get-lecture-by-topic-name/2/regular",
    "The topic's lectures could not be loaded", "No items", 201, classListing,
    [](CatalogueFaultTest& test) -> SearchableGridPanel* {
        const VESKCardModel kinematics = card("1", "Kinematics");
        auto* screen =
            test.open<TopicLectureScreen>(TopicLectureScreen::getScreen(kinematics, {kinematics, card("2", "Newtons laws")}));
        return screen ? screen->lectures()->panel() : nullptr;
    },
    [](QWidget* screen) {
        pressCard(shownIn<TopicLectureScreen>(screen)->topics()->strip()->cards().at(1));
    }};

const ListCase libraryLectures{
    "LibraryLectures", "GET", "/lecture/get-lecture-by-topic-name/1/both",
    "The library topic's list could not be loaded", "No lectures for this topic.", 0, {},
    [](CatalogueFaultTest& test) -> SearchableGridPanel* {
        auto* screen = test.open<LibraryLectureScreen>(LibraryLectureScreen::getScreen(card("1", "Kinematics")));
        return screen ? screen->lectures()->panel() : nullptr;
    },
    nullptr};

const ListCase librarySoloClasses{
    "LibrarySoloClasses", "GET", "/solo-lecture/get-soloclass-for-topicbasedrecording/1",
    "The library topic's list could not be loaded", "No lectures for this topic.", 0, {},
    [](CatalogueFaultTest& test) -> SearchableGridPanel* {
        auto* screen =
            test.open<LibrarySoloclassScreen>(LibrarySoloclassScreen::getScreen(card("1", "Kinematics")));
        return screen ? screen->lectures()->panel() : nullptr;
    },
    nullptr};

const ListCase subjectTopics{
    "SubjectTopics", "POST", "/account/webservices/apis/subject_wise_topics",
    "The subject's topics could not be loaded", "No items", 0, {},
    [](CatalogueFaultTest& test) -> SearchableGridPanel* {
        auto* panel = test.open<AllTopicWidget>(AllTopicWidget::getScreen(QStringLiteral("Library (Physics)"), {}));
        return panel ? panel->panel() : nullptr;
    },
    nullptr};

TEST_P(CatalogueListFaultTest, FailedLoadShowsAnEmptyListAndNothingElse) {
    const ListCase& list = *GetParam().list;
    LogCapture log;
    if (!list.moveOn)
        injectListFailure(GetParam());
    SearchableGridPanel* panel = list.open(*this);
    ASSERT_NE(panel, nullptr);
    QWidget* screen = app->navigator().top();
    if (list.moveOn) {
        // The first entry's list is on screen; the next one's load fails.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->grid()->itemWidgets().isEmpty(); }, waitMs));
        injectListFailure(GetParam());
        list.moveOn(screen);
    }
    if (GetParam().fault) {
        ASSERT_TRUE(log.waitForLineStartingWith(QString::fromLatin1(list.logLine)));
    } else {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !simulator::requestsTo(list.path).empty(); }, waitMs));
        ASSERT_TRUE(simulator::waitUntilAnswered(list.path));
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return showsEmpty(panel, list.emptyText); }, waitMs))
        << "shown: " << panel->grid()->itemWidgets().size() << " cards";
    // An unexpected status is no failure of the call: the list is emptied without a note in the log.
    EXPECT_EQ(log.hasLineStartingWith(QString::fromLatin1(list.logLine)), GetParam().fault.has_value());
    EXPECT_TRUE(noToastAtAll(app.get()));
    EXPECT_EQ(app->navigator().top(), screen) << "the screen stays";

    // The server answers again: the same list loads.
    simulator::reset();
    SearchableGridPanel* again = list.open(*this);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !again->grid()->itemWidgets().isEmpty(); }, waitMs));
}

std::vector<ListRow> listRows() {
    std::vector<ListRow> rows;
    for (const ListCase* list : {&chapterTopics, &topicLectures, &libraryLectures, &librarySoloClasses, &subjectTopics}) {
        for (const Fault fault : simulator::allFaults)
            rows.push_back({list, fault});
        // Only a list that was showing entries can show that an unexpected status empties it; the library's
        // lists are checked with those statuses where their answers are checked one by one.
        if (list->moveOn)
            rows.push_back({list, std::nullopt});
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Faults, CatalogueListFaultTest, ::testing::ValuesIn(listRows()),
                         [](const ::testing::TestParamInfo<ListRow>& info) { return listRowName(info.param); });

// My Courses: a course whose lectures or solo classes cannot be loaded keeps the lists the screen held,
// under the name of the course they belong to.
struct CourseRow {
    const char* name;
    int stripIndex; // the course's card in the strip
    const char* course;
    const char* path;
    Fault fault;
};

void PrintTo(const CourseRow& row, std::ostream* out) {
    *out << row.name << '/' << faultLabel(row.fault);
}

class CourseSwitchFaultTest : public CatalogueFaultTest, public ::testing::WithParamInterface<CourseRow> {};

TEST_P(CourseSwitchFaultTest, FailedCourseKeepsTheListsItHeld) {
    const CourseRow& row = GetParam();
    auto* screen = open<MyCoursesScreen>(MyCoursesScreen::getScreen(hardcoded::subjectCards().front()));
    ASSERT_NE(screen, nullptr);
    auto* store = findStore<MyCoursesAppState>(screen);
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !store->state().allTopicsForSelectedCourse.isEmpty(); }, waitMs));
    const MyCoursesAppState before = store->state();

    simulator::injectFault(QStringLiteral("GET"), QString::fromLatin1(row.path), row.fault);
    LogCapture log;
    QWidget* course = screen->courseStrip()->strip()->cards().at(row.stripIndex);
    ASSERT_EQ(static_cast<VESKCard*>(course)->record().name, QString::fromLatin1(row.course));
    pressCard(course);
    ASSERT_TRUE(log.waitForLineStartingWith(QStringLiteral("The course's topics could not be loaded")));
    QCoreApplication::processEvents();

    // The lists still shown are the earlier course's, under its own name.
    EXPECT_EQ(store->state().selectedItem.name, before.selectedItem.name);
    EXPECT_EQ(screen->topicsPanel()->title(), QStringLiteral("My Courses (Physics)"));
    EXPECT_EQ(store->state().allTopicsForSelectedCourse, before.allTopicsForSelectedCourse);
    EXPECT_EQ(store->state().filteredTopicsForSelectedCourse, before.filteredTopicsForSelectedCourse);
    EXPECT_EQ(store->state().allLectures, before.allLectures);
    EXPECT_TRUE(noToastAtAll(app.get()));

    // The server answers again: the same press shows the course's lectures.
    simulator::reset();
    pressCard(screen->courseStrip()->strip()->cards().at(row.stripIndex));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !store->state().allLectures.isEmpty(); }, waitMs));
}

std::vector<CourseRow> courseRows() {
    std::vector<CourseRow> rows;
    for (const Fault fault : simulator::allFaults) {
        rows.push_back({"Lectures", 0, "Vesk champ crash course", "/lecture/get-all-lecture/CRASHCOURSE/ALL", fault});
        rows.push_back({"SoloClasses", 2, "Inpho / olympiads", "/solo-lecture/get-all-soloclassrooms", fault});
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Faults, CourseSwitchFaultTest, ::testing::ValuesIn(courseRows()),
                         [](const ::testing::TestParamInfo<CourseRow>& info) {
                             return std::string(info.param.name) + faultLabel(info.param.fault);
                         });

// The lecture detail page ignores failures of its two loads: without the lecture it keeps the default page
// and asks for no assignments; without the assignments it shows the lecture and no assignment.
struct DetailRow {
    const char* name;
    QString path;
    Fault fault;
    bool lectureShown;
};

void PrintTo(const DetailRow& row, std::ostream* out) {
    *out << row.name;
}

class LectureDetailFaultTest : public CatalogueFaultTest, public ::testing::WithParamInterface<DetailRow> {};

TEST_P(LectureDetailFaultTest, FailedLoadKeepsThePage) {
    const DetailRow& row = GetParam();
    simulator::injectFault(QStringLiteral("GET"), row.path, row.fault);
    LogCapture log;
    SentRequests sent;
    LectureCardModel lecture;
    lecture.id = lecture.roomId = QString::fromLatin1(room101);
    lecture.name = QStringLiteral("Lecture 1");
    auto* screen = open<LibraryLectureDetailsScreen>(
        LibraryLectureDetailsScreen::getScreen(app->store(), lecture, {lecture}));
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(log.waitForLineStartingWith(QString::fromLatin1(
        row.lectureShown ? "The lecture's assignments could not be loaded" : "The lecture detail could not be loaded")));
    if (row.lectureShown) {
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return screen->detail()->lectureData().liveClassRoom.id == 101; }, waitMs));
    }
    ASSERT_TRUE(sent.waitUntilIdle());
    const auto& state = findStore<LectureDetailAppState>(screen)->state();
    EXPECT_EQ(state.lectureData == AllLecturesData{}, !row.lectureShown);
    EXPECT_TRUE(state.assignments.isEmpty());
    EXPECT_TRUE(screen->detail()->assignmentsCard()->assignments().isEmpty());
    const QString assignmentsPath = QStringLiteral("/assignment/get-all-assignments-topic-id");
    EXPECT_EQ(sent.requestsTo(assignmentsPath).isEmpty(), !row.lectureShown);
    EXPECT_TRUE(noToastAtAll(app.get()));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, LectureDetailFaultTest,
    ::testing::Values(
        DetailRow{"LectureNotJson", QStringLiteral("/lecture/get-lecture-by-id/") + room101, Fault::NotJson, false},
        DetailRow{"LectureWrongShape", QStringLiteral("/lecture/get-lecture-by-id/") + room101, Fault::WrongShape,
                  false},
        DetailRow{"AssignmentsUnreachable", "/assignment/get-all-assignments-topic-id", Fault::Unreachable, true},
        DetailRow{"AssignmentsNotJson", "/assignment/get-all-assignments-topic-id", Fault::NotJson, true},
        DetailRow{"AssignmentsWrongShape", "/assignment/get-all-assignments-topic-id", Fault::WrongShape, true}),
    [](const ::testing::TestParamInfo<DetailRow>& info) { return std::string(info.param.name); });

// The solo class detail reports a failed load with the error toast and keeps the default detail.
class SoloDetailFaultTest : public CatalogueFaultTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(SoloDetailFaultTest, FailedLoadShowsTheErrorToastAndTheDefaultDetail) {
    const QString path = QStringLiteral("/solo-lecture/get-details-data-for-class/301");
    simulator::injectFault(QStringLiteral("GET"), path, GetParam());
    LectureCardModel solo;
    solo.id = QStringLiteral("301");
    solo.topicName = QStringLiteral("Kinematics");
    auto* screen = open<SoloClassDetailsScreen>(SoloClassDetailsScreen::getScreen(solo, true, {solo}));
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !toastTexts(app.get(), ToastKind::error).isEmpty(); }, waitMs));
    EXPECT_EQ(toastTexts(app.get(), ToastKind::error), QStringList{QStringLiteral("Some issue, please try again")});
    EXPECT_TRUE(toastTexts(app.get(), ToastKind::warning).isEmpty());
    EXPECT_EQ(findStore<SoloDetailAppState>(screen)->state().sololectureData, SoloClassDetail{});
    ASSERT_NE(screen->details(), nullptr);
    EXPECT_EQ(screen->details()->heading()->title(), QStringLiteral("Details : (  )"));

    simulator::reset();
    qDeleteAll(app->findChildren<Toast*>());
    auto* again = open<SoloClassDetailsScreen>(SoloClassDetailsScreen::getScreen(solo, true, {solo}));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return again->details() && again->details()->heading()->title() != QStringLiteral("Details : (  )"); },
        waitMs));
    EXPECT_TRUE(noToastAtAll(app.get()));
}

// A 500 is covered where the detail's answers are checked one by one; these are the other kinds.
INSTANTIATE_TEST_SUITE_P(Faults, SoloDetailFaultTest,
                         ::testing::Values(Fault::Unreachable, Fault::NotJson, Fault::WrongShape),
                         [](const ::testing::TestParamInfo<Fault>& info) { return faultLabel(info.param); });

} // namespace
