// The schedule-live-class popup without a server: its reducer, the order and texts of its checks for create
// and update, which choices ask for a lecture number, the choices a request carries, and what the popup and
// its pickers show and change. A reducer that touches the wrong field, a check out of order, a request
// field sent under a made-up id, a picker whose cancel changes the form or a hidden field left visible
// fails here.

#include "base/overlay.h"
#include "components/filebox/picked_file.h"
#include "components/inputField/dropdown.h"
#include "components/inputField/text_field_default.h"
#include "components/inputField/text_field_suffix.h"
#include "components/inputField/text_field_without_suffix.h"
#include "pages/teacher/scheduleliveclass/schedule_live_class.h"
#include "pages/teacher/scheduleliveclass/schedule_pickers.h"
#include "store/app_state.h"
#include "support/fake_platform.h"
#include "support/styled_offline.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace scheduleliveclass;

namespace {

using State = ScheduleLiveclassAppState;

// The name ends up as the last path segment of the key. The edit mode test relies on this: it
// expects the label's tooltip to be that segment alone, such as notes.pdf.
LiveClassRoomFile storedFile(qint64 id, const QString& name) {
    LiveClassRoomFile file;
    file.id = id;
    file.key = QStringLiteral("https://bucket.example/live/") + name;
    return file;
}

// Every field set and every error shown, so that a reducer touching a neighbour shows up.
State filled() {
    State s;
    s.selectedSubject = QStringLiteral("PHYSICS");
    s.selectedDate = QStringLiteral("2026-12-20");
    s.selectedStartTime = QStringLiteral("10:00");
    s.selectedEndTime = QStringLiteral("11:00");
    s.selectedChapter = QStringLiteral("MECHANICS");
    // The trailing space belongs to the label. Labels are matched as whole strings, so the request
    // test expects this exact text, space included, to resolve to topic id 4.
    s.selectedTopic = QStringLiteral("FRICTION ");
    s.selectedClassLevel = QStringLiteral("Class_11");
    s.selectedCourseType = QStringLiteral("CRASHCOURSE");
    s.lectureNo = QStringLiteral("4");
    s.agenda = QStringLiteral("Blocks");
    s.description = QStringLiteral("Inclined planes");
    // Goes through pointers to the members of s, so the assignment writes into the state itself
    // and not into copies.
    for (QString* error :
         {&s.selectedSubjectError, &s.selectedDateError, &s.selectedStartTimeError, &s.selectedEndTimeError,
          &s.selectedChapterError, &s.selectedTopicError, &s.selectedClassLevelError,
          &s.selectedCourseTypeError, &s.agendaError, &s.descriptionError})
        *error = QStringLiteral("old error");
    // Starts as true so that an error action, which has to end loading, makes a visible
    // difference.
    s.isClassLoading = true;
    // Id 7 appears twice under different names, so removal by id can be told apart from removal of
    // the first match or removal by name.
    s.previousFiles = {storedFile(7, QStringLiteral("a.pdf")), storedFile(8, QStringLiteral("b.pdf")),
                       storedFile(7, QStringLiteral("a2.pdf"))};
    // Two different paths share the name n.pdf, which makes removal by name drop both. The name
    // list set below repeats the same names in the same order, because the reducer has to keep the
    // two lists in step.
    s.pickedFiles = {{QStringLiteral("/x/n.pdf"), QStringLiteral("n.pdf")},
                     {QStringLiteral("/y/n.pdf"), QStringLiteral("n.pdf")},
                     {QStringLiteral("/z/m.pdf"), QStringLiteral("m.pdf")}};
    s.pickedFilesName = {QStringLiteral("n.pdf"), QStringLiteral("n.pdf"), QStringLiteral("m.pdf")};
    return s;
}

} // namespace

// Each row edits a copy of filled() into the expected state and the whole state is compared, so a
// change to a field the row does not mention fails as well as a missing change.
TEST(ScheduleLiveclassReducer, EachActionChangesOnlyItsFields) {
    struct Row {
        const char* name;
        ScheduleLiveclassAction action;
        std::function<void(State&)> expect;
    };
    // A value action sets its field and clears its error; an error action shows the field's own message
    // (whatever it carries) and ends loading.
    auto value = [](QString State::*field, QString State::*error, const char* text) {
        // Captures by value because the returned function outlives the call to value(). The text
        // pointer stays valid since the rows pass string literals.
        return [=](State& s) {
            s.*field = QString::fromLatin1(text);
            (s.*error).clear();
        };
    };
    auto error = [](QString State::*field, const char* message) {
        // The message is set from the row and not from the action, whose payload is the word
        // ignored. If the reducer copied its payload into the state, the comparison would fail.
        return [=](State& s) {
            s.*field = QString::fromLatin1(message);
            s.isClassLoading = false;
        };
    };
    const QString any = QStringLiteral("ignored");
    // Subject, date and the other value rows use a value that differs from the one in filled(), so
    // a reducer that does nothing cannot pass. The error rows differ through both the old error
    // text and the loading flag.
    const Row rows[] = {
        {"subject", UpdateLiveClassSelectedSubject{QStringLiteral("GENERAL")},
         value(&State::selectedSubject, &State::selectedSubjectError, "GENERAL")},
        {"subject error", UpdateLiveClassSelectedSubjectError{any},
         error(&State::selectedSubjectError, "Please select a subject")},
        {"date", UpdateLiveClassSelectedDate{QStringLiteral("2027-01-02")},
         value(&State::selectedDate, &State::selectedDateError, "2027-01-02")},
        {"date error", UpdateLiveClassSelectedDateError{any},
         error(&State::selectedDateError, "Please select a date")},
        {"start", UpdateLiveClassSelectedStartTime{QStringLiteral("09:05")},
         value(&State::selectedStartTime, &State::selectedStartTimeError, "09:05")},
        {"start error", UpdateLiveClassSelectedStartTimeError{any},
         error(&State::selectedStartTimeError, "Please select a start time")},
        {"end", UpdateLiveClassSelectedEndTime{QStringLiteral("23:59")},
         value(&State::selectedEndTime, &State::selectedEndTimeError, "23:59")},
        {"end error", UpdateLiveClassSelectedEndTimeError{any},
         error(&State::selectedEndTimeError, "Please select a end time")},
        {"chapter", UpdateLiveClassSelectedChapter{QStringLiteral("MODERN PHYSICS")},
         value(&State::selectedChapter, &State::selectedChapterError, "MODERN PHYSICS")},
        {"chapter error", UpdateLiveClassSelectedChapterError{any},
         error(&State::selectedChapterError, "Please select a chapter")},
        {"topic", UpdateSelectedTopic{QString()},
         value(&State::selectedTopic, &State::selectedTopicError, "")},
        {"topic error", UpdateSelectedTopicError{any},
         error(&State::selectedTopicError, "Please select a topic")},
        {"class level", UpdateLiveClassSelectedClassLevel{QStringLiteral("Class_12")},
         value(&State::selectedClassLevel, &State::selectedClassLevelError, "Class_12")},
        {"class level error", UpdateLiveClassSelectedClassLevelError{any},
         error(&State::selectedClassLevelError, "Please select a classlevel")},
        {"course type", UpdateLiveClassSelectedCourseType{QStringLiteral("REGULARCLASS")},
         value(&State::selectedCourseType, &State::selectedCourseTypeError, "REGULARCLASS")},
        {"course type error", UpdateLiveClassSelectedCourseTypeError{any},
         error(&State::selectedCourseTypeError, "Please select a classtype")},
        {"agenda", UpdateLiveClassAgenda{QStringLiteral("New")},
         value(&State::agenda, &State::agendaError, "New")},
        {"agenda error", UpdateLiveClassAgendaError{any},
         error(&State::agendaError, "Please enter an agenda")},
        {"description", UpdateLiveClassDescription{QStringLiteral("D")},
         value(&State::description, &State::descriptionError, "D")},
        {"description error", UpdateLiveClassDescriptionError{any},
         error(&State::descriptionError, "Please enter an description")},
        {"lecture number has no error to clear", UpdateLiveClassLectureNo{QStringLiteral("0")},
         [](State& s) { s.lectureNo = QStringLiteral("0"); }},
        {"fetched topics replaced", UpdateAllTopics{{{QStringLiteral("61"), QStringLiteral("Vectors")}}},
         [](State& s) {
             s.allTopics = {{QStringLiteral("61"), QStringLiteral("Vectors")}};
         }},
        {"picked files replaced",
         UpdateLiveClassPickedFiles{{{QStringLiteral("/p.pdf"), QStringLiteral("p.pdf")}}},
         [](State& s) {
             s.pickedFiles = {{QStringLiteral("/p.pdf"), QStringLiteral("p.pdf")}};
         }},
        {"picked names replaced", UpdateLiveClassPickedFilesName{{QStringLiteral("p.pdf")}},
         [](State& s) { s.pickedFilesName = {QStringLiteral("p.pdf")}; }},
        {"removing a name drops every equal name and file", RemoveLiveClassFile{QStringLiteral("n.pdf")},
         [](State& s) {
             // Both n.pdf names and both files behind them go, although their paths /x and /y
             // differ; m.pdf stays in both lists.
             s.pickedFilesName = {QStringLiteral("m.pdf")};
             s.pickedFiles = {{QStringLiteral("/z/m.pdf"), QStringLiteral("m.pdf")}};
         }},
        {"removing an unknown name changes nothing", RemoveLiveClassFile{QStringLiteral("q.pdf")},
         [](State&) {}},
        {"removing a stored file records its id and hides every entry with it",
         RemovePreviousLiveClassFile{7},
         [](State& s) {
             // The id is recorded once even though two entries carried it: 7, 8, 7 becomes a
             // deleted list of 7 and a remaining list of 8.
             s.deletedFileId = {7};
             s.previousFiles = {storedFile(8, QStringLiteral("b.pdf"))};
         }},
        {"loading", UpdateIsClassLoading{false}, [](State& s) { s.isClassLoading = false; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        State expected = filled();
        row.expect(expected);
        // The reducer gets a fresh filled() for each row, so no row sees what an earlier action
        // did.
        EXPECT_EQ(scheduleLiveclassReducer(filled(), row.action), expected);
    }
}

namespace {

// The state with the named fields emptied; the rest as filled().
State without(std::initializer_list<QString State::*> fields, const char* subject = "PHYSICS") {
    State s = filled();
    // The subject is a parameter because it decides which other fields are required: GENERAL
    // passes with course type, chapter and topic empty, PHYSICS does not.
    s.selectedSubject = QString::fromLatin1(subject);
    // filled() puts an old error in each of these fields. They are cleared here so that an error
    // found after the checks must have been set by the checks.
    for (QString State::*error :
         {&State::selectedSubjectError, &State::selectedDateError, &State::selectedStartTimeError,
          &State::selectedEndTimeError, &State::selectedChapterError, &State::selectedTopicError,
          &State::selectedClassLevelError, &State::selectedCourseTypeError, &State::agendaError,
          &State::descriptionError})
        (s.*error).clear();
    // An empty list skips this loop, so without({}) is the complete, error-free form that the all
    // set rows and the request test start from.
    for (QString State::*field : fields)
        (s.*field).clear();
    return s;
}

// The one error the checks left shown ("" when none), by field.
QString shownError(const State& s) {
    // Joins whatever errors are set with a bar. Had a check carried on after its first failure,
    // the result would read like "Please select a date|Please select a topic" and match no single
    // expected message.
    QStringList shown;
    for (const QString& error :
         {s.selectedSubjectError, s.selectedDateError, s.selectedStartTimeError, s.selectedEndTimeError,
          s.selectedChapterError, s.selectedTopicError, s.selectedClassLevelError, s.selectedCourseTypeError,
          s.agendaError, s.descriptionError}) {
        if (!error.isEmpty())
            shown << error;
    }
    return shown.join(QLatin1Char('|'));
}

// The lecture number is left out because it has no error field. The pointers only name members, so
// the list can be applied to whichever State without() builds.
const auto everyField = {&State::selectedSubject, &State::selectedCourseType, &State::selectedChapter,
                         &State::selectedTopic,   &State::selectedDate,       &State::selectedStartTime,
                         &State::selectedEndTime, &State::selectedClassLevel, &State::agenda,
                         &State::description};

} // namespace

// Most failing rows empty two fields, the one expected to be reported and one that is checked
// later, so the message proves the order. For example, date and chapter both empty give the date
// message on update, while on create chapter is reported before date.
TEST(ScheduleLiveclassChecks, CreateAndUpdateStopAtTheirFirstFailure) {
    struct Row {
        const char* name;
        bool update;
        State state;
        const char* error; // "" when the checks pass
    };
    // Everything in everyField except the subject. With PHYSICS still chosen, the next check in
    // the create order has to be the one that speaks, which is the course type.
    const auto afterSubject = {
        &State::selectedCourseType, &State::selectedChapter, &State::selectedTopic,      &State::selectedDate,
        &State::selectedStartTime,  &State::selectedEndTime, &State::selectedClassLevel, &State::agenda,
        &State::description};
    // The two orders differ after the subject. Create goes course type, chapter, topic, date,
    // start, end, class level, agenda, description. Update takes class level and course type
    // first, then the date and times, and chapter and topic after those.
    const Row rows[] = {
        {"create: nothing set", false, without(everyField), "Please select a subject"},
        {"create: course type before chapter and date", false, without(afterSubject),
         "Please select a classtype"},
        {"create: chapter", false,
         without({&State::selectedChapter, &State::selectedTopic, &State::selectedDate}),
         "Please select a chapter"},
        {"create: topic", false, without({&State::selectedTopic, &State::selectedDate}),
         "Please select a topic"},
        {"create: date", false, without({&State::selectedDate, &State::selectedClassLevel}),
         "Please select a date"},
        {"create: start time", false, without({&State::selectedStartTime, &State::selectedEndTime}),
         "Please select a start time"},
        {"create: end time before class level", false,
         without({&State::selectedEndTime, &State::selectedClassLevel}), "Please select a end time"},
        {"create: class level", false, without({&State::selectedClassLevel, &State::agenda}),
         "Please select a classlevel"},
        {"create: agenda", false, without({&State::agenda, &State::description}), "Please enter an agenda"},
        {"create: description", false, without({&State::description}), "Please enter an description"},
        {"create: GENERAL needs no course type, chapter or topic", false,
         without({&State::selectedCourseType, &State::selectedChapter, &State::selectedTopic}, "GENERAL"),
         ""},
        {"create: GENERAL still needs a class level", false,
         without({&State::selectedCourseType, &State::selectedClassLevel}, "GENERAL"),
         "Please select a classlevel"},
        {"create: all set", false, without({}), ""},
        {"update: nothing set", true, without(everyField), "Please select a subject"},
        {"update: class level before course type", true,
         without({&State::selectedClassLevel, &State::selectedCourseType}), "Please select a classlevel"},
        {"update: course type before date", true, without({&State::selectedCourseType, &State::selectedDate}),
         "Please select a classtype"},
        {"update: date before chapter", true, without({&State::selectedDate, &State::selectedChapter}),
         "Please select a date"},
        {"update: end time before chapter", true, without({&State::selectedEndTime, &State::selectedChapter}),
         "Please select a end time"},
        {"update: chapter before topic", true, without({&State::selectedChapter, &State::selectedTopic}),
         "Please select a chapter"},
        {"update: topic before agenda", true, without({&State::selectedTopic, &State::agenda}),
         "Please select a topic"},
        {"update: description", true, without({&State::description}), "Please enter an description"},
        {"update: MATHMETICS is checked for a chapter", true,
         without({&State::selectedChapter}, "MATHMETICS"), "Please select a chapter"},
        {"update: GENERAL without course type, chapter and topic", true,
         without({&State::selectedCourseType, &State::selectedChapter, &State::selectedTopic}, "GENERAL"),
         ""},
        {"update: all set", true, without({}), ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScheduleLiveclassStore store(scheduleLiveclassReducer, row.state);
        // Mimics the state in which the submit button runs the checks, so that the last
        // expectation can tell a check that ended loading from one that left it alone.
        store.dispatch(UpdateIsClassLoading{true});
        // The checks report in two ways, by their return value and by dispatching an error action.
        // The outcome is therefore read from store.state(), since row.state stays as it was.
        const bool passed = row.update ? validateUpdate(store) : validateCreate(store);
        const QString expected = QString::fromLatin1(row.error);
        EXPECT_EQ(passed, expected.isEmpty());
        EXPECT_EQ(shownError(store.state()), expected);
        // A failed check ends loading so that the button works again; a pass leaves it to the request.
        EXPECT_EQ(store.state().isClassLoading, expected.isEmpty());
    }
}

// A subject other than GENERAL needs class level and course type as well, while GENERAL needs just
// the class level. The row with GENERAL, no class level and REGULARCLASS shows that a course type
// cannot stand in for the missing level.
TEST(ScheduleLiveclassChecks, LectureNumberIsAskedForOnlyForAKindOfClass) {
    struct Row {
        const char* subject;
        const char* classLevel;
        const char* courseType;
        bool fetches;
    };
    const Row rows[] = {
        {"", "Class_11", "CRASHCOURSE", false},
        {"PHYSICS", "", "CRASHCOURSE", false},
        {"PHYSICS", "Class_11", "", false},
        {"PHYSICS", "Class_11", "CRASHCOURSE", true},
        {"GENERAL", "PTM_Discussion", "", true},
        {"GENERAL", "", "REGULARCLASS", false},
        {"CHEMISTRY", "Class_12", "REGULARCLASS", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.subject) + "/" + row.classLevel + "/" + row.courseType);
        // Starts from an empty state and not from filled(), so the answer can depend on nothing
        // but the three fields set below.
        State s;
        s.selectedSubject = QString::fromLatin1(row.subject);
        s.selectedClassLevel = QString::fromLatin1(row.classLevel);
        s.selectedCourseType = QString::fromLatin1(row.courseType);
        EXPECT_EQ(canFetchLectureNumber(s), row.fetches);
    }
}

// requestFields() has to turn the labels in the state into id and label pairs. The rows cover its
// sources: the built-in table, the fetched topics and the pair that came with the edited class. A
// label found in none of them gives nullopt plus the error of that field.
TEST(ScheduleLiveclassChecks, ChoicesCarryAKnownIdOrNothingIsSent) {
    const Choice none{};
    struct Row {
        const char* name;
        std::function<void(State&)> change;
        std::optional<LiveClassFormFields> expected; // nullopt: nothing sent
        const char* error;
    };
    // What the complete form without({}) must turn into. The ids 1, 2 and 4 are in no field of
    // that state, so they have to come from the built-in labels.
    LiveClassFormFields physics;
    physics.classType = QStringLiteral("CRASHCOURSE");
    physics.topic = {QStringLiteral("4"), QStringLiteral("FRICTION ")};
    physics.chapter = {QStringLiteral("2"), QStringLiteral("MECHANICS")};
    physics.subject = {QStringLiteral("1"), QStringLiteral("PHYSICS")};
    physics.classLevel = QStringLiteral("Class_11");
    physics.scheduledDate = QStringLiteral("2026-12-20");
    physics.scheduledStartTime = QStringLiteral("10:00");
    physics.scheduledEndTime = QStringLiteral("11:00");
    physics.agenda = QStringLiteral("Blocks");
    physics.lectureNo = QStringLiteral("4");
    physics.description = QStringLiteral("Inclined planes");
    // Copies the base fields and changes the copy, so a row states just its difference and physics
    // stays intact for the rows after it.
    auto with = [&](std::function<void(LiveClassFormFields&)> change) {
        LiveClassFormFields f = physics;
        change(f);
        return f;
    };
    const Row rows[] = {
        {"built-in labels", [](State&) {}, physics, ""},
        {"the table's topic id wins over a fetched one",
         [](State& s) {
             // The same label is offered with id 900, yet the row expects the unchanged physics
             // fields with topic id 4.
             s.allTopics = {{QStringLiteral("900"), QStringLiteral("FRICTION ")}};
         },
         physics, ""},
        {"a fetched topic the table lacks takes the fetched id",
         [](State& s) {
             // The chapter stays MECHANICS with id 2 from the table, so one request can mix ids
             // from both sources.
             s.selectedTopic = QStringLiteral("Friction on slopes");
             s.allTopics = {{QStringLiteral("71"), QStringLiteral("Friction on slopes")}};
         },
         with([](LiveClassFormFields& f) {
             f.topic = {QStringLiteral("71"), QStringLiteral("Friction on slopes")};
         }),
         ""},
        {"the edited class's own topic and chapter take the server's ids",
         [](State& s) {
             // Neither label is in the table and nothing was fetched, so the server's pair is the
             // sole source of an id here.
             s.selectedTopic = QStringLiteral("Friction");
             s.selectedChapter = QStringLiteral("Mechanics I");
             s.serverTopic = {QStringLiteral("33"), QStringLiteral("Friction")};
             s.serverChapter = {QStringLiteral("21"), QStringLiteral("Mechanics I")};
         },
         with([](LiveClassFormFields& f) {
             f.topic = {QStringLiteral("33"), QStringLiteral("Friction")};
             f.chapter = {QStringLiteral("21"), QStringLiteral("Mechanics I")};
         }),
         ""},
        {"a server id belongs to its own label only",
         [](State& s) {
             // Friction II differs from the server's label Friction, so id 33 must not be used for
             // it. With no other source the request is refused, because sending 33 would save the
             // class under the wrong topic.
             s.selectedTopic = QStringLiteral("Friction II");
             s.serverTopic = {QStringLiteral("33"), QStringLiteral("Friction")};
         },
         std::nullopt, "Please select a topic"},
        {"typed agenda lines are sent with CRLF breaks",
         [](State& s) { s.agenda = QStringLiteral("Banked roads\nConical pendulum"); },
         with([](LiveClassFormFields& f) { f.agenda = QStringLiteral("Banked roads\r\nConical pendulum"); }), ""},
        {"an unknown chapter", [](State& s) { s.selectedChapter = QStringLiteral("OPTICS"); }, std::nullopt,
         "Please select a chapter"},
        {"an unknown subject", [](State& s) { s.selectedSubject = QStringLiteral("BIOLOGY"); }, std::nullopt,
         "Please select a subject"},
        {"GENERAL sends no chapter, topic or course type",
         [](State& s) {
             // The state still holds MECHANICS, the friction topic and CRASHCOURSE from filled().
             // They have to be left out because of the subject and not because they are empty.
             s.selectedSubject = QStringLiteral("GENERAL");
             s.selectedClassLevel = QStringLiteral("PTM_Discussion");
         },
         with([&](LiveClassFormFields& f) {
             f.subject = {QStringLiteral("4"), QStringLiteral("GENERAL")};
             f.classLevel = QStringLiteral("PTM_Discussion");
             f.classType.clear();
             f.chapter = none;
             f.topic = none;
         }),
         ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The row's change is applied before the store is built, since a dispatched action would
        // also clear errors and so blur what requestFields() itself did.
        State initial = without({});
        row.change(initial);
        ScheduleLiveclassStore store(scheduleLiveclassReducer, initial);
        // Comes before the error check because a refusal is written to the store during this call.
        // On success the error text must still be empty.
        EXPECT_EQ(requestFields(store), row.expected);
        EXPECT_EQ(shownError(store.state()), QString::fromLatin1(row.error));
    }
}

// Opens the real popup inside an offscreen window. The window owns the app store, while store
// points at the popup's own form state and is set by open(), so a test must call open() before it
// reads store.
class ScheduleLiveClassPopupTest : public OfflineTest {
protected:
    void SetUp() override {
        // The fake platform is shared between tests, so file picks left by an earlier one have to
        // be dropped first.
        fakePlatform().reset();
        window = std::make_unique<QWidget>();
        appStore = new AppStore(appStateReducer, AppState{}, window.get());
        window->resize(1280, 900);
        window->show();
    }
    void TearDown() override {
        // Destroying the window takes its child widgets and the app store with it, so appStore and
        // store dangle from here on. The deferred deletes are then flushed so that no object
        // queued by this test lives on into the next.
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The screen returned by getScreen() is a wrapper, so the popup is looked up inside it after
    // showDialog() has put it over the window. A second call points store at the new popup's
    // state, and pointers kept from the first popup must not be used after it closes.
    ScheduleLiveClass* open(const ScheduleLiveClassParams& params = {}) {
        // Counts how often the popup calls back, so a test can show that a refused form or a plain
        // close did not report a saved class.
        QWidget* screen = ScheduleLiveClass::getScreen(params, [this] { ++callbacks; });
        showDialog(window.get(), screen);
        auto* popup = screen->findChild<ScheduleLiveClass*>();
        store = findStore<ScheduleLiveclassAppState>(popup);
        settle();
        return popup;
    }
    // Handling one event can post another, such as a layout request after a state change, so a
    // single round may stop too early. Deferred deletes are not delivered by processEvents() here;
    // tests that need a widget gone flush them with sendPostedEvents().
    static void settle() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // Stands in for a user picking an entry. An assertion in this helper leaves the helper alone
    // and not the test, so with an unknown label the test runs on with the choice unmade.
    static void choose(Dropdown* dropdown, const QString& label) {
        QComboBox* combo = dropdown->comboBox();
        const int index = combo->findText(label);
        ASSERT_GE(index, 0) << label.toStdString();
        combo->setCurrentIndex(index);
        // QComboBox emits activated() for user choices but not for setCurrentIndex(), so the
        // signal is sent by hand.
        emit combo->activated(index);
        settle();
    }
    static QStringList labels(Dropdown* dropdown) {
        QStringList out;
        for (const DropdownEntry& entry : dropdown->entries())
            out << entry.label;
        return out;
    }
    // Takes the last match because a picker closed shortly before may still be a child of the
    // window, waiting for its deferred delete. Returns null when there is none, which the callers
    // assert on before use.
    template <class Picker> Picker* openedPicker() {
        settle();
        const auto pickers = window->findChildren<Picker*>();
        return pickers.isEmpty() ? nullptr : pickers.back();
    }

    std::unique_ptr<QWidget> window;
    AppStore* appStore = nullptr;
    ScheduleLiveclassStore* store = nullptr;
    int callbacks = 0;
};

TEST_F(ScheduleLiveClassPopupTest, EmptyCreateShowsTheSubjectErrorAndStaysUsable) {
    ScheduleLiveClass* popup = open();
    EXPECT_EQ(popup->titleLabel()->text(), QStringLiteral("Schedule Class"));
    EXPECT_EQ(popup->submitButton()->text(), QStringLiteral("Schedule Class"));
    // With an empty form the subject is the first check to fail, so no request starts. The button
    // text is compared again afterwards to show that it returned to its idle wording once loading
    // ended.
    QTest::mouseClick(popup->submitButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(popup->subjectDropdown()->errorText(), QStringLiteral("Please select a subject"));
    EXPECT_FALSE(store->state().isClassLoading);
    EXPECT_EQ(popup->submitButton()->text(), QStringLiteral("Schedule Class"));
    EXPECT_EQ(callbacks, 0);
}

TEST_F(ScheduleLiveClassPopupTest, SubjectDecidesWhichInputsShowAndWork) {
    struct Row {
        const char* subject;
        bool detailsShown;
        bool classLevelEnabled;
        bool detailsEnabled;
        QStringList classLevels;
    };
    // Class levels depend on the subject: GENERAL offers two kinds of discussion and the other
    // three subjects share these four.
    const QStringList levels{QStringLiteral("Class_11"), QStringLiteral("Class_12"),
                             QStringLiteral("Foundation_Olympiad"),
                             QStringLiteral("JEE_Advanced_Mastery_Top_500")};
    const QStringList general{QStringLiteral("General_Discussion"), QStringLiteral("PTM_Discussion")};
    // Only PHYSICS has its detail inputs enabled. MATHMETICS and CHEMISTRY show them disabled,
    // along with the class level, and GENERAL hides them but keeps its class level usable.
    const Row rows[] = {
        {"PHYSICS", true, true, true, levels},
        {"GENERAL", false, true, false, general},
        {"MATHMETICS", true, false, false, levels},
        {"CHEMISTRY", true, false, false, levels},
    };
    // One popup serves all rows, so the switches between subjects are tested too: after GENERAL
    // has hidden the details, MATHMETICS has to bring them back.
    ScheduleLiveClass* popup = open();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.subject);
        choose(popup->subjectDropdown(), QString::fromLatin1(row.subject));
        EXPECT_EQ(store->state().selectedSubject, QString::fromLatin1(row.subject));
        EXPECT_EQ(labels(popup->classLevelDropdown()), row.classLevels);
        EXPECT_EQ(popup->classLevelDropdown()->isEnabled(), row.classLevelEnabled);
        // Visibility and the enabled flag are checked apart, since a dropdown can be shown and
        // still refuse input, as under CHEMISTRY.
        for (Dropdown* dropdown :
             {popup->chapterDropdown(), popup->topicDropdown(), popup->courseTypeDropdown()}) {
            EXPECT_EQ(dropdown->isVisible(), row.detailsShown);
            EXPECT_EQ(dropdown->isEnabled(), row.detailsEnabled);
        }
    }
}

TEST_F(ScheduleLiveClassPopupTest, ChangingTheSubjectClearsOnlyTheClassLevel) {
    ScheduleLiveClass* popup = open();
    // The subject has to be chosen first, because choosing it clears the class level. Once level
    // and course type follow, the conditions for a lecture number are met and the lookup starts.
    choose(popup->subjectDropdown(), QStringLiteral("PHYSICS"));
    choose(popup->classLevelDropdown(), QStringLiteral("Class_12"));
    choose(popup->courseTypeDropdown(), QStringLiteral("REGULARCLASS"));
    // Chapter and topic set directly: choosing a chapter would ask the account service for its topics.
    store->dispatch(UpdateLiveClassSelectedChapter{QStringLiteral("MECHANICS")});
    store->dispatch(UpdateSelectedTopic{QStringLiteral("FRICTION ")});
    settle();
    // The lookup fails here (no server), so the number falls back to "0" once it has answered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return store->state().lectureNo == QLatin1String("0"); }, 5000));
    // The wait ends when the state changes; the widgets catch up through events after that, so the
    // field is read once those have run.
    settle();
    EXPECT_EQ(popup->lectureNoField()->text(), QStringLiteral("0"));
    EXPECT_FALSE(popup->lectureNoField()->lineEdit()->isEnabled());

    // A level chosen for one subject may not exist for another, so it is emptied in the state and
    // in the dropdown. Course type, chapter and topic keep their values even though CHEMISTRY
    // disables their inputs.
    choose(popup->subjectDropdown(), QStringLiteral("CHEMISTRY"));
    EXPECT_EQ(store->state().selectedClassLevel, QString());
    EXPECT_EQ(popup->classLevelDropdown()->selectedValue(), std::nullopt);
    EXPECT_EQ(store->state().selectedCourseType, QStringLiteral("REGULARCLASS"));
    EXPECT_EQ(store->state().selectedChapter, QStringLiteral("MECHANICS"));
    EXPECT_EQ(store->state().selectedTopic, QStringLiteral("FRICTION "));
}

TEST_F(ScheduleLiveClassPopupTest, PickersSetTheirFieldAndCancelChangesNothing) {
    struct Row {
        const char* name;
        std::function<void(ScheduleLiveClass*)> open;
        QString State::*field;
        std::function<TextFieldSuffix*(ScheduleLiveClass*)> shownIn;
    };
    // The two time fields share one kind of picker, so each row names the state field and the
    // input it must reach. A start time picker that wrote into the end time would fail the start
    // row at once.
    const Row rows[] = {
        {"start time", [](ScheduleLiveClass* p) { p->startTimeField()->iconButton()->click(); },
         &State::selectedStartTime, [](ScheduleLiveClass* p) { return p->startTimeField(); }},
        {"end time", [](ScheduleLiveClass* p) { p->endTimeField()->iconButton()->click(); },
         &State::selectedEndTime, [](ScheduleLiveClass* p) { return p->endTimeField(); }},
    };
    ScheduleLiveClass* popup = open();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.open(popup);
        QPointer<TimePickerPopup> picker = openedPicker<TimePickerPopup>();
        ASSERT_TRUE(picker);
        // The picker opens at the time the popup was built and not at the current time. Comparing
        // hours and minutes with builtAt() also keeps the test steady when the clock moves on
        // between the two.
        EXPECT_EQ(picker->timeEdit()->time().toString(QStringLiteral("HH:mm")),
                  popup->builtAt().toString(QStringLiteral("HH:mm")));
        // Changed before cancelling, so that there is a value for cancel to discard.
        picker->timeEdit()->setTime(QTime(9, 5));
        QTest::mouseClick(picker->cancelButton(), Qt::LeftButton);
        // The picker is removed by a deferred delete, which settle() does not deliver, so it is
        // flushed here before the QPointer is expected to be null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(picker.isNull());
        EXPECT_EQ(store->state().*row.field, QString());

        // Opened a second time because the first picker is gone; this one takes the same 9:05 but
        // is confirmed.
        row.open(popup);
        picker = openedPicker<TimePickerPopup>();
        ASSERT_TRUE(picker);
        picker->timeEdit()->setTime(QTime(9, 5));
        QTest::mouseClick(picker->okButton(), Qt::LeftButton);
        settle();
        // Both parts are padded to two digits, so QTime(9, 5) becomes 09:05 in the state and in
        // the input.
        EXPECT_EQ(store->state().*row.field, QStringLiteral("09:05"));
        EXPECT_EQ(row.shownIn(popup)->text(), QStringLiteral("09:05"));
    }

    popup->dateField()->iconButton()->click();
    QPointer<DatePickerPopup> dates = openedPicker<DatePickerPopup>();
    ASSERT_TRUE(dates);
    EXPECT_EQ(dates->calendar()->selectedDate(), QDate::currentDate());
    // These bounds limit what the calendar lets the user select, so a date chosen in a test has to
    // lie between them, as 4 March 2027 does.
    EXPECT_EQ(dates->calendar()->minimumDate(), QDate(2020, 8, 1));
    EXPECT_EQ(dates->calendar()->maximumDate(), QDate(2101, 1, 1));
    QTest::mouseClick(dates->cancelButton(), Qt::LeftButton);
    settle();
    // Cancelling must leave the date empty even though the calendar opened with today already
    // selected.
    EXPECT_EQ(store->state().selectedDate, QString());

    popup->dateField()->iconButton()->click();
    dates = openedPicker<DatePickerPopup>();
    ASSERT_TRUE(dates);
    // A date other than the preselected one, so that the result must come from the calendar. It is
    // stored as year, month and day with padding: 2027-03-04.
    dates->calendar()->setSelectedDate(QDate(2027, 3, 4));
    QTest::mouseClick(dates->okButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(store->state().selectedDate, QStringLiteral("2027-03-04"));
    EXPECT_EQ(popup->dateField()->text(), QStringLiteral("2027-03-04"));
}

TEST_F(ScheduleLiveClassPopupTest, EditModeShowsTheClassAndForgetsRemovalsOnClose) {
    // Each parameter set here is text as the server would hold it, including a topic spelled
    // Friction, which differs from the table's capitals. The two stored files have distinct ids so
    // that a removal can be traced to one of them.
    ScheduleLiveClassParams params;
    params.classroomId = 12;
    params.isEditScreen = true;
    params.subject = QStringLiteral("PHYSICS");
    params.date = QStringLiteral("2026-12-20");
    params.startTime = QStringLiteral("10:00");
    params.endTime = QStringLiteral("11:00");
    params.chapter = QStringLiteral("MECHANICS");
    params.topic = QStringLiteral("Friction");
    params.classLevel = QStringLiteral("Class_11");
    params.courseType = QStringLiteral("CRASHCOURSE");
    params.lectureNo = QStringLiteral("7");
    params.agenda = QStringLiteral("Blocks");
    params.description = QStringLiteral("Slopes");
    params.previousFiles = {storedFile(31, QStringLiteral("notes.pdf")),
                            storedFile(32, QStringLiteral("sheet.pdf"))};
    ScheduleLiveClass* popup = open(params);
    EXPECT_EQ(popup->titleLabel()->text(), QStringLiteral("Update Schedule Class"));
    EXPECT_EQ(popup->submitButton()->text(), QStringLiteral("Update Class"));
    EXPECT_EQ(popup->subjectDropdown()->selectedValue(), QStringLiteral("PHYSICS"));
    EXPECT_EQ(popup->dateField()->text(), QStringLiteral("2026-12-20"));
    EXPECT_EQ(popup->endTimeField()->text(), QStringLiteral("11:00"));
    EXPECT_EQ(popup->chapterDropdown()->selectedValue(), QStringLiteral("MECHANICS"));
    // A topic the built-in table lacks is still shown as chosen.
    EXPECT_EQ(popup->topicDropdown()->selectedValue(), QStringLiteral("Friction"));
    EXPECT_EQ(popup->courseTypeDropdown()->selectedValue(), QStringLiteral("CRASHCOURSE"));
    EXPECT_EQ(popup->lectureNoField()->text(), QStringLiteral("7"));
    EXPECT_EQ(popup->agendaField()->text(), QStringLiteral("Blocks"));
    QStringList names;
    // Names are read from the tooltips, which hold the last segment of the file's key.
    for (QLabel* label : popup->previousFileLabels())
        names << label->toolTip();
    EXPECT_EQ(names, (QStringList{QStringLiteral("notes.pdf"), QStringLiteral("sheet.pdf")}));

    // Buttons and labels share their order, so button 0 belongs to notes.pdf and its id 31. The
    // file leaves the list at once, while the id is just noted in the popup's state.
    popup->previousFileRemoveButtons()[0]->click();
    settle();
    ASSERT_EQ(popup->previousFileLabels().size(), 1);
    EXPECT_EQ(popup->previousFileLabels()[0]->toolTip(), QStringLiteral("sheet.pdf"));
    EXPECT_EQ(store->state().deletedFileId, QList<qint64>{31});

    // The guard turns null when the popup is really destroyed, so a popup that was merely hidden
    // would fail here.
    QPointer<ScheduleLiveClass> guard = popup;
    popup->closeButton()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    // The same params still list both files, since the removal was kept in the first popup's
    // state. Both labels and an empty deleted list show that nothing carried over into the new
    // one.
    popup = open(params);
    EXPECT_EQ(popup->previousFileLabels().size(), 2);
    EXPECT_TRUE(store->state().deletedFileId.isEmpty());
    EXPECT_EQ(callbacks, 0);
}

TEST_F(ScheduleLiveClassPopupTest, ASecondPickReplacesTheFirst) {
    ScheduleLiveClass* popup = open();
    // What the fake file dialog hands back at the next click. The two paths end in the same name,
    // and both must be listed, since files are not merged by name.
    fakePlatform().pickedFiles = {QStringLiteral("/a/one.pdf"), QStringLiteral("/b/one.pdf")};
    popup->pickedFileList()->selectButton()->click();
    settle();
    EXPECT_EQ(popup->pickedFileList()->names(),
              (QStringList{QStringLiteral("one.pdf"), QStringLiteral("one.pdf")}));

    fakePlatform().pickedFiles = {QStringLiteral("/c/two.pdf")};
    popup->pickedFileList()->selectButton()->click();
    settle();
    // Checked in the state as well as on screen, so that neither of the earlier paths can linger
    // among the files held for upload.
    EXPECT_EQ(store->state().pickedFiles,
              (QList<UploadFile>{{QStringLiteral("/c/two.pdf"), QStringLiteral("two.pdf")}}));
    EXPECT_EQ(popup->pickedFileList()->names(), QStringList{QStringLiteral("two.pdf")});

    // An empty result stands for a dialog closed without a choice. It must not be treated as a new
    // pick, which would wipe two.pdf.
    fakePlatform().pickedFiles.clear();
    popup->pickedFileList()->selectButton()->click();
    settle();
    EXPECT_EQ(popup->pickedFileList()->names(), QStringList{QStringLiteral("two.pdf")});

    // The last file is removed through its button, and both the state's files and the shown names
    // have to become empty.
    popup->pickedFileList()->removeButtons()[0]->click();
    settle();
    EXPECT_TRUE(store->state().pickedFiles.isEmpty());
    EXPECT_TRUE(popup->pickedFileList()->names().isEmpty());
}
