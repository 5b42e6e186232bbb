// The library against the simulator: the subject strip and the topic panel each subject shows, which list
// a topic opens (solo classes for topic-based recordings, every kind of lecture otherwise), what each
// answer makes of a list, the search of a lecture list, answers that come too late, and the lecture detail
// page with its sibling strip, leaderboard, files and recordings.

#include "components/filebox/file_box_component.h"
#include "frame/navigation.h"
#include "components/buildgridview/build_grid_view.h"
#include "components/card/recording_strip.h"
#include "components/card/vesk_card.h"
#include "components/heading/vesk_heading.h"
#include "components/searchbox/search_box.h"
#include "data/hardcoded/hardcoded_data.h"
#include "pages/common/alltopicswidget/all_topic_widget.h"
#include "pages/common/lecture/lecture_detail_widget.h"
#include "pages/common/lecture/searchable_grid_panel.h"
#include "pages/common/livestream/mainscreen/poll/lecture_leaderboard_card.h"
#include "pages/home/home_screen.h"
#include "pages/student/library/library_lecture_details_screen.h"
#include "pages/student/library/library_lecture_screen.h"
#include "pages/student/library/library_lecture_widget.h"
#include "pages/student/library/library_screen.h"
#include "pages/student/library/library_soloclass_screen.h"
#include "pages/teacher/soloclassrecording/solo_class_details_screen.h"
#include "support/qt_printers.h"
#include "support/run_task.h"
#include "support/sent_requests.h"
#include "support/signed_in_fixtures.h"
#include "support/simulator.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int waitMs = 5000;

// Looks a subject up by its displayed name. An unknown name throws, so a misspelt name in a test
// ends that test at once and is not compared against some default card.
const VESKCardModel& subjectNamed(const QString& name) {
    for (const auto& subject : hardcoded::subjectCards()) {
        if (subject.name == name)
            return subject;
    }
    throw std::logic_error("no such subject");
}

// Builds a topic with the default mentor name and an empty last field. Two topics made here from
// the same id and name have equal contents, which the late answer test relies on when it compares
// the selected topic with a newly built one.
VESKCardModel topic(const QString& id, const QString& name) {
    return {id, name, QString(hardcoded::defaultMentorName), QString()};
}

class LibraryTest : public SignedInAppTest {
protected:
    // Where the catalogue, lecture, solo class and assignment lists are, and the requests to them since the
    // last reset, as "METHOD path".
    static inline const QStringList listPrefixes{QStringLiteral("/account/webservices/apis/"),
                                                 QStringLiteral("/lecture/"), QStringLiteral("/solo-lecture/"),
                                                 QStringLiteral("/assignment/")};
    // Keeps only the catalogue, lecture, solo class and assignment requests. Tests can then
    // compare the whole list exactly, without being upset by other requests the signed-in app may
    // send.
    static QStringList listRequests() { return requestsUnder(listPrefixes); }

    // Polls until the navigator's top page holds a visible Screen, and returns null if that takes
    // longer than waitMs. Both the top page and the child are looked up again on each poll, since
    // a click may push its page later. Only the top page is searched, so a page of the same type
    // lower in the stack is not returned in its place.
    template <class Screen> Screen* waitForTop() {
        Screen* screen = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] {
                screen = app->navigator().top() ? app->navigator().top()->findChild<Screen*>() : nullptr;
                return screen && screen->isVisible();
            },
            waitMs);
        return shown ? screen : nullptr;
    }
};

// The cast is unchecked and relies on the subject strip holding nothing but VESKCard widgets. The
// result is null when no card has the name.
VESKCard* subjectCard(LibraryScreen* screen, const QString& name) {
    for (QWidget* card : screen->subjects()->strip()->cards()) {
        auto* subject = static_cast<VESKCard*>(card);
        if (subject->record().name == name)
            return subject;
    }
    return nullptr;
}

// Null as long as the screen has no topics panel, or the panel has no topic widget inside. Callers
// therefore test the result within their polling conditions before they go further into it.
AllTopicWidget* topicPanel(LibraryScreen* screen) {
    return screen->topicsPanel() ? screen->topicsPanel()->findChild<AllTopicWidget*>() : nullptr;
}

TEST_F(LibraryTest, SubjectsChooseTheTopicPanelAndTheListATopicOpens) {
    pushWithoutAnimation(context, LibraryScreen::getScreen(hardcoded::subjectCards().front()));
    auto* screen = waitForTop<LibraryScreen>();
    ASSERT_NE(screen, nullptr);
    auto* store = findStore<LibraryAppState>(screen);
    EXPECT_EQ(store->state().libraryVeskCardModels, hardcoded::subjectCards());
    QStringList names;
    for (QWidget* card : screen->subjects()->strip()->cards())
        names << static_cast<VESKCard*>(card)->record().name;
    EXPECT_EQ(names, (QStringList{"Physics", "Mathematics", "Chemistry", "Topic Based Recording"}));
    EXPECT_TRUE(screen->upcomingPanel()->isVisible());

    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return topicPanel(screen) && !topicPanel(screen)->panel()->grid()->itemWidgets().isEmpty(); },
        waitMs));
    EXPECT_EQ(topicPanel(screen)->panel()->heading()->title(), QStringLiteral("Library (Physics)"));
    // Exact equality also rules out extras: opening the library for Physics fetches the topics
    // once and no lecture list yet.
    EXPECT_EQ(listRequests(), QStringList{"POST /account/webservices/apis/subject_wise_topics"});

    SentRequests sent;
    QTest::mouseClick(subjectCard(screen, QStringLiteral("Mathematics"))->viewDetailsButton(),
                      Qt::LeftButton);
    EXPECT_EQ(store->state().selectedItem, subjectNamed(QStringLiteral("Mathematics")));
    // The widget is fetched anew through topicPanel() on each poll and not kept from before the
    // click, so the wait holds even if choosing a subject replaces the panel.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return topicPanel(screen) && topicPanel(screen)->isVisible() &&
                   topicPanel(screen)->panel()->heading()->title() == QStringLiteral("Library (Mathematics)");
        },
        waitMs));
    EXPECT_TRUE(topicPanel(screen)->panel()->comingSoon()->isVisible());
    // That nothing was requested can be told only when the traffic has come to rest, otherwise a
    // request sent slightly later would be missed.
    ASSERT_TRUE(sent.waitUntilIdle());
    EXPECT_TRUE(sent.requestsUnder(listPrefixes).isEmpty()) << "a coming-soon subject asks for nothing";

    struct Row {
        QString subject;
        QString request; // what the first topic asks for; %1 is its id
    };
    // Each row presses a subject, then its first topic, and names the one request expected. For a
    // first topic with id 1 the Physics row expects "GET
    // /lecture/get-lecture-by-topic-name/1/both", where "both" covers ordinary and crash course
    // lectures.
    const Row rows[] = {
        {"Topic Based Recording", "GET /solo-lecture/get-soloclass-for-topicbasedrecording/%1"},
        {"Physics", "GET /lecture/get-lecture-by-topic-name/%1/both"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.subject.toStdString());
        QTest::mouseClick(subjectCard(screen, row.subject)->viewDetailsButton(), Qt::LeftButton);
        // Waiting for the title as well as for the items matters, because the previous subject's
        // panel could still be on screen with its own topics, and the press below would then open
        // a topic of the wrong subject.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return topicPanel(screen) &&
                       topicPanel(screen)->panel()->heading()->title() ==
                           libraryTopicsTitle(subjectNamed(row.subject)) &&
                       !topicPanel(screen)->panel()->grid()->itemWidgets().isEmpty();
            },
            waitMs));
        auto* first = static_cast<VESKCard*>(topicPanel(screen)->panel()->grid()->itemWidgets().front());
        // A copy, since it is compared after the click, when the card may no longer exist.
        const VESKCardModel pressed = first->record();
        // Forgets the requests that loaded the topic panel, so the comparison below sees only what
        // opening the topic has sent.
        simulator::reset();
        QTest::mouseClick(first->viewDetailsButton(), Qt::LeftButton);
        if (row.subject == QLatin1String("Topic Based Recording")) {
            auto* solo = waitForTop<LibrarySoloclassScreen>();
            ASSERT_NE(solo, nullptr);
            EXPECT_EQ(findStore<LibrarySoloClassAppState>(solo)->state().selectedtopic, pressed);
        } else {
            auto* lectures = waitForTop<LibraryLectureScreen>();
            ASSERT_NE(lectures, nullptr);
            EXPECT_EQ(findStore<LibraryLectureAppState>(lectures)->state().selectedtopic, pressed);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !listRequests().isEmpty(); }, waitMs));
        EXPECT_EQ(listRequests(), QStringList{row.request.arg(pressed.id)});
        // Goes back to the library, where the next row looks for its subject card on the same
        // screen object.
        ASSERT_TRUE(app->navigator().pop());
        ASSERT_TRUE(QTest::qWaitFor([&] { return screen->isVisible(); }, waitMs));
    }
}

TEST_F(LibraryTest, DashboardSubjectOpensTheLibraryForIt) {
    pushWithoutAnimation(context, new HomeScreen(app->store().state().userDataAppState.userData));
    LibrarySubject* panel = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            panel = app->navigator().top()->findChild<LibrarySubject*>();
            return panel && panel->isVisible();
        },
        waitMs));
    // Index 2 is the third card in the order Physics, Mathematics, Chemistry. The assertion below
    // guards the position, so a reordered strip fails there and not in a later, less clear check.
    auto* chemistry = static_cast<VESKCard*>(panel->strip()->cards().at(2));
    ASSERT_EQ(chemistry->record().name, QStringLiteral("Chemistry"));
    QTest::mouseClick(chemistry->viewDetailsButton(), Qt::LeftButton);
    auto* screen = waitForTop<LibraryScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(findStore<LibraryAppState>(screen)->state().selectedItem,
              subjectNamed(QStringLiteral("Chemistry")));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return topicPanel(screen) && topicPanel(screen)->isVisible(); }, waitMs));
    EXPECT_EQ(topicPanel(screen)->panel()->heading()->title(), QStringLiteral("Library (Chemistry)"));
    EXPECT_TRUE(topicPanel(screen)->panel()->comingSoon()->isVisible());
}

TEST_F(LibraryTest, ListAnswersFillOrEmptyTheLists) {
    struct Row {
        bool solo;
        QString topicId;
        int status;
        bool dropConnection;
        QStringList names; // expected lecture names; empty for an empty list
    };
    // Only status 200 fills a list. The rows with 201 and 202 show that other success codes empty
    // it just as an error or a lost connection does.
    const Row rows[] = {
        // A crash course lecture is listed too: the library asks for both kinds.
        {false, "33", 200, false, {"Lecture 1"}},
        {false, "1", 200, false, {"Lecture 1"}},
        {false, "1", 201, false, {}},
        {false, "1", 500, false, {}},
        {false, "1", 0, true, {}},
        {true, "1", 200, false, {"Lecture 1", "Lecture 6"}},
        {true, "1", 202, false, {}},
        {true, "1", 0, true, {}},
    };
    // Every store starts with this lecture already listed. An expected empty list therefore proves
    // that the answer cleared the old lectures, while a store that was merely left alone would
    // still show "Lecture 9".
    LectureCardModel shown;
    shown.id = QStringLiteral("77");
    shown.name = QStringLiteral("Lecture 9");
    for (const Row& row : rows) {
        SCOPED_TRACE((row.topicId + (row.solo ? " solo " : " ") + QString::number(row.status)).toStdString());
        simulator::reset();
        const QString path = row.solo ? "/solo-lecture/get-soloclass-for-topicbasedrecording/" + row.topicId
                                      : "/lecture/get-lecture-by-topic-name/" + row.topicId + "/both";
        // Rows with status 200 and a working connection use the simulator's own data; only the
        // others need a prepared answer.
        if (row.status != 200 || row.dropConnection) {
            simulator::Override answer;
            answer.method = QStringLiteral("GET");
            answer.path = path;
            // The 0 in a dropped-connection row is just a mark for the trace text. The override
            // gets 200 there, so the lost connection is the only thing wrong with the answer.
            answer.status = row.dropConnection ? 200 : row.status;
            // The body is a well-formed list with one lecture in it. Code that read the body
            // without looking at the status would show that lecture, so the empty result has to
            // come from the status or the broken connection.
            answer.body = nlohmann::json{
                {"message", "ok"},
                {"data", nlohmann::json::array({nlohmann::json{{"id", 5}, {"lectureNo", 5}}})}};
            answer.dropConnection = row.dropConnection;
            simulator::override(answer);
        }
        const VESKCardModel chosen = topic(row.topicId, QStringLiteral("Chosen"));
        QStringList names;
        // The two kinds of list have separate stores and state types, and the overload of
        // showLecturesForTopic follows from the store. No screen is involved: the task runs to its
        // end and the state is read directly.
        if (row.solo) {
            LibrarySoloClassStore store(librarysoloclass::librarySoloClassReducer, {chosen, {shown}});
            runTask(showLecturesForTopic(&store, context, chosen));
            for (const auto& card : store.state().allLecturesOfSoloClass) {
                names << card.name;
                // Solo classes carry neither a room nor a date, whereas the lectures in the other
                // branch must have both. The empty room is what later sends a solo class to a
                // different detail page.
                EXPECT_TRUE(card.roomId.isEmpty());
                EXPECT_TRUE(card.scheduledDate.isEmpty());
            }
        } else {
            LibraryLectureStore store(librarylecture::libraryLectureReducer, {chosen, {shown}});
            runTask(showLecturesForTopic(&store, context, chosen));
            for (const auto& card : store.state().allLecturesOfTopic) {
                names << card.name;
                EXPECT_FALSE(card.roomId.isEmpty());
                EXPECT_TRUE(QDate::fromString(card.scheduledDate, QStringLiteral("dd/MM/yyyy")).isValid());
            }
        }
        // Checks the path of every request and not how many there were, so a repeated GET after a
        // lost connection would pass but a request to another list would not.
        for (const QString& request : listRequests())
            EXPECT_EQ(request, "GET " + path);
        EXPECT_EQ(names, row.names);
    }
}

TEST_F(LibraryTest, SearchNarrowsTheLecturesAndSaysWhenNoneMatch) {
    pushWithoutAnimation(
        context, LibrarySoloclassScreen::getScreen(topic(QStringLiteral("1"), QStringLiteral("Units"))));
    auto* screen = waitForTop<LibrarySoloclassScreen>();
    ASSERT_NE(screen, nullptr);
    LibraryLectureWidget* list = screen->lectures();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->panel()->grid()->itemWidgets().size() == 2; }, waitMs));
    EXPECT_EQ(list->title(), QStringLiteral("Topic (Units)"));
    // Kept to compare with at the end: clearing the search must bring back the same lectures in
    // the same order.
    const auto all = list->shownLectures();

    // Typed in capitals although the name is "Lecture 6", which shows that the search ignores
    // case.
    QTest::keyClicks(list->panel()->searchField(), QStringLiteral("LECTURE 6"));
    QCoreApplication::processEvents();
    ASSERT_EQ(list->shownLectures().size(), 1);
    EXPECT_EQ(list->shownLectures().front().name, QStringLiteral("Lecture 6"));
    EXPECT_EQ(list->panel()->grid()->itemWidgets().size(), 1);

    // Selecting the old text first makes the typed text replace it. Without this the search would
    // become "LECTURE 6no such lecture".
    list->panel()->searchField()->selectAll();
    QTest::keyClicks(list->panel()->searchField(), QStringLiteral("no such lecture"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(list->shownLectures().isEmpty());
    EXPECT_TRUE(list->panel()->emptyLabel()->isVisible());
    EXPECT_EQ(list->panel()->emptyLabel()->text(), QStringLiteral("No lectures for this topic."));

    // With the whole text selected, a single Backspace empties the field, and the message for no
    // match has to disappear with it.
    list->panel()->searchField()->selectAll();
    QTest::keyClick(list->panel()->searchField(), Qt::Key_Backspace);
    QCoreApplication::processEvents();
    EXPECT_EQ(list->shownLectures(), all);
    EXPECT_FALSE(list->panel()->emptyLabel()->isVisible());
}

TEST_F(LibraryTest, SearchTypedWhileLoadingNarrowsTheLoadedLectures) {
    simulator::Override slow;
    slow.method = QStringLiteral("GET");
    slow.path = QStringLiteral("/solo-lecture/get-soloclass-for-topicbasedrecording/1");
    slow.body =
        nlohmann::json{{"data", nlohmann::json::array({nlohmann::json{{"id", 1}, {"lectureNo", 1}},
                                                       nlohmann::json{{"id", 6}, {"lectureNo", 6}}})}};
    // Holds the answer back for 300 ms, so that the search text can be typed while the list is
    // still empty.
    slow.delayMs = 300;
    simulator::override(slow);
    pushWithoutAnimation(
        context, LibrarySoloclassScreen::getScreen(topic(QStringLiteral("1"), QStringLiteral("Units"))));
    auto* screen = waitForTop<LibrarySoloclassScreen>();
    ASSERT_NE(screen, nullptr);
    QTest::keyClicks(screen->lectures()->panel()->searchField(), QStringLiteral("lecture 6"));
    auto* store = findStore<LibrarySoloClassAppState>(screen);
    // Guards the point of the test: had the answer come before the typing ended, the rest would
    // only repeat the ordinary search.
    ASSERT_TRUE(store->state().allLecturesOfSoloClass.isEmpty()) << "typed before the answer";
    // The store receives both lectures, as the search narrows only what is shown. Of ids 1 and 6,
    // just "Lecture 6" is left in the widget, and the typed text survives the loading.
    ASSERT_TRUE(QTest::qWaitFor([&] { return store->state().allLecturesOfSoloClass.size() == 2; }, waitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen->lectures()->shownLectures().isEmpty(); }, waitMs));
    EXPECT_EQ(screen->lectures()->panel()->searchField()->text(), QStringLiteral("lecture 6"));
    ASSERT_EQ(screen->lectures()->shownLectures().size(), 1);
    EXPECT_EQ(screen->lectures()->shownLectures().front().name, QStringLiteral("Lecture 6"));
}

TEST_F(LibraryTest, LateListAnswersAreDropped) {
    simulator::Override slow;
    slow.method = QStringLiteral("GET");
    slow.path = QStringLiteral("/lecture/get-lecture-by-topic-name/1/both");
    slow.body =
        nlohmann::json{{"message", "ok"}, {"data", nlohmann::json::array({nlohmann::json{{"id", 5}}})}};
    slow.delayMs = 400;
    simulator::override(slow);

    // A screen closed before its answer comes.
    auto store = std::make_unique<LibraryLectureStore>(librarylecture::libraryLectureReducer,
                                                       LibraryLectureAppState{topic("1", "Units"), {}});
    // The task is kept and not yet run to its end. The store goes away in between, and runTask()
    // then waits for the delayed answer, which must find no store to write to.
    auto closed = showLecturesForTopic(store.get(), context, topic("1", "Units"));
    store.reset();
    runTask(std::move(closed));
    EXPECT_EQ(listRequests().size(), 1) << "the answer arrived";

    // A topic left for another before its answer comes.
    LibraryLectureStore kept(librarylecture::libraryLectureReducer, LibraryLectureAppState{});
    // Only the path of topic 1 is delayed. The request for Units starts first but its answer comes
    // last, after Waves has been fully loaded, and this is the order in which an old answer could
    // overwrite a newer list.
    auto left = showLecturesForTopic(&kept, context, topic("1", "Units"));
    runTask(showLecturesForTopic(&kept, context, topic("31", "Waves")));
    const auto waves = kept.state().allLecturesOfTopic;
    // Without any lectures for Waves the last comparison would hold between two empty lists and
    // prove nothing.
    ASSERT_FALSE(waves.isEmpty());
    // Lets the delayed answer for Units arrive now. It carries one lecture, so a store that
    // accepted it would no longer match the Waves list kept above.
    runTask(std::move(left));
    EXPECT_EQ(kept.state().selectedtopic, topic("31", "Waves"));
    EXPECT_EQ(kept.state().allLecturesOfTopic, waves);
}

// Rooms of two lectures the simulator knows. Their details come back with the live class room ids
// 101 and 102, which the tests use to tell which lecture is loaded.
constexpr char room101[] = "3f6c2a1e-8b4d-4e7a-9c15-2d7e91a4b001";
constexpr char room102[] = "3f6c2a1e-8b4d-4e7a-9c15-2d7e91a4b002";

// The room id fills both of the first two fields, so the card leads to the same lecture whichever
// of them is used for the lookup. The two empty fields are not needed by the tests that use these
// cards.
LectureCardModel lectureCard(const QString& roomId, const QString& name) {
    return {roomId,
            roomId,
            name,
            {},
            {},
            QStringLiteral("Kinematics"),
            QStringLiteral("01/01/2026"),
            QStringLiteral("Class 11")};
}

TEST_F(LibraryTest, LiveLectureOfAListOpensItsDetailWithTheListAsSiblings) {
    pushWithoutAnimation(
        context, LibraryLectureScreen::getScreen(topic(QStringLiteral("1"), QStringLiteral("Units"))));
    auto* screen = waitForTop<LibraryLectureScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen->lectures()->panel()->grid()->itemWidgets().isEmpty(); },
                                waitMs));
    auto* card = static_cast<VESKLectureCard*>(screen->lectures()->panel()->grid()->itemWidgets().front());
    const LectureCardModel pressed = card->record();
    ASSERT_FALSE(pressed.roomId.isEmpty());
    QTest::mouseClick(card->viewDetailsButton(), Qt::LeftButton);
    auto* detail = waitForTop<LibraryLectureDetailsScreen>();
    ASSERT_NE(detail, nullptr);
    const auto& state = findStore<LectureDetailAppState>(detail)->state();
    EXPECT_EQ(state.selectedItem, pressed);
    // The siblings are the complete list that was on show, with the pressed lecture still among
    // them.
    EXPECT_EQ(state.allLectureDetailsCardModel, screen->lectures()->shownLectures());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return detail->detail()->lectureData().liveClassRoom.id == 101; }, waitMs));
}

TEST_F(LibraryTest, LectureDetailShowsLeaderboardFilesRecordingsAndAssignments) {
    const QList<LectureCardModel> siblings{lectureCard(room101, "Lecture 1"),
                                           lectureCard(room102, "Lecture 2")};
    pushWithoutAnimation(context,
                         LibraryLectureDetailsScreen::getScreen(app->store(), siblings.front(), siblings));
    auto* screen = waitForTop<LibraryLectureDetailsScreen>();
    ASSERT_NE(screen, nullptr);
    LectureDetailWidget* detail = screen->detail();
    // The assignments are fetched by topic, and the topic is known only from the loaded lecture.
    // Their arrival thus comes last, and the lecture request has been answered by then.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return detail->assignmentsCard()->assignments().size() == 2; }, waitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return detail->lectureData().liveClassRoom.id == 101; }, waitMs));

    // The order is part of the check: first the lecture by its room id, then the assignments. The
    // last recorded request is therefore the one for the assignments, and its topicId is read
    // next.
    EXPECT_EQ(listRequests(), (QStringList{QStringLiteral("GET /lecture/get-lecture-by-id/") + room101,
                                           "GET /assignment/get-all-assignments-topic-id"}));
    EXPECT_EQ(simulator::lastRequest()["query"]["topicId"], "1");

    const QString topicName = detail->lectureData().liveClassRoom.liveClassRoomDetail.topicName;
    ASSERT_FALSE(topicName.isEmpty());
    EXPECT_EQ(detail->heading()->title(), "Details : ( " + topicName + " ) :(Class 11)");
    EXPECT_EQ(screen->siblings()->heading()->title(), "Physics ( " + topicName + " )");
    EXPECT_EQ(detail->lectureNumberLabel()->text(), QStringLiteral("Lecture 1"));
    EXPECT_EQ(detail->agendaShown().size(), 4) << "the first four agenda lines";
    EXPECT_EQ(detail->agendaShown().front(),
              QStringLiteral("Distance, displacement and the difference between them"));
    EXPECT_EQ(detail->leaderboard()->rows().size(), 5);
    EXPECT_FALSE(detail->leaderboardPicture()->pixmap().isNull());
    EXPECT_EQ(detail->files()->items().size(), 2);
    EXPECT_FALSE(detail->files()->windowViewer()) << "a lecture's documents open in the centred viewer";
    EXPECT_EQ(detail->recordings()->tiles().size(), 2);
    EXPECT_EQ(detail->recordings()->classId(), QStringLiteral("101"));
    EXPECT_EQ(screen->siblings()->strip()->cards().size(), 2);

    // A sibling stacks its own page; going back shows this lecture again.
    auto* second = static_cast<VESKLectureCard*>(screen->siblings()->strip()->cards().at(1));
    QTest::mouseClick(second->viewDetailsButton(), Qt::LeftButton);
    // The first detail page stays in the stack and has the same type, so the new page must differ
    // from it as well as show lecture 102.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            auto* top = app->navigator().top()->findChild<LibraryLectureDetailsScreen*>();
            return top && top != screen && top->detail()->lectureData().liveClassRoom.id == 102;
        },
        waitMs));
    // Three pages: the one the app started with, the first lecture and its sibling. A sibling that
    // replaced the open page would leave the depth at 2.
    EXPECT_EQ(app->navigator().depth(), 3);
    ASSERT_TRUE(app->navigator().pop());
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->isVisible(); }, waitMs));
    // The widget is the one from the start of the test, and it must still hold lecture 101 after
    // the sibling's page has loaded 102.
    EXPECT_EQ(detail->lectureData().liveClassRoom.id, 101);
}

TEST_F(LibraryTest, LectureDetailFailuresKeepThePage) {
    struct Row {
        QString path;
        int status;
        bool dropConnection;
        bool lectureShown;
    };
    // The first three rows fail the lecture itself, so nothing is shown and no assignments may be
    // requested. The last two fail only the assignments, and the lecture has to stay. In both
    // groups 201 counts as a failure.
    const Row rows[] = {
        {QStringLiteral("/lecture/get-lecture-by-id/") + room101, 201, false, false},
        {QStringLiteral("/lecture/get-lecture-by-id/") + room101, 404, false, false},
        {QStringLiteral("/lecture/get-lecture-by-id/") + room101, 0, true, false},
        {QStringLiteral("/assignment/get-all-assignments-topic-id"), 500, false, true},
        {QStringLiteral("/assignment/get-all-assignments-topic-id"), 201, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE((row.path + QLatin1Char(' ') + QString::number(row.status)).toStdString());
        simulator::reset();
        simulator::Override answer;
        answer.method = QStringLiteral("GET");
        answer.path = row.path;
        answer.status = row.dropConnection ? 200 : row.status;
        // Each body is valid for its path and carries id 9. If a failed answer were used after
        // all, 9 would turn up in the state, where the checks expect either an untouched lecture,
        // the real 101 or no assignments.
        answer.body =
            row.path.startsWith(QLatin1String("/lecture/"))
                ? nlohmann::json{{"message", "ok"},
                                 {"data", {{"liveClassRoom", {{"id", 9}}}, {"questionLogCount", 1}}}}
                : nlohmann::json{{"data", nlohmann::json::array({nlohmann::json{{"id", 9}}})}};
        answer.dropConnection = row.dropConnection;
        simulator::override(answer);

        LectureDetailAppState initial;
        initial.selectedItem = lectureCard(room101, "Lecture 1");
        LectureDetailStore store(lecturedetail::lectureDetailReducer, initial);
        runTask(showLectureDetail(&store, context, initial.selectedItem));
        if (row.lectureShown) {
            // Two requests mean that the loaded lecture has gone on to ask for its assignments,
            // which the first three rows must not do.
            ASSERT_TRUE(QTest::qWaitFor([&] { return listRequests().size() == 2; }, waitMs));
            // Runs a fetch of the assignments to its end, so at least one failing answer is known
            // to have been handled when the list is checked for being empty.
            runTask(getAllAssignment(&store, context, QStringLiteral("1")));
            EXPECT_EQ(store.state().lectureData.liveClassRoom.id, 101);
        } else {
            // Equal to a default-constructed value, so no part of the failed answer may have
            // entered the state.
            EXPECT_EQ(store.state().lectureData, AllLecturesData{});
            for (const QString& request : listRequests())
                EXPECT_EQ(request, "GET " + row.path) << "no assignment request without a lecture";
        }
        EXPECT_TRUE(store.state().assignments.isEmpty());
    }
}

TEST_F(LibraryTest, LateLectureDetailForAClosedPageIsDropped) {
    simulator::Override slow;
    slow.method = QStringLiteral("GET");
    slow.path = QStringLiteral("/lecture/get-lecture-by-id/") + room101;
    // The delay of 400 ms leaves time to destroy the store before the lecture arrives. The answer
    // itself is a normal one with status left at its default, so only the closed page can be the
    // reason for not using it.
    slow.delayMs = 400;
    slow.body = nlohmann::json{{"message", "ok"},
                               {"data", {{"liveClassRoom", {{"id", 9}}}, {"questionLogCount", 1}}}};
    simulator::override(slow);
    LectureDetailAppState initial;
    initial.selectedItem = lectureCard(room101, "Lecture 1");
    auto store = std::make_unique<LectureDetailStore>(lecturedetail::lectureDetailReducer, initial);
    auto late = showLectureDetail(store.get(), context, initial.selectedItem);
    // The order matters: the request is started with a live store, the store is destroyed, and
    // only then is the task run to its end.
    store.reset();
    runTask(std::move(late));
    // The answer came to a closed page: it asked for no assignments.
    EXPECT_EQ(listRequests(), QStringList{QStringLiteral("GET /lecture/get-lecture-by-id/") + room101});
}

} // namespace

namespace {

// A solo class of a topic's recordings has no room: it opens the solo class detail by topic, with the list
// as its siblings, not a live lecture's detail.
TEST_F(LibraryTest, SoloClassOfATopicOpensTheSoloClassDetail) {
    pushWithoutAnimation(
        context, LibrarySoloclassScreen::getScreen(topic(QStringLiteral("1"), QStringLiteral("Units"))));
    auto* screen = waitForTop<LibrarySoloclassScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen->lectures()->panel()->grid()->itemWidgets().isEmpty(); },
                                waitMs));
    auto* card = static_cast<VESKLectureCard*>(screen->lectures()->panel()->grid()->itemWidgets().front());
    // The precondition of the test: the empty room is what distinguishes this card from a live
    // lecture's, although both lists use the same card type.
    ASSERT_TRUE(card->record().roomId.isEmpty());
    QTest::mouseClick(card->viewDetailsButton(), Qt::LeftButton);
    // Waiting for this type is the actual check, since a press that opened the live lecture's page
    // would time out here and give null.
    auto* detail = waitForTop<SoloClassDetailsScreen>();
    ASSERT_NE(detail, nullptr);
    // The heading takes its topic from the pressed card; a card with the topic name Units would
    // give "Solo Recording (Units)".
    EXPECT_EQ(detail->siblings()->heading()->title(), QStringLiteral("Solo Recording (") +
                                                          card->record().topicName + QStringLiteral(")"));
}

} // namespace
