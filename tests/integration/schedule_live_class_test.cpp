// The schedule-live-class popup against the simulator: the exact multipart requests of create and update
// (field order, choice JSON, the "GENERAL" fields, deletedFileIds only when a stored file was removed, two
// parts for two files of one name), the toasts and whether the popup stays for every outcome, the lecture
// number and chapter topic lookups, and a teacher who schedules a class through the form from the upcoming
// classes panel, sees it there and in the calendar data, and edits it. A wrong field, order or toast, a
// callback run on failure, a popup that closes when it should stay (or the reverse), or a class that does
// not appear after a save fails here.

#include "apiservices/models/calendar/calendar_models.h"
#include "base/overlay.h"
#include "components/filebox/picked_file.h"
#include "components/inputField/dropdown.h"
#include "components/inputField/text_field_default.h"
#include "components/inputField/text_field_suffix.h"
#include "components/inputField/text_field_without_suffix.h"
#include "data/hardcoded/hardcoded_data.h"
#include "frame/navigation.h"
#include "pages/common/upcomingclasses/schedule_class_box.h"
#include "pages/common/upcomingclasses/upcoming_classes_screen.h"
#include "pages/teacher/scheduleliveclass/schedule_live_class.h"
#include "pages/teacher/scheduleliveclass/schedule_pickers.h"
#include "store/app_state.h"
#include "support/fake_platform.h"
#include "support/qt_printers.h"
#include "support/remote_as.h"
#include "support/run_task.h"
#include "support/sent_requests.h"
#include "support/signed_in_fixtures.h"
#include "support/simulator.h"
#include "utils/toast.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace scheduleliveclass;

namespace {

// Builds a file already stored with the class. Its id is what the form reports when the file is
// removed, so removing the one with id 9001 puts deletedFileIds=[9001] into the request.
LiveClassRoomFile storedFile(qint64 id, const QString& name) {
    LiveClassRoomFile file;
    file.id = id;
    file.key = QStringLiteral("https://bucket.example/live/") + name;
    return file;
}

// These stay std::string because simulator::requestsTo takes that; overrides and SentRequests need
// a QString, so the tests convert them there.
const std::string createPath = "/schedule-live-class/create";
const std::string updatePath = "/schedule-live-class/update-schedule-data";
const std::string lectureNoPath = "/lecture/get-lecture-no";

// The text fields of the physics class the tests fill in, in the order they are sent.
const std::vector<std::string> physicsFields = {
    "classType=CRASHCOURSE",
    R"(topic={"value":"5","label":"CIRCULAR MOTION"})",
    R"(chapter={"value":"2","label":"MECHANICS"})",
    R"(subject={"value":"1","label":"PHYSICS"})",
    "classLevel=Class_12",
    "scheduledDate=2031-03-04",
    "scheduledStartTime=09:05",
    "scheduledEndTime=10:30",
    "agenda=Uniform circular motion",
    "lectureNo=8",
    "description=Centripetal force",
    "muteAllStudents=false",
    "blockStudentsCamera=false",
};

// Takes the first list by value, so appending leaves shared constants such as physicsFields
// unchanged. It lets an expected request read in sending order, as in classId + physicsFields +
// tail.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Must stay in step with physicsFields: each value here reappears there as a sent part. The option
// ids in the choice JSON (5, 2 and 1) are not given here, so the form has to find them from the
// labels. The two student switches are not set either, and are expected to go out as false.
ScheduleLiveClassParams physicsClass(qint64 id, bool edit) {
    ScheduleLiveClassParams p;
    p.classroomId = id;
    p.isEditScreen = edit;
    p.subject = QStringLiteral("PHYSICS");
    p.date = QStringLiteral("2031-03-04");
    p.startTime = QStringLiteral("09:05");
    p.endTime = QStringLiteral("10:30");
    p.chapter = QStringLiteral("MECHANICS");
    p.topic = QStringLiteral("CIRCULAR MOTION");
    p.classLevel = QStringLiteral("Class_12");
    p.courseType = QStringLiteral("CRASHCOURSE");
    p.lectureNo = QStringLiteral("8");
    p.agenda = QStringLiteral("Uniform circular motion");
    p.description = QStringLiteral("Centripetal force");
    return p;
}

class ScheduleLiveClassTest : public ::testing::Test {
protected:
    // The simulator has to be configured and reset before the sign-in, because the sign-in asks it
    // for a real token. The user is put into the store before a test can open a popup.
    void SetUp() override {
        simulator::useSimulatorSettings();
        simulator::reset();
        fakePlatform().reset();
        LoginResponseModelResult user;
        user.id = QStringLiteral("1");
        user.name = QStringLiteral("Rajesh Verma");
        user.email = QString::fromLatin1(simulator::teacherEmail);
        user.userType = 1;
        // The same token serves two purposes: the user in the store carries it bare, while the
        // fixture keeps it with the "Token " prefix for comparison with the authorization header.
        user.token = simulator::signIn(user.email, QString::fromLatin1(simulator::teacherPassword));
        token = QStringLiteral("Token ") + user.token;
        window = std::make_unique<QWidget>();
        // Never deleted through this pointer: the window is passed as the parent, so the window
        // has to exist first and the store must not be used after TearDown resets it.
        store = new AppStore(appStateReducer, AppState{}, window.get());
        store->dispatch(user::UpdateUserData{user});
        window->resize(1366, 900);
        window->show();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test clicks into a
        // window that was not exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // Destroys the window first, then carries out deletions that were only posted, so that no
    // leftover widget reaches the next test.
    void TearDown() override {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Handling one event can post another, for example a state change that leads to a rebuild, so
    // a single pass may not be enough. This does not wait for a server answer; tests that need one
    // use qWaitFor on a visible result.
    static void settle() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    QStringList toasts(ToastKind kind) const { return toastTexts(window.get(), kind); }

    // The folder part lets two files share a name on disk, such as a/notes.pdf and b/notes.pdf,
    // each with its own size.
    QString writePdf(const QString& folder, const QString& name, int size) {
        return writeTestPdf(dir, folder + QLatin1Char('/') + name, size);
    }

    // Shows the form as a dialog and returns the ScheduleLiveClass found inside the screen. The
    // result is a QPointer because a finished save destroys the popup, and tests read that as
    // isNull(). The callback given to the form only counts, so a test can tell a reported save
    // from a mere closing.
    QPointer<ScheduleLiveClass> open(const ScheduleLiveClassParams& params) {
        QWidget* screen = ScheduleLiveClass::getScreen(params, [this] { ++callbacks; });
        showDialog(window.get(), screen);
        settle();
        return screen->findChild<ScheduleLiveClass*>();
    }

    // The popup has a store of its own, apart from the application store of the fixture.
    // Dispatching to it sets form state without going through the widgets.
    static ScheduleLiveclassStore* own(QWidget* popup) { return findStore<ScheduleLiveclassAppState>(popup); }

    // Presses the button and waits until the request has been answered. `sends` says whether the press
    // gets as far as sending, with the spinner up meanwhile.
    static void submit(ScheduleLiveClass* popup, bool sends = true) {
        // Both the popup and its store may be destroyed while the answer is awaited, so the wait
        // below looks at them through guarded pointers.
        QPointer<ScheduleLiveClass> guard = popup;
        QPointer<ScheduleLiveclassStore> popupStore = own(popup);
        QTest::mouseClick(popup->submitButton(), Qt::LeftButton);
        // The click is delivered before mouseClick returns, so the loading flag already tells
        // whether the form went on to send. A failure here leaves only this helper; the calling
        // test carries on.
        ASSERT_EQ(popupStore->state().isClassLoading, sends);
        // Ends when the popup is gone, its store is gone, or the flag has dropped. With sends
        // false the flag is already down, so this returns at once.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return guard.isNull() || popupStore.isNull() || !popupStore->state().isClassLoading; },
            5000));
        settle();
        // Qt does not run deleteLater from processEvents called outside an event loop. Without
        // this flush a closed popup would still exist and the isNull() checks after submit would
        // fail.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Picks an entry as a user would. The label must match exactly, including case and trailing
    // spaces; findText gives -1 otherwise and the assertion names the label.
    static void choose(Dropdown* dropdown, const QString& label) {
        QComboBox* combo = dropdown->comboBox();
        const int index = combo->findText(label);
        ASSERT_GE(index, 0) << label.toStdString();
        combo->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt reserves for a choice made by the
        // user, so the signal is emitted by hand.
        emit combo->activated(index);
        settle();
    }

    // Lets several table rows share one fixture: recorded requests, overrides, toasts and the
    // callback count of the previous row would otherwise be taken for results of the next.
    void resetRecord() {
        simulator::reset();
        qDeleteAll(window->findChildren<Toast*>());
        callbacks = 0;
    }

    QTemporaryDir dir;
    std::unique_ptr<QWidget> window;
    AppStore* store = nullptr;
    QString token;
    int callbacks = 0;
};

// The two files differ only in folder and size. A form that told files apart by name would drop
// one of them, and the sizes 300 and 500 show that both arrive, in the order picked.
TEST_F(ScheduleLiveClassTest, CreateSendsTheFormWithTwoPartsForTwoFilesOfOneName) {
    QPointer<ScheduleLiveClass> popup = open(physicsClass(0, false));
    fakePlatform().pickedFiles = {writePdf(QStringLiteral("a"), QStringLiteral("notes.pdf"), 300),
                                  writePdf(QStringLiteral("b"), QStringLiteral("notes.pdf"), 500)};
    popup->pickedFileList()->selectButton()->click();

    submit(popup);
    EXPECT_TRUE(popup.isNull());
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(toasts(ToastKind::success), QStringList{QStringLiteral("Class Scheduled successfully")});
    const auto sent = simulator::requestsTo(createPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["method"], "POST");
    EXPECT_EQ(sent[0]["headers"].value("authorization", "<none>"), token.toStdString());
    const std::vector<std::string> files{"files <- notes.pdf (300)", "files <- notes.pdf (500)"};
    // Comparing the whole list checks order and completeness together: 13 text fields followed by
    // 2 files, and nothing else.
    EXPECT_EQ(simulator::partsOf(sent[0]), physicsFields + files);
}

TEST_F(ScheduleLiveClassTest, GeneralClassSendsEmptyChapterTopicAndCourseTypeAndIsAccepted) {
    ScheduleLiveClassParams params = physicsClass(0, false);
    params.subject = QStringLiteral("GENERAL");
    params.classLevel = QStringLiteral("PTM_Discussion");
    // Left over from an earlier choice of subject: the form hides them for "GENERAL" and does not send them.
    params.chapter = QStringLiteral("MECHANICS");
    params.courseType = QStringLiteral("CRASHCOURSE");
    QPointer<ScheduleLiveClass> popup = open(params);
    submit(popup);
    EXPECT_TRUE(popup.isNull());
    EXPECT_EQ(toasts(ToastKind::success), QStringList{QStringLiteral("Class Scheduled successfully")});
    const auto sent = simulator::requestsTo(createPath);
    ASSERT_EQ(sent.size(), 1u);
    std::vector<std::string> expected = physicsFields;
    // Positions follow physicsFields, so reordering that list means changing these indexes too.
    // Lecture number, agenda and description keep their physics values, since the subject does not
    // affect them.
    expected[0] = "classType=";
    expected[1] = R"(topic={"value":"","label":""})";
    expected[2] = R"(chapter={"value":"","label":""})";
    expected[3] = R"(subject={"value":"4","label":"GENERAL"})";
    expected[4] = "classLevel=PTM_Discussion";
    EXPECT_EQ(simulator::partsOf(sent[0]), expected);
}

// An update sends the class id, then the same 13 fields as a create, then the optional tail. The
// first row therefore expects 14 parts and the second 16.
TEST_F(ScheduleLiveClassTest, UpdateSendsDeletedFileIdsOnlyWhenAStoredFileWasRemoved) {
    struct Row {
        const char* name;
        bool removeOne;
        bool pick;
        std::vector<std::string> tail;
    };
    // In the tail, the removed ids come before the newly picked files.
    const Row rows[] = {
        {"nothing removed, nothing picked", false, false, {}},
        {"one removed and one picked", true, true, {"deletedFileIds=[9001]", "files <- extra.pdf (200)"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        resetRecord();
        ScheduleLiveClassParams params = physicsClass(101, true);
        // Two files are stored but only the first is removed, so an update that listed every
        // stored id, or the wrong one, would differ from [9001].
        params.previousFiles = {storedFile(9001, QStringLiteral("one.pdf")),
                                storedFile(9002, QStringLiteral("two.pdf"))};
        QPointer<ScheduleLiveClass> popup = open(params);
        if (row.removeOne)
            popup->previousFileRemoveButtons()[0]->click();
        if (row.pick) {
            fakePlatform().pickedFiles = {writePdf(QStringLiteral("c"), QStringLiteral("extra.pdf"), 200)};
            popup->pickedFileList()->selectButton()->click();
        }
        submit(popup);
        EXPECT_TRUE(popup.isNull());
        EXPECT_EQ(callbacks, 1);
        EXPECT_EQ(toasts(ToastKind::success), QStringList{QStringLiteral("Class updated successfully")});
        const auto sent = simulator::requestsTo(updatePath);
        ASSERT_EQ(sent.size(), 1u);
        const std::vector<std::string> classId{"classId=101"};
        EXPECT_EQ(simulator::partsOf(sent[0]), classId + physicsFields + row.tail);
    }
}

// Three ways of failing are told apart. A 2xx other than 200 gives a warning and closes the popup;
// an error status or a missing answer gives an error toast and leaves it open. The callback runs
// in none of them, so a closed popup does not by itself mean the class was saved.
TEST_F(ScheduleLiveClassTest, OutcomesTellTheirToastAndWhetherThePopupStays) {
    struct Row {
        const char* name;
        bool edit;
        simulator::Override answer;
        QString toast;
        ToastKind kind;
        bool staysOpen;
    };
    const QString create = QString::fromStdString(createPath);
    const QString update = QString::fromStdString(updatePath);
    const Row rows[] = {
        {"create answered with another 2xx",
         false,
         {"POST", create, 201, {}, nlohmann::json::object()},
         QStringLiteral("Please try again"),
         ToastKind::warning,
         false},
        {"update answered with another 2xx",
         true,
         {"POST", update, 204, {}, {}},
         QStringLiteral("Please try again"),
         ToastKind::warning,
         false},
        {"create refused with an error text",
         false,
         {"POST", create, 400, {}, nlohmann::json{{"error", "The end time must be after the start time"}}},
         QStringLiteral("The end time must be after the start time"),
         ToastKind::error,
         true},
        {"update refused without an error text",
         true,
         {"POST", update, 500, {}, nlohmann::json::object()},
         QStringLiteral("An unexpected error occurred"),
         ToastKind::error,
         true},
        {"create without an answer",
         false,
         {"POST", create, 200, {}, {}, true},
         QStringLiteral("Network error or server not reachable"),
         ToastKind::error,
         true},
        {"update without an answer",
         true,
         {"POST", update, 200, {}, {}, true},
         QStringLiteral("Network error or server not reachable"),
         ToastKind::error,
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        resetRecord();
        // Has to follow resetRecord, which also clears overrides, and come before the submit that
        // meets this answer.
        simulator::override(row.answer);
        QPointer<ScheduleLiveClass> popup = open(physicsClass(1, row.edit));
        submit(popup);
        EXPECT_EQ(!popup.isNull(), row.staysOpen);
        EXPECT_EQ(callbacks, 0);
        EXPECT_EQ(toasts(row.kind), QStringList{row.toast});
        if (popup) {
            // The form keeps what was typed and can be sent again.
            EXPECT_EQ(own(popup)->state().agenda, QStringLiteral("Uniform circular motion"));
            EXPECT_EQ(popup->submitButton()->text(),
                      row.edit ? QStringLiteral("Update Class") : QStringLiteral("Schedule Class"));
            // A popup that stayed open is removed here so that the next row starts without it.
            closeOverlay(popup);
        }
    }
}

// Covers two stops before sending: an empty description, caught by the form's own check, and a
// picked file that no longer exists. The same popup is used for both, which also shows that a
// failed check does not block a later attempt.
TEST_F(ScheduleLiveClassTest, NothingIsSentWhenACheckFailsOrAFileCannotBeRead) {
    ScheduleLiveClassParams params = physicsClass(0, false);
    params.description.clear();
    // Created before the popup opens so that its record covers both attempts.
    SentRequests sent;
    QPointer<ScheduleLiveClass> popup = open(params);
    submit(popup, false);
    ASSERT_FALSE(popup.isNull());
    EXPECT_EQ(own(popup)->state().descriptionError, QStringLiteral("Please enter an description"));

    // A picked file that is gone by the time of sending: the request is not sent, the popup stays.
    own(popup)->dispatch(UpdateLiveClassDescription{QStringLiteral("Centripetal force")});
    // No file of this name was written to the temporary folder, so reading it fails when the
    // request is being built.
    own(popup)->dispatch(
        UpdateLiveClassPickedFiles{{{dir.filePath(QStringLiteral("gone.pdf")), QStringLiteral("gone.pdf")}}});
    submit(popup, false);
    ASSERT_FALSE(popup.isNull());
    EXPECT_EQ(toasts(ToastKind::error), QStringList{QStringLiteral("Please try again")});
    // Waiting first matters: a request still on its way would otherwise be missed and the
    // emptiness check would pass too early.
    ASSERT_TRUE(sent.waitUntilIdle());
    EXPECT_TRUE(sent.requestsTo(QString::fromStdString(createPath)).isEmpty());
    EXPECT_EQ(callbacks, 0);
}

// The form asks for the number once subject, course type and class level are all chosen. An answer
// of 41 shows 42; anything but a readable 200 shows 0.
TEST_F(ScheduleLiveClassTest, LectureNumberIsTheHighestSoFarPlusOneOrZero) {
    struct Row {
        const char* name;
        std::optional<simulator::Override> answer;
        QString shown;
    };
    const QString path = QString::fromStdString(lectureNoPath);
    // The second row carries the same 41 as the first but with status 201, which shows that the
    // status decides and not just the data.
    const Row rows[] = {
        {"answered",
         simulator::Override{"POST", path, 200, {}, nlohmann::json{{"message", "ok"}, {"data", 41}}},
         QStringLiteral("42")},
        {"another 2xx",
         simulator::Override{"POST", path, 201, {}, nlohmann::json{{"message", "ok"}, {"data", 41}}},
         QStringLiteral("0")},
        {"refused", simulator::Override{"POST", path, 500, {}, nlohmann::json{{"error", "no"}}},
         QStringLiteral("0")},
        {"unreadable", simulator::Override{"POST", path, 200, {}, nlohmann::json{{"message", "no data"}}},
         QStringLiteral("0")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        resetRecord();
        if (row.answer)
            simulator::override(*row.answer);
        SentRequests asked;
        QPointer<ScheduleLiveClass> popup = open({});
        choose(popup->subjectDropdown(), QStringLiteral("PHYSICS"));
        choose(popup->courseTypeDropdown(), QStringLiteral("REGULARCLASS"));
        // Subject and course type alone name no kind of class: nothing is asked yet.
        ASSERT_TRUE(asked.waitUntilIdle());
        EXPECT_TRUE(asked.requestsTo(QString::fromStdString(lectureNoPath)).isEmpty());
        choose(popup->classLevelDropdown(), QStringLiteral("Class_11"));
        // Works for the failing rows as well, because their fallback is the text "0", which is not
        // empty.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !own(popup)->state().lectureNo.isEmpty(); }, 5000));
        settle();
        EXPECT_EQ(popup->lectureNoField()->text(), row.shown);
        const auto sent = simulator::requestsTo(lectureNoPath);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]["headers"].value("authorization", "<none>"), token.toStdString());
        // Compared as parsed JSON, so key order and spacing do not matter, while an extra or
        // missing key still fails.
        EXPECT_EQ(nlohmann::json::parse(simulator::bodyOf(sent[0]).toStdString()),
                  (nlohmann::json{{"classLevel", "Class_11"},
                                  {"classType", "REGULARCLASS"},
                                  {"subjectName", "PHYSICS"},
                                  {"isSoloClass", false}}));
        closeOverlay(popup);
    }
}

TEST_F(ScheduleLiveClassTest, ChoosingAChapterOffersItsTopicsOrTheBuiltInOnes) {
    QPointer<ScheduleLiveClass> popup = open({});
    choose(popup->subjectDropdown(), QStringLiteral("PHYSICS"));
    // Plants a topic from before the chapter choice, which must clear it; otherwise a class could
    // be sent with a topic of another chapter.
    own(popup)->dispatch(UpdateSelectedTopic{QStringLiteral("FRICTION ")});
    choose(popup->chapterDropdown(), QStringLiteral("MECHANICS"));
    EXPECT_EQ(own(popup)->state().selectedTopic, QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !own(popup)->state().allTopics.isEmpty(); }, 5000));
    settle();
    const QList<ChapterTopicModel> topics = own(popup)->state().allTopics;
    EXPECT_EQ(topics.front(),
              (ChapterTopicModel{QStringLiteral("44"), QStringLiteral("BASIC MATHEMATICS & VECTORS ")}));
    // Fatal because the next check takes the first entry, which an empty list does not have.
    ASSERT_EQ(popup->topicDropdown()->entries().size(), topics.size());
    EXPECT_EQ(popup->topicDropdown()->entries().front().label, topics.front().name);

    auto sent = simulator::requestsTo("/account/webservices/apis/topics/");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(simulator::bodyOf(sent[0]).toStdString()).value("chapter_id", ""), "2");

    // A chapter whose lookup fails offers the built-in topics again.
    simulator::override(
        {"POST", QStringLiteral("/account/webservices/apis/topics/"), 500, {}, nlohmann::json::object()});
    choose(popup->chapterDropdown(), QStringLiteral("MODERN PHYSICS"));
    // Waits for the second lookup to reach the simulator before looking at the list, so that an
    // empty list is not accepted before the failing request was made.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return simulator::requestsTo("/account/webservices/apis/topics/").size() == 2; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return own(popup)->state().allTopics.isEmpty(); }, 5000));
    settle();
    EXPECT_EQ(own(popup)->state().selectedChapter, QStringLiteral("MODERN PHYSICS"));
    // With no topics in the state, the dropdown falls back to the built-in list.
    EXPECT_EQ(popup->topicDropdown()->entries().size(), hardcoded::topicList().size());
}

// Runs the whole path through real widgets: panel, form, pickers, save, reloaded panel, calendar
// data, then edit and reload again. Later steps reuse the lecture number, day and ids obtained
// earlier, so the order of the steps matters.
TEST_F(ScheduleLiveClassTest, TeacherSchedulesThroughTheFormAndEditsTheClass) {
    // The window's navigator opens the form the panel asks for, as in the application.
    new Navigator(window.get());
    auto* panel = new UpcomingClassesScreen(*store, window.get());
    panel->resize(420, 860);
    panel->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !simulator::requestsTo("/schedule-live-class/get-all").empty(); }, 5000));
    settle();
    ASSERT_TRUE(panel->scheduleButton()->isVisible());
    QTest::mouseClick(panel->scheduleButton(), Qt::LeftButton);
    settle();
    QPointer<ScheduleLiveClass> popup = window->findChild<ScheduleLiveClass*>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->titleLabel()->text(), QStringLiteral("Schedule Class"));

    choose(popup->subjectDropdown(), QStringLiteral("PHYSICS"));
    choose(popup->classLevelDropdown(), QStringLiteral("Class_12"));
    choose(popup->courseTypeDropdown(), QStringLiteral("CRASHCOURSE"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !own(popup)->state().lectureNo.isEmpty(); }, 5000));
    // Kept because the number depends on the simulator's data. The sent field, the calendar title
    // and the edit form must all show this same value. Being above 0 rules out the fallback for a
    // failed lookup.
    const QString lectureNo = own(popup)->state().lectureNo;
    EXPECT_GT(lectureNo.toInt(), 0);
    choose(popup->chapterDropdown(), QStringLiteral("MECHANICS"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !own(popup)->state().allTopics.isEmpty(); }, 5000));
    settle();
    choose(popup->topicDropdown(), QStringLiteral("CIRCULAR MOTION"));

    // Counted from today so that the class lies ahead on whichever day the test runs; the later
    // date checks derive from it.
    const QDate day = QDate::currentDate().addDays(2);
    popup->dateField()->iconButton()->click();
    settle();
    auto* dates = window->findChild<DatePickerPopup*>();
    ASSERT_NE(dates, nullptr);
    dates->calendar()->setSelectedDate(day);
    QTest::mouseClick(dates->okButton(), Qt::LeftButton);
    struct TimeChoice {
        TextFieldSuffix* field;
        QTime time;
    };
    for (const TimeChoice& choice : {TimeChoice{popup->startTimeField(), QTime(9, 5)},
                                     TimeChoice{popup->endTimeField(), QTime(10, 30)}}) {
        // The picker closed just before may still be waiting for deletion. Without this flush,
        // findChild could return the start time picker while the end time is being set.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        choice.field->iconButton()->click();
        settle();
        auto* times = window->findChild<TimePickerPopup*>();
        ASSERT_NE(times, nullptr);
        times->timeEdit()->setTime(choice.time);
        QTest::mouseClick(times->okButton(), Qt::LeftButton);
    }
    QTest::keyClicks(popup->agendaField()->editor(), QStringLiteral("Uniform circular motion"));
    QTest::keyClicks(popup->descriptionField()->editor(), QStringLiteral("Centripetal force"));
    fakePlatform().pickedFiles = {writePdf(QStringLiteral("e"), QStringLiteral("circles.pdf"), 400)};
    popup->pickedFileList()->selectButton()->click();
    settle();

    submit(popup);
    EXPECT_TRUE(popup.isNull());
    EXPECT_EQ(toasts(ToastKind::success), QStringList{QStringLiteral("Class Scheduled successfully")});
    const auto created = simulator::requestsTo(createPath);
    ASSERT_EQ(created.size(), 1u);
    const std::vector<std::string> parts = simulator::partsOf(created[0]);
    // 13 text fields and one file. The fixed positions below rely on this.
    ASSERT_EQ(parts.size(), 14u);
    EXPECT_EQ(parts[5], "scheduledDate=" + day.toString(Qt::ISODate).toStdString());
    EXPECT_EQ(parts[6], "scheduledStartTime=09:05");
    EXPECT_EQ(parts[7], "scheduledEndTime=10:30");
    EXPECT_EQ(parts[9], "lectureNo=" + lectureNo.toStdString());

    // The save reloads the panel: the class appears among this week's classes.
    auto findCard = [&]() -> ScheduleClassCard* {
        // The cards are searched anew on each call, because a reload can replace them and a
        // pointer kept from before could be stale.
        for (ScheduleClassCard* card : panel->lists().at(2)->cards()) {
            // The form sends "09:05" but the class comes back with seconds, so the comparison uses
            // "09:05:00".
            if (card->lecture().liveClassRoomDetail.topicName == QLatin1String("CIRCULAR MOTION") &&
                card->lecture().scheduledStartTime == QLatin1String("09:05:00"))
                return card;
        }
        return nullptr;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return findCard() != nullptr; }, 5000));
    // A copy, since the card may be replaced when the update reloads the panel, and the ids are
    // needed after that.
    const AllLecturesForCourseResponseModelData lecture = findCard()->lecture();
    EXPECT_EQ(lecture.liveClassRoomDetail.agenda, QStringLiteral("Uniform circular motion"));
    ASSERT_EQ(lecture.liveClassRoomFiles.size(), 1);

    const auto calendar = runTask(remoteAs(token).getAllCalendarData());
    const auto entry = std::find_if(calendar.data.data.begin(), calendar.data.data.end(),
                                    [&](const CalendarModel& c) { return c.id == lecture.id; });
    ASSERT_NE(entry, calendar.data.data.end());
    // The calendar shows the topic CIRCULAR MOTION in sentence case, followed by the lecture
    // number.
    EXPECT_EQ(entry->title, QStringLiteral("Circular motion (Lecture %1)").arg(lectureNo));
    // The start is converted to local time before comparing, because 09:05 was entered as local
    // time.
    EXPECT_EQ(QDateTime::fromString(entry->start, Qt::ISODateWithMs).toLocalTime(),
              QDateTime(day, QTime(9, 5)));

    // The card's edit icon opens the form filled from the class; the update replaces the description and
    // drops the stored file.
    QTest::mouseClick(findCard()->editButton(), Qt::LeftButton);
    settle();
    popup = window->findChild<ScheduleLiveClass*>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->titleLabel()->text(), QStringLiteral("Update Schedule Class"));
    EXPECT_EQ(popup->dateField()->text(), day.toString(Qt::ISODate));
    EXPECT_EQ(popup->startTimeField()->text(), QStringLiteral("09:05"));
    EXPECT_EQ(popup->topicDropdown()->selectedValue(), QStringLiteral("CIRCULAR MOTION"));
    EXPECT_EQ(popup->lectureNoField()->text(), lectureNo);
    ASSERT_EQ(popup->previousFileLabels().size(), 1);
    EXPECT_EQ(popup->previousFileLabels()[0]->toolTip(), QStringLiteral("circles.pdf"));
    popup->previousFileRemoveButtons()[0]->click();
    // Selecting the old text makes the typing replace it; otherwise the new words would be added
    // to "Centripetal force".
    popup->descriptionField()->editor()->selectAll();
    QTest::keyClicks(popup->descriptionField()->editor(), QStringLiteral("Banked roads"));
    settle();
    submit(popup);
    EXPECT_TRUE(popup.isNull());
    // Uses contains rather than equality because the toast of the earlier create may still be on
    // screen.
    EXPECT_TRUE(toasts(ToastKind::success).contains(QStringLiteral("Class updated successfully")));
    const auto updated = simulator::requestsTo(updatePath);
    ASSERT_EQ(updated.size(), 1u);
    const std::vector<std::string> sent = simulator::partsOf(updated[0]);
    // The class id in front shifts each field by one, so the description moves from 10 to 11. With
    // 13 fields and the deleted ids at the end that makes 15 parts, and no file part.
    ASSERT_EQ(sent.size(), 15u);
    EXPECT_EQ(sent[0], "classId=" + std::to_string(lecture.id));
    EXPECT_EQ(sent[11], "description=Banked roads");
    EXPECT_EQ(sent[14], "deletedFileIds=[" + std::to_string(lecture.liveClassRoomFiles[0].id) + "]");
    // The old card matches findCard too, as topic and start time are unchanged, so only the new
    // description shows that the reload has happened.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            ScheduleClassCard* card = findCard();
            return card && card->lecture().liveClassRoomDetail.description == QLatin1String("Banked roads");
        },
        5000));
    EXPECT_TRUE(findCard()->lecture().liveClassRoomFiles.isEmpty());
}

} // namespace
