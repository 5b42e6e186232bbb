// The assignment popup's reducer, the order and texts of its checks, the choices it sends, and what the
// popup shows for its state. A reducer that replaces the wrong field, a check that runs out of order or
// raises the spinner before the checks pass, or a topic sent with a made-up id fails here.

#include "base/overlay.h"
#include "components/filebox/picked_file.h"
#include "components/inputField/dropdown.h"
#include "pages/teacher/assignment/add_assignment.h"
#include "store/app_state.h"
#include "support/fake_platform.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace addassignment;

namespace {

// Exercises the popup's logic on three levels. The reducer is called directly and its whole result
// compared with a hand-edited copy of a filled state; validateAssignment runs on a bare store with
// no widget; and the popup itself is opened in a window, clicked, and judged by both its store and
// its widgets. In the popup tests, dispatches and clicks change the store, and settle() runs the
// event loop before the outcome is checked. The fixture's store pointer is set by open(), so
// open() has to come before any use of it.
LiveClassRoomFile storedFile(qint64 id, const QString& name) {
    LiveClassRoomFile file;
    file.id = id;
    file.key = QStringLiteral("https://bucket.example/assignment/") + name;
    return file;
}

// Starts from a state whose texts, file lists and three messages are filled, so an action that
// empties a field it does not own shows up in the comparison. deletedFileId, fileError and
// isAssignmentLoading keep their defaults, and the rows that touch them set the expected value
// themselves.
AddAssignmentAppState filled() {
    AddAssignmentAppState state;
    state.selectedSubject = QStringLiteral("PHYSICS");
    state.selectedTopic = QStringLiteral("CIRCULAR MOTION");
    state.description = QStringLiteral("Solve all");
    // Id 7 occurs twice under different names, so removal by id has more than one entry to hide.
    state.previousFiles = {storedFile(7, QStringLiteral("a.pdf")), storedFile(8, QStringLiteral("b.pdf")),
                           storedFile(7, QStringLiteral("a2.pdf"))};
    // Two picks share the name n.pdf but have different paths. Removal goes by name, so it cannot
    // tell them apart and has to take both.
    state.pickedFiles = {{QStringLiteral("/x/n.pdf"), QStringLiteral("n.pdf")},
                         {QStringLiteral("/y/n.pdf"), QStringLiteral("n.pdf")},
                         {QStringLiteral("/z/m.pdf"), QStringLiteral("m.pdf")}};
    // Holds the names of pickedFiles in the same order; removing a name has to shorten both lists
    // together.
    state.pickedFilesName = {QStringLiteral("n.pdf"), QStringLiteral("n.pdf"), QStringLiteral("m.pdf")};
    // The messages are set beforehand because clearing one could not be seen if it were already
    // empty.
    state.selectedTopicError = QStringLiteral("Please select a topic");
    state.selectedSubjectError = QStringLiteral("Please select a subject");
    state.descriptionError = QStringLiteral("Please enter an description");
    return state;
}

} // namespace

// Compares complete states, so a row fails both when its own field is wrong and when another field
// moves. Each row's function edits a fresh copy of filled() into the expected result; an empty
// function means that the action must leave the state as it was.
TEST(AddAssignmentReducer, EachActionChangesOnlyItsFields) {
    struct Row {
        const char* name;
        AddAssignmentAction action;
        std::function<void(AddAssignmentAppState&)> expect;
    };
    const Row rows[] = {
        {"subject clears its error", UpdateSelectedSubject{QStringLiteral("CHEMISTRY")},
         [](AddAssignmentAppState& s) {
             // The topic and its message stay as they are: choosing another subject in the reducer
             // does not reset CIRCULAR MOTION.
             s.selectedSubject = QStringLiteral("CHEMISTRY");
             s.selectedSubjectError.clear();
         }},
        {"subject error has its own text", UpdateSelectedSubjectError{QStringLiteral("anything")},
         [](AddAssignmentAppState& s) { s.selectedSubjectError = QStringLiteral("Please select a subject"); }},
        {"topic clears its error", UpdateSelectedTopic{QStringLiteral("OPTICS")},
         [](AddAssignmentAppState& s) {
             s.selectedTopic = QStringLiteral("OPTICS");
             s.selectedTopicError.clear();
         }},
        {"topic error", UpdateSelectedTopicError{QString()},
         [](AddAssignmentAppState& s) { s.selectedTopicError = QStringLiteral("Please select a topic"); }},
        {"description clears its error", UpdateDescription{QStringLiteral("new")},
         [](AddAssignmentAppState& s) {
             s.description = QStringLiteral("new");
             s.descriptionError.clear();
         }},
        {"description error", UpdateDescriptionError{QString()},
         [](AddAssignmentAppState& s) { s.descriptionError = QStringLiteral("Please enter an description"); }},
        {"file error", UpdateFileError{true}, [](AddAssignmentAppState& s) { s.fileError = true; }},
        {"picked files replaced", UpdatePickedFiles{{{QStringLiteral("/p.pdf"), QStringLiteral("p.pdf")}}},
         [](AddAssignmentAppState& s) { s.pickedFiles = {{QStringLiteral("/p.pdf"), QStringLiteral("p.pdf")}}; }},
        {"picked names replaced", UpdatePickedFilesName{{QStringLiteral("p.pdf")}},
         [](AddAssignmentAppState& s) { s.pickedFilesName = {QStringLiteral("p.pdf")}; }},
        {"removing a name drops every equal name and file", RemoveFileAction{QStringLiteral("n.pdf")},
         [](AddAssignmentAppState& s) {
             // From n.pdf, n.pdf, m.pdf only m.pdf is left, and of the three files only the one
             // under /z.
             s.pickedFilesName = {QStringLiteral("m.pdf")};
             s.pickedFiles = {{QStringLiteral("/z/m.pdf"), QStringLiteral("m.pdf")}};
         }},
        {"removing an unknown name changes nothing", RemoveFileAction{QStringLiteral("q.pdf")},
         [](AddAssignmentAppState&) {}},
        {"removing a stored file records its id once and hides every entry with it",
         RemovePreviousAssignmentFile{7},
         [](AddAssignmentAppState& s) {
             // Both entries with id 7 leave the list, yet the id is recorded a single time; the
             // entry with id 8 stays.
             s.deletedFileId = {7};
             s.previousFiles = {storedFile(8, QStringLiteral("b.pdf"))};
         }},
        {"loading", UpdateIsAssignmentLoading{true}, [](AddAssignmentAppState& s) { s.isAssignmentLoading = true; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AddAssignmentAppState expected = filled();
        row.expect(expected);
        EXPECT_EQ(addAssignmentReducer(filled(), row.action), expected);
    }
}

// Each row gives the inputs and the message expected in each of the three fields. Since a failed
// check ends the run, at most one message is set: with a subject but neither topic nor
// description, the topic message appears and the description message stays empty.
TEST(AddAssignmentChecks, StopAtTheFirstFailureInOrder) {
    struct Row {
        const char* name;
        QString subject, topic, description;
        QString subjectError, topicError, descriptionError;
        bool passes;
    };
    const QString s = QStringLiteral("PHYSICS"), t = QStringLiteral("OPTICS"), d = QStringLiteral("Read");
    const QString se = QStringLiteral("Please select a subject"), te = QStringLiteral("Please select a topic"),
                  de = QStringLiteral("Please enter an description");
    const Row rows[] = {
        {"nothing set", {}, {}, {}, se, {}, {}, false},
        {"no topic, no description", s, {}, {}, {}, te, {}, false},
        {"no description", s, t, {}, {}, {}, de, false},
        {"subject missing though the rest is set", {}, t, d, se, {}, {}, false},
        {"all set", s, t, d, {}, {}, {}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AddAssignmentAppState initial;
        initial.selectedSubject = row.subject;
        initial.selectedTopic = row.topic;
        initial.description = row.description;
        // A new store for each row keeps a message from one row out of the next.
        AddAssignmentStore store(addAssignmentReducer, initial);
        EXPECT_EQ(validateAssignment(store), row.passes);
        EXPECT_EQ(store.state().selectedSubjectError, row.subjectError);
        EXPECT_EQ(store.state().selectedTopicError, row.topicError);
        EXPECT_EQ(store.state().descriptionError, row.descriptionError);
        // Holds for the passing row as well: validation alone does not raise the spinner.
        EXPECT_FALSE(store.state().isAssignmentLoading);
    }
}

// A choice pairs an id with the chosen name. The topic's id comes from the table when the name is
// found there, otherwise from serverTopicId, and with neither there is no choice at all.
TEST(AddAssignmentChecks, ChoicesUseTheTableIdOrTheServerIdNeverAMadeUpOne) {
    AddAssignmentAppState state;
    state.selectedSubject = QStringLiteral("CHEMISTRY");
    state.selectedTopic = QStringLiteral("CIRCULAR MOTION");
    // Set although the first topic is in the table, to prove that the table's id 5 wins over the
    // server's 99.
    state.serverTopicId = QStringLiteral("99");
    EXPECT_EQ(subjectChoice(state), (Choice{QStringLiteral("3"), QStringLiteral("CHEMISTRY")}));
    EXPECT_EQ(topicChoice(state), (Choice{QStringLiteral("5"), QStringLiteral("CIRCULAR MOTION")}));

    // Differs from the table's entry only in letter case, which is enough to miss it, so the id
    // falls back to 99.
    state.selectedTopic = QStringLiteral("Circular motion");
    EXPECT_EQ(topicChoice(state), (Choice{QStringLiteral("99"), QStringLiteral("Circular motion")}));
    state.serverTopicId.clear();
    EXPECT_EQ(topicChoice(state), std::nullopt);
}

// Opens the popup as a dialog over a real window that also owns the application store. The members
// are rebuilt for each test.
class AddAssignmentPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Tests put picked files into this shared fake, so it is reset before the next one uses
        // it.
        fakePlatform().reset();
        window = std::make_unique<QWidget>();
        appStore = new AppStore(appStateReducer, AppState{}, window.get());
        window->resize(1280, 800);
        window->show();
    }
    void TearDown() override {
        window.reset();
        // Objects handed to deleteLater() are destroyed here, not in the middle of a later test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Shows the screen first, then finds the popup among its children and keeps the popup's own
    // store for the test to read and dispatch to.
    AddAssignment* open(QWidget* screen) {
        showDialog(window.get(), screen);
        auto* popup = screen->findChild<AddAssignment*>();
        store = findStore<AddAssignmentAppState>(popup);
        return popup;
    }
    void settle() { QCoreApplication::processEvents(); }

    std::unique_ptr<QWidget> window;
    // Owned by window as its parent, so it dangles once TearDown has reset the window.
    AppStore* appStore = nullptr;
    AddAssignmentStore* store = nullptr;
};

TEST_F(AddAssignmentPopupTest, SendWithoutFilesShowsTheFileErrorAndPickingClearsIt) {
    int created = 0;
    AddAssignment* popup = open(AddAssignment::getScreen(0, false, {}, {}, {}, {}, {}, [&] { ++created; }));
    EXPECT_EQ(popup->submitButton()->text(), QStringLiteral("Send"));
    EXPECT_FALSE(popup->topicDropdown()->isEnabled());

    QTest::mouseClick(popup->submitButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(store->state().selectedSubjectError, QStringLiteral("Please select a subject"));

    // Fills the three checked fields, so that the next click gets past them and reaches the file
    // check.
    store->dispatch(UpdateSelectedSubject{QStringLiteral("PHYSICS")});
    store->dispatch(UpdateSelectedTopic{QStringLiteral("CIRCULAR MOTION")});
    store->dispatch(UpdateDescription{QStringLiteral("Chapter 5")});
    settle();
    EXPECT_TRUE(popup->topicDropdown()->isEnabled());
    QTest::mouseClick(popup->submitButton(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(store->state().fileError);
    EXPECT_FALSE(store->state().isAssignmentLoading);
    EXPECT_EQ(popup->fileErrorLabel()->text(), QStringLiteral("Please select file"));

    fakePlatform().pickedFiles = {QStringLiteral("/tmp/one.pdf"), QStringLiteral("/tmp/two.pdf")};
    popup->pickedFileList()->selectButton()->click();
    // An empty pick must leave the two earlier names in place rather than replace them with
    // nothing.
    fakePlatform().pickedFiles = {};
    popup->pickedFileList()->selectButton()->click();
    settle();
    EXPECT_EQ(store->state().pickedFilesName, (QStringList{QStringLiteral("one.pdf"), QStringLiteral("two.pdf")}));
    EXPECT_EQ(popup->pickedFileList()->names(), store->state().pickedFilesName);
    // No submission got past the checks, so the callback has not run.
    EXPECT_EQ(created, 0);
}

// Subject, topic and description are valid from the start, which leaves the missing files as the
// reason for the refusal.
TEST_F(AddAssignmentPopupTest, EditWithoutAnyFileLeftShowsTheFileError) {
    AddAssignment* popup = open(AddAssignment::getScreen(
        12, true, QStringLiteral("PHYSICS"), QStringLiteral("CIRCULAR MOTION"), QStringLiteral("Old"),
        {storedFile(3, QStringLiteral("first.pdf")), storedFile(4, QStringLiteral("second.pdf"))}, {}, {}));
    settle();
    EXPECT_EQ(popup->submitButton()->text(), QStringLiteral("Update Assignment"));
    ASSERT_EQ(popup->previousFileRemoveButtons().size(), 2);
    popup->previousFileRemoveButtons()[0]->click();
    settle();
    // The buttons are fetched again after each removal because the list shrinks: index 0 is file 3
    // first and file 4 afterwards.
    ASSERT_EQ(popup->previousFileRemoveButtons().size(), 1);
    popup->previousFileRemoveButtons()[0]->click();
    settle();
    EXPECT_TRUE(popup->previousFileRemoveButtons().isEmpty());
    EXPECT_EQ(store->state().deletedFileId, (QList<qint64>{3, 4}));

    QTest::mouseClick(popup->submitButton(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(store->state().fileError);
    EXPECT_FALSE(store->state().isAssignmentLoading);
    EXPECT_EQ(popup->fileErrorLabel()->text(), QStringLiteral("Please select file"));
}

// A stored file is present and the texts are filled, so the topic without an id is what stops the
// submission. It gets the same message as an empty topic, although the dropdown still shows its
// name.
TEST_F(AddAssignmentPopupTest, AnUnknownTopicWithoutAServerIdIsRefusedBeforeAnythingIsSent) {
    AddAssignment* popup = open(AddAssignment::getScreen(12, true, QStringLiteral("PHYSICS"),
                                                         QStringLiteral("Not a table topic"), QStringLiteral("Old"),
                                                         {storedFile(3, QStringLiteral("first.pdf"))}, {}, {}));
    settle();
    EXPECT_EQ(popup->topicDropdown()->selectedValue(), QStringLiteral("Not a table topic"));
    QTest::mouseClick(popup->submitButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(store->state().selectedTopicError, QStringLiteral("Please select a topic"));
    EXPECT_FALSE(store->state().isAssignmentLoading);
}
