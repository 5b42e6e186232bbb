// Server faults on the multipart forms a teacher fills in: scheduling and updating a live class, creating
// a solo class room, attaching a file to a class, creating and updating an assignment, and uploading a
// timetable. Every form is filled through its own controls, the upload is made to fail in one way, and the
// test checks the toast (text and kind), that the popup is still open with everything the teacher chose,
// typed, picked and removed, the spinner gone and the button usable, that no completion callback ran, and
// that a second press after the fault has cleared sends the same form and succeeds. A lost field, a popup
// that closes, a stuck spinner, a toast of the wrong text or kind, or a retry that sends something else
// fails here.

#include "components/filebox/picked_file.h"
#include "frame/navigation.h"
#include "base/overlay.h"
#include "components/busyindicator/busy_indicator.h"
#include "components/inputField/dropdown.h"
#include "components/inputField/text_field_default.h"
#include "components/inputField/text_field_suffix.h"
#include "components/inputField/text_field_without_suffix.h"
#include "components/popups/timetable/timetable_upload.h"
#include "pages/teacher/assignment/add_assignment.h"
#include "pages/teacher/scheduleliveclass/schedule_live_class.h"
#include "pages/teacher/soloclassroom/schedule_solo_class.h"
#include "pages/teacher/soloclassroom/solo_class_room_screen.h"
#include "pages/teacher/uploads/upload_class_file.h"
#include "support/fake_platform.h"
#include "support/qt_printers.h"
#include "support/signed_in_fixtures.h"
#include "support/simulator.h"
#include "utils/toast.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// Runs every teacher upload form against every row of a table of upload faults, and the solo room
// form against a second table of created answers that carry no usable id. TeacherFormTest does the
// shared work: a subclass names the form through form(), openFilled() opens and fills it, and
// failThenRetry() takes a snapshot, sets the fault, presses, compares, resets the simulator and
// presses again. The Form value picks the branch in each switch, and those branches cast the
// shared popup pointer to the matching class, so openFilled() has to succeed before button(),
// loading() or shown() is called.
constexpr int waitMs = 5000;

// Selects the branch in each switch below. A new value needs a case in formName(), uploadPath(),
// successToast() and the fixture's openFilled(), button(), buttonText(), loading() and shown(),
// and an entry in the Values list of the Forms suite; without that entry no fault test runs for
// it.
enum class Form {
    LiveCreate,
    LiveUpdate,
    SoloCreate,
    ClassFile,
    AssignmentCreate,
    AssignmentUpdate,
    Timetable
};

// The text becomes the first half of a test name, as in LiveClassCreate_Unreachable, so it has to
// be unique among the forms and hold only characters GoogleTest accepts in a name: letters, digits
// and underscores.
const char* formName(Form form) {
    switch (form) {
    case Form::LiveCreate:
        return "LiveClassCreate";
    case Form::LiveUpdate:
        return "LiveClassUpdate";
    case Form::SoloCreate:
        return "SoloRoomCreate";
    case Form::ClassFile:
        return "ClassFileUpload";
    case Form::AssignmentCreate:
        return "AssignmentCreate";
    case Form::AssignmentUpdate:
        return "AssignmentUpdate";
    case Form::Timetable:
        return "TimetableUpload";
    }
    return "?";
}

// GoogleTest finds this by argument-dependent lookup when it prints a test parameter, so it has to
// stay in the same namespace as Form. Without it a failing case would show the enum as a bare
// number or bytes.
void PrintTo(Form form, std::ostream* out) { *out << formName(form); }

// The path serves both to aim the fault and to look up the recorded requests, so it has to match
// what the form really posts to. The class file path ends in live/101 because openFilled() opens
// that popup with the id 101 and the type live; change the two together.
QString uploadPath(Form form) {
    switch (form) {
    case Form::LiveCreate:
        return QStringLiteral("/schedule-live-class/create");
    case Form::LiveUpdate:
        return QStringLiteral("/schedule-live-class/update-schedule-data");
    case Form::SoloCreate:
        return QStringLiteral("/solo-lecture/create-room");
    case Form::ClassFile:
        return QStringLiteral("/schedule-live-class/upload-assignment-to-class/live/101");
    case Form::AssignmentCreate:
        return QStringLiteral("/assignment/upload-assignments");
    case Form::AssignmentUpdate:
        return QStringLiteral("/assignment/update-assignments");
    case Form::Timetable:
        return QStringLiteral("/generic/upload-timetable");
    }
    return {};
}

// failThenRetry() looks for this exact text among the success toasts after the second press, so a
// reworded message in a form has to be changed here too.
QString successToast(Form form) {
    switch (form) {
    case Form::LiveCreate:
        return QStringLiteral("Class Scheduled successfully");
    case Form::LiveUpdate:
        return QStringLiteral("Class updated successfully");
    case Form::SoloCreate:
        return QStringLiteral("SoloClass Scheduled successfully");
    case Form::ClassFile:
        return QStringLiteral("File upload successfully");
    case Form::AssignmentCreate:
        return QStringLiteral("Assignment created successfully");
    case Form::AssignmentUpdate:
        return QStringLiteral("Assignment update successfully");
    case Form::Timetable:
        return QStringLiteral("Timetable uploaded successfully");
    }
    return {};
}

// One way the upload fails, and the error toast it must give.
struct Fault {
    const char* name;
    // Called with the form's upload path once the form is filled. It sets the simulator up so that
    // the next POST to that path fails.
    std::function<void(const QString& path)> inject;
    QString toast;
};

// The suite at the end refers to a row by its index and takes the count from the array, so a new
// row adds one test for each form: seven forms and five rows give 35 tests. The row's name ends
// the test name and has to be unique too.
const Fault faults[] = {
    {"Unreachable",
     [](const QString& path) {
         simulator::injectFault(QStringLiteral("POST"), path, simulator::Fault::Unreachable);
     },
     QStringLiteral("Network error or server not reachable")},
    {"ServerError", // a 500 whose JSON body carries "error": its text is shown
     [](const QString& path) {
         simulator::injectFault(QStringLiteral("POST"), path, simulator::Fault::ServerError);
     },
     QStringLiteral("Internal error")},
    {"GatewayPage",
     [](const QString& path) {
         // The body is HTML and cannot be parsed as JSON, so there is no server text to show and
         // the general message is expected in its place.
         simulator::override({.method = QStringLiteral("POST"),
                              .path = path,
                              .status = 502,
                              .rawBody = QByteArrayLiteral("<html><body>Bad gateway</body></html>")});
     },
     QStringLiteral("An unexpected error occurred")},
    {"ErrorNotAText",
     [](const QString& path) {
         // Here the body is valid JSON and has an "error" key, but its value is the object
         // {"code": 17}. A form that took the value for a string without checking its type would
         // fail on this row.
         simulator::override({.method = QStringLiteral("POST"),
                              .path = path,
                              .status = 422,
                              .body = nlohmann::json{{"error", {{"code", 17}}}}});
     },
     QStringLiteral("An unexpected error occurred")},
    {"BlankError", // an error text with nothing to read in it says no more than none
     [](const QString& path) {
         // The text is two spaces, so a plain test for an empty string would let it through and
         // give a toast with nothing to read; it has to be trimmed before it is judged.
         simulator::override({.method = QStringLiteral("POST"),
                              .path = path,
                              .status = 400,
                              .body = nlohmann::json{{"error", "  "}}});
     },
     QStringLiteral("An unexpected error occurred")},
};

// Builds a file that is already stored on the server, for the update forms. The name is appended
// after arg() has run, so a percent sign in it is never taken for a placeholder; one.pdf of kind
// live gives a key that ends in live/one.pdf.
LiveClassRoomFile storedFile(qint64 id, const QString& name, const char* kind) {
    LiveClassRoomFile file;
    file.id = id;
    file.key = QStringLiteral("https://bucket.example/%1/").arg(QLatin1String(kind)) + name;
    return file;
}

// A teacher's upload popup, filled in, for the form that `form()` names.
class TeacherFormTest : public SignedInAppTest {
protected:
    TeacherFormTest() : SignedInAppTest(true) {}

    // The subclass answers from its test parameter or with a fixed value. The answer has to stay
    // the same for the whole test, because the casts of popup depend on it.
    virtual Form form() const = 0;

    QStringList toasts(ToastKind kind) const { return toastTexts(app.get(), kind); }
    // Counts toasts of every kind. Together with the check on the error texts, a count of one
    // shows that no toast of another kind came up beside the error.
    int toastCount() const { return int(app->findChildren<Toast*>().size()); }

    // Lets queued work finish before the test looks at the widgets. Several rounds are run because
    // handling one event can post another that only the next round picks up.
    static void settle() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        // processEvents() does not reliably carry out deleteLater() when no event loop is running,
        // so deferred deletions are sent by hand. Without this a closed popup could still exist
        // and the QPointer to it would not be null yet.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Picks an entry by its visible label. A label that is not in the list is a fatal failure, but
    // the assertion only leaves this helper and openFilled() carries on; failThenRetry() stops the
    // test afterwards through HasFatalFailure().
    static void choose(Dropdown* dropdown, const QString& label) {
        QComboBox* combo = dropdown->comboBox();
        const int index = combo->findText(label);
        ASSERT_GE(index, 0) << label.toStdString();
        combo->setCurrentIndex(index);
        // QComboBox emits activated() only when a user picks an entry, not on setCurrentIndex(),
        // so the signal is emitted here for whatever listens to a user's choice.
        emit combo->activated(index);
        settle();
    }

    // Selecting everything first makes the first key replace the text a field was opened with, so
    // an update form ends up with just the new text and not the old and new joined.
    static void type(TextFieldWithoutSuffix* field, const QString& text) {
        field->editor()->selectAll();
        QTest::keyClicks(field->editor(), text);
    }

    // Writes the named test files and picks them through the list's own button. The fake platform
    // has to hold the paths before the click, since that is what its file picker answers with.
    void pick(PickedFile* list, const QStringList& names) {
        QStringList paths;
        // Each file goes into a folder named after its index, so equal names would not overwrite
        // each other, and each gets a different number: notes.pdf becomes 0/notes.pdf with 200 and
        // extra.pdf becomes 1/extra.pdf with 300.
        for (qsizetype i = 0; i < names.size(); ++i)
            paths << writeTestPdf(dir, QString::number(i) + QLatin1Char('/') + names[i], 200 + int(i) * 100);
        fakePlatform().pickedFiles = paths;
        list->selectButton()->click();
        settle();
    }

    // Opens the form and fills it the way a teacher does.
    void openFilled() {
        switch (form()) {
        case Form::LiveCreate:
        case Form::LiveUpdate: {
            ScheduleLiveClassParams params;
            // The update form gets its subject, chapter, topic and the rest through the
            // parameters, as if opened from an existing class, while the create form gets only the
            // date and times here and has the rest chosen in the dropdowns below.
            if (form() == Form::LiveUpdate) {
                params.classroomId = 101;
                params.isEditScreen = true;
                params.subject = QStringLiteral("PHYSICS");
                params.date = QStringLiteral("2031-03-04");
                params.startTime = QStringLiteral("09:05");
                params.endTime = QStringLiteral("10:30");
                params.chapter = QStringLiteral("MECHANICS");
                params.topic = QStringLiteral("CIRCULAR MOTION");
                params.classLevel = QStringLiteral("Class_12");
                params.courseType = QStringLiteral("CRASHCOURSE");
                params.lectureNo = QStringLiteral("8");
                params.previousFiles = {storedFile(9001, QStringLiteral("one.pdf"), "live"),
                                        storedFile(9002, QStringLiteral("two.pdf"), "live")};
            } else {
                params.date = QStringLiteral("2031-03-04");
                params.startTime = QStringLiteral("09:05");
                params.endTime = QStringLiteral("10:30");
            }
            // The callback captures the fixture and counts its runs, so the test can tell that a
            // failed send did not report completion and that a successful one reported it once.
            QWidget* screen = ScheduleLiveClass::getScreen(params, [this] { ++callbacks; });
            showDialog(context, screen);
            settle();
            auto* popup = screen->findChild<ScheduleLiveClass*>();
            ASSERT_NE(popup, nullptr);
            this->popup = popup;
            if (form() == Form::LiveCreate) {
                choose(popup->subjectDropdown(), QStringLiteral("PHYSICS"));
                choose(popup->classLevelDropdown(), QStringLiteral("Class_12"));
                choose(popup->courseTypeDropdown(), QStringLiteral("CRASHCOURSE"));
                choose(popup->chapterDropdown(), QStringLiteral("MECHANICS"));
                // The lecture number and the topics arrive after the choices above. The topic
                // cannot be chosen before its list is there, and a lecture number that came in
                // later would make the snapshot taken before the press differ from the one taken
                // after it.
                ASSERT_TRUE(QTest::qWaitFor(
                    [&] {
                        const auto& s = findStore<ScheduleLiveclassAppState>(popup)->state();
                        return !s.lectureNo.isEmpty() && !s.allTopics.isEmpty();
                    },
                    waitMs));
                settle();
                choose(popup->topicDropdown(), QStringLiteral("CIRCULAR MOTION"));
            } else {
                // Removes one of the two stored files, so the form carries a removal as well as
                // new files. A failed send must neither bring the file back nor forget that it was
                // removed.
                popup->previousFileRemoveButtons()[0]->click();
            }
            type(popup->agendaField(), QStringLiteral("Uniform circular motion"));
            type(popup->descriptionField(), QStringLiteral("Centripetal force"));
            pick(popup->pickedFileList(), {QStringLiteral("notes.pdf"), QStringLiteral("extra.pdf")});
            break;
        }
        case Form::SoloCreate: {
            openScheduleSoloClass(context);
            // The opening function hands back no widget here, so the popup is looked up under the
            // whole app.
            auto* popup = app->findChild<ScheduleSoloClass*>();
            ASSERT_NE(popup, nullptr);
            this->popup = popup;
            // Both values are loaded by the popup itself after it opens. Waiting for them keeps
            // the topic choice and the later comparison of snapshots from depending on timing.
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    const auto& s = findStore<ScheduleSoloclassAppState>(popup)->state();
                    return !s.lectureNo.isEmpty() && !s.allTopics.isEmpty();
                },
                waitMs));
            settle();
            choose(popup->subjectDropdown(), QStringLiteral("PHYSICS"));
            choose(popup->topicDropdown(), QStringLiteral("GRAVITATION"));
            type(popup->agendaField(), QStringLiteral("Orbits"));
            type(popup->descriptionField(), QStringLiteral("Kepler's laws"));
            pick(popup->pickedFileList(), {QStringLiteral("orbits.pdf")});
            break;
        }
        case Form::ClassFile: {
            QWidget* screen = UploadClassFile::getScreen(QStringLiteral("101"), QStringLiteral("live"),
                                                         [this] { ++callbacks; });
            showDialog(context, screen);
            settle();
            auto* popup = screen->findChild<UploadClassFile*>();
            ASSERT_NE(popup, nullptr);
            this->popup = popup;
            pick(popup->pickedFileList(), {QStringLiteral("worksheet.pdf")});
            break;
        }
        case Form::AssignmentCreate:
        case Form::AssignmentUpdate: {
            const bool edit = form() == Form::AssignmentUpdate;
            const QList<LiveClassRoomFile> stored =
                edit ? QList<LiveClassRoomFile>{storedFile(7001, QStringLiteral("old.pdf"), "assignment"),
                                                storedFile(7002, QStringLiteral("keep.pdf"), "assignment")}
                     : QList<LiveClassRoomFile>{};
            // Create and update share one screen and differ only in these arguments. Both
            // callbacks raise the same counter, so the final check for exactly one call also fails
            // if both of them run.
            QWidget* screen = AddAssignment::getScreen(
                edit ? 402 : 0, edit, edit ? QStringLiteral("PHYSICS") : QString(),
                edit ? QStringLiteral("CIRCULAR MOTION") : QString(),
                edit ? QStringLiteral("Old text") : QString(), stored, [this] { ++callbacks; },
                [this] { ++callbacks; });
            showDialog(context, screen);
            settle();
            auto* popup = screen->findChild<AddAssignment*>();
            ASSERT_NE(popup, nullptr);
            this->popup = popup;
            if (edit) {
                popup->previousFileRemoveButtons()[0]->click();
            } else {
                choose(popup->subjectDropdown(), QStringLiteral("PHYSICS"));
                choose(popup->topicDropdown(), QStringLiteral("CIRCULAR MOTION"));
            }
            type(popup->descriptionField(), QStringLiteral("Solve problems 1 to 12"));
            pick(popup->pickedFileList(), {QStringLiteral("sheet.pdf")});
            break;
        }
        case Form::Timetable: {
            // This popup is built directly and takes no completion callback, which is why
            // failThenRetry() expects a count of zero for it even after a success.
            auto* popup = new TimetableUpload(app->store());
            showDialog(context, popup);
            settle();
            this->popup = popup;
            pick(popup->pickedFileList(), {QStringLiteral("term1.pdf"), QStringLiteral("term2.pdf")});
            break;
        }
        }
        settle();
    }

    // The cast is unchecked: it is right only because openFilled() stored the widget class that
    // belongs to the same form() value. Call it only while popup is not null.
    QPushButton* button() const {
        switch (form()) {
        case Form::LiveCreate:
        case Form::LiveUpdate:
            return static_cast<ScheduleLiveClass*>(popup.data())->submitButton();
        case Form::SoloCreate:
            return static_cast<ScheduleSoloClass*>(popup.data())->startButton();
        case Form::ClassFile:
            return static_cast<UploadClassFile*>(popup.data())->uploadButton();
        case Form::AssignmentCreate:
        case Form::AssignmentUpdate:
            return static_cast<AddAssignment*>(popup.data())->submitButton();
        case Form::Timetable:
            return static_cast<TimetableUpload*>(popup.data())->uploadButton();
        }
        return nullptr;
    }

    // The label the button has to show again after a failed send. Create and update share a popup
    // but not a label, so the update forms have their own cases.
    QString buttonText() const {
        switch (form()) {
        case Form::LiveCreate:
            return QStringLiteral("Schedule Class");
        case Form::LiveUpdate:
            return QStringLiteral("Update Class");
        case Form::SoloCreate:
            return QStringLiteral("Start");
        case Form::ClassFile:
        case Form::Timetable:
            return QStringLiteral("Upload");
        case Form::AssignmentCreate:
            return QStringLiteral("Send");
        case Form::AssignmentUpdate:
            return QStringLiteral("Update Assignment");
        }
        return {};
    }

    // Reads the flag from the store found through the popup, or from the popup itself for the
    // timetable. It needs a live popup, so test popup for null first.
    bool loading() const {
        switch (form()) {
        case Form::LiveCreate:
        case Form::LiveUpdate:
            return findStore<ScheduleLiveclassAppState>(popup.data())->state().isClassLoading;
        case Form::SoloCreate:
            return findStore<ScheduleSoloclassAppState>(popup.data())->state().isClassLoading;
        case Form::ClassFile:
            return findStore<UploadClassFileAppState>(popup.data())->state().isLoading;
        case Form::AssignmentCreate:
        case Form::AssignmentUpdate:
            return findStore<AddAssignmentAppState>(popup.data())->state().isAssignmentLoading;
        case Form::Timetable:
            return static_cast<TimetableUpload*>(popup.data())->isUploading();
        }
        return false;
    }

    // Everything the teacher chose, typed, picked and removed, from the popup's state and from what its
    // controls show.
    QStringList shown() const {
        QStringList out;
        auto add = [&](const char* name, const QString& value) {
            out << QLatin1String(name) + QLatin1Char('=') + value;
        };
        auto addChoice = [&](const char* name, Dropdown* dropdown) {
            add(name, dropdown->selectedValue().value_or(QStringLiteral("<none>")));
        };
        auto addFiles = [&](const QList<UploadFile>& files) {
            // The path is recorded beside the name, because a list that kept the names but lost
            // the paths would look right and have nothing to send.
            for (const UploadFile& file : files)
                add("file", file.name + QLatin1String(" <- ") + file.path);
        };
        auto addIds = [&](const char* name, const QList<qint64>& ids) {
            for (const qint64 id : ids)
                add(name, QString::number(id));
        };
        auto addStored = [&](const QList<LiveClassRoomFile>& files) {
            for (const LiveClassRoomFile& file : files)
                add("stored", QString::number(file.id));
        };
        switch (form()) {
        case Form::LiveCreate:
        case Form::LiveUpdate: {
            auto* p = static_cast<ScheduleLiveClass*>(popup.data());
            const ScheduleLiveclassAppState& s = findStore<ScheduleLiveclassAppState>(p)->state();
            // The first element is spelled out as a std::pair to fix the element type of the list;
            // the other braces convert to it. Each value therefore has to be a QString, like the
            // first.
            for (const auto& [name, value] : {std::pair{"subject", s.selectedSubject},
                                              {"date", s.selectedDate},
                                              {"start", s.selectedStartTime},
                                              {"end", s.selectedEndTime},
                                              {"chapter", s.selectedChapter},
                                              {"topic", s.selectedTopic},
                                              {"level", s.selectedClassLevel},
                                              {"course", s.selectedCourseType},
                                              {"lecture", s.lectureNo},
                                              {"agenda", s.agenda},
                                              {"description", s.description}})
                add(name, value);
            out << s.pickedFilesName;
            addFiles(s.pickedFiles);
            addStored(s.previousFiles);
            // Read together with the stored ids above: a removed file has to stay out of the one
            // list and in the other after the fault.
            addIds("deleted", s.deletedFileId);
            addChoice("subjectShown", p->subjectDropdown());
            addChoice("levelShown", p->classLevelDropdown());
            addChoice("chapterShown", p->chapterDropdown());
            addChoice("topicShown", p->topicDropdown());
            addChoice("courseShown", p->courseTypeDropdown());
            add("dateShown", p->dateField()->text());
            add("startShown", p->startTimeField()->text());
            add("endShown", p->endTimeField()->text());
            add("lectureShown", p->lectureNoField()->text());
            add("agendaShown", p->agendaField()->text());
            add("descriptionShown", p->descriptionField()->text());
            out << p->pickedFileList()->names();
            for (QLabel* label : p->previousFileLabels())
                add("storedShown", label->toolTip());
            break;
        }
        case Form::SoloCreate: {
            auto* p = static_cast<ScheduleSoloClass*>(popup.data());
            const ScheduleSoloclassAppState& s = findStore<ScheduleSoloclassAppState>(p)->state();
            for (const auto& [name, value] : {std::pair{"subject", s.selectedSubject},
                                              {"topic", s.selectedTopic},
                                              {"lecture", s.lectureNo},
                                              {"agenda", s.agenda},
                                              {"description", s.description}})
                add(name, value);
            // The number of loaded topics is kept as well, so a failed send that empties the list
            // is noticed even if the chosen topic survives.
            add("topics", QString::number(s.allTopics.size()));
            out << s.pickedFilesName;
            addFiles(s.pickedFiles);
            addChoice("subjectShown", p->subjectDropdown());
            addChoice("topicShown", p->topicDropdown());
            add("lectureShown", p->lectureField()->text());
            add("agendaShown", p->agendaField()->text());
            add("descriptionShown", p->descriptionField()->text());
            out << p->pickedFileList()->names();
            break;
        }
        case Form::ClassFile: {
            auto* p = static_cast<UploadClassFile*>(popup.data());
            const UploadClassFileAppState& s = findStore<UploadClassFileAppState>(p)->state();
            out << s.pickedFilesName;
            addFiles(s.pickedFiles);
            out << p->pickedFileList()->names();
            break;
        }
        case Form::AssignmentCreate:
        case Form::AssignmentUpdate: {
            auto* p = static_cast<AddAssignment*>(popup.data());
            const AddAssignmentAppState& s = findStore<AddAssignmentAppState>(p)->state();
            for (const auto& [name, value] : {std::pair{"subject", s.selectedSubject},
                                              {"topic", s.selectedTopic},
                                              {"description", s.description}})
                add(name, value);
            out << s.pickedFilesName;
            addFiles(s.pickedFiles);
            addStored(s.previousFiles);
            addIds("deleted", s.deletedFileId);
            addChoice("subjectShown", p->subjectDropdown());
            addChoice("topicShown", p->topicDropdown());
            add("descriptionShown", p->descriptionField()->text());
            out << p->pickedFileList()->names();
            // Counts the remove buttons, one way to see on screen that the stored file taken out
            // earlier has not come back as a row.
            add("storedRows", QString::number(p->previousFileRemoveButtons().size()));
            break;
        }
        // The timetable popup keeps its files itself and has no store of its own to ask, so its
        // accessors stand in for the state that the other forms read.
        case Form::Timetable: {
            auto* p = static_cast<TimetableUpload*>(popup.data());
            out << p->pickedFilesName();
            addFiles(p->pickedFiles());
            out << p->pickedFileList()->names();
            break;
        }
        }
        return out;
    }

    // Presses the button and waits until the send is over (the popup gone or no longer loading).
    void press() {
        QTest::mouseClick(button(), Qt::LeftButton);
        // The null test has to come first: a successful send closes the popup, possibly during
        // this wait, and loading() would then dereference a null pointer.
        ASSERT_TRUE(QTest::qWaitFor([&] { return popup.isNull() || !loading(); }, waitMs));
        settle();
    }

    // Fills the form, makes its upload fail as `inject` says, and checks the error toast `toast`, that the
    // popup keeps everything with its button usable, and that a press after the fault has cleared sends the
    // same form and succeeds.
    void failThenRetry(const std::function<void(const QString& path)>& inject, const QString& toast) {
        const QString path = uploadPath(form());
        openFilled();
        // An assertion that failed inside openFilled() or its helpers only left that function.
        // Without this check the test would go on with a half-filled or missing popup.
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(popup);
        // Taken once the form has settled and before the fault is set, so that any later
        // difference comes from the failed send.
        const QStringList before = shown();
        // Clears toasts left from opening and filling the form, so the count of one below covers
        // this press alone.
        qDeleteAll(app->findChildren<Toast*>());
        inject(path);

        press();
        ASSERT_TRUE(popup) << "the popup stays open";
        EXPECT_EQ(toasts(ToastKind::error), QStringList{toast});
        EXPECT_EQ(toastCount(), 1);
        // The comparison is of the whole list in order, so a lost, changed, added or reordered
        // entry fails it.
        EXPECT_EQ(shown(), before);
        EXPECT_FALSE(loading());
        EXPECT_TRUE(button()->isEnabled());
        EXPECT_EQ(button()->text(), buttonText());
        for (BusyIndicator* spinner : popup->findChildren<BusyIndicator*>())
            EXPECT_FALSE(spinner->isVisible()) << "the spinner is gone";
        EXPECT_EQ(callbacks, 0);
        // Kept as a copy, since the simulator is reset before the retry and this request is what
        // the second one is compared with. A size of one also shows that the press sent the form
        // once and nothing resent it behind the teacher's back; that holds for the Unreachable row
        // too.
        const auto failed = simulator::requestsTo(path);
        ASSERT_EQ(failed.size(), 1u);

        // The fault clears: the same press sends the same form and succeeds.
        simulator::reset();
        // The error toast of the first press goes as well, so that the check for no error toasts
        // at the end speaks only of the retry.
        qDeleteAll(app->findChildren<Toast*>());
        press();
        // The toast may come up after loading has ended, so it is waited for and not read at once.
        ASSERT_TRUE(QTest::qWaitFor([&] { return toasts(ToastKind::success).contains(successToast(form())); },
                                    waitMs));
        const auto retried = simulator::requestsTo(path);
        // One and not two, because the reset above also emptied the record of requests.
        ASSERT_EQ(retried.size(), 1u);
        // Compares the parts of the form and not the raw body, whose multipart boundary can differ
        // between two sends of the same form.
        EXPECT_EQ(simulator::partsOf(retried[0]), simulator::partsOf(failed[0]));
        EXPECT_TRUE(toasts(ToastKind::error).isEmpty());
        // A successful solo form leads to the class room screen, so the proof of success is that
        // this screen sits on top of the navigator. It is opened without a callback, so there is
        // none to count.
        if (form() == Form::SoloCreate) {
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return app->navigator().top()->findChild<Soloclassroomscreen*>() != nullptr; },
                waitMs));
        } else {
            settle();
            EXPECT_TRUE(popup.isNull());
            EXPECT_EQ(callbacks, form() == Form::Timetable ? 0 : 1);
        }
    }

    // Holds the picked files for the whole test and removes them with the fixture; they have to
    // stay on disk for the retry, which may read them again.
    QTemporaryDir dir;
    // A QPointer turns null when the widget is destroyed, which is how the test tells a closed
    // popup from an open one without touching freed memory.
    QPointer<QWidget> popup;
    int callbacks = 0;
};

// The parameter is a form and an index into faults, and the suite below combines each form with
// each index.
class TeacherFormFaultsTest : public TeacherFormTest,
                              public ::testing::WithParamInterface<std::tuple<Form, size_t>> {
protected:
    Form form() const override { return std::get<0>(GetParam()); }
};

TEST_P(TeacherFormFaultsTest, AFailedSendKeepsTheFilledPopupAndASecondPressSendsTheSameForm) {
    const Fault& fault = faults[std::get<1>(GetParam())];
    failThenRetry(fault.inject, fault.toast);
}

INSTANTIATE_TEST_SUITE_P(Forms, TeacherFormFaultsTest,
                         ::testing::Combine(::testing::Values(Form::LiveCreate, Form::LiveUpdate,
                                                              Form::SoloCreate, Form::ClassFile,
                                                              Form::AssignmentCreate, Form::AssignmentUpdate,
                                                              Form::Timetable),
                                            ::testing::Range<size_t>(0, std::size(faults))),
                         [](const ::testing::TestParamInfo<std::tuple<Form, size_t>>& info) {
                             // Gives names such as SoloRoomCreate_GatewayPage, so one form or one
                             // fault can be picked out with a test filter.
                             return std::string(formName(std::get<0>(info.param))) + "_" +
                                    faults[std::get<1>(info.param)].name;
                         });

// A solo class room created (201) without a room id that can be read: no room to open, so the failure is
// said and the popup keeps the form.
struct UnreadableRoom {
    const char* name;
    // The path is left out of the table; the test fills it in before use.
    simulator::Override answer;
};

// The status is 201 in each row, so a form that looks only at the status would take it for
// success. The bodies are no JSON at all, an id that is the text "abc", and an object without the
// id key.
const UnreadableRoom unreadableRooms[] = {
    {"NotJson", {.method = "POST", .status = 201, .rawBody = QByteArrayLiteral("<html>Created</html>")}},
    {"IdAsText", {.method = "POST", .status = 201, .body = nlohmann::json{{"soloClassRoomId", "abc"}}}},
    {"WrongShape",
     {.method = "POST", .status = 201, .body = nlohmann::json{{"status", "yes"}, {"data", "none"}}}},
};

// The form is fixed here, so the parameter is only the index of a row in unreadableRooms.
class SoloRoomIdFaultsTest : public TeacherFormTest, public ::testing::WithParamInterface<size_t> {
protected:
    Form form() const override { return Form::SoloCreate; }
};

TEST_P(SoloRoomIdFaultsTest, ACreatedRoomWithoutAReadableIdKeepsThePopup) {
    const UnreadableRoom& row = unreadableRooms[GetParam()];
    failThenRetry(
        [&](const QString& path) {
            // The table is const and shared, so the path is set on a copy that belongs to this
            // run.
            simulator::Override answer = row.answer;
            answer.path = path;
            simulator::override(answer);
        },
        QStringLiteral("Some issue, please try again"));
}

INSTANTIATE_TEST_SUITE_P(Answers, SoloRoomIdFaultsTest,
                         ::testing::Range<size_t>(0, std::size(unreadableRooms)),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return std::string(unreadableRooms[info.param].name);
                         });

} // namespace
