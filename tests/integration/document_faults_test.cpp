// Server faults while a class document is viewed or downloaded. The viewer whose address cannot be had
// keeps its progress indicator, notes the failure in the log and can still be closed; a download whose
// address or document cannot be had writes nothing, leaves a file of the same name untouched and shows
// no toast (the failure is only logged). Once the server answers again the same action works. A viewer
// that shows a document it has no address for, a toast for a failed download, or a partly written file
// over the user's own fails here.

#include "apiservices/models/generic/generic_open_file_response_model.h"
#include "base/overlay.h"
#include "components/filebox/file_box_component.h"
#include "components/pdfviewer/pdf_viewer_dialogs.h"
#include "store/app_state.h"
#include "support/fake_platform.h"
#include "support/log_capture.h"
#include "support/qt_printers.h"
#include "support/remote_as.h"
#include "support/run_task.h"
#include "support/simulator.h"
#include "utils/toast.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace {

using simulator::Fault;

constexpr int waitMs = 5000;
constexpr qint64 liveDocument = 901;
const QString openFilePath = QStringLiteral("/generic/open-file");

class DocumentFaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        fakePlatform().reset();
        simulator::useSimulatorSettings();
        simulator::reset();
        LoginResponseModelResult user;
        user.id = QStringLiteral("2");
        user.name = QStringLiteral("Rohan Mehta");
        user.email = QString::fromLatin1(simulator::studentEmail);
        user.token = simulator::signIn(simulator::studentEmail, simulator::studentPassword);
        token = QStringLiteral("Token ") + user.token;
        window = std::make_unique<QWidget>();
        store = new AppStore(appStateReducer, AppState{}, window.get());
        store->dispatch(user::UpdateUserData{user});
        window->resize(1200, 800);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        simulator::reset();
    }
    void TearDown() override {
        window.reset();
        fakePlatform().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    bool noToastAtAll() const { return window->findChildren<Toast*>().isEmpty(); }

    std::unique_ptr<QWidget> window;
    AppStore* store = nullptr;
    QString token;
};

class ViewerFaultTest : public DocumentFaultTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(ViewerFaultTest, FailedAddressKeepsTheProgressIndicator) {
    simulator::injectFault(QStringLiteral("GET"), openFilePath, GetParam());
    LogCapture log;
    QPointer<PdfViewerDialog> dialog =
        new PdfViewerFromUrl(*store, QString::number(liveDocument), QStringLiteral("live"));
    showDialog(window.get(), dialog);
    ASSERT_TRUE(log.waitForLineStartingWith(QStringLiteral("Error: ")))
        << log.lines().join(QLatin1Char('\n')).toStdString();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->documentAddress(), QString());
    EXPECT_EQ(dialog->viewer(), nullptr);
    auto* progress = dialog->findChild<QWidget*>(QStringLiteral("pdfViewerProgress"));
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isVisible());
    EXPECT_TRUE(noToastAtAll());
    closeOverlay(dialog);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isNull(); }, waitMs)) << "the dialog can be closed";

    simulator::reset();
    QPointer<PdfViewerDialog> again =
        new PdfViewerFromUrl(*store, QString::number(liveDocument), QStringLiteral("live"));
    showDialog(window.get(), again);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !again->documentAddress().isEmpty(); }, waitMs));
}

// The kinds a 500 and a refused answer do not cover; those are checked with the viewer's answers.
INSTANTIATE_TEST_SUITE_P(Faults, ViewerFaultTest,
                         ::testing::Values(Fault::Unreachable, Fault::NotJson, Fault::WrongShape),
                         [](const ::testing::TestParamInfo<Fault>& info) {
                             return std::string(simulator::faultName(info.param));
                         });

// A download fails at the address or at the document itself.
struct DownloadRow {
    const char* name;
    bool atAddress; // else the document's own answer fails
    Fault fault;
    const char* logLine;
};

void PrintTo(const DownloadRow& row, std::ostream* out) {
    *out << row.name;
}

class DownloadFaultTest : public DocumentFaultTest, public ::testing::WithParamInterface<DownloadRow> {};

TEST_P(DownloadFaultTest, FailedDownloadKeepsTheFileThatWasThere) {
    const DownloadRow& row = GetParam();
    const auto address = runTask(remoteAs(token).getDocumentUrl(liveDocument, QStringLiteral("live")));
    const QString documentPath = QUrl(address.data.data.getUrl).path();
    ASSERT_FALSE(documentPath.isEmpty());
    simulator::reset();

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    fakePlatform().chosenFolder = folder.path();
    const QString target = folder.filePath(QStringLiteral("notes.pdf"));
    {
        QFile mine(target);
        ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
        mine.write("the user's own notes");
    }

    LiveClassRoomFile file;
    file.id = liveDocument;
    file.key = simulator::origin() + QStringLiteral("/files/live/101/901/notes.pdf");
    auto* box = new FileBoxComponent(*store, {file}, QStringLiteral("live"), QStringLiteral("vertical"), true, false,
                                     window.get());
    box->setGeometry(0, 0, 600, 60);
    box->show();
    FileBoxItem* item = box->items().value(0);
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->downloadButton(), nullptr);

    if (row.atAddress)
        simulator::injectFault(QStringLiteral("GET"), openFilePath, row.fault);
    else
        simulator::injectFault(QStringLiteral("GET"), documentPath, row.fault);
    LogCapture log;
    QTest::mouseClick(item->downloadButton(), Qt::LeftButton);
    ASSERT_TRUE(log.waitForLineStartingWith(QString::fromLatin1(row.logLine)))
        << log.lines().join(QLatin1Char('\n')).toStdString();
    QCoreApplication::processEvents();

    EXPECT_TRUE(noToastAtAll());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("notes.pdf")})
        << "no partial file is left beside it";
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("the user's own notes"));
    kept.close();
    EXPECT_TRUE(window->findChildren<OverlayLayer*>().isEmpty()) << "no viewer was opened";

    // The server answers again: the same press replaces the file with the document.
    simulator::reset();
    QTest::mouseClick(item->downloadButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->findChildren<Toast*>().isEmpty(); }, waitMs));
    EXPECT_EQ(window->findChild<Toast*>()->text(), QStringLiteral("file downloaded successfully"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_TRUE(kept.readAll().startsWith("%PDF-"));
}

// A document answered with a 200 is saved as it comes, so only the kinds that fail a download are rows here.
INSTANTIATE_TEST_SUITE_P(
    Faults, DownloadFaultTest,
    ::testing::Values(DownloadRow{"AddressUnreachable", true, Fault::Unreachable, "Error: "},
                      DownloadRow{"AddressNotJson", true, Fault::NotJson, "Error: "},
                      DownloadRow{"AddressWrongShape", true, Fault::WrongShape, "Error: "},
                      DownloadRow{"DocumentUnreachable", false, Fault::Unreachable, "Error downloading PDF: "},
                      DownloadRow{"DocumentServerError", false, Fault::ServerError, "Error downloading PDF: "}),
    [](const ::testing::TestParamInfo<DownloadRow>& info) { return std::string(info.param.name); });

} // namespace
