// The assignment popups against the simulator: the exact multipart requests of create and update (field
// order, choice JSON, deletedFileIds only when a stored file was removed, two parts for two files of one
// name), the toasts and whether the popup stays for success, refused and failed answers, and the delete
// confirmation with its request. A wrong field, order or toast, a callback run on failure or a popup that
// closes when it should stay (or the reverse) fails here.

#include "base/overlay.h"
#include "components/filebox/picked_file.h"
#include "pages/teacher/assignment/add_assignment.h"
#include "pages/teacher/assignment/delete_assignemnt.h"
#include "store/app_state.h"
#include "support/fake_platform.h"
#include "support/qt_printers.h"
#include "support/sent_requests.h"
#include "support/signed_in_fixtures.h"
#include "support/simulator.h"
#include "utils/toast.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using simulator::partsOf;
using simulator::requestsTo;

// Makes a file that the assignment already has on the server. Its id is what an update reports
// when the file is removed.
LiveClassRoomFile storedFile(qint64 id, const QString& name) {
    LiveClassRoomFile file;
    file.id = id;
    file.key = QStringLiteral("https://bucket.example/assignment/") + name;
    return file;
}

// The tests hand the popup only the label, such as "PHYSICS"; the matching value "1" has to be
// found by the popup before it can send this part.
const std::string subjectJson = R"(subject={"value":"1","label":"PHYSICS"})";
const std::string topicJson = R"(topic={"value":"5","label":"CIRCULAR MOTION"})";

// Runs the popups in a window with a signed-in user, whose token the requests must carry.
class AssignmentUploadTest : public SignedInWindowTest {
protected:
    void SetUp() override {
        // GoogleTest calls only the most derived SetUp(), so the base one has to be called here,
        // before signIn() uses what it prepared.
        SignedInWindowTest::SetUp();
        signIn(true);
    }

    // The folder allows two files of one name, and the size comes back in the part text, as in
    // "files <- work.pdf (300)", so each part can be traced to its file.
    QString writePdf(const QString& folder, const QString& name, int size) {
        return writeTestPdf(dir, folder + QLatin1Char('/') + name, size);
    }

    // Shows the screen and returns the popup inside it, or null if it holds none.
    QPointer<AddAssignment> open(QWidget* screen) {
        showDialog(window.get(), screen);
        return screen->findChild<AddAssignment*>();
    }

    // Presses the button and waits until the request has been answered.
    void submit(AddAssignment* popup) {
        // The popup may be deleted while the answer is awaited, so its end is watched through a
        // guarded pointer.
        QPointer<AddAssignment> guard = popup;
        auto* own = findStore<AddAssignmentAppState>(popup);
        QTest::mouseClick(popup->submitButton(), Qt::LeftButton);
        // Loading must be on right after the click; otherwise the wait below would end at once,
        // before any answer. A failed ASSERT leaves only this helper, and the calling test goes
        // on.
        ASSERT_TRUE(own->state().isAssignmentLoading);
        // The null check has to come first: once the popup is gone, its store must not be read.
        ASSERT_TRUE(QTest::qWaitFor([&] { return guard.isNull() || !own->state().isAssignmentLoading; }, 5000));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Holds the PDFs of a test and removes them with the fixture, so they are still there when an
    // upload reads them.
    QTemporaryDir dir;
};

TEST_F(AssignmentUploadTest, CreateSendsTheFormWithTwoPartsForTwoFilesOfOneName) {
    int created = 0;
    // The last callback belongs to creating and the one before it to updating, so here only the
    // last is filled. The form opens empty and is set through the store.
    QPointer<AddAssignment> popup = open(AddAssignment::getScreen(0, false, {}, {}, {}, {}, {}, [&] { ++created; }));
    auto* own = findStore<AddAssignmentAppState>(popup.data());
    own->dispatch(addassignment::UpdateSelectedSubject{QStringLiteral("PHYSICS")});
    own->dispatch(addassignment::UpdateSelectedTopic{QStringLiteral("CIRCULAR MOTION")});
    own->dispatch(addassignment::UpdateDescription{QStringLiteral("Solve 1 to 10")});
    // Same name, different folders and sizes: dropping duplicates by name would leave one part,
    // and sending one file twice would repeat a size.
    fakePlatform().pickedFiles = {writePdf(QStringLiteral("a"), QStringLiteral("work.pdf"), 300),
                                  writePdf(QStringLiteral("b"), QStringLiteral("work.pdf"), 500)};
    popup->pickedFileList()->selectButton()->click();

    submit(popup);
    EXPECT_TRUE(popup.isNull());
    EXPECT_EQ(created, 1);
    EXPECT_EQ(toasts(ToastKind::success), QStringList{QStringLiteral("Assignment created successfully")});
    const auto sent = requestsTo("/assignment/upload-assignments");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["method"], "POST");
    EXPECT_EQ(sent[0]["headers"].value("authorization", "<none>"), token.toStdString());
    // The whole list is compared, so an extra, missing or misplaced field fails as well.
    EXPECT_EQ(partsOf(sent[0]), (std::vector<std::string>{subjectJson, topicJson, "description=Solve 1 to 10",
                                                          "files <- work.pdf (300)", "files <- work.pdf (500)"}));
}

TEST_F(AssignmentUploadTest, UpdateSendsDeletedFileIdsOnlyWhenAStoredFileWasRemoved) {
    struct Row {
        const char* name;
        bool removeOne;
        bool pick;
        std::vector<std::string> parts;
    };
    // With nothing removed the deletedFileIds part is absent, not sent as an empty list. Stored
    // files that stay are not mentioned in either row.
    const Row rows[] = {
        {"nothing removed, nothing picked", false, false,
         {"assignmentId=402", subjectJson, topicJson, "description=Edited"}},
        {"one removed and one picked", true, true,
         {"assignmentId=402", subjectJson, topicJson, "description=Edited", "deletedFileIds=[9001]",
          "files <- extra.pdf (200)"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Requests are counted per row, so those of the row before must be gone.
        simulator::reset();
        // Toasts stay children of the window, and one left from the previous row would be read as
        // this row's.
        qDeleteAll(window->findChildren<Toast*>());
        int updated = 0;
        QPointer<AddAssignment> popup = open(AddAssignment::getScreen(
            402, true, QStringLiteral("PHYSICS"), QStringLiteral("CIRCULAR MOTION"), QStringLiteral("Old"),
            {storedFile(9001, QStringLiteral("one.pdf")), storedFile(9002, QStringLiteral("two.pdf"))},
            [&] { ++updated; }, {}));
        findStore<AddAssignmentAppState>(popup.data())
            ->dispatch(addassignment::UpdateDescription{QStringLiteral("Edited")});
        // Button 0 belongs to one.pdf, the first stored file, with id 9001; hence [9001] in the
        // expected parts.
        if (row.removeOne)
            popup->previousFileRemoveButtons()[0]->click();
        if (row.pick) {
            fakePlatform().pickedFiles = {writePdf(QStringLiteral("c"), QStringLiteral("extra.pdf"), 200)};
            popup->pickedFileList()->selectButton()->click();
        }
        submit(popup);
        EXPECT_TRUE(popup.isNull());
        EXPECT_EQ(updated, 1);
        EXPECT_EQ(toasts(ToastKind::success), QStringList{QStringLiteral("Assignment update successfully")});
        const auto sent = requestsTo("/assignment/update-assignments");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(partsOf(sent[0]), row.parts);
    }
}

TEST_F(AssignmentUploadTest, OutcomesTellTheirToastAndWhetherThePopupStays) {
    struct Row {
        const char* name;
        bool edit;
        simulator::Override answer;
        QString toast;
        ToastKind kind;
        bool staysOpen;
    };
    const QString create = QStringLiteral("/assignment/upload-assignments");
    const QString update = QStringLiteral("/assignment/update-assignments");
    // Each operation accepts one particular status: 200 is not a success for create, nor 201 for
    // update. Such an answer gives a warning and closes the popup, whereas an error status or no
    // answer gives an error and keeps it open. An error text in the answer is shown as it is;
    // without one a general text takes its place.
    const Row rows[] = {
        {"create answered with another 2xx", false, {"POST", create, 200, {}, nlohmann::json::object()},
         QStringLiteral("Failed to upload files"), ToastKind::warning, false},
        {"update answered with another 2xx", true, {"POST", update, 201, {}, nlohmann::json::object()},
         QStringLiteral("Failed to update assignment"), ToastKind::warning, false},
        {"refused with an error text", false, {"POST", create, 400, {}, nlohmann::json{{"error", "Bad topic"}}},
         QStringLiteral("Bad topic"), ToastKind::error, true},
        {"refused without an error text", true, {"POST", update, 500, {}, nlohmann::json::object()},
         QStringLiteral("An unexpected error occurred"), ToastKind::error, true},
        {"no answer", false, {"POST", create, 200, {}, {}, true},
         QStringLiteral("Network error or server not reachable"), ToastKind::error, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        simulator::reset();
        qDeleteAll(window->findChildren<Toast*>());
        simulator::override(row.answer);
        // Both callbacks count into the same number, so running either of them after a failure is
        // caught.
        int done = 0;
        QPointer<AddAssignment> popup = open(AddAssignment::getScreen(
            402, row.edit, QStringLiteral("PHYSICS"), QStringLiteral("CIRCULAR MOTION"), QStringLiteral("Text"),
            {}, [&] { ++done; }, [&] { ++done; }));
        fakePlatform().pickedFiles = {writePdf(QStringLiteral("d"), QStringLiteral("x.pdf"), 100)};
        popup->pickedFileList()->selectButton()->click();
        submit(popup);
        EXPECT_EQ(!popup.isNull(), row.staysOpen);
        EXPECT_EQ(done, 0);
        EXPECT_EQ(toasts(row.kind), QStringList{row.toast});
        // A popup that stays must be ready for another try, so its button has to show its normal
        // label again and not the loading state.
        if (popup) {
            QCoreApplication::processEvents();
            EXPECT_EQ(popup->submitButton()->text(),
                      row.edit ? QStringLiteral("Update Assignment") : QStringLiteral("Send"));
            // Closed by hand, so that the next row does not open on top of it.
            closeOverlay(popup);
        }
    }
}

TEST_F(AssignmentUploadTest, DeleteAsksThenSendsTheRequest) {
    struct Row {
        const char* name;
        // No value leaves the simulator to give its own normal answer.
        std::optional<simulator::Override> answer;
        QString toast;
        ToastKind kind;
        int callbacks;
    };
    const QString path = QStringLiteral("/assignment/delete-assignment/402");
    // Both failures share one text and differ only in kind: a warning for an unexpected 202, an
    // error for the 500. Unlike the create and update popup, this one closes in every row, even
    // when the request was refused.
    const Row rows[] = {
        {"deleted", std::nullopt, QStringLiteral("Assignment Deleted Succesfully"), ToastKind::success, 1},
        {"another 2xx", simulator::Override{"DELETE", path, 202, {}, nlohmann::json{{"message", "ok"}}},
         QStringLiteral("Some issue, please try again"), ToastKind::warning, 0},
        {"refused", simulator::Override{"DELETE", path, 500, {}, nlohmann::json{{"error", "no"}}},
         QStringLiteral("Some issue, please try again"), ToastKind::error, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        simulator::reset();
        qDeleteAll(window->findChildren<Toast*>());
        if (row.answer)
            simulator::override(*row.answer);
        // Shared by the cancelled and the confirmed popup, so a callback run by Cancel would also
        // spoil the count at the end.
        int deleted = 0;
        QWidget* screen = DeleteAssignemnt::getScreen(402, [&] { ++deleted; });
        showDialog(window.get(), screen);
        QPointer<DeleteAssignemnt> popup = screen->findChild<DeleteAssignemnt*>();
        SentRequests cancelled;
        QTest::mouseClick(popup->cancelButton(), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(popup.isNull());
        // A request sent by mistake could still be on its way, so its absence is checked only once
        // things are idle.
        ASSERT_TRUE(cancelled.waitUntilIdle());
        EXPECT_TRUE(cancelled.requestsTo(path).isEmpty());

        // The cancelled popup has been deleted, so the second half needs a new screen.
        screen = DeleteAssignemnt::getScreen(402, [&] { ++deleted; });
        showDialog(window.get(), screen);
        popup = screen->findChild<DeleteAssignemnt*>();
        QTest::mouseClick(popup->deleteButton(), Qt::LeftButton);
        // A second press before the first answer is awaited; exactly one request may come of the
        // two.
        QTest::mouseClick(popup->deleteButton(), Qt::LeftButton);
        // The toast marks the end of the request, as the popup may already be gone by then. Text
        // and kind must both match within five seconds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return toasts(row.kind).contains(row.toast); }, 5000));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(popup.isNull());
        EXPECT_EQ(deleted, row.callbacks);
        const auto sent = requestsTo(path.toStdString());
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]["method"], "DELETE");
        EXPECT_EQ(sent[0]["headers"].value("authorization", "<none>"), token.toStdString());
    }
}

} // namespace
