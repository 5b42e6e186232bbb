// The teachers' rating reports against the simulator: the requests each load sends (with the teacher's
// token), what the panel and the detail page make of the answers (cards in the order received, "General"
// for a class without a topic, the seeded ratings of a topic), and what empty and failed answers leave
// ("No item", an average of 0.0, the panel unchanged). "View Details" and "See All" open their pages.

#include "frame/my_app.h"
#include "frame/main_scaffold.h"
#include "frame/navigation.h"
#include "components/heading/vesk_heading.h"
#include "data/hardcoded/hardcoded_data.h"
#include "data/hardcoded/topic_descriptions.h"
#include "pages/home/home_screen.h"
#include "pages/common/lecture/chapter_widgets.h"
#include "pages/teacher/ratingfeedback/rating_feedback_actions.h"
#include "pages/teacher/ratingfeedback/rating_feedback_screens.h"
#include "pages/teacher/ratingfeedback/rating_feedback_widgets.h"
#include "support/fake_platform.h"
#include "support/qt_printers.h"
#include "support/run_task.h"
#include "support/sent_requests.h"
#include "support/simulator.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// An upper limit for the waits on network answers; qWaitFor returns as soon as its condition
// holds, so only a failing test spends the full five seconds.
constexpr int waitMs = 5000;
// Serves both as the path to override and as the text compared with the logged requests, so it has
// to match the requested path exactly.
const QString latestPath = QStringLiteral("/generic/latest-completed-live-classroom");

// Gives each test a running app with a signed-in teacher and an empty page to load from. Some
// tests call the load functions directly with their own store and check the resulting state;
// others push the real screens and check the widgets.
class RatingFeedbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        fakePlatform().reset();
        simulator::useSimulatorSettings();
        simulator::reset();
        LoginResponseModelResult teacher;
        teacher.id = QStringLiteral("2001");
        teacher.name = QStringLiteral("Rajesh Verma");
        teacher.email = QString::fromLatin1(simulator::teacherEmail);
        teacher.token = simulator::signIn(simulator::teacherEmail, simulator::teacherPassword);
        teacher.userType = 1;
        token = teacher.token;
        profile = teacher;
        // Clears the log again after signing in, so a test's first look at the requests starts
        // from nothing. The token obtained above stays in use: the tests expect it in the
        // authorization header.
        simulator::reset();
        app = std::make_unique<MyApp>();
        app->resize(1280, 800);
        // The profile goes into the app's store before any page or load starts, because the loads
        // are expected to send this teacher's token.
        app->store().dispatch(user::UpdateUserData{teacher});
        // A bare widget standing in for the page a load or push starts from. It is pushed onto the
        // app's navigator so that it belongs to the running app; the fixture never deletes it
        // itself.
        context = new QWidget;
        app->navigator().push(context);
        app->show();
    }
    void TearDown() override {
        app.reset();
        // Objects released with deleteLater wait for an event loop that no longer runs between
        // tests, and processEvents does not delete them. Sending the deferred deletes here keeps
        // them from lingering into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Requests to the rating and topic endpoints since the last reset, as "METHOD path".
    static QStringList ratingRequests() {
        QStringList sent;
        for (const auto& request : simulator::requests()) {
            const QString path = QString::fromStdString(request["path"].get<std::string>());
            // The latest classes and the ratings of a topic are under /generic/; the list for
            // switching topics ends in subject_wise_topics and matches by the second condition.
            // Other traffic of the app is left out, so tests can compare whole lists.
            if (path.startsWith(QLatin1String("/generic/")) || path.contains(QLatin1String("topics")))
                sent << QString::fromStdString(request["method"].get<std::string>()) + QLatin1Char(' ') + path;
        }
        return sent;
    }

    // One class as the service sends it: the class id is a number, while the topic id is text
    // inside the nested detail. The two are separate, so a test can give them different values.
    static nlohmann::json latestEntry(int id, const char* topicId, const char* topicName) {
        return {{"id", id},
                {"mentorName", "Rajesh Verma"},
                {"LiveClassRoomDetail", {{"topicId", topicId}, {"topicName", topicName}, {"description", "About it"}}}};
    }

    std::unique_ptr<MyApp> app;
    QWidget* context = nullptr;
    QString token;
    LoginResponseModelResult profile;
};

TEST_F(RatingFeedbackTest, LatestCompletedClassesBecomeCardsInOrder) {
    // Covers three shapes of entry: capitals with a trailing space, no LiveClassRoomDetail at all,
    // and a topic id that is not a number.
    simulator::override({.method = "GET",
                         .path = latestPath,
                         .body = nlohmann::json{{"data",
                                                 {latestEntry(31, "31", "ELECTROSTATICS "),
                                                  {{"id", 7}, {"mentorName", "Anita Rao"}},
                                                  latestEntry(12, "x1", "fluid MECHANICS")}}}});
    RatingFeedbackWidgetStore store(ratingfeedback::ratingFeedbackWidgetReducer, {});
    runTask(getLatestCompletedClass(&store, context));
    EXPECT_EQ(ratingRequests(), QStringList{"GET " + latestPath});
    EXPECT_EQ(simulator::lastRequest()["headers"]["authorization"], ("Token " + token).toStdString());
    // Fields are class id, title, topic id, mentor and description. Titles get a capital first
    // letter and lower case after it, so "fluid MECHANICS" becomes "Fluid mechanics", while the
    // trailing space of "ELECTROSTATICS " stays. The entry without detail gets an empty topic id
    // and description.
    const QList<LatestCompletedClassCardModel> expected{
        {"31", "Electrostatics ", "31", "Rajesh Verma", "About it"},
        {"7", "General", "", "Anita Rao", ""},
        {"12", "Fluid mechanics", "x1", "Rajesh Verma", "About it"},
    };
    EXPECT_EQ(store.state().latestCompletedClassData, expected);
}

TEST_F(RatingFeedbackTest, EmptyOrFailedLatestAnswerKeepsThePanel) {
    // The card already in the store before each load; finding it unchanged afterwards shows that
    // the load did not replace it with an empty list.
    const QList<LatestCompletedClassCardModel> shown{{"1", "Kinematics", "1", "Rajesh Verma", ""}};
    struct Row {
        const char* name;
        simulator::Override answer;
    };
    const Row rows[] = {
        {"empty list", {.method = "GET", .path = latestPath, .body = nlohmann::json{{"data", nlohmann::json::array()}}}},
        {"missing list", {.method = "GET", .path = latestPath, .body = nlohmann::json::object()}},
        {"server error", {.method = "GET", .path = latestPath, .status = 500, .body = nlohmann::json::object()}},
        {"dropped", {.method = "GET", .path = latestPath, .dropConnection = true}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts with an empty log, so the requests counted below belong to this row
        // alone.
        simulator::reset();
        simulator::override(row.answer);
        RatingFeedbackWidgetStore store(ratingfeedback::ratingFeedbackWidgetReducer, {shown});
        runTask(getLatestCompletedClass(&store, context));
        // Qt's network layer may send a request again once when its connection is dropped.
        const QStringList sent = ratingRequests();
        ASSERT_FALSE(sent.isEmpty());
        // Every logged request must be this GET, however many there were; comparing with a
        // one-element list would fail when the dropped request is repeated.
        EXPECT_EQ(sent.count("GET " + latestPath), sent.size());
        EXPECT_EQ(store.state().latestCompletedClassData, shown);
    }
}

TEST_F(RatingFeedbackTest, RatingsOfATopicAndTheirFailures) {
    const VESKCardModel topic{"1", "Kinematics", QString(hardcoded::defaultMentorName), QString()};
    const QString path = QStringLiteral("/generic/topic-feedback-rating-details/1");
    {
        // No override here: the answer comes from the simulator's seeded data, and the store
        // starts empty.
        RatingFeedbackDetailStore store(ratingfeedbackdetail::ratingFeedbackDetailStateReducer, {});
        runTask(showRatingFeedbackDetail(&store, context, topic));
        EXPECT_EQ(ratingRequests(), QStringList{"GET " + path});
        EXPECT_EQ(simulator::lastRequest()["headers"]["authorization"], ("Token " + token).toStdString());
        EXPECT_EQ(store.state().selectedItem, topic);
        QList<qint64> stars;
        for (const auto& card : store.state().ratingFeedbackCard)
            stars.append(card.rating);
        // The seeded ratings of topic 1, newest first as the service lists them.
        EXPECT_EQ(stars, (QList<qint64>{5, 4, 4, 5}));
        // Index 1 is the second newest rating, one of the two with 4 stars.
        EXPECT_EQ(store.state().ratingFeedbackCard.at(1).feedback,
                  QStringLiteral("Good examples. Please share more JEE Main questions."));
        EXPECT_FALSE(store.state().ratingFeedbackCard.at(1).raterName.isEmpty());
    }
    struct Row {
        const char* name;
        simulator::Override answer;
    };
    // The 201 row carries a well-formed rating and must still leave no cards, so a success status
    // alone is not enough for this load. The last row sends its bytes as they stand, which makes
    // the body fail to parse as JSON.
    const Row rows[] = {
        {"server error", {.method = "GET", .path = path, .status = 500, .body = nlohmann::json::object()}},
        {"other success", {.method = "GET", .path = path, .status = 201,
                           .body = nlohmann::json{{"topicDetails", {{{"rating", 5}, {"raterName", "A"}}}}}}},
        {"dropped", {.method = "GET", .path = path, .dropConnection = true}},
        {"unreadable", {.method = "GET", .path = path, .rawBody = QByteArray("{not json")}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        simulator::reset();
        simulator::override(row.answer);
        // The store starts with an old card, so an empty list afterwards proves that a failed load
        // clears it. This is the opposite of the latest classes, which survive a failure.
        RatingFeedbackDetailStore store(ratingfeedbackdetail::ratingFeedbackDetailStateReducer,
                                        {topic, {}, {{"Old", "Old text", 3}}});
        runTask(showRatingFeedbackDetail(&store, context, topic));
        EXPECT_TRUE(store.state().ratingFeedbackCard.isEmpty());
    }
}

TEST_F(RatingFeedbackTest, TopicsForSwitchingAndTheirFailures) {
    RatingFeedbackDetailStore store(ratingfeedbackdetail::ratingFeedbackDetailStateReducer, {});
    runTask(showTopicsForSubject(&store));
    EXPECT_EQ(ratingRequests(), QStringList{"POST /account/webservices/apis/subject_wise_topics"});
    const auto topics = store.state().allTopic;
    // The loop below would pass without checking anything on an empty list, and the failure rows
    // need real topics to start from.
    ASSERT_FALSE(topics.isEmpty());
    for (const auto& topic : topics) {
        SCOPED_TRACE(topic.id.toStdString());
        EXPECT_EQ(topic.status, QString(hardcoded::defaultMentorName));
        // The description is looked up locally by the topic's number rather than taken from the
        // answer.
        EXPECT_EQ(topic.description, hardcoded::topicDescription(topic.id.toInt()));
        // Together these two lines state the title rule without naming any seeded topic:
        // everything after the first letter is lower case, and the first letter is upper case.
        EXPECT_EQ(topic.name.mid(1), topic.name.mid(1).toLower());
        EXPECT_EQ(topic.name.left(1), topic.name.left(1).toUpper());
    }

    const QString path = QStringLiteral("/account/webservices/apis/subject_wise_topics");
    struct Row {
        const char* name;
        simulator::Override answer;
        // Whether the topics loaded earlier are still in the store after this answer.
        bool kept;
    };
    // This endpoint succeeds with 201 and a true status, so a plain 200 counts as a failure here,
    // the reverse of the ratings. An answer that arrives but does not qualify empties the list; a
    // connection that breaks before any answer keeps it.
    const Row rows[] = {
        {"status false", {.method = "POST", .path = path, .status = 201,
                          .body = nlohmann::json{{"status", false}, {"result", {{{"id", "1"}, {"name", "A"}}}}}}, false},
        {"status 200", {.method = "POST", .path = path, .status = 200,
                        .body = nlohmann::json{{"status", true}, {"result", {{{"id", "1"}, {"name", "A"}}}}}}, false},
        {"dropped", {.method = "POST", .path = path, .dropConnection = true}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        simulator::reset();
        simulator::override(row.answer);
        RatingFeedbackDetailStore failing(ratingfeedbackdetail::ratingFeedbackDetailStateReducer, {{}, topics, {}});
        runTask(showTopicsForSubject(&failing));
        EXPECT_EQ(failing.state().allTopic, row.kept ? topics : QList<VESKCardModel>{});
    }
}

TEST_F(RatingFeedbackTest, PanelShowsClassesAndOpensTheirDetail) {
    // The first class has id 4 and topic 31, so mixing up the two ids would show. The second has a
    // topic id that is not a number and no topic name.
    simulator::override({.method = "GET",
                         .path = latestPath,
                         .body = nlohmann::json{{"data", {latestEntry(4, "31", "ELECTROSTATICS"),
                                                          {{"id", 5}, {"LiveClassRoomDetail", {{"topicId", "x"}}}}}}}});
    pushWithoutAnimation(context, RatingFeedback::getScreen());
    auto* panel = app->findChild<RatingFeedback*>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->cards().size() == 2; }, waitMs));
    EXPECT_FALSE(panel->emptyLabel()->isVisible());
    EXPECT_EQ(panel->cards()[0]->width(), app->width() / 5);

    // A topic id that is not a whole number opens nothing.
    QWidget* before = app->navigator().top();
    // This card is clicked first, while the panel is still the top page; the other card's click
    // covers the panel with the detail page.
    QTest::mouseClick(panel->cards()[1]->viewDetailsButton(), Qt::LeftButton);
    EXPECT_EQ(app->navigator().top(), before);

    QTest::mouseClick(panel->cards()[0]->viewDetailsButton(), Qt::LeftButton);
    auto* detail = app->findChild<RatingFeedbackDetail*>();
    ASSERT_NE(detail, nullptr);
    auto* store = findStore<RatingFeedbackDetailAppState>(detail);
    ASSERT_NE(store, nullptr);
    // The item is built from the card's topic, not its class: the id is 31 rather than 4, and the
    // description comes from the hardcoded texts instead of the entry's "About it".
    EXPECT_EQ(store->state().selectedItem,
              (VESKCardModel{"31", "Electrostatics", QString(hardcoded::defaultMentorName),
                             hardcoded::topicDescription(31)}));
    // The ratings arrive after the page has opened, so the heading and chart are read once all
    // five cards exist. Their sum is 20, which over five ratings gives the average below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return detail->bottom()->cards().size() == 5; }, waitMs));
    EXPECT_EQ(detail->bottom()->heading()->title(), QStringLiteral("Electrostatics"));
    // Topic 31's seeded ratings: 5, 4, 5, 2, 4.
    EXPECT_EQ(detail->bottom()->chart()->averageLabel()->text(), QStringLiteral("4.0"));
    // The page also loads the topics for switching, in a request separate from the ratings, so it
    // needs its own wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !store->state().allTopic.isEmpty(); }, waitMs));
}

TEST_F(RatingFeedbackTest, PanelWithoutClassesShowsNoItemAndSeeAllOpensTheTopics) {
    simulator::override({.method = "GET", .path = latestPath, .status = 500, .body = nlohmann::json::object()});
    pushWithoutAnimation(context, RatingFeedback::getScreen());
    auto* panel = app->findChild<RatingFeedback*>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ratingRequests().size() == 1; }, waitMs));
    // The wait above ends when the request is logged, which can be before the panel has handled
    // the answer; this lets pending events run.
    QCoreApplication::processEvents();
    EXPECT_TRUE(panel->cards().isEmpty());
    EXPECT_TRUE(panel->emptyLabel()->isVisible());
    EXPECT_EQ(panel->emptyLabel()->text(), QStringLiteral("No item"));

    QTest::mouseClick(panel->seeAllButton(), Qt::LeftButton);
    EXPECT_NE(app->findChild<RatingAndFeedback*>(), nullptr);
}

TEST_F(RatingFeedbackTest, DetailPageShowsNoItemWhenTheRatingsFail) {
    // Only the ratings of topic 2 fail; the topics request is answered as usual, and the wait
    // below relies on that.
    simulator::override({.method = "GET",
                         .path = "/generic/topic-feedback-rating-details/2",
                         .status = 500,
                         .body = nlohmann::json::object()});
    pushWithoutAnimation(context, RatingFeedbackDetail::getScreen({"2", "Newtons laws", "", ""}));
    auto* detail = app->findChild<RatingFeedbackDetail*>();
    ASSERT_NE(detail, nullptr);
    auto* store = findStore<RatingFeedbackDetailAppState>(detail);
    ASSERT_NE(store, nullptr);
    // Waits for both loads of the page: the failing request has been sent, and the topics have
    // reached the store.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return ratingRequests().contains(QStringLiteral("GET /generic/topic-feedback-rating-details/2")) &&
                   !store->state().allTopic.isEmpty();
        },
        waitMs));
    QCoreApplication::processEvents();
    EXPECT_EQ(detail->bottom()->heading()->title(), QStringLiteral("Newtons laws"));
    EXPECT_TRUE(detail->bottom()->emptyLabel()->isVisible());
    EXPECT_TRUE(detail->bottom()->cards().isEmpty());
    // With no ratings there is nothing to divide by, and the label must still show a number.
    EXPECT_EQ(detail->bottom()->chart()->averageLabel()->text(), QStringLiteral("0.0"));
}

TEST_F(RatingFeedbackTest, TeacherDashboardPanelLoadsOnceAcrossLayouts) {
    // Puts the panel inside the full home page, with the seeded classes as the answer, instead of
    // pushing it alone as the tests above do.
    app->navigator().push(new MainScaffold(new HomeScreen(profile)));
    auto* panel = app->findChild<RatingFeedback*>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->cards().isEmpty(); }, waitMs));
    const auto shown = findStore<RatingFeedbackWidgetAppState>(panel)->state().latestCompletedClassData;
    EXPECT_EQ(panel->cards().size(), shown.size());
    EXPECT_EQ(panel->cards().front()->width(), app->width() / 5);
    EXPECT_EQ(ratingRequests().count("GET " + latestPath), 1);

    // Created after the first load, so that load's request is not among those it reports.
    SentRequests sent;
    // The app starts 1280 wide, so the first step switches to the narrow layout and the second
    // switches back.
    for (int width : {500, 1280}) {
        app->resize(width, 800);
        // One layout change can post further events, so several rounds run before the widths are
        // read.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        // The same pointer means the panel was carried over into the new layout rather than built
        // again, which is what spares a second load.
        EXPECT_EQ(app->findChild<RatingFeedback*>(), panel);
        // Above 600 a card takes a fifth of the width, otherwise three fifths: 1280 gives 256 and
        // 500 gives 300.
        EXPECT_EQ(panel->cards().front()->width(), width > 600 ? width / 5 : width * 3 / 5);
    }
    // Checking that nothing was sent means something only once outstanding traffic has settled; a
    // late request could otherwise be missed.
    ASSERT_TRUE(sent.waitUntilIdle());
    EXPECT_TRUE(sent.requestsTo(latestPath).isEmpty()) << "a new layout loads nothing again";
}

} // namespace
