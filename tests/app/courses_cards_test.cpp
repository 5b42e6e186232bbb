// Catalogue cards and panels offscreen, without a server: the course keyword table, the card texts (the
// status colour rule, class level labels, "Lecture 0"), the recording strips, the course strips, and the
// searches of the topic-or-lecture and chapter panels (narrowing, any case, clearing, "Coming Soon"). A card
// that colours the wrong status, a search that rebuilds cards it keeps, or one that cannot be cleared fails
// here.

#include "frame/my_app.h"
#include "frame/main_scaffold.h"
#include "frame/navigation.h"
#include "components/buildgridview/build_grid_view.h"
#include "components/card/elided_label.h"
#include "components/card/recording_strip.h"
#include "pages/common/recordingplayer/recording_player_desktop_screen.h"
#include "components/card/vesk_card.h"
#include "components/heading/vesk_heading.h"
#include "components/searchbox/search_box.h"
#include "data/hardcoded/hardcoded_data.h"
#include "pages/common/courses/course_cards.h"
#include "pages/common/courses/my_courses_app_state.h"
#include "pages/common/courses/my_courses_widget.h"
#include "pages/common/lecture/chapter_widgets.h"
#include "pages/common/lecture/searchable_grid_panel.h"
#include "pages/common/lecture/topic_or_lecture_widget.h"
#include "support/fake_platform.h"
#include "support/qt_printers.h"
#include "support/styled_offline.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The third field is the status text, filled with the default mentor name, and the description is
// made from the name. Two calls with the same arguments give equal cards, which the tests use to
// compare a pressed card with a newly made one.
VESKCardModel topic(const QString& id, const QString& name) {
    return {id, name, QString(hardcoded::defaultMentorName), QStringLiteral("About ") + name};
}

// The one id serves for the first two arguments, and the date and class level are fixed, so
// lectures in these tests differ only by id, name and topic name.
LectureCardModel lecture(const QString& id, const QString& name, const QString& topicName) {
    return LectureCardModel(id, id, name, QString(), QStringLiteral("text"), topicName,
                            QStringLiteral("01/02/2024"), QStringLiteral("Class 11"));
}

// Runs each test inside a complete application window, so that widgets are shown by its navigator
// and clicks that open another screen can be followed there.
class CoursesCardsTest : public OfflineTest {
protected:
    void SetUp() override {
        // The fake platform is shared between tests, so it is reset before the application is
        // built and can read anything an earlier test left in it.
        fakePlatform().reset();
        app = std::make_unique<MyApp>();
        // Strip cards take their width from this window; the course strip test expects 1280 / 5 =
        // 256.
        app->resize(1280, 800);
        app->show();
    }
    void TearDown() override {
        app.reset();
        // Objects released with deleteLater wait for an event loop, and none runs between tests.
        // Sending their deletion events here keeps them from living on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Shows `widget` as the top route of the frame.
    template <class W> W* show(W* widget) {
        // Earlier widgets stay on the navigator's stack underneath, so a test can show several in
        // turn. Events are run before returning, so size and visibility can be checked straight
        // away.
        app->navigator().push(widget);
        QCoreApplication::processEvents();
        return widget;
    }
    // Sends one key press per character, so a search runs once for each letter and not once for
    // the whole text. The new letters go in at the caret, after text already typed.
    static void type(QLineEdit* field, const QString& text) {
        field->setFocus();
        QTest::keyClicks(field, text);
    }
    // Deletes the selection if there is one, otherwise the character before the caret; after
    // selectAll one call empties the field.
    static void backspace(QLineEdit* field) { QTest::keyClick(field, Qt::Key_Backspace); }
    // Reads the cards' accessible names in their given order, so comparing the result checks which
    // cards are shown and how they are ordered.
    static QStringList names(const QList<QWidget*>& cards) {
        QStringList out;
        for (QWidget* card : cards)
            out << card->accessibleName();
        return out;
    }

    std::unique_ptr<MyApp> app;
};

TEST_F(CoursesCardsTest, CourseNameKeywordsInOrder) {
    struct Row {
        QString name;
        std::optional<CourseLectureQuery> query;
    };
    // Several names hold more than one keyword, and the first rule that fits decides: "Physics
    // CRASH foundation" is a crash course, and "12th mastery" is class 12, not the mastery course.
    // "Inpho / olympiads" gives nothing, so the word olympiad alone is not enough.
    const Row rows[] = {
        {"Vesk champ crash course", CourseLectureQuery{"CRASHCOURSE", "ALL"}},
        {"Physics CRASH foundation", CourseLectureQuery{"CRASHCOURSE", "ALL"}},
        {"Vesk foundation olympiad", CourseLectureQuery{"REGULARCLASS", "Foundation_Olympiad"}},
        {"Class 11th", CourseLectureQuery{"REGULARCLASS", "Class_11"}},
        {"Class 12th", CourseLectureQuery{"REGULARCLASS", "Class_12"}},
        {"12th mastery", CourseLectureQuery{"REGULARCLASS", "Class_12"}},
        {"Jee advanced mastery: top 500", CourseLectureQuery{"REGULARCLASS", "JEE_Advanced_Mastery_Top_500"}},
        {"General discussion", CourseLectureQuery{"REGULARCLASS", "General_Discussion"}},
        {"Inpho / olympiads", std::nullopt},
        {"Physics", std::nullopt},
        {"", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name.toStdString());
        const auto query = lectureQueryForCourse(row.name);
        // A fatal check, because the comparison below dereferences both optionals and may run only
        // when both hold a value.
        ASSERT_EQ(query.has_value(), row.query.has_value());
        if (query) {
            EXPECT_EQ(*query, *row.query);
        }
    }
}

TEST_F(CoursesCardsTest, LectureCardsLabelTheirClassLevelAndNumber) {
    struct Row {
        QString classLevel;
        QString label;
    };
    // The class level is matched in any case, as "class_11" and "CLASS_12" show. A level outside
    // the table, such as "Class_13", gives an empty label and not the raw value.
    const Row rows[] = {{"class_11", "Class 11"},
                        {"CLASS_12", "Class 12"},
                        {"Foundation_Olympiad", "Foundation Olympiad(9-10)"},
                        {"all", "ALL"},
                        {"Class_13", ""},
                        {"", ""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.classLevel.toStdString());
        AllLecturesForCourseResponseModelData data;
        // The number and the room id differ on purpose: the card of a course lecture must take
        // "room-77" as its id, not "77".
        data.id = 77;
        data.roomId = QStringLiteral("room-77");
        data.scheduledDate = QStringLiteral("2024-05-17T09:30:00.000Z");
        data.classLevel = row.classLevel;
        data.liveClassRoomDetail.lectureNo = 3;
        data.liveClassRoomDetail.topicName = QStringLiteral("Kinematics");
        data.liveClassRoomDetail.description = QStringLiteral("Motion in a line");
        const LectureCardModel card = lectureCardOfCourse(data);
        EXPECT_EQ(card.classLevel, row.label);
        EXPECT_EQ(card.id, QStringLiteral("room-77"));
        EXPECT_EQ(card.name, QStringLiteral("Lecture 3"));
        // The time stamp is cut down to its date and turned round to day/month/year.
        EXPECT_EQ(card.scheduledDate, QStringLiteral("17/05/2024"));
        EXPECT_EQ(card.topicName, QStringLiteral("Kinematics"));

        auto* view = show(new VESKLectureCard(card, {}));
        EXPECT_EQ(view->classLevelLabel()->fullText(), row.label);
        EXPECT_EQ(view->dateLabel()->text(), QStringLiteral("17/05/2024"));
    }

    AllSoloClassesModelData solo;
    solo.id = 12;
    // Zero is a lecture number like any other here, so the name is "Lecture 0" and not an empty or
    // shortened text.
    solo.lectureNo = 0;
    solo.topic = QStringLiteral("Friction");
    const LectureCardModel soloCard = lectureCardOfSoloClass(solo);
    EXPECT_EQ(soloCard.name, QStringLiteral("Lecture 0"));
    EXPECT_EQ(soloCard.id, QStringLiteral("12"));
    EXPECT_EQ(soloCard.topicName, QStringLiteral("Friction"));
    // A solo class has neither a room id nor a date to give, so both stay empty on the card.
    EXPECT_EQ(soloCard.roomId, QString());
    EXPECT_EQ(soloCard.scheduledDate, QString());

    AllLecturesForTopicResponseModelData byTopic;
    byTopic.id = 31;
    byTopic.roomId = QStringLiteral("room-31");
    // Lectures listed by topic take the number as their id although a room id is present, the
    // reverse of the course lectures above. Swapping the two would open the wrong lecture from one
    // of the lists.
    EXPECT_EQ(lectureCardOfTopic(byTopic).id, QStringLiteral("31"));
}

TEST_F(CoursesCardsTest, CardShowsItsTextsAndColoursOnlyInProgressGreen) {
    struct Row {
        QString status;
        QRgb colour;
    };
    // Colours are written as alpha, red, green, blue: the green is opaque, the other colour has an
    // alpha of 0x78, which is 120 of 255. The status is compared exactly, so "in progress" in
    // small letters gets the ordinary colour, as does a mentor's name.
    const Row rows[] = {{"In Progress", 0xFF3DE302},
                        {"Upcoming", 0x782C3329},
                        {"in progress", 0x782C3329},
                        {"Rajesh Verma", 0x782C3329}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.status.toStdString());
        QList<VESKCardModel> pressed;
        const VESKCardModel record{"4", "Vesk champ crash course", row.status, "A long description"};
        auto* card = show(new VESKCard(record, [&](QWidget*, const VESKCardModel& r) { pressed.append(r); }));
        // Style sheet colours reach a widget's palette when it is polished. Asking for that first
        // keeps the colour check below from reading the default palette.
        card->ensurePolished();
        card->statusLabel()->ensurePolished();
        EXPECT_EQ(card->nameLabel()->fullText(), record.name);
        EXPECT_EQ(card->statusLabel()->text(), row.status);
        EXPECT_EQ(card->statusLabel()->palette().color(QPalette::WindowText).rgba(), row.colour);
        EXPECT_EQ(card->descriptionLabel()->fullText(), record.description);
        QTest::mouseClick(card->viewDetailsButton(), Qt::LeftButton);
        // One click gives one call, and it carries the card's whole record, not just its id.
        EXPECT_EQ(pressed, QList<VESKCardModel>{record});
    }
}

TEST_F(CoursesCardsTest, DescriptionIsCutAfterThreeLines) {
    const QString longText = QStringLiteral("word ").repeated(200).trimmed();
    auto* card = show(new VESKCard({"1", "Physics", "In Progress", longText}, {}));
    // At 240 pixels the 999 characters need far more than three lines, so the text has to be cut.
    // The events run next let the new width reach the label before its text is read.
    card->setFixedWidth(240);
    QCoreApplication::processEvents();
    const QString shown = card->descriptionLabel()->text();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_LT(shown.size(), longText.size());
    // The extra 4 pixels leave room for rounding and small margins, far less than a fourth line
    // would need.
    EXPECT_LE(card->descriptionLabel()->height(), card->descriptionLabel()->fontMetrics().lineSpacing() * 3 + 4);

    // Short lines count as lines too.
    card->descriptionLabel()->setFullText(QStringLiteral("one\ntwo\nthree\nfour\nfive"));
    // The first two lines must survive whole. Where the third is cut is left open; only the
    // ellipsis at the end and the absence of "five" are fixed.
    const QString lines = card->descriptionLabel()->text();
    EXPECT_TRUE(lines.startsWith(QLatin1String("one\ntwo\n"))) << lines.toStdString();
    EXPECT_FALSE(lines.contains(QLatin1String("five"))) << lines.toStdString();
    EXPECT_TRUE(lines.endsWith(QChar(0x2026))) << lines.toStdString();
}

TEST_F(CoursesCardsTest, RecordingStripsNumberTheirTilesOrSayThereIsNone) {
    auto* empty = show(new LectureRecordingCardWidget(QStringLiteral("42"), {}));
    EXPECT_TRUE(empty->tiles().isEmpty());
    ASSERT_NE(empty->emptyLabel(), nullptr);
    EXPECT_EQ(empty->emptyLabel()->text(), QStringLiteral("No data available for this topic."));
    auto* emptySolo = show(new SoloRecordingCardWidget({}));
    ASSERT_NE(emptySolo->emptyLabel(), nullptr);
    EXPECT_EQ(emptySolo->emptyLabel()->text(), QStringLiteral("No data available for this topic."));

    // Three default-made recordings hold no titles, so the labels can come only from each tile's
    // position, counted from 1.
    auto* strip = show(new LectureRecordingCardWidget(QStringLiteral("42"), QList<LiveClassRoomRecordings>(3)));
    EXPECT_EQ(strip->emptyLabel(), nullptr);
    QStringList labels;
    for (auto* tile : strip->tiles())
        labels << tile->accessibleName();
    EXPECT_EQ(labels, (QStringList{"Recording-1", "Recording-2", "Recording-3"}));
    // The strip is as high as one tile plus its scroll bar, so the bar does not cover the lower
    // edge of the tiles.
    EXPECT_EQ(strip->tiles().front()->size(), QSize(160, 100));
    // The scroll bar sits under the tiles, not over their titles.
    EXPECT_EQ(strip->height(), 100 + strip->horizontalScrollBar()->sizeHint().height());

    // Read just before the click, because the strips shown earlier have already been pushed; one
    // more route is what counts.
    const int depth = app->navigator().depth();
    QTest::mouseClick(strip->tiles().at(1), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(app->navigator().depth(), depth + 1);
    // The player is wrapped in the application's frame, so the top route is the scaffold and the
    // player is found as its content.
    auto* frame = qobject_cast<MainScaffold*>(app->navigator().top());
    ASSERT_NE(frame, nullptr);
    auto* live = qobject_cast<RecordingPlayerDesktopScreen*>(frame->content());
    ASSERT_NE(live, nullptr) << "any tile opens the class's recording player";
    // The id is the one given to the strip; the recordings were left blank, so it cannot have come
    // from the tile that was clicked.
    EXPECT_EQ(live->classId(), QStringLiteral("42"));

    QList<SoloClassRoomRecordings> soloRecordings(2);
    // Two different rooms, and the second tile is clicked: an answer of "9" shows that a solo tile
    // uses its own recording, where "7" would mean that the first one is used for the whole strip.
    soloRecordings[0].soloClassRoomId = 7;
    soloRecordings[1].soloClassRoomId = 9;
    auto* solo = show(new SoloRecordingCardWidget(soloRecordings));
    QTest::mouseClick(solo->tiles().at(1), Qt::LeftButton);
    QCoreApplication::processEvents();
    frame = qobject_cast<MainScaffold*>(app->navigator().top());
    ASSERT_NE(frame, nullptr);
    auto* soloPlayer = qobject_cast<SoloRecordingDesktopPlayerScreen*>(frame->content());
    ASSERT_NE(soloPlayer, nullptr) << "a solo tile opens the player of its own room";
    EXPECT_EQ(soloPlayer->soloClassId(), QStringLiteral("9"));
}

TEST_F(CoursesCardsTest, CourseStripsShowTheirCardsOrNoItems) {
    // Without a list the widget falls back on the built-in cards. An empty list, tested next, is
    // something else and must show "No items" instead.
    auto* builtIn = show(new MyCoursesWidget({}));
    EXPECT_EQ(names(builtIn->strip()->cards()).size(), hardcoded::courseStripCards().size());
    EXPECT_FALSE(builtIn->strip()->emptyLabel()->isVisible());
    // Cards of a strip are a fifth of the window wide on wide windows.
    EXPECT_EQ(builtIn->strip()->cards().front()->width(), 1280 / 5);

    // The list type is spelled out so that the call means an empty list of cards; a bare {} as the
    // one argument above stands for the callback.
    auto* none = show(new MyCoursesWidget(QList<VESKCardModel>{}, {}));
    EXPECT_TRUE(none->strip()->cards().isEmpty());
    EXPECT_TRUE(none->strip()->emptyLabel()->isVisible());
    EXPECT_EQ(none->strip()->emptyLabel()->text(), QStringLiteral("No items"));

    QList<VESKCardModel> pressed;
    auto* one = show(new MyCoursesWidget({topic("7", "Class 11th")},
                                         [&](QWidget*, const VESKCardModel& c) { pressed.append(c); }));
    // Stops the test if the strip is empty, since front() is called on the same list below.
    ASSERT_EQ(names(one->strip()->cards()), QStringList{"Class 11th"});
    EXPECT_FALSE(one->strip()->emptyLabel()->isVisible());
    QTest::mouseClick(static_cast<VESKCard*>(one->strip()->cards().front())->viewDetailsButton(), Qt::LeftButton);
    EXPECT_EQ(pressed, QList<VESKCardModel>{topic("7", "Class 11th")});

    auto* assignments = show(new AssignmentCourseWidgets({}));
    EXPECT_EQ(names(assignments->strip()->cards()), (QStringList{"Physics", "Mathematics", "Chemistry"}));
    EXPECT_EQ(assignments->strip()->height(), 210);
}

TEST_F(CoursesCardsTest, TopicSearchNarrowsInAnyCaseAndKeepsShownCards) {
    const QList<VESKCardModel> topics{topic("5", "Circular motion"), topic("49", "Laws of motion"),
                                      topic("9", "Gravitation"), topic("30", "Simple harmonic motion")};
    auto* panel = show(new TopicOrLectureWidget(QStringLiteral("My Courses (Physics)"), {}, topics));
    BuildGridView* grid = panel->panel()->grid();
    ASSERT_EQ(grid->itemWidgets().size(), 4);
    // A QPointer turns null when its widget is deleted, so if the search rebuilt this card the
    // later comparison would fail, even if the new card were placed at the old address.
    const QPointer<QWidget> laws = grid->itemWidgets().at(1);

    type(panel->panel()->searchField(), QStringLiteral("MO"));
    EXPECT_EQ(names(grid->itemWidgets()), (QStringList{"Circular motion", "Laws of motion", "Simple harmonic motion"}));
    EXPECT_EQ(grid->itemWidgets().at(1), laws.data()) << "a card still shown is kept";

    // Deleting the second letter keeps only what matched both: each search narrows the shown list.
    backspace(panel->panel()->searchField());
    // The query is kept as typed, in capitals; upper and lower case are made equal only when names
    // are compared.
    EXPECT_EQ(panel->state().query, QStringLiteral("M"));
    EXPECT_EQ(names(grid->itemWidgets()), (QStringList{"Circular motion", "Laws of motion", "Simple harmonic motion"}));

    // The field now reads "MOTION OF". "Laws of motion" has both words but in the other order, so
    // it does not match: the query is looked for as one piece of text, not word by word.
    type(panel->panel()->searchField(), QStringLiteral("OTION OF"));
    EXPECT_EQ(names(grid->itemWidgets()), QStringList{});
    EXPECT_TRUE(panel->panel()->emptyLabel()->isVisible());

    panel->panel()->searchField()->selectAll();
    backspace(panel->panel()->searchField());
    // An empty query brings back the whole list, although the searches before had narrowed it down
    // to nothing. The full set of topics therefore has to be kept apart from the shown one.
    EXPECT_EQ(panel->state().allTopicsForSelectedCourse, topics);
    EXPECT_EQ(grid->itemWidgets().size(), 4);
    EXPECT_FALSE(panel->panel()->emptyLabel()->isVisible());
}

TEST_F(CoursesCardsTest, LectureSearchMatchesNameOrTopic) {
    const QList<LectureCardModel> lectures{lecture("a", "Lecture 1", "Kinematics"), lecture("b", "Lecture 2", "Friction"),
                                           lecture("c", "Lecture 12", "Optics")};
    auto* panel = show(new TopicOrLectureWidget(QStringLiteral("My Courses (Class 11th)"), lectures, {}));
    BuildGridView* grid = panel->panel()->grid();
    ASSERT_EQ(grid->itemWidgets().size(), 3);
    // With a class title and lectures given, the grid holds lecture cards rather than topic cards.
    EXPECT_TRUE(qobject_cast<VESKLectureCard*>(grid->itemWidgets().front()));

    // No lecture name contains "fric"; "Lecture 2" is found through its topic, Friction.
    type(panel->panel()->searchField(), QStringLiteral("FRIC"));
    EXPECT_EQ(names(grid->itemWidgets()), QStringList{"Lecture 2"});
    panel->panel()->searchField()->clear();
    // "x" occurs in no name or topic, so the list is empty for a moment; deleting it leaves an
    // empty query, which must bring back all three lectures.
    type(panel->panel()->searchField(), QStringLiteral("x"));
    backspace(panel->panel()->searchField());
    EXPECT_EQ(panel->state().filteredLectureForSelectedCourse, lectures);

    type(panel->panel()->searchField(), QStringLiteral("lecture 1"));
    // "Lecture 12" contains "lecture 1" as well, so both are found; a match may go on after the
    // query ends.
    EXPECT_EQ(names(grid->itemWidgets()), (QStringList{"Lecture 1", "Lecture 12"}));

    // New content from the owner starts the search again.
    panel->setContent(QStringLiteral("Topic (Friction)"), lectures.mid(1, 1), {});
    // The old query "lecture 1" would hide the new content, "Lecture 2", if it were kept, so the
    // field and the filter are both cleared.
    EXPECT_EQ(panel->panel()->searchField()->text(), QString());
    EXPECT_EQ(names(grid->itemWidgets()), QStringList{"Lecture 2"});

    panel->setContent(QStringLiteral("Topic (Friction)"), {}, {});
    EXPECT_TRUE(panel->panel()->emptyLabel()->isVisible());
    EXPECT_EQ(panel->panel()->emptyLabel()->text(), QStringLiteral("No items"));
}

TEST_F(CoursesCardsTest, MathematicsAndChemistryAreComingSoon) {
    struct Row {
        QString title;
        bool comingSoon;
        QString image;
    };
    // The subject in the title is matched with its exact capitals, so "(chemistry)" shows the
    // ordinary grid. Only the two coming-soon rows have a picture, and it is checked only for
    // them.
    const Row rows[] = {{"My Courses (Mathematics)", true, ":/images/mathematics.png"},
                        {"My Courses (Chemistry)", true, ":/images/science.png"},
                        {"My Courses (chemistry)", false, ""},
                        {"Topic (Physics of motion)", false, ""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.title.toStdString());
        // Lectures and topics are both supplied, so a hidden grid can be due to the title alone
        // and not to a lack of content.
        auto* panel = show(new TopicOrLectureWidget(row.title, {lecture("a", "Lecture 1", "Optics")},
                                                    {topic("1", "Optics")}));
        EXPECT_EQ(panel->panel()->comingSoon()->isVisible(), row.comingSoon);
        EXPECT_EQ(panel->panel()->grid()->isVisible(), !row.comingSoon);
        EXPECT_EQ(isComingSoonTitle(row.title), row.comingSoon);
        if (row.comingSoon) {
            EXPECT_EQ(comingSoonImage(row.title), row.image);
            EXPECT_FALSE(panel->panel()->comingSoonImage()->pixmap().isNull()) << "the picture is built in";
        }
    }
    // A topic screen for a topic named "Physics ..." shows its (empty) topic list.
    auto* physicsTopic = show(new TopicOrLectureWidget(QStringLiteral("Topic (Physics of motion)"),
                                                       {lecture("a", "Lecture 1", "Optics")}, {}));
    // A lecture is passed in and still the list counts as empty: with this title the panel shows
    // topics, and there are none.
    EXPECT_TRUE(physicsTopic->panel()->emptyLabel()->isVisible());
}

TEST_F(CoursesCardsTest, ChapterSearchAlwaysFiltersFromAllTopics) {
    const QList<VESKCardModel> topics{topic("5", "Circular motion"), topic("9", "Gravitation"),
                                      topic("10", "Fluid mechanics")};
    QList<VESKCardModel> pressed;
    auto* panel = show(new ChapterDetailWidget(topics, topic("2", "Mechanics"),
                                               [&](QWidget*, const VESKCardModel& t) { pressed.append(t); }));
    EXPECT_EQ(panel->panel()->heading()->title(), QStringLiteral("Mechanics"));
    type(panel->panel()->searchField(), QStringLiteral("CI"));
    // Of the three names only "Circular motion" contains "ci".
    EXPECT_EQ(names(panel->panel()->grid()->itemWidgets()), QStringList{"Circular motion"});
    backspace(panel->panel()->searchField());
    // The query is now "C", and "Fluid mechanics" returns although the query before had dropped
    // it. This panel filters the full list on each edit, where the topic search narrows what is
    // already shown.
    EXPECT_EQ(names(panel->panel()->grid()->itemWidgets()), (QStringList{"Circular motion", "Fluid mechanics"}));
    QTest::mouseClick(static_cast<VESKCard*>(panel->panel()->grid()->itemWidgets().back())->viewDetailsButton(),
                      Qt::LeftButton);
    // The last card shown is "Fluid mechanics", so the callback has to deliver that topic,
    // matching the card after filtering.
    EXPECT_EQ(pressed, QList<VESKCardModel>{topics.back()});
    panel->panel()->searchField()->selectAll();
    backspace(panel->panel()->searchField());
    EXPECT_EQ(panel->shownTopics(), topics);

    auto* none = show(new ChapterDetailWidget({}, topic("2", "Mechanics"), {}));
    EXPECT_TRUE(none->panel()->emptyLabel()->isVisible());
}

TEST_F(CoursesCardsTest, MyCoursesReducerClearsTheQuery) {
    MyCoursesAppState state;
    state.query = QStringLiteral("typed");
    // The reducer returns a new state. Choosing another item also empties the query, so a text
    // typed for the former course does not filter the new one.
    const auto next = mycourses::myCoursesReducer(state, mycourses::UpdateSelectedItem{topic("1", "Physics")});
    EXPECT_EQ(next.query, QString());
    EXPECT_EQ(next.selectedItem, topic("1", "Physics"));
    const auto lectures = mycourses::myCoursesReducer(
        next, mycourses::UpdateAllLectureForSelectedCourse{{lecture("a", "Lecture 1", "Optics")}});
    EXPECT_EQ(lectures.allLectures.size(), 1);
    // The second action starts from the result of the first and replaces the lectures alone;
    // losing the selected item here would leave lectures without their course.
    EXPECT_EQ(lectures.selectedItem, next.selectedItem);
}

} // namespace
