// The schedule solo class popup and the solo class room offscreen, with every service at a closed port (the
// popup's lookups fail into their fallbacks, the room's own load fails with its toast; the tests put the
// room in the store). Covers the popup's reducer, its checks in their order, the request fields with the
// topic id taken from the built-in table or else from the server's topic list, and what the room shows:
// pending or issued credentials, the copy of exactly the clicked credential, the first four agenda lines,
// "No Files", and the preview's "Waiting..." until a grant arrives. A wrong field, order, message or id,
// credentials shown while pending, a copy of the wrong text or a stale room fails here.

#include "components/filebox/file_box_component.h"
#include "frame/my_app.h"
#include "frame/navigation.h"
#include "components/card/elided_label.h"
#include "components/heading/vesk_heading.h"
#include "components/inputField/dropdown.h"
#include "components/inputField/text_field_default.h"
#include "components/webview/webview_window.h"
#include "pages/common/livestream/preview/preview_video.h"
#include "pages/teacher/soloclassroom/schedule_solo_class.h"
#include "pages/teacher/soloclassroom/solo_class_room_screen.h"
#include "support/fake_platform.h"
#include "support/qt_printers.h"
#include "support/signed_in_fixtures.h"
#include "support/styled_offline.h"
#include "utils/toast.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace schedulesoloclass;

// ---- the popup's state

ScheduleSoloclassAppState filled() {
    // The subject and topic form a pair that passes every check and resolves to ids from the
    // built-in table, so tests can start here and break one field at a time. The error texts,
    // files and allTopics keep their defaults; with allTopics empty, a topic id can come only from
    // the table unless a test adds server topics.
    ScheduleSoloclassAppState s;
    s.selectedSubject = QStringLiteral("PHYSICS");
    s.selectedTopic = QStringLiteral("CIRCULAR MOTION");
    s.agenda = QStringLiteral("Uniform motion\r\nBanking of roads");
    s.description = QStringLiteral("Olympiad problems");
    s.lectureNo = QStringLiteral("12");
    return s;
}

// Each row runs one action through the reducer and compares the whole resulting state, so an
// action that also touches a field it should leave alone fails just as one that misses its own
// field does.
TEST(ScheduleSoloclassReducerTest, EachActionChangesItsFields) {
    struct Row {
        const char* name;
        ScheduleSoloclassAppState before;
        ScheduleSoloclassAction action;
        std::function<void(ScheduleSoloclassAppState&)> expect; // applied to `before`
    };
    // All four errors are set at once, so an update that clears a neighbour's error, or all of
    // them, differs from the expected state.
    ScheduleSoloclassAppState withErrors;
    withErrors.selectedSubjectError = QStringLiteral("Please select a subject");
    withErrors.selectedTopicError = QStringLiteral("Please select a topic");
    withErrors.agendaError = QStringLiteral("Please enter an agenda");
    withErrors.descriptionError = QStringLiteral("Please enter an description");
    ScheduleSoloclassAppState loading;
    loading.isClassLoading = true;
    ScheduleSoloclassAppState picked;
    // Two files share the name notes.pdf under different folders, which lets the removal row show
    // that a file is matched by its name and not by its path.
    picked.pickedFiles = {{"/a/notes.pdf", "notes.pdf"}, {"/b/other.pdf", "other.pdf"}, {"/c/notes.pdf", "notes.pdf"}};
    picked.pickedFilesName = {"notes.pdf", "other.pdf", "notes.pdf"};
    LiveClassRoomFile stored;
    stored.id = 9;
    ScheduleSoloclassAppState withPrevious;
    withPrevious.previousFiles = {stored};

    // The four error rows send "x" but expect a fixed sentence: the reducer ignores the text
    // carried by the action and stores its own message for that field.
    const Row rows[] = {
        {"subject clears its error", withErrors, UpdateSoloClassSelectedSubject{"PHYSICS"},
         [](auto& s) {
             s.selectedSubject = "PHYSICS";
             s.selectedSubjectError.clear();
         }},
        {"topic clears its error", withErrors, UpdateSelectedTopic{"FRICTION "},
         [](auto& s) {
             // The trailing blank belongs to the label and must survive, because topic labels are
             // compared with it when the id is looked up ("KINEMATICS " further down).
             s.selectedTopic = "FRICTION ";
             s.selectedTopicError.clear();
         }},
        {"agenda clears its error", withErrors, UpdateSoloClassAgenda{"a\r\nb"},
         [](auto& s) {
             s.agenda = "a\r\nb";
             s.agendaError.clear();
         }},
        {"description clears its error", withErrors, UpdateSoloClassDescription{"d"},
         [](auto& s) {
             s.description = "d";
             s.descriptionError.clear();
         }},
        {"subject error stops loading", loading, UpdateSoloClassSelectedSubjectError{"x"},
         [](auto& s) {
             // An error also ends loading, since a failed check means that no request follows;
             // without this the popup would stay busy.
             s.selectedSubjectError = "Please select a subject";
             s.isClassLoading = false;
         }},
        {"topic error stops loading", loading, UpdateSelectedTopicError{"x"},
         [](auto& s) {
             s.selectedTopicError = "Please select a topic";
             s.isClassLoading = false;
         }},
        {"agenda error stops loading", loading, UpdateSoloClassAgendaError{"x"},
         [](auto& s) {
             s.agendaError = "Please enter an agenda";
             s.isClassLoading = false;
         }},
        {"description error stops loading", loading, UpdateSoloClassDescriptionError{"x"},
         [](auto& s) {
             s.descriptionError = "Please enter an description";
             s.isClassLoading = false;
         }},
        {"lecture number", {}, UpdateSoloClassLectureNo{"7"}, [](auto& s) { s.lectureNo = "7"; }},
        {"topics replaced", filled(), UpdateAllTopics{{{"5", "CIRCULAR MOTION"}}},
         [](auto& s) { s.allTopics = {{"5", "CIRCULAR MOTION"}}; }},
        {"picked files replaced", picked, UpdateSoloClassPickedFiles{{{"/d/x.pdf", "x.pdf"}}},
         [](auto& s) { s.pickedFiles = {{"/d/x.pdf", "x.pdf"}}; }},
        {"picked names replaced", picked, UpdateSoloClassPickedFilesName{{"x.pdf"}},
         [](auto& s) { s.pickedFilesName = {"x.pdf"}; }},
        {"removing a name removes every file of that name", picked, RemoveSoloClassFile{"notes.pdf"},
         [](auto& s) {
             // RemoveSoloClassFile{"notes.pdf"} drops both /a/notes.pdf and /c/notes.pdf and
             // leaves /b/other.pdf. The separate list of names has to lose the same entries, or
             // the two lists would no longer match.
             s.pickedFiles = {{"/b/other.pdf", "other.pdf"}};
             s.pickedFilesName = {"other.pdf"};
         }},
        {"removing a stored file records its id", withPrevious, RemovePreviousSoloClassFile{9},
         [](auto& s) {
             // A file already stored on the server leaves the visible list, and its id 9 is kept
             // in deletedFileId, so the removal is still known after the entry is gone.
             s.previousFiles.clear();
             s.deletedFileId = {9};
         }},
        {"loading", {}, UpdateIsClassLoading{true}, [](auto& s) { s.isClassLoading = true; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The expectation is built from the row's own starting state, so the lambda names only the
        // differences and every other field is required to be unchanged.
        ScheduleSoloclassAppState expected = row.before;
        row.expect(expected);
        EXPECT_EQ(scheduleSoloclassReducer(row.before, row.action), expected);
    }
}

// The checks run in the order subject, topic, agenda, description and stop at the first failure,
// so at most one error text is set per attempt.
TEST(ScheduleSoloclassReducerTest, ChecksStopAtTheFirstMissingField) {
    struct Row {
        const char* name;
        std::function<void(ScheduleSoloclassAppState&)> change;
        // A pointer to member lets one loop read and write whichever error field the row is about.
        QString ScheduleSoloclassAppState::*errorField; // nullptr: every check passes
        const char* message;
    };
    // The empty form lacks all four fields yet expects only the subject error, which proves the
    // stop. The CHEMISTRY row keeps the topic "CIRCULAR MOTION" from filled() and still fails on
    // the topic: a filled topic does not count once the subject is no longer physics.
    const Row rows[] = {
        {"empty form", [](auto& s) { s = {}; }, &ScheduleSoloclassAppState::selectedSubjectError,
         "Please select a subject"},
        {"no topic", [](auto& s) { s.selectedTopic.clear(); }, &ScheduleSoloclassAppState::selectedTopicError,
         "Please select a topic"},
        {"a topic kept from physics under another subject",
         [](auto& s) { s.selectedSubject = "CHEMISTRY"; }, &ScheduleSoloclassAppState::selectedTopicError,
         "Please select a topic"},
        {"no agenda, no description", [](auto& s) {
             // Both fields are emptied but only the agenda error is expected, which fixes the
             // agenda check before the description check.
             s.agenda.clear();
             s.description.clear();
         },
         &ScheduleSoloclassAppState::agendaError, "Please enter an agenda"},
        {"no description", [](auto& s) { s.description.clear(); }, &ScheduleSoloclassAppState::descriptionError,
         "Please enter an description"},
        {"complete", [](auto&) {}, nullptr, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScheduleSoloclassAppState start = filled();
        row.change(start);
        // Loading is on before the checks, as it would be during a start. A failed check must
        // switch it off, while the complete form must leave it on, because passing the checks does
        // not end the work.
        start.isClassLoading = true;
        // The store uses the real reducer, so the errors that validateSoloClass reports pass
        // through the same actions as in the table above, fixed messages included.
        ScheduleSoloclassStore store(scheduleSoloclassReducer, start);
        EXPECT_EQ(validateSoloClass(store), row.errorField == nullptr);
        ScheduleSoloclassAppState expected = start;
        if (row.errorField) {
            // Only the one named error field changes. Any second error text set by a later check
            // would make the comparison below fail.
            expected.*row.errorField = QString::fromLatin1(row.message);
            expected.isClassLoading = false;
        }
        EXPECT_EQ(store.state(), expected);
    }
}

// Covers where the two ids of the request come from, and when there are no fields at all because
// an id cannot be found.
TEST(ScheduleSoloclassReducerTest, RequestFieldsTakeTheTopicIdFromTheTableOrElseTheServer) {
    struct Row {
        const char* name;
        QString subject;
        QString topic;
        QList<ChapterTopicModel> serverTopics;
        // Topic id first, subject id second; nullopt means that soloClassRoomFields must return
        // nothing.
        std::optional<std::pair<QString, QString>> ids; // topicId, subjectId
    };
    // In the first row the server offers id 999 for "KINEMATICS " but 1 is expected, so the
    // built-in table wins over the server list. "QUANTUM OPTICS" is not in the table and takes 77
    // from the server. An entry with an empty id counts as not found. CHEMISTRY with a physics
    // topic still yields 5 and 3, so this function does not repeat the subject rule of
    // validateSoloClass; the checks have to run before it.
    const Row rows[] = {
        {"built-in topic, trailing blank kept", "PHYSICS", "KINEMATICS ", {{"999", "KINEMATICS "}}, {{"1", "1"}}},
        {"label only the server knows", "PHYSICS", "QUANTUM OPTICS", {{"77", "QUANTUM OPTICS"}}, {{"77", "1"}}},
        {"label nobody knows", "PHYSICS", "QUANTUM OPTICS", {{"5", "CIRCULAR MOTION"}}, std::nullopt},
        {"server entry without an id", "PHYSICS", "QUANTUM OPTICS", {{"", "QUANTUM OPTICS"}}, std::nullopt},
        {"subject of the solo table", "CHEMISTRY", "CIRCULAR MOTION", {}, {{"5", "3"}}},
        {"subject outside the solo table", "GENERAL", "CIRCULAR MOTION", {}, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScheduleSoloclassAppState state = filled();
        state.selectedSubject = row.subject;
        state.selectedTopic = row.topic;
        state.allTopics = row.serverTopics;
        const std::optional<SoloClassRoomFormFields> fields = soloClassRoomFields(state);
        // This has to be an ASSERT: the comparison below dereferences both optionals, and the
        // early continue covers only the case where both are empty.
        ASSERT_EQ(fields.has_value(), row.ids.has_value());
        if (!fields)
            continue;
        // Both ids are strings, so swapping them would compile. The rows with 77 and 1 and with 5
        // and 3 catch that; the first row, with 1 and 1, could not.
        EXPECT_EQ(*fields, (SoloClassRoomFormFields{row.topic, row.ids->first, row.ids->second, state.agenda,
                                                    state.lectureNo, state.description}));
    }
}

// A text box gives bare line feeds, while the room splits its agenda only at CR LF, as the "no
// recording" row of the room test shows. Without the conversion, a typed agenda would come back as
// a single line. An agenda that already has CR LF, as in filled(), passes unchanged in the test
// above, so breaks are not doubled.
TEST(ScheduleSoloClassRequest, TypedAgendaLinesAreSentWithCrlfBreaks) {
    ScheduleSoloclassAppState state = filled();
    state.agenda = QStringLiteral("Projectile on an incline\nRelative velocity");
    const std::optional<SoloClassRoomFormFields> fields = soloClassRoomFields(state);
    ASSERT_TRUE(fields.has_value());
    EXPECT_EQ(fields->agenda, QStringLiteral("Projectile on an incline\r\nRelative velocity"));
}

// ---- the popup and the room on screen

class SoloClassScreensTest : public StyledOfflineTest {
protected:
    void SetUp() override {
        // The fake platform outlives a single test, so what an earlier test left in it, such as
        // clipboard text, is dropped before the app is built.
        fakePlatform().reset();
        app = std::make_unique<MyApp>();
        app->resize(1280, 800);
        LoginResponseModelResult teacher;
        teacher.id = QStringLiteral("1");
        teacher.name = QStringLiteral("Rajesh Verma");
        teacher.token = QStringLiteral("tok-1");
        teacher.userType = 1;
        // The teacher is signed in before any page is pushed, so pages built later find the user
        // in the store.
        app->store().dispatch(user::UpdateUserData{teacher});
        // A plain page that serves as the starting point: the popup and the rooms are opened from
        // it.
        home = new QWidget;
        app->navigator().push(home);
        app->show();
        // The visibility checks depend on this, since isVisible() is false for a child while its
        // window is not shown. A failed ASSERT in SetUp also skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(app.get()));
    }
    void TearDown() override {
        // The app goes first, so that deletions it postpones while being destroyed are in the
        // queue when the next line flushes it. processEvents() does not run DeferredDelete events
        // by itself here, hence the explicit call; otherwise widgets could live on into the next
        // test.
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void settle() {
        // Several rounds, because handling one event can post others, such as a layout request
        // after a store notification. Nothing here waits for time to pass, so results of network
        // calls need qWaitFor instead.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // The leading :: is required: inside the class the plain name finds this member, which takes
    // one argument, and hides the free helper.
    QStringList toastTexts(ToastKind kind) const { return ::toastTexts(app.get(), kind); }

    // The returned room is a raw pointer that the caller must not delete. Calling this repeatedly
    // puts another room on screen each time.
    Soloclassroomscreen* openRoom(const QString& id) {
        auto* room = new Soloclassroomscreen(app->store(), id);
        pushWithoutAnimation(home, room);
        settle();
        return room;
    }
    // Stands in for a successful load. Call it after openRoom, because opening a room resets the
    // stored details and would wipe what was put there before.
    void storeRoom(const SoloClassDetail& detail) {
        app->store().dispatch(soloclassdetail::UpdateSoloClassDetailData{detail});
        settle();
    }

    std::unique_ptr<MyApp> app;
    QWidget* home = nullptr;
};

TEST_F(SoloClassScreensTest, StartOnAnEmptyFormAsksForTheSubjectAndStaysUsable) {
    openScheduleSoloClass(home);
    settle();
    QPointer<ScheduleSoloClass> popup = app->findChild<ScheduleSoloClass*>();
    ASSERT_TRUE(popup);
    // The popup keeps its form in a store of its own, separate from the app's, so the test reads
    // that state directly.
    auto* own = findStore<ScheduleSoloclassAppState>(popup.data());
    // The lookups fail here: the lecture number falls back to "0", the topic list stays empty.
    ASSERT_TRUE(QTest::qWaitFor([&] { return own->state().lectureNo == QLatin1String("0"); }, 5000));
    // The wait above ends as soon as the state changes; this gives the widgets a chance to show
    // the new value before they are read.
    settle();
    EXPECT_EQ(popup->lectureField()->text(), QStringLiteral("0"));
    EXPECT_FALSE(popup->lectureField()->lineEdit()->isEnabled());
    EXPECT_TRUE(popup->topicDropdown()->entries().isEmpty());

    // The second press shows that the first failure left the popup usable: not busy, with the
    // Start text back and the same error shown again.
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        QTest::mouseClick(popup->startButton(), Qt::LeftButton);
        settle();
        EXPECT_EQ(popup->subjectDropdown()->errorText(), QStringLiteral("Please select a subject"));
        // The topic is missing too, but its error stays empty because the checks stopped at the
        // subject.
        EXPECT_EQ(popup->topicDropdown()->errorText(), QString());
        EXPECT_FALSE(own->state().isClassLoading);
        EXPECT_FALSE(popup->isBusy());
        EXPECT_EQ(popup->startButton()->text(), QStringLiteral("Start"));
    }
    // A missing field is reported beside the field only, not as a toast as well.
    EXPECT_TRUE(toastTexts(ToastKind::error).isEmpty());
}

TEST_F(SoloClassScreensTest, TheTopicIsChosenOnlyForPhysics) {
    openScheduleSoloClass(home);
    settle();
    ScheduleSoloClass* popup = app->findChild<ScheduleSoloClass*>();
    ASSERT_NE(popup, nullptr);
    auto* own = findStore<ScheduleSoloclassAppState>(popup);
    // The topics are put in by hand because the lookup has no server to answer it. They are
    // present before a subject is chosen, so the dropdown's enabled state below depends on the
    // subject and not on an empty list.
    own->dispatch(UpdateAllTopics{{{"5", "CIRCULAR MOTION"}, {"9", "GRAVITATION"}}});
    struct Row {
        QString subject;
        bool topicEnabled;
    };
    // The empty row must come first: the loop selects nothing for it and so tests the popup's
    // initial state. Later rows move from PHYSICS to the others, which checks that the topic is
    // disabled again and not just enabled once.
    const Row rows[] = {{"", false}, {"PHYSICS", true}, {"MATHMETICS", false}, {"CHEMISTRY", false}};
    QStringList subjects;
    for (const DropdownEntry& entry : popup->subjectDropdown()->entries())
        subjects << entry.label;
    EXPECT_EQ(subjects, (QStringList{"PHYSICS", "MATHMETICS", "CHEMISTRY"}));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.subject.toStdString());
        if (!row.subject.isEmpty()) {
            QComboBox* combo = popup->subjectDropdown()->comboBox();
            const int index = combo->findText(row.subject);
            ASSERT_GE(index, 0);
            combo->setCurrentIndex(index);
            // QComboBox emits activated only for a choice made by the user, not for
            // setCurrentIndex, so the signal is sent by hand to reach the same path as a click.
            emit combo->activated(index);
        }
        settle();
        EXPECT_EQ(own->state().selectedSubject, row.subject);
        EXPECT_EQ(popup->topicDropdown()->isEnabled(), row.topicEnabled);
    }
    // The last subject was CHEMISTRY, so the dropdown is disabled here, yet it still holds both
    // topics: changing the subject does not empty the list.
    QStringList topics;
    for (const DropdownEntry& entry : popup->topicDropdown()->entries())
        topics << entry.label;
    EXPECT_EQ(topics, (QStringList{"CIRCULAR MOTION", "GRAVITATION"}));
}

// Two different cases look alike at the call: empty strings with a recording mean that credentials
// are still to come, while withRecording = false leaves the recordings empty, so there is nothing
// to wait for.
SoloClassDetail roomOf(qint64 id, const QString& agenda, const QString& rtmpUrl, const QString& streamKey,
                       bool withRecording = true) {
    SoloClassDetail detail;
    detail.soloClassroomDetails.id = id;
    detail.soloClassroomDetails.topic = QStringLiteral("CIRCULAR MOTION");
    detail.soloClassroomDetails.description = QStringLiteral("Banking of roads and the conical pendulum");
    detail.soloClassroomDetails.agenda = agenda;
    if (withRecording) {
        SoloClassRoomRecordings recording;
        recording.tpStreamId = QStringLiteral("stream-1");
        recording.rtmpUrl = rtmpUrl;
        recording.streamKey = streamKey;
        detail.soloClassRoomRecordings = {recording};
    }
    return detail;
}

QStringList agendaTexts(const SoloclassDescription* panel) {
    QStringList out;
    // Reads the full text and not the painted one, which may be shortened to the label's width.
    for (const ElidedLabel* line : panel->agendaLines())
        out << line->fullText();
    return out;
}

TEST_F(SoloClassScreensTest, TheRoomShowsItsDetailsAndTheCredentialsOnceIssued) {
    struct Row {
        const char* name;
        SoloClassDetail detail;
        bool pending;
        bool credentials;
        QStringList agenda;
    };
    const QString rtmp = QStringLiteral("rtmp://127.0.0.1:1935/live/ab12cd");
    const QString key = QStringLiteral("ab12cd-0123456789abcdef");
    // The six agenda lines of the second row are cut to the first four. In the third row a bare
    // line feed does not split, so the whole text is one entry. That row also expects neither the
    // refresh button nor credentials, since without a recording nothing is pending.
    const Row rows[] = {
        {"credentials pending", roomOf(340, "One\r\nTwo", "", ""), true, false, {"One", "Two"}},
        {"credentials issued", roomOf(340, "1\r\n2\r\n3\r\n4\r\n5\r\n6", rtmp, key), false, true, {"1", "2", "3", "4"}},
        {"no recording", roomOf(340, "Split\nonly at CR LF", "", "", false), false, false, {"Split\nonly at CR LF"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh room per row, opened before the details are stored. The reverse order would lose
        // them, as opening a room clears the stored details.
        SoloclassDescription* panel = openRoom(QStringLiteral("340"))->description();
        storeRoom(row.detail);
        EXPECT_EQ(panel->heading()->title(), QStringLiteral("Solo Recording"));
        // The stored topic is "CIRCULAR MOTION"; the panel shows it with only its first letter in
        // capitals.
        EXPECT_EQ(panel->topicLabel()->text(), QStringLiteral("Circular motion"));
        EXPECT_EQ(panel->descriptionLabel()->text(), row.detail.soloClassroomDetails.description);
        EXPECT_EQ(agendaTexts(panel), row.agenda);
        // The button and its hint appear together and only while a recording exists without
        // credentials; the credential rows are the counterpart and stay hidden during that time.
        EXPECT_EQ(panel->refreshButton()->isVisible(), row.pending);
        EXPECT_EQ(panel->pendingHint()->isVisible(), row.pending);
        EXPECT_EQ(panel->pendingHint()->text(),
                  QStringLiteral("As it takes 1-2 mins to get credentials, you can refresh it"));
        EXPECT_EQ(panel->credentialRows()->isVisible(), row.credentials);
        EXPECT_TRUE(panel->noFilesLabel()->isVisible());
        EXPECT_EQ(panel->noFilesLabel()->text(), QStringLiteral("No Files"));
        EXPECT_FALSE(panel->fileBox()->isVisible());
    }
}

TEST_F(SoloClassScreensTest, ClickingACredentialCopiesExactlyItsText) {
    // The address is long so that the row is likely to shorten it on screen. The clipboard must
    // still get the whole string and not the visible part.
    const QString rtmp = QStringLiteral("rtmp://127.0.0.1:1935/live/ab12cd/with/a/rather/long/path/that/is/cut");
    const QString key = QStringLiteral("ab12cd-0123456789abcdef0123");
    SoloclassDescription* panel = openRoom(QStringLiteral("340"))->description();
    SoloClassDetail detail = roomOf(340, "One", rtmp, key);
    // With one file stored, the file box replaces the "No Files" label, the opposite of the state
    // checked in the previous test.
    LiveClassRoomFile file;
    file.id = 901;
    file.key = QStringLiteral("https://bucket.example/solo/Circular_Motion_Notes.pdf");
    detail.soloClassRoomFile = {file};
    storeRoom(detail);
    EXPECT_TRUE(panel->fileBox()->isVisible());
    EXPECT_FALSE(panel->noFilesLabel()->isVisible());
    ASSERT_EQ(panel->fileBox()->items().size(), 1);

    struct Row {
        ElidedLabel* row;
        QString copied;
    };
    const Row rows[] = {{panel->rtmpUrlRow(), rtmp}, {panel->streamKeyRow(), key}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.copied.toStdString());
        // Toasts from the previous row are deleted so that the check below counts only the one
        // raised by this click. The clipboard is emptied for the same reason: old text must not
        // satisfy the comparison.
        qDeleteAll(app->findChildren<Toast*>());
        fakePlatform().clipboard.clear();
        EXPECT_EQ(row.row->toolTip(), row.copied);
        EXPECT_EQ(row.row->cursor().shape(), Qt::PointingHandCursor);
        // The click lands near the left edge at half height, so it hits the row where its text
        // begins, however wide the row is.
        QTest::mouseClick(row.row, Qt::LeftButton, {}, QPoint(4, row.row->height() / 2));
        EXPECT_EQ(fakePlatform().clipboard, row.copied);
        EXPECT_EQ(toastTexts(ToastKind::success), QStringList{QStringLiteral("Text copied to clipboard!")});
    }
}

TEST_F(SoloClassScreensTest, ANewRoomStartsEmptyAndThePreviewWaitsForAGrant) {
    // The store is filled with another room's details, stream id and video response first; a room
    // that failed to reset them would show old credentials or play the old page.
    storeRoom(roomOf(330, "Old agenda", "rtmp://old", "old-key"));
    app->store().dispatch(soloclassdetail::UpdateSoloAccestId{QStringLiteral("old-stream")});
    app->store().dispatch(soloclassdetail::UpdateSoloVideoResponse{{QStringLiteral("http://player.test/old"), "c"}});
    Soloclassroomscreen* room = openRoom(QStringLiteral("340"));
    // Comparing with a default state covers every field at once. The room's own load fails without
    // a server, so nothing refills the state in between.
    EXPECT_EQ(app->store().state().soloClassDetailDataAppState, SoloClassDetailDataAppState{});
    EXPECT_TRUE(agendaTexts(room->description()).isEmpty());
    EXPECT_FALSE(room->description()->credentialRows()->isVisible());
    // No web view exists until there is something to play, and the "Waiting..." label takes its
    // place.
    EXPECT_EQ(room->preview()->webview(), nullptr);
    EXPECT_TRUE(room->preview()->waiting()->isVisible());
    EXPECT_EQ(room->preview()->waiting()->text(), QStringLiteral("Waiting..."));
    EXPECT_EQ(room->preview()->height(), 600);
    EXPECT_TRUE(room->descriptionScroll()->verticalScrollBar()->isVisible());

    // The preview starts from the video response together with the stream id; after both are
    // stored, the page opens at the address from the response.
    app->store().dispatch(soloclassdetail::UpdateSoloVideoResponse{{QStringLiteral("http://player.test/a"), "c1"}});
    app->store().dispatch(soloclassdetail::UpdateSoloAccestId{QStringLiteral("stream-1")});
    settle();
    // A QPointer turns null when the web view is deleted, so a replaced page cannot be mistaken
    // for the same one by a dangling address.
    QPointer<WebviewWindow> first = room->preview()->webview();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->url(), QUrl(QStringLiteral("http://player.test/a")));
    EXPECT_FALSE(room->preview()->waiting()->isVisible());
    // A refreshed grant for the same stream keeps the page that plays.
    app->store().dispatch(soloclassdetail::UpdateSoloVideoResponse{{QStringLiteral("http://player.test/b"), "c2"}});
    settle();
    // The address changed from /a to /b and the second value from c1 to c2, yet the same widget
    // must remain. The page is tied to the stream id, its key, so renewing a grant does not
    // interrupt playback.
    EXPECT_EQ(room->preview()->webview(), first.data());
    EXPECT_EQ(first->key(), QStringLiteral("stream-1"));
}

} // namespace
