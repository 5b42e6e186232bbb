// The upcoming-classes panels and their class cards, offscreen in a real application frame under the
// application style sheet: the status button's label, colours and presses per status and role, what a card
// shows (title, 12-hour times, date), which cards get a status button and an edit icon per group and role,
// where each press leads (the schedule form in its two modes), and that the cards are rebuilt only when the
// lists change. The services point at a closed port, so the panels' own loads fail quietly and the tests put
// the lists in the store. A wrong table entry, a button shown to the wrong user, a disabled button that still
// opens something, or a panel that rebuilds its cards on an unrelated store change fails here.

#include "components/filebox/file_box_component.h"
#include "frame/my_app.h"
#include "base/overlay.h"
#include "frame/main_scaffold.h"
#include "frame/navigation.h"
#include "components/button/join_class_btn.h"
#include "components/card/elided_label.h"
#include "pages/common/livestream/preview/live_class_preview_screen.h"
#include "pages/common/livestream/preview/live_class_previow_widget.h"
#include "pages/common/recordingplayer/recording_player_desktop_screen.h"
#include "pages/common/upcomingclasses/upcoming_classes_screen.h"
#include "pages/common/upcomingsession/schedule_class_mobile_box.h"
#include "pages/common/upcomingsession/upcoming_session.h"
#include "pages/teacher/scheduleliveclass/schedule_live_class.h"
#include "support/fake_platform.h"
#include "support/qt_printers.h"
#include "support/styled_offline.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Puts one widget at a time into a fresh MyApp and reads the result from child widgets, the
// navigator and the store. Lists reach the widgets in two ways: passed to a box's constructor, or
// dispatched as UpdateWeeklyData to a panel that is already open. The expected ids, rooms, dates
// and times come from the fixed values in lectureOf, so a change there has to be carried into the
// assertions. After a dispatch or a press that opens something, settle() has to run before the
// outcome is read, and each new open() ends the frame of the row before.
AllLecturesForCourseResponseModelData lectureOf(const QString& status,
                                                const QString& topic = QStringLiteral("kinematics")) {
    AllLecturesForCourseResponseModelData l;
    l.id = 42;
    l.roomId = QStringLiteral("room-") + status.toLower();
    l.scheduledDate = QStringLiteral("2024-05-17T00:00:00.000Z");
    l.scheduledStartTime = QStringLiteral("14:05:00");
    l.scheduledEndTime = QStringLiteral("15:30:00");
    l.mentorName = QStringLiteral("Rajesh Verma");
    l.classStatus = status;
    l.classLevel = QStringLiteral("CLASS_11");
    l.liveClassRoomDetail.topicName = topic;
    l.liveClassRoomDetail.description = QStringLiteral("Motion in a straight line");
    return l;
}

// The user type decides the role in the panels: type 1 gets the "Schedule Class" button and type 0
// does not. The boxes and JoinClassBtn take the role as a constructor argument instead.
LoginResponseModelResult profileOf(qint64 userType) {
    LoginResponseModelResult p;
    p.id = QStringLiteral("7");
    p.name = QStringLiteral("Aarav Mehta");
    p.token = QStringLiteral("tok-7");
    p.userType = userType;
    return p;
}

// The same class in every group, so each group shows one card.
UpcomingLectureCardModel everyGroup(const QString& status) {
    // The four copies share id 42 and one room, so a card built from this data does not tell which
    // group it came from. Tests that need to tell groups apart fill the lists with different
    // counts.
    UpcomingLectureCardModel data;
    data.ongoing = {lectureOf(status)};
    data.today = {lectureOf(status)};
    data.week = {lectureOf(status)};
    data.completed = {lectureOf(status)};
    return data;
}

// Holds the one application frame of the running test. The fake platform is reset before each
// test, and the frame is gone before the next test begins.
class UpcomingClassesTest : public StyledOfflineTest {
protected:
    void SetUp() override { fakePlatform().reset(); }
    // The frame goes first, then the objects it handed to deleteLater, which would otherwise wait
    // for an event loop and could outlive the test.
    void TearDown() override {
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The frame with `screen` as its only route, signed in as the given kind of user.
    template <class Build> auto open(qint64 userType, Build build, int width = 1280) {
        // The new frame is built before the assignment destroys the old one, so two exist for a
        // moment. Widgets of the old frame must not be used after this line.
        app = std::make_unique<MyApp>();
        app->resize(width, 800);
        // The profile is stored before build runs, so a screen that reads the user in its
        // constructor already sees the right role.
        app->store().dispatch(user::UpdateUserData{profileOf(userType)});
        auto* screen = build(app->store());
        app->navigator().push(screen);
        app->show();
        settle();
        return screen;
    }
    // One pass may not be enough, because handling an event can post another, as when a store
    // notification leads to new widgets and their layout. processEvents leaves deferred deletes
    // waiting, so a test that expects an object to be gone has to send those itself.
    static void settle() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // A route may come wrapped in a MainScaffold; then its content is the page the tests want. A
    // route without one is returned as it is.
    QWidget* top() const {
        QWidget* route = app->navigator().top();
        auto* frame = qobject_cast<MainScaffold*>(route);
        return frame ? frame->content() : route;
    }

    std::unique_ptr<MyApp> app;
};

TEST_F(UpcomingClassesTest, StatusButtonFollowsStatusAndRole) {
    struct Row {
        QString status;
        bool teacher;
        QString label;
        QRgb background;
        QRgb text;
        bool enabled;
    };
    const QRgb blue = qRgb(0x3C, 0x8D, 0xBC);
    const QRgb white = qRgb(255, 255, 255);
    const QRgb grey = qRgb(0x6B, 0x68, 0x70);
    // Role changes the label only for SCHEDULED and NOT_STARTED. NOT_CONDUCTED is the one disabled
    // status, and CANCELLED shows that a status can end with an empty label and still be blue and
    // pressable.
    const Row rows[] = {
        {"SCHEDULED", true, "Start", blue, white, true},
        {"SCHEDULED", false, "Join Class", blue, white, true},
        {"NOT_STARTED", true, "Start", blue, white, true},
        {"NOT_STARTED", false, "Not Started", blue, white, true},
        {"ONGOING", true, "Ongoing", qRgb(0xC1, 0xE3, 0xB6), grey, true},
        {"ONGOING", false, "Ongoing", qRgb(0xC1, 0xE3, 0xB6), grey, true},
        {"FINISHED", true, "View Recording", qRgb(0xE8, 0xE8, 0xE8), grey, true},
        {"FINISHED", false, "View Recording", qRgb(0xE8, 0xE8, 0xE8), grey, true},
        {"NOT_CONDUCTED", true, "Not Conducted", qRgb(0xC4, 0xC4, 0xC4), grey, false},
        {"NOT_CONDUCTED", false, "Not Conducted", qRgb(0xC4, 0xC4, 0xC4), grey, false},
        {"CANCELLED", false, "", blue, white, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE((row.status + (row.teacher ? " teacher" : " student")).toStdString());
        int opened = 0;
        // The signed-in type stays 0 in all rows, so the label has to follow the teacher argument
        // and not the profile in the store.
        auto* button = open(
            0, [&](AppStore&) { return new JoinClassBtn(row.status, row.teacher, [&opened] { ++opened; }); });
        button->resize(200, JoinClassBtn::defaultHeight);
        EXPECT_EQ(button->text(), row.label);
        EXPECT_EQ(button->isEnabled(), row.enabled);
        EXPECT_GE(button->height(), JoinClassBtn::defaultHeight);
        // This holds for CANCELLED too, where the label is empty and the accessible name cannot
        // simply be the text.
        EXPECT_FALSE(button->accessibleName().isEmpty());
        const QImage image = button->grab().toImage();
        // Sampled near the left edge at half height, where the fill shows, clear of the centred
        // label and the outermost border pixels.
        EXPECT_EQ(image.pixelColor(QPoint(6, image.height() / 2)).rgb(), row.background);
        EXPECT_EQ(button->palette().color(QPalette::ButtonText).rgb(), row.text);
        QTest::mouseClick(button, Qt::LeftButton);
        // The click is sent in both cases; a disabled button does not act on it, so the count
        // stays 0.
        EXPECT_EQ(opened, row.enabled ? 1 : 0);
    }
}

TEST_F(UpcomingClassesTest, CardShowsTitleTimesMentorDateAndLevel) {
    struct Row {
        QString topic;
        QString start;
        QString end;
        QString date;
        QString title;
        QString times;
        QString shownDate;
    };
    // An empty topic becomes "General", and other titles get one capital at the start and lower
    // case after it. The second row covers both ends of the 12-hour clock: 00:30:00 is 12:30 AM
    // and 12:00:00 is 12:00 PM. A date is accepted with or without its time part, but 17/05/2024,
    // though already in the shown form, is refused as input.
    const Row rows[] = {
        {"", "14:05:00", "15:30:00", "2024-05-17T00:00:00.000Z", "General", "02:05 PM - 03:30 PM",
         "17/05/2024"},
        {"nEWTON'S laws", "00:30:00", "12:00:00", "2024-12-01", "Newton's laws", "12:30 AM - 12:00 PM",
         "01/12/2024"},
        // Times not in the 24-hour form with seconds are shown as they came.
        {"optics", "9:30", "", "17/05/2024", "Optics", "9:30 - ", "Invalid date format"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.title.toStdString());
        auto lecture = lectureOf(QStringLiteral("ONGOING"), row.topic);
        lecture.scheduledStartTime = row.start;
        lecture.scheduledEndTime = row.end;
        lecture.scheduledDate = row.date;
        UpcomingLectureCardModel data;
        data.ongoing = {lecture};
        auto* box =
            open(0, [&](AppStore& store) { return new ScheduleClassBox(store, QStringLiteral("Ongoing"), data, false); });
        ASSERT_EQ(box->cards().size(), 1);
        ScheduleClassCard* card = box->cards().front();
        // Compares the full text, because an elided label may draw a shortened one in a narrow
        // card; the tooltip has to carry the same full title. The labels are found by object name,
        // so renaming one in the card means changing it here.
        EXPECT_EQ(card->findChild<ElidedLabel*>(QStringLiteral("classCardTitle"))->fullText(), row.title);
        EXPECT_EQ(card->findChild<ElidedLabel*>(QStringLiteral("classCardTitle"))->toolTip(), row.title);
        EXPECT_EQ(card->findChild<QLabel*>(QStringLiteral("classCardTime"))->text(), row.times);
        EXPECT_EQ(card->findChild<QLabel*>(QStringLiteral("classCardDate"))->text(), row.shownDate);
        EXPECT_EQ(card->findChild<ElidedLabel*>(QStringLiteral("classCardMentor"))->fullText(),
                  QStringLiteral("Rajesh Verma"));
        EXPECT_EQ(card->findChild<QLabel*>(QStringLiteral("classCardLevel"))->text(),
                  QStringLiteral("CLASS_11"));
        EXPECT_EQ(card->findChild<QLabel*>(QStringLiteral("classCardDescription"))->text(),
                  QStringLiteral("Motion in a straight line"));
    }
}

TEST_F(UpcomingClassesTest, ButtonsAndEditIconPerGroupAndRole) {
    struct Row {
        QString category;
        bool teacher;
        bool join;
        bool edit;
    };
    // The categories here are short keys, not the headings on screen. A student has no status
    // button under Today or Week even though the class is SCHEDULED, and the edit icon needs both
    // a teacher and one of those two groups.
    const Row rows[] = {
        {"Ongoing", false, true, false},   {"Today", false, false, false},   {"Week", false, false, false},
        {"Completed", false, true, false}, {"Ongoing", true, true, false},   {"Today", true, true, true},
        {"Week", true, true, true},        {"Completed", true, true, false},
    };
    // The same table runs for both layouts, since compactness may change a card's size and
    // description but not who gets which button.
    for (const bool compact : {false, true}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(
                (row.category + (row.teacher ? " teacher" : " student") + (compact ? " compact" : " full"))
                    .toStdString());
            // The return type is written out because the two branches return different classes,
            // which a lambda cannot deduce to their common base.
            auto* box = open(0, [&](AppStore& store) -> ScheduleClassList* {
                if (compact)
                    return new ScheduleClassMobileBox(store, row.category, everyGroup("SCHEDULED"), row.teacher);
                return new ScheduleClassBox(store, row.category, everyGroup("SCHEDULED"), row.teacher);
            });
            ASSERT_EQ(box->cards().size(), 1);
            ScheduleClassCard* card = box->cards().front();
            EXPECT_EQ(card->joinButton() != nullptr, row.join);
            EXPECT_EQ(card->editButton() != nullptr, row.edit);
            if (card->joinButton()) {
                EXPECT_TRUE(card->joinButton()->isVisible());
                if (compact) {
                    EXPECT_EQ(card->joinButton()->height(), ScheduleClassCard::compactButtonHeight);
                }
            }
            EXPECT_EQ(card->findChild<QLabel*>(QStringLiteral("classCardDescription")) != nullptr, !compact);
        }
    }
}

TEST_F(UpcomingClassesTest, PressesOpenRecordingPreviewOrScheduleForm) {
    struct Row {
        QString status;
        bool teacher;
        QString opened; // accessible name of the page pushed; "" for none
    };
    // The status picks the target whatever the role: FINISHED goes to the recording, ONGOING and
    // SCHEDULED to the preview, and NOT_CONDUCTED nowhere.
    const Row rows[] = {
        {"FINISHED", false, "Live class recording"},
        {"ONGOING", false, "Live class preview"},
        {"SCHEDULED", true, "Live class preview"},
        {"NOT_CONDUCTED", true, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.status.toStdString());
        auto* box = open(row.teacher ? 1 : 0, [&](AppStore& store) {
            // "Completed" is used for every status because that group gives a status button to
            // students and teachers alike, so joinButton() is not null below.
            return new ScheduleClassBox(store, QStringLiteral("Completed"), everyGroup(row.status), row.teacher);
        });
        QTest::mouseClick(box->cards().front()->joinButton(), Qt::LeftButton);
        settle();
        if (row.opened.isEmpty()) {
            // Depth 1 is the screen that open() pushed, so nothing was added.
            EXPECT_EQ(app->navigator().depth(), 1);
            continue;
        }
        ASSERT_EQ(app->navigator().depth(), 2);
        EXPECT_EQ(top()->accessibleName(), row.opened);
        if (auto* preview = qobject_cast<LiveClassPreviewScreen*>(top())) {
            // Shows that the pressed card's own class was passed on: ONGOING gives "room-ongoing".
            // The player below is checked the same way, with id 42 as the text "42".
            EXPECT_EQ(preview->panel()->roomId(), lectureOf(row.status).roomId);
        }
        if (auto* player = qobject_cast<RecordingPlayerDesktopScreen*>(top())) {
            EXPECT_EQ(player->classId(), QString::number(lectureOf(row.status).id));
        }
    }

    // The teacher's "Schedule Class" button opens the schedule form empty; the edit icon opens it filled
    // from the class, with the server's date and times in the form's own shapes.
    for (const bool viaEdit : {true, false}) {
        SCOPED_TRACE(viaEdit ? "edit icon" : "schedule button");
        auto* panel = open(1, [](AppStore& store) { return new UpcomingClassesScreen(store); });
        // The panel is already open and empty, so the cards used below exist only once settle()
        // has delivered this change.
        app->store().dispatch(upcoming::UpdateWeeklyData{everyGroup(QStringLiteral("SCHEDULED"))});
        settle();
        ASSERT_TRUE(panel->scheduleButton()->isVisible());
        // Index 1 is the "Scheduled for today" list. The card has to come from there or from the
        // week list, as the other two have no edit icon.
        ScheduleClassCard* todayCard = panel->lists().at(1)->cards().front();
        // The cast gives both arms of the conditional one pointer type.
        QTest::mouseClick(viaEdit ? static_cast<QWidget*>(todayCard->editButton()) : panel->scheduleButton(),
                          Qt::LeftButton);
        settle();
        // Depth stays at 1 because the form opens as an overlay over the panel and not as a route,
        // which is why it is looked up under app and closed with closeOverlay.
        EXPECT_EQ(app->navigator().depth(), 1);
        auto* form = app->findChild<ScheduleLiveClass*>();
        ASSERT_NE(form, nullptr);
        // The form has a store of its own, found upwards from the form. The reference points into
        // that store, so it must not be read after closeOverlay.
        const ScheduleLiveclassAppState& state = findStore<ScheduleLiveclassAppState>(form)->state();
        EXPECT_EQ(state.isEditScreen, viaEdit);
        // A new class has id 0, so the id separates the modes along with isEditScreen. For an edit
        // the date loses its time part, 2024-05-17T00:00:00.000Z to 2024-05-17, and the times lose
        // their seconds, 14:05:00 to 14:05. The topic keeps its stored spelling, "kinematics", not
        // the capitalised card title.
        EXPECT_EQ(state.classroomId, viaEdit ? 42 : 0);
        EXPECT_EQ(state.selectedDate, viaEdit ? QStringLiteral("2024-05-17") : QString());
        EXPECT_EQ(state.selectedStartTime, viaEdit ? QStringLiteral("14:05") : QString());
        EXPECT_EQ(state.selectedEndTime, viaEdit ? QStringLiteral("15:30") : QString());
        EXPECT_EQ(state.selectedTopic, viaEdit ? QStringLiteral("kinematics") : QString());
        EXPECT_EQ(state.description, viaEdit ? QStringLiteral("Motion in a straight line") : QString());
        closeOverlay(form);
    }
}

TEST_F(UpcomingClassesTest, PanelsShowTheStoredListsAndRebuildOnlyWhenTheyChange) {
    struct Row {
        qint64 userType;
        bool compact;
    };
    // Both roles run in both layouts, so the schedule button has to depend on the user type alone.
    for (const Row& row : {Row{0, false}, Row{1, false}, Row{0, true}, Row{1, true}}) {
        SCOPED_TRACE(
            QStringLiteral("user %1 %2").arg(row.userType).arg(row.compact ? "block" : "side").toStdString());
        auto* panel = open(row.userType, [&](AppStore& store) -> UpcomingClassesPanel* {
            if (row.compact)
                return new UpcomingSession(store);
            return new UpcomingClassesScreen(store);
        });
        EXPECT_EQ(panel->scheduleButton()->isVisible(), row.userType == 1);
        EXPECT_EQ(panel->scheduleButton()->height(), UpcomingClassesPanel::scheduleButtonHeight);
        if (row.compact) {
            EXPECT_EQ(panel->height(), UpcomingSession::blockHeight);
        }
        QStringList headings;
        // These labels come from the shared category table. Its order is also the order of
        // panel->lists(), which the indexes below rely on.
        for (const ClassCategory& category : classCategories())
            headings << category.label;
        EXPECT_EQ(headings,
                  (QStringList{"Ongoing", "Scheduled for today", "Scheduled for week", "Completed"}));
        // Nothing loaded: "No items" under every heading.
        ASSERT_EQ(panel->lists().size(), 4);
        for (ScheduleClassList* list : panel->lists()) {
            EXPECT_TRUE(list->cards().isEmpty());
            const auto* empty = list->findChild<QLabel*>(QStringLiteral("scheduleClassEmpty"));
            ASSERT_NE(empty, nullptr);
            EXPECT_EQ(empty->text(), QStringLiteral("No items"));
        }

        UpcomingLectureCardModel data;
        // Two ongoing and one completed class give the counts 2, 0, 0, 1, so lists in the wrong
        // order would show.
        data.ongoing = {lectureOf("ONGOING"), lectureOf("ONGOING", "optics")};
        data.completed = {lectureOf("FINISHED")};
        app->store().dispatch(upcoming::UpdateWeeklyData{data});
        settle();
        EXPECT_EQ(app->store().state().upcomingWidgetAppState.weeklyData, data);
        // The state has an ongoing field of its own beside weeklyData.ongoing, and this action
        // must leave it alone.
        EXPECT_TRUE(app->store().state().upcomingWidgetAppState.ongoing.isEmpty());
        const QList<qsizetype> counts{2, 0, 0, 1};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(panel->lists()[i]->cards().size(), counts[i]) << i;
        // A QPointer turns null when the card is destroyed, so it tells a kept card from a new one
        // with the same content.
        QPointer<ScheduleClassCard> first = panel->lists()[0]->cards().front();

        // An unrelated change keeps the cards; new lists rebuild them.
        app->store().dispatch(navbar::UpdateSelectedButton{QStringLiteral("Calendar")});
        settle();
        EXPECT_FALSE(first.isNull());
        // The first class stays the same and only the second goes, yet the first card is expected
        // to be destroyed: a changed list is rebuilt whole, not patched.
        data.ongoing.removeLast();
        app->store().dispatch(upcoming::UpdateWeeklyData{data});
        settle();
        // Replaced cards may still be waiting on deleteLater, which settle() does not carry out,
        // so the check for null needs this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(first.isNull());
        EXPECT_EQ(panel->lists()[0]->cards().size(), 1);
    }
}

} // namespace

namespace {

// The side panel's cards list the class files (downloadable for a teacher only); the dashboard's compact
// cards leave them out.
TEST_F(UpcomingClassesTest, FullCardsListTheClassFilesCompactCardsDoNot) {
    struct Row {
        const char* name;
        bool compact;
        bool teacher;
        int files;
        int shownFiles;
        bool noFilesText;
        bool downloadIcons;
    };
    // The text for no files belongs to full cards without files. A compact card shows neither the
    // files nor that text, even when the class has two.
    const Row rows[] = {
        {"full card, student, two files", false, false, 2, 2, false, false},
        {"full card, teacher, two files", false, true, 2, 2, false, true},
        {"full card without files", false, false, 0, 0, true, false},
        {"compact card with files", true, false, 2, 0, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto lecture = lectureOf(QStringLiteral("SCHEDULED"));
        // The first file gets id 100 and the name notes-1.pdf, the second 101 and notes-2.pdf.
        for (int i = 0; i < row.files; ++i) {
            LiveClassRoomFile file;
            file.id = 100 + i;
            file.key = QStringLiteral("https://files.example/classes/notes-%1.pdf").arg(i + 1);
            lecture.liveClassRoomFiles.append(file);
        }
        UpcomingLectureCardModel data;
        data.today = {lecture};
        auto* box = open(row.teacher ? 1 : 0, [&](AppStore& store) -> ScheduleClassList* {
            if (row.compact)
                return new ScheduleClassMobileBox(store, QStringLiteral("Today"), data, row.teacher);
            return new ScheduleClassBox(store, QStringLiteral("Today"), data, row.teacher);
        });
        ScheduleClassCard* card = box->cards().front();
        auto* fileBox = card->findChild<FileBoxComponent*>();
        // A card without a file box counts as showing 0 files.
        EXPECT_EQ(fileBox ? int(fileBox->items().size()) : 0, row.shownFiles);
        EXPECT_EQ(card->findChild<QLabel*>(QStringLiteral("classCardNoFiles")) != nullptr, row.noFilesText);
        // A box that exists must hold at least one item, as front() is taken next; a card with
        // nothing to list is therefore expected to have no box.
        if (fileBox) {
            EXPECT_EQ(fileBox->items().front()->toolTip().isEmpty(), false);
            QStringList names;
            // The download icon is recognised by its accessible name among the box's buttons, so a
            // student's box may hold other buttons but not that one.
            for (const auto* button : fileBox->findChildren<QAbstractButton*>())
                names << button->accessibleName();
            EXPECT_EQ(names.contains(QStringLiteral("Download file")), row.downloadIcons);
        }
    }
}

} // namespace
