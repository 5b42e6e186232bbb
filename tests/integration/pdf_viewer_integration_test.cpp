// The document viewer dialogs and the file box download against the simulator: the open-file request
// each sends, a real stored PDF shown with its page count, a refused answer that keeps the progress
// indicator, an answer that arrives after the dialog has closed, and a download saved under a safe name
// in the chosen folder. These fail when the request carries the wrong id, kind or token, when a refused or
// late answer shows a viewer (or crashes), or when the download opens the viewer, lands outside the
// chosen folder under the server's raw name, or skips the "No directory selected." toast.

#include "apiservices/models/generic/generic_open_file_response_model.h"
#include "base/overlay.h"
#include "components/filebox/file_box_component.h"
#include "components/pdfviewer/pdf_viewer_dialogs.h"
#include "components/pdfviewer/pdf_viewer_from_url_point.h"
#include "store/app_state.h"
#include "support/fake_platform.h"
#include "support/qt_printers.h"
#include "support/remote_as.h"
#include "support/run_task.h"
#include "support/simulator.h"
#include "utils/toast.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// The first seeded document: a one-page PDF of the first live class.
constexpr qint64 liveDocument = 901;
// A plain char array serves both uses below: it compares directly with the std::string path of a
// recorded request and converts to the QString path of an override.
constexpr char openFilePath[] = "/generic/open-file";

// Qt's message handler is a bare function pointer and cannot carry state, so the capture goes
// through these two globals. Since both are shared, one LogCapture at a time may live.
QStringList* capturedLog = nullptr;
QtMessageHandler previousHandler = nullptr;

// While a capture is active its messages are stored and not passed on, so they do not appear in
// the test output; that is why the failing assertions print the collected lines themselves.
void captureMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (capturedLog)
        capturedLog->append(message);
    else if (previousHandler)
        previousHandler(type, context, message);
}

// Collects the debug log while it lives.
struct LogCapture {
    LogCapture() {
        // Installing a handler returns the one that was in place, and the destructor needs it to
        // put things back.
        previousHandler = qInstallMessageHandler(captureMessage);
        capturedLog = &lines;
    }
    ~LogCapture() {
        // The old handler returns before the pointer is cleared, and the body runs before `lines`
        // is destroyed, so no message is appended to a list that is gone.
        qInstallMessageHandler(previousHandler);
        capturedLog = nullptr;
    }
    // Matches a whole message, not a part of one. The wait runs the event loop, so network answers
    // are handled meanwhile; it gives false once `ms` has passed without the line.
    bool waitFor(const QString& line, int ms = 5000) const {
        return QTest::qWaitFor([&] { return lines.contains(line); }, ms);
    }
    QStringList lines;
};

// Returns a JSON array in the order the simulator recorded the requests. An entry without a path
// counts as an empty path and is passed over.
nlohmann::json openFileRequests() {
    nlohmann::json found = nlohmann::json::array();
    for (const auto& request : simulator::requests()) {
        if (request.value("path", std::string()) == openFilePath)
            found.push_back(request);
    }
    return found;
}

class PdfViewerSimulatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        simulator::useSimulatorSettings();
        simulator::reset();
        LoginResponseModelResult user;
        user.id = QStringLiteral("2");
        user.name = QStringLiteral("Rohan Mehta");
        user.email = QString::fromLatin1(simulator::studentEmail);
        // The token is kept bare. The "Token " prefix belongs to the header, and the tests that
        // need the header value add it themselves.
        user.token = simulator::signIn(simulator::studentEmail, simulator::studentPassword);
        window = std::make_unique<QWidget>();
        // The window is given as the store's parent and the fixture never deletes the store
        // itself, so the raw pointer must not be used after `window.reset()`.
        store = new AppStore(appStateReducer, AppState{}, window.get());
        // The user must be in the store before a viewer opens: the watermark check expects this
        // name and email, and the authorization check expects this token.
        store->dispatch(user::UpdateUserData{user});
        window->resize(1200, 800);
        window->show();
        // The progress checks use isVisible(), which is true only when the parents are shown as
        // well, so the window has to be up before a test body runs.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override {
        window.reset();
        // The fake platform is shared between tests; a folder left here would answer the next
        // test's folder chooser.
        fakePlatform().chosenFolder.clear();
    }

    // The cast gives both branches of the conditional one pointer type. Callers keep the result in
    // a QPointer, because a closed dialog destroys itself.
    PdfViewerDialog* openViewer(bool docked, qint64 id = liveDocument) {
        PdfViewerDialog* dialog = docked ? static_cast<PdfViewerDialog*>(new WindowPdfViewerFromUrl(
                                               *store, QString::number(id), QStringLiteral("live")))
                                         : new PdfViewerFromUrl(*store, QString::number(id), QStringLiteral("live"));
        showDialog(window.get(), dialog);
        return dialog;
    }

    // False both when the indicator does not exist and when it exists but is hidden.
    static bool progressShown(PdfViewerDialog* dialog) {
        auto* progress = dialog->findChild<QWidget*>(QStringLiteral("pdfViewerProgress"));
        return progress && progress->isVisible();
    }

    std::unique_ptr<QWidget> window;
    AppStore* store = nullptr;
};

TEST_F(PdfViewerSimulatorTest, BothDialogsAskForTheAddressAndShowTheStoredDocument) {
    for (const bool docked : {false, true}) {
        SCOPED_TRACE(docked ? "docked" : "centred");
        simulator::reset();
        QPointer<PdfViewerDialog> dialog = openViewer(docked);
        // Checked before the first wait, while the address is still on its way.
        EXPECT_TRUE(progressShown(dialog));
        EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("pdfViewerTitle"))->text(),
                  QStringLiteral("Document Viewer"));

        // Two stages are waited for in turn: the viewer appears once the address has arrived, and
        // its page count rises from 0 once the document has loaded. Hence "Page 1 of 0" first and
        // "Page 1 of 1" later.
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->viewer() != nullptr; }, 5000));
        PdfViewerFromUrlPoint* viewer = dialog->viewer();
        EXPECT_EQ(viewer->pageCounterText(), QStringLiteral("Page 1 of 0"));
        // A failed load ends the wait too, so the counter check below reports it at once and not
        // after the full five seconds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return viewer->pageCount() > 0 || viewer->hasFailed(); }, 5000));
        EXPECT_EQ(viewer->pageCounterText(), QStringLiteral("Page 1 of 1"));
        EXPECT_EQ(viewer->watermarkText(), QStringLiteral("Rohan Mehta - student@vesk.test"));
        EXPECT_TRUE(dialog->documentAddress().startsWith(simulator::origin() + QStringLiteral("/files/live/")));

        const auto requests = openFileRequests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0]["method"], "GET");
        // The whole query object is compared, so an extra or missing parameter fails. Query values
        // are text, hence "901" and not 901.
        EXPECT_EQ(requests[0]["query"], (nlohmann::json{{"docId", "901"}, {"docType", "live"}}));
        EXPECT_EQ(requests[0]["headers"]["authorization"],
                  "Token " + store->state().userDataAppState.userData.token.toStdString());

        auto* close = dialog->findChild<QToolButton*>(QStringLiteral("pdfViewerClose"));
        QTest::mouseClick(close, Qt::LeftButton);
        // The QPointer turns null when the dialog is destroyed. Waiting for that keeps the first
        // dialog from overlapping the second round.
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isNull(); }, 2000));
    }
}

TEST_F(PdfViewerSimulatorTest, RefusedOrFailedAnswersKeepTheProgressIndicator) {
    struct Row {
        const char* name;
        simulator::Override answer;
        // The exact log line to wait for, or null to accept a line that starts with "Error: ".
        const char* logLine;
    };
    // The first row refuses inside the body, with a false status and an empty address; the second
    // fails by its HTTP status, 500.
    const Row rows[] = {
        {"status false",
         {.method = QStringLiteral("GET"), .path = openFilePath,
          .body = nlohmann::json{{"status", false}, {"data", {{"getUrl", ""}}}}},
         "Error fetching PDF URL"},
        {"server error", {.method = QStringLiteral("GET"), .path = openFilePath, .status = 500,
                          .body = nlohmann::json{{"message", "Internal server error"}}}, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        simulator::reset();
        simulator::override(row.answer);
        // The capture starts before the dialog sends its request, so the error line cannot be
        // missed.
        LogCapture log;
        QPointer<PdfViewerDialog> dialog = openViewer(false);
        // The log line shows that the answer has been handled. Without this wait, the missing
        // viewer would prove nothing, since there is none before the answer either.
        const bool logged = row.logLine ? log.waitFor(QString::fromLatin1(row.logLine))
                                        : QTest::qWaitFor([&] {
                                              return std::any_of(log.lines.begin(), log.lines.end(), [](const QString& l) {
                                                  return l.startsWith(QStringLiteral("Error: "));
                                              });
                                          }, 5000);
        ASSERT_TRUE(logged) << log.lines.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(dialog->viewer(), nullptr);
        // QString compares a null and an empty string as equal, so either counts as "no address".
        EXPECT_EQ(dialog->documentAddress(), QString());
        EXPECT_TRUE(progressShown(dialog));
        closeOverlay(dialog);
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isNull(); }, 2000));
    }
}

TEST_F(PdfViewerSimulatorTest, AnAddressArrivingAfterTheDialogClosedIsDropped) {
    // A real address, answered late.
    const auto real =
        runTask(remoteAs(QStringLiteral("Token ") + store->state().userDataAppState.userData.token)
                    .getDocumentUrl(liveDocument, QStringLiteral("live")));
    ASSERT_TRUE(real.data.status);
    // Clears the record of the request just made for the real address, so the count below sees the
    // dialog's own request alone.
    simulator::reset();
    // The 400 ms delay leaves time to close the dialog after the request has been recorded but
    // before its answer arrives.
    simulator::override({.method = QStringLiteral("GET"), .path = openFilePath,
                         .body = nlohmann::json{{"status", true}, {"data", {{"getUrl", real.data.data.getUrl.toStdString()}}}},
                         .times = 1, .delayMs = 400});

    LogCapture log;
    QPointer<PdfViewerDialog> dialog = openViewer(true);
    // Closing earlier could mean that no request was ever sent, and then there would be no late
    // answer to drop.
    ASSERT_TRUE(QTest::qWaitFor([] { return openFileRequests().size() == 1; }, 5000));
    closeOverlay(dialog);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isNull(); }, 2000));

    // This message marks the moment the late answer was handled; the checks for a stray viewer or
    // overlay mean something only after it.
    ASSERT_TRUE(log.waitFor(QStringLiteral("A document address arrived after its viewer closed; dropped")))
        << log.lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(window->findChildren<PdfViewerFromUrlPoint*>().isEmpty());
    EXPECT_TRUE(window->findChildren<OverlayLayer*>().isEmpty());
}

class FileBoxDownloadTest : public PdfViewerSimulatorTest {
protected:
    // Builds a file box with one file and returns its item, or null if the box made none. The id
    // selects the document to ask for, while the last part of the key supplies the name to save
    // under.
    FileBoxItem* itemFor(const QString& storedName) {
        LiveClassRoomFile file;
        file.id = liveDocument;
        file.key = simulator::origin() + QStringLiteral("/files/live/101/901/") + storedName;
        auto* box = new FileBoxComponent(*store, {file}, QStringLiteral("live"), QStringLiteral("vertical"), true,
                                         false, window.get());
        box->setGeometry(0, 0, 600, 60);
        box->show();
        return box->items().value(0);
    }

    QList<Toast*> toasts() const { return window->findChildren<Toast*>(); }
};

TEST_F(FileBoxDownloadTest, DownloadIconSavesUnderASafeNameWithoutOpeningTheViewer) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    fakePlatform().chosenFolder = folder.path();
    FileBoxItem* item = itemFor(QStringLiteral("Week 1: forces?.pdf"));
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->downloadButton(), nullptr);

    QTest::mouseClick(item->downloadButton(), Qt::LeftButton);
    // The toast marks the end of the download, so the folder is read after it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !toasts().isEmpty(); }, 5000));
    EXPECT_EQ(toasts().last()->text(), QStringLiteral("file downloaded successfully"));
    // The colon and the question mark each become an underscore and the spaces stay: "Week 1:
    // forces?.pdf" gives "Week 1_ forces_.pdf". Comparing the full listing also shows that no
    // second file was left.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("Week 1_ forces_.pdf")});
    QFile saved(folder.filePath(QStringLiteral("Week 1_ forces_.pdf")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().startsWith("%PDF-"));
    EXPECT_TRUE(window->findChildren<OverlayLayer*>().isEmpty());

    const auto requests = openFileRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["query"], (nlohmann::json{{"docId", "901"}, {"docType", "live"}}));
}

TEST_F(FileBoxDownloadTest, CancelledFolderChooserSavesNothing) {
    // An empty folder stands for a chooser the user cancelled.
    fakePlatform().chosenFolder.clear();
    FileBoxItem* item = itemFor(QStringLiteral("Newtons_Laws_Notes.pdf"));
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(item->downloadButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !toasts().isEmpty(); }, 5000));
    EXPECT_EQ(toasts().last()->text(), QStringLiteral("No directory selected."));
    EXPECT_EQ(toasts().last()->kind(), ToastKind::error);
    EXPECT_TRUE(window->findChildren<OverlayLayer*>().isEmpty());
    // Only the address was asked for; the document itself was never fetched.
    for (const auto& request : simulator::requests())
        EXPECT_NE(request.value("path", std::string()).rfind("/files/", 0), 0u) << request.dump();
}

} // namespace
