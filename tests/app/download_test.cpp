// Saving a document into a folder the user chooses. A local HTTP server answers with canned responses, the
// fake platform plays the folder chooser. These fail when the download is not where the user chose, is
// written partly or over a good file on failure, escapes the folder through the server's file name, shows
// the wrong toast, or crashes when the screen closes before the answer.

#include "support/fake_platform.h"
#include "support/qt_printers.h"
#include "utils/download_pdf.h"
#include "utils/toast.h"

#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Content-Length is computed from the body, so replies built here are complete as declared. The
// "cut short" row further down is written by hand for that reason: it needs a length that does not
// match its body.
QByteArray httpResponse(const QByteArray& status, const QByteArray& body) {
    return "HTTP/1.1 " + status +
           "\r\nContent-Type: application/pdf\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// Answers every request with one canned HTTP/1.1 response and closes the connection. While `hold` is set,
// answers wait for release().
class CannedHttpServer {
public:
    explicit CannedHttpServer(QByteArray response) : m_response(std::move(response)) {
        // Port 0 lets the system pick a free port, so tests never compete for a fixed one. url()
        // reads the chosen port back.
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            // One newConnection signal can stand for several waiting connections, so the loop
            // takes them until none is left.
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                accept(socket);
        });
    }

    QString url(const QString& pathAndQuery) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(pathAndQuery);
    }

    // Clears `hold` first, so requests that arrive later are answered at once. The waiting list is
    // emptied before the first answer, so a socket gets its held answer only once.
    void release() {
        hold = false;
        for (QTcpSocket* socket : std::exchange(m_waiting, {}))
            answer(socket);
    }

    QList<QByteArray> requestLines;
    bool hold = false;

private:
    void accept(QTcpSocket* socket) {
        // A socket deletes itself once the connection ends; without this, closed sockets would
        // pile up until the server is destroyed.
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            // The headers may arrive in several pieces. peek() leaves the bytes in the socket, so
            // an incomplete request stays there until a later readyRead brings the blank line that
            // ends the headers.
            if (!socket->peek(1 << 16).contains("\r\n\r\n"))
                return;
            const QByteArray request = socket->readAll();
            // Keeps only the first line, such as "GET /late.pdf HTTP/1.1". It is recorded even
            // while the answer is held, so a test can wait for the request before it calls
            // release().
            requestLines << request.left(request.indexOf("\r\n"));
            if (hold)
                m_waiting << socket;
            else
                answer(socket);
        });
    }

    void answer(QTcpSocket* socket) {
        socket->write(m_response);
        // disconnectFromHost() closes only after the pending bytes are written, so the response is
        // not truncated here even when it is large.
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QByteArray m_response;
    QList<QTcpSocket*> m_waiting;
};

// Qt's message handler is a plain function without a context argument, so the target list is
// reached through this global. It is null when no LogCapture lives, and only one may live at a
// time.
QStringList* capturedLog = nullptr;

void captureMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (capturedLog)
        capturedLog->append(message);
}

// Collects the debug log while it lives.
struct LogCapture {
    LogCapture() : previous(qInstallMessageHandler(captureMessage)) { capturedLog = &lines; }
    // The old handler returns before the pointer is cleared, and captureMessage checks for null,
    // so a message between the two steps does no harm.
    ~LogCapture() {
        qInstallMessageHandler(previous);
        capturedLog = nullptr;
    }
    QStringList lines;
    QtMessageHandler previous;
};

// Hidden and system entries are listed too, so a leftover temporary file makes the comparison fail
// even if its name starts with a dot.
QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

bool writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The marker text keeps a missing or unreadable file apart from an empty one when a comparison
// fails.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

class DownloadPdfToFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        fakePlatform().chosenFolder = root.path();
        window.resize(800, 600);
    }
    // The fake platform outlives the test, so the folder is cleared to keep a deleted temporary
    // path from reaching the next one.
    void TearDown() override { fakePlatform().chosenFolder.clear(); }

    // Runs one download to its end.
    static void download(QWidget* context, const QString& url, const QString& name) {
        // The server lives in the same thread, so the wait must run the event loop for it to
        // answer. A timeout ends only this helper; the calling test goes on to its own checks.
        QCoro::Task<> task = downloadPdfToFolder(context, url, name);
        ASSERT_TRUE(QTest::qWaitFor([&task] { return task.isReady(); }, 5000));
    }

    QList<Toast*> toasts() const { return window.findChildren<Toast*>(); }

    QTemporaryDir root;
    QMainWindow window;
};

TEST_F(DownloadPdfToFolder, CancelledChooserShowsErrorAndDownloadsNothing) {
    // The server would answer with a good document, so an empty request list shows that the cancel
    // stopped the download before any request.
    CannedHttpServer server(httpResponse("200 OK", "%PDF-1.7"));
    fakePlatform().chosenFolder.clear();

    download(&window, server.url("/notes.pdf"), "notes.pdf");

    ASSERT_EQ(toasts().size(), 1);
    EXPECT_EQ(toasts()[0]->text(), "No directory selected.");
    EXPECT_EQ(toasts()[0]->kind(), ToastKind::error);
    EXPECT_TRUE(server.requestLines.isEmpty());
    EXPECT_TRUE(entriesOf(root.path()).isEmpty());
}

TEST_F(DownloadPdfToFolder, SavesTheDocumentReplacingAnEarlierFile) {
    // Large enough to arrive in several pieces.
    QByteArray body = "%PDF-1.7\n";
    // Counts upwards until the body reaches 1 MiB (1,048,576 bytes). The numbers differ along the
    // way, so a lost or swapped piece changes the content and not just the size.
    for (int i = 0; body.size() < 1 << 20; ++i)
        body += QByteArray::number(i) + ' ';
    CannedHttpServer server(httpResponse("200 OK", body));
    const QString target = root.filePath("report.pdf");
    ASSERT_TRUE(writeFile(target, "old version"));

    download(&window, server.url("/live/42/report.pdf"), "report.pdf");

    EXPECT_EQ(server.requestLines, QList<QByteArray>{"GET /live/42/report.pdf HTTP/1.1"});
    // EXPECT_TRUE keeps a failure from printing a megabyte of content; the size is shown instead.
    EXPECT_TRUE(readFile(target) == body) << "saved " << readFile(target).size() << " bytes";
    EXPECT_EQ(entriesOf(root.path()), QStringList{"report.pdf"});
    ASSERT_EQ(toasts().size(), 1);
    EXPECT_EQ(toasts()[0]->text(), "file downloaded successfully");
    EXPECT_EQ(toasts()[0]->kind(), ToastKind::success);
}

TEST_F(DownloadPdfToFolder, FailureKeepsTheEarlierFileAndShowsNoToast) {
    struct Row {
        const char* what;
        QByteArray response; // empty: nothing listens
        bool targetIsFolder = false;
    };
    // The "cut short" row announces 1000 bytes but sends 18 before closing. The redirect counts as
    // a failure too, so the download must not treat a 302 as a document.
    const Row rows[] = {
        {"not found", httpResponse("404 Not Found", "<Error>NoSuchKey</Error>")},
        {"server error", httpResponse("500 Internal Server Error", "")},
        {"redirect", "HTTP/1.1 302 Found\r\nLocation: /elsewhere.pdf\r\nContent-Length: 0\r\n\r\n"},
        {"cut short",
         "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\nConnection: close\r\n\r\n%PDF-1.7 only part"},
        {"connection refused", {}},
        {"name taken by a folder", httpResponse("200 OK", "%PDF-1.7"), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        fakePlatform().chosenFolder = folder.path();
        const QString target = folder.filePath("report.pdf");
        ASSERT_TRUE(row.targetIsFolder ? QDir().mkdir(target) : writeFile(target, "old version"));

        CannedHttpServer server(row.response);
        QString url = server.url("/report.pdf?X-Amz-Signature=c2VjcmV0");
        if (row.response.isEmpty()) {
            // Listening reserves a free port, and leaving this block closes it again. The address
            // then points to a port where nothing listens, which gives the refused connection.
            QTcpServer closed;
            ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
            url = QStringLiteral("http://127.0.0.1:%1/report.pdf?X-Amz-Signature=c2VjcmV0")
                      .arg(closed.serverPort());
        }

        // Starts after the setup, so the lines belong to this row's download alone.
        LogCapture log;
        download(&window, url, "report.pdf");

        EXPECT_EQ(entriesOf(folder.path()), QStringList{"report.pdf"});
        if (row.targetIsFolder)
            EXPECT_TRUE(QFileInfo(target).isDir());
        else
            EXPECT_EQ(readFile(target), "old version");
        EXPECT_TRUE(toasts().isEmpty());
        // Exactly one error line is expected, with some reason after the prefix.
        const QStringList errors = log.lines.filter(QRegularExpression("^Error downloading PDF: .+"));
        EXPECT_EQ(errors.size(), 1) << log.lines.join('\n').toStdString();
        EXPECT_TRUE(log.lines.filter("X-Amz-Signature").isEmpty())
            << "the address's signature reached the log";
    }
}

TEST_F(DownloadPdfToFolder, ServerFileNameNeverLeavesTheChosenFolder) {
    struct Row {
        QString name;
        QString savedAs;
    };
    const Row rows[] = {
        {"../../escape.pdf", "escape.pdf"},
        {"..\\..\\escape.pdf", "escape.pdf"},
        {"sub/../../../x.pdf", "x.pdf"},
        {"..", "document.pdf"},
    };
    CannedHttpServer server(httpResponse("200 OK", "%PDF-1.7"));
    // The chosen folder lies two levels below the temporary root. A name such as
    // "../../escape.pdf" would therefore land in the root itself, where the check on its entries
    // sees it.
    ASSERT_TRUE(QDir(root.path()).mkpath("inner/chosen"));
    const QString chosen = root.filePath("inner/chosen");
    fakePlatform().chosenFolder = chosen;

    for (const Row& row : rows) {
        SCOPED_TRACE(row.name.toStdString());
        download(&window, server.url("/file.pdf"), row.name);

        EXPECT_EQ(entriesOf(root.path()), QStringList{"inner"});
        EXPECT_EQ(entriesOf(root.filePath("inner")), QStringList{"chosen"});
        EXPECT_EQ(entriesOf(chosen), QStringList{row.savedAs});
        EXPECT_EQ(readFile(QDir(chosen).filePath(row.savedAs)), "%PDF-1.7");
        // The first two rows both save "escape.pdf", so the file must go before the next row can
        // prove that it wrote its own.
        QFile::remove(QDir(chosen).filePath(row.savedAs));
    }
}

TEST_F(DownloadPdfToFolder, SavesWithoutToastWhenTheScreenClosesMeanwhile) {
    CannedHttpServer server(httpResponse("200 OK", "%PDF-1.7 late"));
    server.hold = true;
    auto* screen = new QWidget(&window);

    QCoro::Task<> task = downloadPdfToFolder(screen, server.url("/late.pdf"), "late.pdf");
    // The screen may be deleted only once the request has arrived. That way it disappears while
    // the download is waiting for its answer, not before it began.
    ASSERT_TRUE(QTest::qWaitFor([&server] { return !server.requestLines.isEmpty(); }, 5000));
    delete screen;
    server.release();
    ASSERT_TRUE(QTest::qWaitFor([&task] { return task.isReady(); }, 5000));

    EXPECT_EQ(readFile(root.filePath("late.pdf")), "%PDF-1.7 late");
    // The search covers the whole window, so a toast moved from the deleted screen to its parent
    // would also be found.
    EXPECT_TRUE(toasts().isEmpty());
}

} // namespace
