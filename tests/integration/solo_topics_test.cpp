// The teacher's solo class and upload panels, the uploads page and the solo class topics page against the
// simulator: the requests each load sends, the cards made of the answers, what empty and failed answers
// leave, where "See All" and "View Details" lead, a topic whose details fail, a late answer for a topic no
// longer chosen, and the reload after an assignment is created. A panel emptied by a failure, a page opened
// on the wrong topic, another topic's recordings shown, or a missed reload fails here.

#include "apiservices/request.h"
#include "components/filebox/file_box_component.h"
#include "components/filebox/picked_file.h"
#include "frame/my_app.h"
#include "frame/navigation.h"
#include "components/card/recording_strip.h"
#include "components/card/vesk_card.h"
#include "components/heading/vesk_heading.h"
#include "data/hardcoded/hardcoded_data.h"
#include "data/hardcoded/topic_descriptions.h"
#include "pages/common/alltopicswidget/all_topic_widget.h"
#include "pages/student/assignment/assignment_topic_screen.h"
#include "pages/student/assignment/assignment_widget.h"
#include "pages/teacher/assignment/add_assignment.h"
#include "pages/teacher/myuploads/my_upload.h"
#include "pages/teacher/myuploads/my_uploads.h"
#include "pages/teacher/soloclasses/soloclass_topic_detail_screen.h"
#include "pages/teacher/soloclasses/soloclasses_widget.h"
#include "pages/teacher/soloclassroom/schedule_solo_class.h"
#include "support/fake_platform.h"
#include "support/qt_printers.h"
#include "support/run_task.h"
#include "support/sent_requests.h"
#include "support/signed_in_fixtures.h"
#include "support/simulator.h"
#include "utils/user_details.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// This is an upper bound in milliseconds, not a delay: each wait ends as soon as its condition
// holds.
constexpr int waitMs = 5000;
const QString soloPath = QStringLiteral("/solo-lecture/latest-room");
const QString uploadPath = QStringLiteral("/assignment/latest-assignment");
const QString topicsPath = QStringLiteral("/account/webservices/apis/all_topics");

// An empty id gives the bare prefix, which SetUp uses to recognise the details request of whatever
// topic.
QString detailsPath(const QString& topicId) {
    return QStringLiteral("/solo-lecture/get-topic-details/") + topicId;
}

// Gives one method name for each logged request to the path, so comparing the result with
// QStringList{"GET"} checks the method and the number of requests at once. Two GETs would give a
// list of two and fail.
QStringList requestsTo(const QString& path) {
    QStringList sent;
    for (const auto& request : simulator::requests()) {
        if (QString::fromStdString(request["path"].get<std::string>()) == path)
            sent << QString::fromStdString(request["method"].get<std::string>());
    }
    return sent;
}

// Each test gets its own app, signed in as the teacher, and opens screens over the plain `context`
// widget instead of going through the home page. The requests are checked in the simulator's log,
// and `answered` tells when the client has received its answers.
class SoloTopicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        fakePlatform().reset();
        simulator::useSimulatorSettings();
        simulator::reset();
        LoginResponseModelResult teacher;
        teacher.id = QStringLiteral("17");
        teacher.name = QStringLiteral("Rajesh Verma");
        teacher.email = QString::fromLatin1(simulator::teacherEmail);
        teacher.token = simulator::signIn(simulator::teacherEmail, simulator::teacherPassword);
        teacher.userType = 1;
        token = QStringLiteral("Token ") + teacher.token;
        // The sign-in above is itself logged. Clearing the log here keeps it out of the counts,
        // and out of the loop that expects the token on every logged request. The token stays
        // usable after the reset.
        simulator::reset();
        app = std::make_unique<MyApp>();
        app->resize(1280, 800);
        // The user has to be in the store before a screen opens, because the screens send their
        // requests as this user.
        app->store().dispatch(user::UpdateUserData{teacher});
        context = new QWidget;
        app->navigator().push(context);
        app->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(app.get()));
        // The finished signal also comes for error answers and dropped connections, so failures
        // are counted in `answered` too. With the app as context object, the connection ends when
        // the app is destroyed.
        QObject::connect(sharedNetworkAccessManager(), &QNetworkAccessManager::finished, app.get(),
                         [this](QNetworkReply* reply) {
                             const QString path = reply->url().path();
                             if (path == topicsPath || path.startsWith(detailsPath(QString())))
                                 answered << path;
                         });
    }
    void TearDown() override {
        app.reset();
        // Objects given to deleteLater are normally destroyed only by a running event loop.
        // Sending the deletions here keeps them from living on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The panel is looked up below the page just pushed, so a second call finds the new panel
    // while the one from the first call stays alive further down the stack.
    template <class Panel> Panel* openPanel(QWidget* screen) {
        pushWithoutAnimation(context, screen);
        return app->navigator().top()->findChild<Panel*>();
    }
    SoloclassTopicDetailScreen* openTopics(const VESKCardModel& topic) {
        pushWithoutAnimation(context, SoloclassTopicDetailScreen::getScreen(app->store(), topic));
        return shownTopicsPage();
    }
    // Only the top page is searched, so the result is null when a click has opened nothing or
    // something else. Tests assert on it before use.
    SoloclassTopicDetailScreen* shownTopicsPage() const {
        return app->navigator().top()->findChild<SoloclassTopicDetailScreen*>();
    }
    // The page keeps its own store, apart from the app's. Reading it lets a test check the chosen
    // topic and the stored details as well as what the widgets show.
    static SoloclassTopicDetailStore* storeOf(const SoloclassTopicDetailScreen* page) {
        return findStore<SoloclassTopicDetailAppState>(page);
    }
    // Waits until `count` answers to the topics and topic details requests have come since `answered` was
    // last cleared, then lets the page show them.
    bool waitForAnswers(int count) {
        // The wait accepts more answers than asked for, so that surplus answers end it at once.
        // The equality at the end then turns them into a failure.
        if (!QTest::qWaitFor([&] { return answered.size() >= count; }, waitMs))
            return false;
        // The signal that fills `answered` can arrive before the page has finished its own work on
        // the answer. These passes run what is still queued, such as rebuilding the widgets.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        return answered.size() == count;
    }
    // A failed ASSERT here leaves only this helper, not the calling test. The test then fails at
    // its next wait, since no request was started.
    void clickTopic(const SoloclassTopicDetailScreen* page, const QString& id) {
        VESKCard* card = topicCard(page, id);
        ASSERT_NE(card, nullptr);
        QTest::mouseClick(card->viewDetailsButton(), Qt::LeftButton);
    }
    // Searches the cards by topic id and returns null when the topic has no card.
    static VESKCard* topicCard(const SoloclassTopicDetailScreen* page, const QString& id) {
        for (VESKCard* card : page->topics()->cards()) {
            if (card->record().id == id)
                return card;
        }
        return nullptr;
    }

    std::unique_ptr<MyApp> app;
    QWidget* context = nullptr;
    QString token;
    // The paths of the client's answered topics and topic details requests.
    QStringList answered;
};

// The agenda and lecture number have no counterpart in the expected cards. The text "not shown"
// would reveal a card that took its description from the wrong field.
nlohmann::json soloEntry(int id, const char* topicId, const char* topic) {
    return {{"id", id},
            {"topicId", topicId},
            {"topic", topic},
            {"mentorName", "Rajesh Verma"},
            {"description", "About it"},
            {"agenda", "not shown"},
            {"lectureNo", 2}};
}

// As with the solo entries, one field, here the subject name, is sent without being expected in a
// card.
nlohmann::json uploadEntry(int id, const char* topicId, const char* topicName) {
    return {{"id", id},
            {"subjectName", "PHYSICS"},
            {"topicId", topicId},
            {"topicName", topicName},
            {"instructorName", "Anjali Sharma"},
            {"description", "Solve it"}};
}

// Runs the two fetches directly on bare stores, without widgets, so a failure here lies in the
// request or in turning the answer into cards, not in the display.
TEST_F(SoloTopicsTest, LatestAnswersBecomeDashboardCardsInOrder) {
    // The ids 31, 7 and 12 are in no sorted order, so the test notices cards that are sorted
    // instead of kept as sent. The second entry has an empty topic and topic id, to reach the
    // fallback name.
    simulator::override(
        {.method = "GET",
         .path = soloPath,
         .body = nlohmann::json{{"data",
                                 {soloEntry(31, "31", "ELECTROSTATICS "), soloEntry(7, "", ""),
                                  soloEntry(12, "10", "fluid MECHANICS")}}}});
    simulator::override(
        {.method = "GET",
         .path = uploadPath,
         .body = nlohmann::json{{"data", {uploadEntry(406, "1", "KINEMATICS "), uploadEntry(9, "", "")}}}});
    // Both stores start empty, so the cards found later can come only from the two answers.
    SoloClassesWidgetStore solo(soloclasses::soloClassesWidgetReducer, {});
    MyUploadWidgetStore uploads(myupload::myUploadWidgetReducer, {});
    runTask(getSoloClass(&solo, &app->store()));
    runTask(getLatestAssigmentapi(&uploads, &app->store()));
    for (const QString& path : {soloPath, uploadPath}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(requestsTo(path), QStringList{"GET"});
    }
    // This covers every request logged since SetUp cleared the log, so a stray request without the
    // token would fail as well.
    for (const auto& request : simulator::requests())
        EXPECT_EQ(request["headers"]["authorization"], token.toStdString());
    // Only the first letter of a topic stays upper case: "fluid MECHANICS" becomes "Fluid
    // mechanics". A trailing space is kept, as in "Electrostatics ", and an empty topic becomes
    // "General" while its topic id stays empty.
    EXPECT_EQ(solo.state().latestSoloClassesData,
              (QList<LatestSoloClassCardModel>{{"31", "31", "Electrostatics ", "Rajesh Verma", "About it"},
                                               {"7", "", "General", "Rajesh Verma", "About it"},
                                               {"12", "10", "Fluid mechanics", "Rajesh Verma", "About it"}}));
    // The upload card has the topic's name before its id, the other way round from the solo class
    // card above. Both are strings, so swapping them would still compile.
    EXPECT_EQ(uploads.state().myUploadData,
              (QList<LatestAssignmentCardModel>{{"406", "Kinematics ", "1", "Anjali Sharma", "Solve it"},
                                                {"9", "General", "", "Anjali Sharma", "Solve it"}}));
}

TEST_F(SoloTopicsTest, EmptyOrFailedLatestAnswersKeepThePanels) {
    // The stores are filled before the fetch. Starting from empty ones, a panel that was wrongly
    // cleared would look the same as one left alone.
    const QList<LatestSoloClassCardModel> soloShown{{"1", "1", "Kinematics", "Rajesh Verma", ""}};
    const QList<LatestAssignmentCardModel> uploadShown{{"2", "Kinematics", "1", "Rajesh Verma", ""}};
    struct Row {
        const char* name;
        int status;
        std::optional<nlohmann::json> body;
        bool dropped;
    };
    // The server error carries a well-formed list with one entry, so a client that reads the body
    // without looking at the status would replace the card and fail.
    const Row rows[] = {
        {"empty list", 200, nlohmann::json{{"data", nlohmann::json::array()}}, false},
        {"missing list", 200, nlohmann::json::object(), false},
        {"server error", 500, nlohmann::json{{"data", {soloEntry(5, "1", "x")}}}, false},
        {"dropped", 200, std::nullopt, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        simulator::reset();
        for (const QString& path : {soloPath, uploadPath}) {
            simulator::override({.method = "GET",
                                 .path = path,
                                 .status = row.status,
                                 .body = row.body,
                                 .dropConnection = row.dropped});
        }
        // New stores for each row keep a change made by one answer from being hidden or repeated
        // in the next row.
        SoloClassesWidgetStore solo(soloclasses::soloClassesWidgetReducer, {soloShown});
        MyUploadWidgetStore uploads(myupload::myUploadWidgetReducer, {uploadShown});
        runTask(getSoloClass(&solo, &app->store()));
        runTask(getLatestAssigmentapi(&uploads, &app->store()));
        // Without these two checks a fetch that sent nothing would pass, since it also leaves the
        // cards as they were.
        EXPECT_FALSE(requestsTo(soloPath).isEmpty());
        EXPECT_FALSE(requestsTo(uploadPath).isEmpty());
        EXPECT_EQ(solo.state().latestSoloClassesData, soloShown);
        EXPECT_EQ(uploads.state().myUploadData, uploadShown);
    }
}

TEST_F(SoloTopicsTest, PanelsShowTheSeededItemsOrNoItem) {
    auto* solo = openPanel<Soloclasses>(Soloclasses::getScreen(app->store()));
    auto* uploads = openPanel<MyUpload>(MyUpload::getScreen(app->store()));
    // Both panels load on their own and in no fixed order, so the wait covers the two together.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return solo->cards().size() == 5 && uploads->cards().size() == 5; }, waitMs));
    // The newest solo class first: 306, recorded on topic 1.
    EXPECT_EQ(solo->cards().front()->record(),
              (LatestSoloClassCardModel{
                  "306", "1", "Kinematics ", "Rajesh Verma",
                  "Olympiad track: relative motion in two dimensions, with river crossing and "
                  "rain problems."}));
    EXPECT_FALSE(solo->strip()->emptyLabel()->isVisible());
    // A card takes a fifth of the app's width: with the 1280 pixels set in SetUp, that is 256.
    EXPECT_EQ(solo->cards().front()->width(), app->width() / 5);

    // One panel gets a failure and the other a valid but empty list. Both have to end with the
    // same "No item" label.
    simulator::override({.method = "GET", .path = soloPath, .status = 500, .body = nlohmann::json::object()});
    simulator::override(
        {.method = "GET", .path = uploadPath, .body = nlohmann::json{{"data", nlohmann::json::array()}}});
    auto* emptySolo = openPanel<Soloclasses>(Soloclasses::getScreen(app->store()));
    auto* emptyUploads = openPanel<MyUpload>(MyUpload::getScreen(app->store()));
    // The log has not been cleared since the first pair of panels, so the second request to each
    // path is the one sent by the new panel.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return requestsTo(soloPath).size() == 2 && requestsTo(uploadPath).size() == 2; }, waitMs));
    QCoreApplication::processEvents();
    for (const CardStrip* strip : {emptySolo->strip(), emptyUploads->strip()}) {
        EXPECT_TRUE(strip->cards().isEmpty());
        // The solo panel now lies under the uploads panel pushed after it. isVisibleTo asks only
        // about the label within its strip, so a hidden page above it does not affect the result.
        EXPECT_TRUE(strip->emptyLabel()->isVisibleTo(strip));
        EXPECT_EQ(strip->emptyLabel()->text(), QStringLiteral("No item"));
    }
}

TEST_F(SoloTopicsTest, SeeAllOpensTheFirstTopicAndASoloClassCardItsOwnTopic) {
    auto* solo = openPanel<Soloclasses>(Soloclasses::getScreen(app->store()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return solo->cards().size() == 5; }, waitMs));

    answered.clear();
    QTest::mouseClick(solo->seeAllButton(), Qt::LeftButton);
    SoloclassTopicDetailScreen* page = shownTopicsPage();
    ASSERT_NE(page, nullptr);
    // The topics, then the first of them, "ALTERNATING CURRENT ", which has no solo classes.
    ASSERT_TRUE(waitForAnswers(2));
    // "See All" passes on no card, so the topic, its default mentor and its hardcoded description
    // have to be filled in once the list of topics has arrived.
    EXPECT_EQ(storeOf(page)->state().selectedTopic,
              (VESKCardModel{"36", "Alternating current ", QString(hardcoded::defaultMentorName),
                             hardcoded::topicDescription(36)}));
    EXPECT_EQ(page->description()->heading()->title(), QStringLiteral("Alternating current "));
    EXPECT_EQ(requestsTo(topicsPath), QStringList{"POST"});
    EXPECT_EQ(requestsTo(detailsPath("36")), QStringList{"GET"});
    // The number of cards is tied to the hardcoded list, so a topic added only there or only to
    // the simulator's data fails here.
    EXPECT_EQ(page->topics()->cards().size(), hardcoded::topicList().size());

    EXPECT_TRUE(page->description()->recordings()->tiles().isEmpty());

    // Going back uncovers the panel, whose cards are still there to be clicked. The log and
    // `answered` are cleared so that the second opening is counted from zero.
    app->navigator().pop();
    simulator::reset();
    answered.clear();
    // This has to exist before the click, so that the requests started by the click are among
    // those it knows.
    SentRequests sent;
    QTest::mouseClick(solo->cards().front()->viewDetailsButton(), Qt::LeftButton);
    page = shownTopicsPage();
    ASSERT_NE(page, nullptr);
    const VESKCardModel kinematics{"1", "Kinematics ", QString(hardcoded::defaultMentorName),
                                   hardcoded::topicDescription(1)};
    // Checked before any answer is awaited: the topic comes from the clicked card. The same check
    // after the answers shows that the arriving list did not replace it with the first topic.
    EXPECT_EQ(storeOf(page)->state().selectedTopic, kinematics);
    // Topic 1's solo classes 301 and 306: three recordings and one file.
    ASSERT_TRUE(waitForAnswers(2));
    EXPECT_EQ(page->description()->recordings()->tiles().size(), 3);
    EXPECT_EQ(page->description()->fileBox()->items().size(), 1);
    EXPECT_EQ(storeOf(page)->state().selectedTopic, kinematics);
    EXPECT_EQ(requestsTo(detailsPath("1")), QStringList{"GET"});
    // That something was not requested can be told only once no request is under way. Checked
    // earlier, a late request for topic 36 would be missed.
    ASSERT_TRUE(sent.waitUntilIdle());
    EXPECT_TRUE(sent.requestsTo(detailsPath("36")).isEmpty());

    // "Solo record" opens the form that creates a solo class room.
    EXPECT_EQ(app->findChild<ScheduleSoloClass*>(), nullptr);
    QTest::mouseClick(page->topics()->soloRecordButton(), Qt::LeftButton);
    EXPECT_NE(app->findChild<ScheduleSoloClass*>(), nullptr);
}

TEST_F(SoloTopicsTest, ATopicWhoseDetailsFailShowsItsHeadingAndDescriptionOnly) {
    // The page starts on topic 1, and the two answers awaited are the list of topics and that
    // topic's details.
    SoloclassTopicDetailScreen* page = openTopics({"1", "Kinematics", "", ""});
    ASSERT_TRUE(waitForAnswers(2));
    struct Row {
        const char* name;
        simulator::Override answer;
    };
    // The 201 answer holds a usable recording and must still be treated as a failure: only its
    // status sets it apart from a good answer.
    const Row rows[] = {
        {"server error",
         {.method = "GET", .path = detailsPath("9"), .status = 500, .body = nlohmann::json::object()}},
        {"other success",
         {.method = "GET",
          .path = detailsPath("9"),
          .status = 201,
          .body = nlohmann::json{{"transformedData",
                                  {{"SoloClassRoomRecordings", {{{"id", 1}, {"soloClassRoomId", 3}}}}}}}}},
        {"dropped", {.method = "GET", .path = detailsPath("9"), .dropConnection = true}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        simulator::override(row.answer);
        answered.clear();
        // Each row first returns to topic 1 and sees its three recordings. Only then does the
        // empty strip for topic 9 show that the old recordings were removed, not that there were
        // none.
        clickTopic(page, QStringLiteral("1"));
        ASSERT_TRUE(waitForAnswers(1));
        ASSERT_EQ(page->description()->recordings()->tiles().size(), 3);
        clickTopic(page, QStringLiteral("9"));
        // `answered` is not cleared between the two clicks, so the count of two is topic 1's
        // answer plus topic 9's failed one.
        ASSERT_TRUE(waitForAnswers(2));
        SoloclassroomDescriptionWidgets* shown = page->description();
        EXPECT_EQ(shown->heading()->title(), QStringLiteral("Gravitation"));
        EXPECT_EQ(shown->descriptionLabel()->text(), hardcoded::topicDescription(9));
        // A failure leaves the details equal to a default-made model, so nothing of topic 1
        // remains in the store either.
        EXPECT_EQ(storeOf(page)->state().soloclasstopicdetail, SoloclassTopicwiseDetailsResponseModel{});
        EXPECT_TRUE(shown->recordings()->emptyLabel()->isVisible());
        EXPECT_TRUE(shown->fileBox()->items().isEmpty());
        simulator::reset();
    }
}

TEST_F(SoloTopicsTest, OnlyTheLatestChosenTopicsDetailsAreShown) {
    SoloclassTopicDetailScreen* page = openTopics({"1", "Kinematics", "", ""});
    ASSERT_TRUE(waitForAnswers(2));
    // Topic 9's answer, with four recordings, comes after topic 31's (two recordings, no files).
    nlohmann::json recordings = nlohmann::json::array();
    // Four recordings against topic 31's two let the number of tiles tell whose answer is on show.
    for (int id = 1; id <= 4; ++id)
        recordings.push_back({{"id", id}, {"soloClassRoomId", 303}});
    simulator::override({.method = "GET",
                         .path = detailsPath("9"),
                         .body = nlohmann::json{{"transformedData",
                                                 {{"topicId", "9"}, {"SoloClassRoomRecordings", recordings}}},
                                                {"totalLectures", 1}},
                         .times = 1,
                         .delayMs = 400});
    answered.clear();
    clickTopic(page, QStringLiteral("9"));
    // The second click waits until topic 9's request has reached the simulator. This makes sure
    // that it is under way, and held back for 400 ms, when topic 31 is chosen.
    ASSERT_TRUE(QTest::qWaitFor([&] { return requestsTo(detailsPath("9")).size() == 1; }, waitMs));
    clickTopic(page, QStringLiteral("31"));
    // Both answers must be in before the checks. Looking after the first one would pass even if
    // the late answer were about to overwrite the page.
    ASSERT_TRUE(waitForAnswers(2));
    EXPECT_EQ(page->description()->recordings()->tiles().size(), 2);
    EXPECT_EQ(storeOf(page)->state().selectedTopic.id, QStringLiteral("31"));
    EXPECT_EQ(storeOf(page)->state().soloclasstopicdetail.transformedData.topicId, QStringLiteral("31"));
    EXPECT_EQ(page->description()->heading()->title(), topicCard(page, QStringLiteral("31"))->record().name);
}

TEST_F(SoloTopicsTest, AnAssignmentCreatedFromThePanelReloadsIt) {
    // The directory and the PDF in it are deleted when the test body ends, which is after the
    // upload has been seen to succeed.
    QTemporaryDir dir;
    auto* uploads = openPanel<MyUpload>(MyUpload::getScreen(app->store()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return uploads->cards().size() == 5; }, waitMs));
    QTest::mouseClick(uploads->addAssignmentButton(), Qt::LeftButton);
    auto* popup = app->findChild<AddAssignment*>();
    ASSERT_NE(popup, nullptr);
    // The form has its own store. The subject, topic and description are put in by dispatching,
    // and only the file and the submit go through the buttons.
    auto* own = findStore<AddAssignmentAppState>(popup);
    EXPECT_FALSE(own->state().isEditScreen);
    own->dispatch(addassignment::UpdateSelectedSubject{QStringLiteral("PHYSICS")});
    own->dispatch(addassignment::UpdateSelectedTopic{QStringLiteral("CIRCULAR MOTION")});
    own->dispatch(addassignment::UpdateDescription{QStringLiteral("Banked roads, 1 to 12")});
    const QString pdf = writeTestPdf(dir, QStringLiteral("banked.pdf"), 300);
    // The fake platform answers the file picker, so the file has to be set before the select
    // button is clicked.
    fakePlatform().pickedFiles = {pdf};
    popup->pickedFileList()->selectButton()->click();
    QTest::mouseClick(popup->submitButton(), Qt::LeftButton);

    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The emptiness test comes first because front() on an empty list is not allowed. The
            // new assignment is expected at the front, and its description marks it apart from the
            // card that was there before.
            return !uploads->cards().isEmpty() && uploads->cards().front()->assignment().description ==
                                                      QStringLiteral("Banked roads, 1 to 12");
        },
        waitMs));
    EXPECT_EQ(uploads->cards().front()->assignment().topicName, QStringLiteral("Circular motion"));
    // One request from opening the panel and one from the reload: a missing or a repeated reload
    // both fail.
    EXPECT_EQ(requestsTo(uploadPath).size(), 2);
}

TEST_F(SoloTopicsTest, UploadCardsOpenTheUploadsPageWhoseTopicsOpenTheirAssignments) {
    auto* uploads = openPanel<MyUpload>(MyUpload::getScreen(app->store()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return uploads->cards().size() == 5; }, waitMs));
    QTest::mouseClick(uploads->cards().front()->viewDetailsButton(), Qt::LeftButton);
    auto* page = app->navigator().top()->findChild<MyUploads*>();
    ASSERT_NE(page, nullptr);
    auto* topics = page->topicsPanel()->findChild<AllTopicWidget*>();
    ASSERT_NE(topics, nullptr);
    EXPECT_EQ(topics->panel()->heading()->title(), QStringLiteral("My Uploads"));
    VESKCard* circular = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (VESKCard* card : page->topicsPanel()->findChildren<VESKCard*>()) {
                // The card is looked up again on each poll, because cards appear only once the
                // topics have been answered. Until then the pointer stays null and the wait goes
                // on.
                if (card->record().id == QStringLiteral("5"))
                    circular = card;
            }
            return circular != nullptr;
        },
        waitMs));
    QTest::mouseClick(circular->viewDetailsButton(), Qt::LeftButton);
    auto* assignments = app->navigator().top()->findChild<AssignmentTopicWidget*>();
    ASSERT_NE(assignments, nullptr);
    // The record is read from the clicked card after the new page has opened, so the uploads page
    // has to stay alive beneath it.
    EXPECT_EQ(findStore<AssignmentTopicScreenAppState>(assignments)->state().selectedtopic,
              circular->record());
}

} // namespace
