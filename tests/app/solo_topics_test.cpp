// The teacher's solo class and upload panels without a server: what each action of their stores changes,
// the topic panel of the solo class topics page (heading, built-in description, the fixed agenda, the
// arrangement at each width, recordings and files from the store) and the "Solo record" request. A reducer
// that sets the wrong field, an agenda that follows the topic, a description shown for an unknown topic or
// a panel that keeps the previous topic's recordings fails here.

#include "components/card/recording_strip.h"
#include "components/filebox/file_box_component.h"
#include "components/heading/vesk_heading.h"
#include "data/hardcoded/hardcoded_data.h"
#include "data/hardcoded/topic_descriptions.h"
#include "pages/teacher/myuploads/my_upload_app_state.h"
#include "pages/teacher/soloclasses/soloclass_topic_detail_screen.h"
#include "store/app_state.h"
#include "support/qt_printers.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The same counts give equal values, so a test can call this again to build its expectation.
// Recordings are numbered from 100 and files from 500; detailsWith(3, 2) holds 100 to 102 and 500
// to 501. With zero the lists stay empty, but topicId is still "9", which keeps the result
// different from a default model.
SoloclassTopicwiseDetailsResponseModel detailsWith(int recordings, int files) {
    SoloclassTopicwiseDetailsResponseModel details;
    details.transformedData.topicId = QStringLiteral("9");
    for (int i = 0; i < recordings; ++i) {
        SoloClassRoomRecordings recording;
        recording.id = 100 + i;
        recording.soloClassRoomId = 303;
        details.transformedData.soloClassRoomRecordings.append(recording);
    }
    for (int i = 0; i < files; ++i) {
        LiveClassRoomFile file;
        file.id = 500 + i;
        file.key = QStringLiteral("https://bucket.example/solo/notes-%1.pdf").arg(i);
        details.transformedData.soloClassRoomFiles.append(file);
    }
    // The total counts recordings only; files do not add to it.
    details.totalLectures = recordings;
    return details;
}

// Each action must replace its own field and leave the other two as they were, which the
// comparison of whole states enforces.
TEST(SoloTopicsReducers, EachActionSetsItsOwnField) {
    const VESKCardModel kinematics{"1", "Kinematics ", "Rajesh Verma", "About kinematics"};
    const VESKCardModel gravitation{"9", "Gravitation", "Rajesh Verma", "About gravitation"};
    // All three fields start non-empty, so an action that clears a field by mistake is noticed.
    const SoloclassTopicDetailAppState start{kinematics, {kinematics}, detailsWith(1, 1)};
    struct Row {
        const char* name;
        soloclasstopicdetail::SoloclassTopicDetailAction action;
        SoloclassTopicDetailAppState expected;
    };
    // The expected values list the selected topic, then all topics, then the details. The selected
    // topic is independent of the list: choosing Gravitation does not require it to be in the
    // list, and emptying the list keeps Kinematics selected. Details are replaced whole, so
    // sending defaults, as after a failed load, removes the earlier recordings and files.
    const Row rows[] = {
        {"selected topic",
         soloclasstopicdetail::UpdateSelectedTopic{gravitation},
         {gravitation, start.allTopics, start.soloclasstopicdetail}},
        {"all topics",
         soloclasstopicdetail::UpdateAllTopic{{kinematics, gravitation}},
         {kinematics, {kinematics, gravitation}, start.soloclasstopicdetail}},
        {"no topics", soloclasstopicdetail::UpdateAllTopic{{}}, {kinematics, {}, start.soloclasstopicdetail}},
        {"details",
         soloclasstopicdetail::UpdateAllTopicDetails{detailsWith(3, 0)},
         {kinematics, start.allTopics, detailsWith(3, 0)}},
        {"defaults", soloclasstopicdetail::UpdateAllTopicDetails{{}}, {kinematics, start.allTopics, {}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(soloclasstopicdetail::soloclassTopicDetailReducer(start, row.action), row.expected);
    }

    const QList<LatestSoloClassCardModel> solo{
        {"306", "1", "Kinematics ", "Rajesh Verma", "Relative motion"}};
    EXPECT_EQ(soloclasses::soloClassesWidgetReducer({}, soloclasses::UpdatLatestSoloClass{solo})
                  .latestSoloClassesData,
              solo);
    // An empty list has to replace a filled one, so a teacher with no classes left does not keep
    // seeing old cards. The upload reducer below is held to the same rule.
    EXPECT_TRUE(soloclasses::soloClassesWidgetReducer({solo}, soloclasses::UpdatLatestSoloClass{{}})
                    .latestSoloClassesData.isEmpty());
    // Here the topic name comes before the topic id, the other way round from the solo card above.
    // Both are strings, so the compiler would not notice a swap.
    const QList<LatestAssignmentCardModel> uploads{
        {"406", "Kinematics ", "1", "Rajesh Verma", "Solve 1 to 10"}};
    EXPECT_EQ(myupload::myUploadWidgetReducer({}, myupload::UpdatemyUploadData{uploads}).myUploadData,
              uploads);
    EXPECT_TRUE(
        myupload::myUploadWidgetReducer({uploads}, myupload::UpdatemyUploadData{{}}).myUploadData.isEmpty());
}

TEST(SoloTopicsCards, ServerRecordsBecomeDashboardCards) {
    struct Row {
        QString topic;
        QString shown;
    };
    // An empty topic becomes "General". Otherwise the first letter is raised and the rest lowered,
    // so "fluid MECHANICS" gives "Fluid mechanics". The trailing blank of "KINEMATICS " is kept,
    // and the accented row shows that the first letter is raised beyond ASCII too.
    const Row rows[] = {
        {"", "General"},
        {"KINEMATICS ", "Kinematics "},
        {"fluid MECHANICS", "Fluid mechanics"},
        {"électrostatique", "Électrostatique"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.topic.toStdString());
        AllSoloClassesModelData solo;
        solo.id = 306;
        solo.topicId = QStringLiteral("1");
        solo.topic = row.topic;
        solo.mentorName = QStringLiteral("Rajesh Verma");
        solo.description = QStringLiteral("Relative motion");
        // Filled with a marker text that must not turn up on the card; subjectName plays the same
        // part for the upload below.
        solo.agenda = QStringLiteral("not on the card");
        EXPECT_EQ(latestSoloClassCard(solo),
                  (LatestSoloClassCardModel{"306", "1", row.shown, "Rajesh Verma", "Relative motion"}));

        LatestUploadedAssignmentModelData upload;
        upload.id = 406;
        upload.topicId = QStringLiteral("1");
        upload.topicName = row.topic;
        upload.instructorName = QStringLiteral("Anjali Sharma");
        upload.description = QStringLiteral("Solve 1 to 10");
        upload.subjectName = QStringLiteral("not on the card");
        // Expects the shown name before the topic id, matching the field order of this card. The
        // instructor's name differs from the mentor's above, so the two records cannot be mixed up
        // unnoticed.
        EXPECT_EQ(latestUploadCard(upload),
                  (LatestAssignmentCardModel{"406", row.shown, "1", "Anjali Sharma", "Solve 1 to 10"}));
    }
}

// The topic panel in a window of its own, under a global store with a signed-in teacher.
class SoloTopicPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The window is created first because both stores, and later the panel, are handed to it.
        // The test deletes none of them itself and holds them only as raw pointers.
        window = std::make_unique<QWidget>();
        appStore = new AppStore(appStateReducer, AppState{}, window.get());
        LoginResponseModelResult teacher;
        teacher.id = QStringLiteral("17");
        teacher.token = QStringLiteral("tok");
        // The user type matters for the file check below: it is what makes this user a teacher,
        // who gets download buttons.
        teacher.userType = 1;
        appStore->dispatch(user::UpdateUserData{teacher});
        store = new SoloclassTopicDetailStore(soloclasstopicdetail::soloclassTopicDetailReducer, {},
                                              window.get());
    }

    SoloclassroomDescriptionWidgets* openPanel(int width) {
        auto* panel = new SoloclassroomDescriptionWidgets(*appStore, *store, window.get());
        // The window has no layout, so resizing it does not resize the panel; both need their
        // width set by hand.
        window->resize(width, 800);
        panel->resize(width, 700);
        window->show();
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns a pointer.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return panel;
    }
    // Settling is part of the dispatch, so callers can read the widgets straight afterwards.
    void dispatch(const soloclasstopicdetail::SoloclassTopicDetailAction& action) {
        store->dispatch(action);
        settle();
    }
    // Lets the store's notification, posted layout requests and the showing of new children run.
    static void settle() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    std::unique_ptr<QWidget> window;
    AppStore* appStore = nullptr;
    SoloclassTopicDetailStore* store = nullptr;
};

QStringList textsOf(const QList<QLabel*>& labels) {
    QStringList texts;
    for (const QLabel* label : labels)
        texts << label->text();
    return texts;
}

TEST_F(SoloTopicPanelTest, ShowsTheTopicWithItsDescriptionAndTheFixedAgenda) {
    // One list serves all rows below: the agenda is the same text whatever topic is selected, even
    // for an unknown or empty one.
    const QStringList agenda{
        "Fundamental Concepts: Brief overview of key principles and laws in physics.",
        "Recent Discoveries: Discussion on groundbreaking discoveries in the field.",
        "Applications in Daily Life: Exploring how physics concepts apply to everyday scenarios.",
        "Experimental Techniques: Overview of modern experimental methods and tools.",
        "Cutting-edge Research: Delving into ongoing research areas and innovative projects shaping the "
        "future of "
        "physics.",
    };
    struct Row {
        VESKCardModel topic;
        QString description;
    };
    // The description is looked up by the numeric topic id, and the card's own text is ignored, as
    // the row for 36 shows. An empty id, an unlisted 999 and the non-numeric "x7" all give an
    // empty description. They follow rows with real text, so a panel that kept the old description
    // would fail.
    const Row rows[] = {
        {{"9", "Gravitation", "", ""}, hardcoded::topicDescription(9)},
        {{"36", "Alternating current ", "", "ignored: the table decides"}, hardcoded::topicDescription(36)},
        {{"", "", "", ""}, ""},
        {{"999", "Unlisted", "", ""}, ""},
        {{"x7", "Not a number", "", ""}, ""},
    };
    // Guards the table: if topic 9 had no description, its row would compare two empty strings and
    // prove nothing.
    ASSERT_FALSE(hardcoded::topicDescription(9).isEmpty());
    SoloclassroomDescriptionWidgets* panel = openPanel(1000);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.topic.name.toStdString());
        dispatch(soloclasstopicdetail::UpdateSelectedTopic{row.topic});
        EXPECT_EQ(panel->heading()->title(), row.topic.name);
        EXPECT_EQ(panel->descriptionLabel()->text(), row.description);
        // The label stays visible even when its text is empty, so an unknown topic blanks the
        // description without hiding the label.
        EXPECT_TRUE(panel->descriptionLabel()->isVisible());
        EXPECT_EQ(textsOf(panel->agendaLabels()), agenda);
    }
}

TEST_F(SoloTopicPanelTest, DescriptionAndAgendaStandSideBySideFrom600) {
    SoloclassroomDescriptionWidgets* panel = openPanel(1000);
    // The limit is inclusive: 599 stacks and 600 stands side by side. The order crosses the limit
    // in both directions on one panel, so the arrangement has to change back as well.
    const std::pair<int, bool> rows[] = {{599, false}, {600, true}, {480, false}, {1280, true}};
    for (const auto& [width, beside] : rows) {
        SCOPED_TRACE(width);
        window->resize(width, 800);
        panel->resize(width, 700);
        settle();
        EXPECT_EQ(panel->sideBySide(), beside);
        const QLabel* description = panel->descriptionLabel();
        const QLabel* firstAgendaLine = panel->agendaLabels().front();
        // The labels may sit in different containers, so both are mapped to the panel before their
        // positions are compared.
        const QRect d(description->mapTo(panel, QPoint()), description->size());
        const QRect a(firstAgendaLine->mapTo(panel, QPoint()), firstAgendaLine->size());
        // QRect::right() is the last column inside the rectangle, so a strictly greater left edge
        // means that the two do not overlap. The next check does the same for rows, and requiring
        // exactly one of them to hold ties the real geometry to what sideBySide() reports.
        EXPECT_EQ(a.left() > d.right(), beside);
        EXPECT_EQ(a.top() > d.bottom(), !beside);
    }
}

TEST_F(SoloTopicPanelTest, RecordingsAndFilesFollowTheStoredDetails) {
    SoloclassroomDescriptionWidgets* panel = openPanel(1000);
    struct Row {
        const char* name;
        int recordings;
        int files;
    };
    // One panel goes from 3 recordings to 0 and then to 1, so old tiles must disappear and the
    // empty label must hide again once there is something to show.
    const Row rows[] = {{"loaded", 3, 2}, {"failed: all defaults", 0, 0}, {"another topic", 1, 5}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        dispatch(soloclasstopicdetail::UpdateAllTopicDetails{detailsWith(row.recordings, row.files)});
        EXPECT_EQ(panel->recordings()->tiles().size(), row.recordings);
        // The label may not exist while there are recordings, so a null pointer and a hidden label
        // both count as not shown.
        EXPECT_EQ(panel->recordings()->emptyLabel() != nullptr &&
                      panel->recordings()->emptyLabel()->isVisible(),
                  row.recordings == 0);
        EXPECT_EQ(panel->fileBox()->items().size(), row.files);
        // Comparing the files themselves, and not just their number, catches a box that keeps
        // entries of the previous topic.
        EXPECT_EQ(panel->fileBox()->files(),
                  detailsWith(row.recordings, row.files).transformedData.soloClassRoomFiles);
        // A teacher may download the topic's files.
        for (const FileBoxItem* item : panel->fileBox()->items())
            EXPECT_NE(item->downloadButton(), nullptr);
    }
    EXPECT_EQ(panel->recordings()->parentWidget(), panel);
}

TEST_F(SoloTopicPanelTest, SoloRecordAsksForANewSoloClass) {
    auto* topics = new SoloclassroomTopicsWidgets(*appStore, *store, window.get());
    window->show();
    // Only the signal is checked: the widget reports the wish for a new solo class and leaves
    // acting on it to whoever is connected. One click must give exactly one request.
    QSignalSpy requested(topics, &SoloclassroomTopicsWidgets::soloRecordRequested);
    // The accessible name is what assistive tools read out for the button, so it is pinned
    // separately from the click.
    EXPECT_EQ(topics->soloRecordButton()->accessibleName(), QStringLiteral("Solo record"));
    QTest::mouseClick(topics->soloRecordButton(), Qt::LeftButton);
    EXPECT_EQ(requested.size(), 1);
}

} // namespace
