// The document viewer control and the timetable viewer, offscreen, with documents served by a local
// HTTP server: a three-page PDF drawn by the test, a broken one and a missing one. These fail when the
// counter does not start at "Page 1 of 0" or miss the page count or the page scrolled to, when zoom
// leaves its steps or limits, when the watermark names the wrong user or blocks the mouse, when a drag
// does not pan, or when the teacher's "Delete" button is missing, shown to a student or passes the wrong id.

#include "components/pdfviewer/pdf_time_table.h"
#include "components/pdfviewer/pdf_viewer_from_url_point.h"
#include "store/app_state.h"
#include "support/qt_printers.h"

#include <QBuffer>
#include <QLabel>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QPdfWriter>
#include <QScrollBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

QByteArray threePagePdf() {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    // A new writer already stands on its first page, so a page is added only from the second round
    // on; adding one each time would give four.
    for (int page = 1; page <= 3; ++page) {
        if (page > 1)
            writer.newPage();
        painter.drawText(QPointF(200, 400), QStringLiteral("Page %1").arg(page));
    }
    // Ending the painter finishes the PDF in the buffer. Reading the data before that would return
    // an incomplete document, since painter and writer are still alive at the return.
    painter.end();
    return buffer.data();
}

// Serves fixed bodies by path over HTTP/1.1, one request per connection.
class DocumentServer {
public:
    DocumentServer() {
        // Port 0 lets the system pick a free port, which url() then reads back from the server.
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                accept(socket);
        });
    }

    QString url(const QString& path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }

    // Keyed by request path with its leading slash, such as "/three.pdf". It is consulted when a
    // request arrives, so a test may add documents after the server has started.
    QMap<QByteArray, QByteArray> documents;

private:
    void accept(QTcpSocket* socket) {
        // Accepted sockets are children of the server and would otherwise pile up until it is
        // destroyed.
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            // A request can arrive in pieces. Peeking leaves the bytes in the socket, so an
            // incomplete header is simply looked at again on the next signal, until the blank line
            // that ends it is there.
            if (!socket->peek(1 << 16).contains("\r\n\r\n"))
                return;
            const QByteArray line = socket->readAll().split('\r').first();
            // For "GET /three.pdf HTTP/1.1" the second word is "/three.pdf". A line without a
            // second word gives an empty path and ends in the 404 answer.
            const QByteArray path = line.split(' ').value(1);
            const bool found = documents.contains(path);
            const QByteArray body = documents.value(path, "not found");
            socket->write("HTTP/1.1 " + QByteArray(found ? "200 OK" : "404 Not Found") +
                          "\r\nContent-Type: application/pdf\r\nContent-Length: " + QByteArray::number(body.size()) +
                          "\r\nConnection: close\r\n\r\n" + body);
            // Closes only after the pending bytes have been written, so the answer is not cut off.
            socket->disconnectFromHost();
        });
    }

    QTcpServer m_server;
};

// Only the user type varies between tests: 1 gets the timetable's delete button, 0 does not. Name
// and email are what the watermark test expects to read.
LoginResponseModelResult profile(qint64 userType) {
    LoginResponseModelResult user;
    user.id = QStringLiteral("17");
    user.name = QStringLiteral("Asha Verma");
    user.email = QStringLiteral("asha@vesk.test");
    user.token = QStringLiteral("t0k3n");
    user.userType = userType;
    return user;
}

class PdfViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.documents["/three.pdf"] = threePagePdf();
        // Begins like a PDF but has no content behind the header, so the download succeeds and the
        // loading fails.
        server.documents["/broken.pdf"] = "%PDF-1.4 this is not a document";
        store = new AppStore(appStateReducer, AppState{}, &window);
        // The user is signed in before any viewer exists, so viewers find the name and email in
        // the store when they are created.
        store->dispatch(user::UpdateUserData{profile(0)});
        column = new QVBoxLayout(&window);
        window.resize(700, 600);
    }

    PdfViewerFromUrlPoint* open(const QString& path,
                                PdfViewerFromUrlPoint::Interaction mode = PdfViewerFromUrlPoint::Interaction::Pan) {
        // The window is the viewer's parent and deletes it at the end of the test, unless the test
        // deletes it earlier.
        auto* viewer = new PdfViewerFromUrlPoint(*store, server.url(path), mode, &window);
        column->addWidget(viewer);
        window.show();
        return viewer;
    }

    // True for a loaded document and for a failed one alike, so callers still have to check which
    // it was; false only after five seconds without either.
    static bool settled(PdfViewerFromUrlPoint* viewer) {
        return QTest::qWaitFor([viewer] { return viewer->pageCount() > 0 || viewer->hasFailed(); }, 5000);
    }

    // Reads the label itself instead of asking the viewer for its text, so the tests check what
    // the user sees.
    static QString counterLabel(PdfViewerFromUrlPoint* viewer) {
        return viewer->findChild<QLabel*>(QStringLiteral("pdfViewerCounter"))->text();
    }

    // Declared before the window and therefore destroyed after it, so the server outlives the
    // viewers that load from it.
    DocumentServer server;
    QWidget window;
    AppStore* store = nullptr;
    QVBoxLayout* column = nullptr;
};

TEST_F(PdfViewerTest, CounterStartsAtPageOneOfZeroAndFollowsTheLoadedDocument) {
    PdfViewerFromUrlPoint* viewer = open(QStringLiteral("/three.pdf"));
    // open() does not wait for the download, so this sees the counter as it is before any answer
    // has arrived.
    EXPECT_EQ(counterLabel(viewer), QStringLiteral("Page 1 of 0"));
    EXPECT_TRUE(viewer->isDownloading());

    ASSERT_TRUE(settled(viewer));
    EXPECT_FALSE(viewer->hasFailed());
    EXPECT_EQ(counterLabel(viewer), QStringLiteral("Page 1 of 3"));

    // Scrolled to the end, the last page is the current one.
    QScrollBar* scroll = viewer->view()->verticalScrollBar();
    // Without a scroll range, setting the value below would change nothing and the test would wait
    // in vain for page 3.
    ASSERT_GT(scroll->maximum(), 0);
    scroll->setValue(scroll->maximum());
    EXPECT_TRUE(QTest::qWaitFor([&] { return counterLabel(viewer) == QStringLiteral("Page 3 of 3"); }, 2000))
        << counterLabel(viewer).toStdString();
}

TEST_F(PdfViewerTest, DocumentsThatCannotBeShownKeepTheCounterAtZeroPages) {
    // Two different failures: the first path is answered with 200 and an unreadable body, the
    // second with 404.
    for (const char* path : {"/broken.pdf", "/missing.pdf"}) {
        SCOPED_TRACE(path);
        PdfViewerFromUrlPoint* viewer = open(QString::fromLatin1(path));
        ASSERT_TRUE(settled(viewer));
        EXPECT_TRUE(viewer->hasFailed());
        EXPECT_EQ(counterLabel(viewer), QStringLiteral("Page 1 of 0"));
        EXPECT_TRUE(viewer->findChild<QLabel*>(QStringLiteral("pdfViewerFailure"))->isVisible());
        // Removes the failed viewer from the column, so that the next path is tried in an
        // otherwise empty window.
        delete viewer;
    }
}

TEST_F(PdfViewerTest, ZoomMovesInQuarterStepsWithinItsLimits) {
    PdfViewerFromUrlPoint* viewer = open(QStringLiteral("/three.pdf"));
    ASSERT_TRUE(settled(viewer));
    QToolButton* in = nullptr;
    QToolButton* out = nullptr;
    // The buttons are told apart by their tooltips, so rewording a tooltip breaks this search.
    for (auto* button : viewer->findChildren<QToolButton*>()) {
        if (button->toolTip() == QStringLiteral("Zoom in"))
            in = button;
        if (button->toolTip() == QStringLiteral("Zoom out"))
            out = button;
    }
    ASSERT_NE(in, nullptr);
    ASSERT_NE(out, nullptr);

    EXPECT_DOUBLE_EQ(viewer->zoomLevel(), 1.0);
    // Level 1 stands for the factor the view starts with, not for a factor of 1. Later levels are
    // checked as multiples of it.
    const qreal fitted = viewer->view()->zoomFactor();
    QTest::mouseClick(in, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(viewer->zoomLevel(), 1.25);
    EXPECT_NEAR(viewer->view()->zoomFactor(), fitted * 1.25, 1e-6);

    // Up to the upper limit and no further; the button is then disabled.
    for (int i = 0; i < 20; ++i)
        viewer->zoomIn();
    EXPECT_DOUBLE_EQ(viewer->zoomLevel(), PdfViewerFromUrlPoint::maxZoomLevel);
    EXPECT_FALSE(in->isEnabled());

    // Starts from the upper limit, so it crosses the whole range and also shows that "Zoom in" is
    // enabled again once the limit is left.
    for (int i = 0; i < 20; ++i)
        viewer->zoomOut();
    EXPECT_DOUBLE_EQ(viewer->zoomLevel(), PdfViewerFromUrlPoint::minZoomLevel);
    EXPECT_FALSE(out->isEnabled());
    EXPECT_TRUE(in->isEnabled());
    // The factor still matches the original one times the level, so the many steps and the
    // clamping have left no drift.
    EXPECT_NEAR(viewer->view()->zoomFactor(), fitted * PdfViewerFromUrlPoint::minZoomLevel, 1e-6);
}

TEST_F(PdfViewerTest, WatermarkNamesTheSignedInUserAndLetsTheMouseThrough) {
    PdfViewerFromUrlPoint* viewer = open(QStringLiteral("/three.pdf"));
    // Checked before the document has loaded, because the text depends on the user alone.
    EXPECT_EQ(viewer->watermarkText(), QStringLiteral("Asha Verma - asha@vesk.test"));
    auto* watermark = viewer->findChild<QWidget*>(QStringLiteral("pdfWatermark"));
    ASSERT_NE(watermark, nullptr);
    EXPECT_TRUE(watermark->testAttribute(Qt::WA_TransparentForMouseEvents));

    // A drag on the document (beneath the watermark) pans it.
    ASSERT_TRUE(settled(viewer));
    // Two steps make the page wider than the view; at the starting zoom there may be no room to
    // pan sideways. The scroll range can follow later, hence the wait.
    viewer->zoomIn();
    viewer->zoomIn();
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewer->view()->horizontalScrollBar()->maximum() > 0; }, 2000));
    QWidget* surface = viewer->view()->viewport();
    const QPoint start = surface->rect().center();
    const int before = viewer->view()->verticalScrollBar()->value();
    const int beforeX = viewer->view()->horizontalScrollBar()->value();
    QTest::mousePress(surface, Qt::LeftButton, {}, start);
    // A move event names no button of its own; the held left button appears only in the set of
    // pressed buttons, and that is what makes it a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(start - QPoint(30, 80)), surface->mapToGlobal(QPointF(start)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(surface, &move);
    QTest::mouseRelease(surface, Qt::LeftButton, {}, start - QPoint(30, 80));
    // The document follows the pointer: moving 80 pixels up and 30 to the left raises the scroll
    // values by the same amounts.
    EXPECT_EQ(viewer->view()->verticalScrollBar()->value(), before + 80);
    EXPECT_EQ(viewer->view()->horizontalScrollBar()->value(), beforeX + 30);
}

TEST_F(PdfViewerTest, TimetableViewerGivesTeachersADeleteButtonForItsId) {
    struct Row {
        qint64 userType;
        bool hasDelete;
    };
    for (const Row row : {Row{1, true}, Row{0, false}}) {
        SCOPED_TRACE(row.userType);
        // Dispatched before the timetable viewer is created, so each round builds it for the user
        // type of its row.
        store->dispatch(user::UpdateUserData{profile(row.userType)});
        // Filled through a reference by the callback below; the timetable is deleted at the end of
        // the round, before this list goes out of scope.
        QList<qint64> deleted;
        auto* timetable = new PdfTimeTable(*store, TimeTableDataModel{521, server.url(QStringLiteral("/three.pdf")), {}, {}},
                                           [&](qint64 id) { deleted << id; }, &window);
        column->addWidget(timetable);
        window.show();
        ASSERT_TRUE(settled(timetable->viewer()));
        EXPECT_EQ(timetable->viewer()->pageCounterText(), QStringLiteral("Page 1 of 3"));
        EXPECT_EQ(timetable->deleteButton() != nullptr, row.hasDelete);
        if (row.hasDelete) {
            EXPECT_EQ(timetable->deleteButton()->toolTip(), QStringLiteral("Delete"));
            QTest::mouseClick(timetable->deleteButton(), Qt::LeftButton);
            // Comparing the whole list shows that one click reported the id exactly once.
            EXPECT_EQ(deleted, QList<qint64>{521});
        }

        // The mouse stays free: a drag does not move the document.
        timetable->viewer()->zoomIn();
        QWidget* surface = timetable->viewer()->view()->viewport();
        // The drag is the same 80 pixels upwards that pan the document in the watermark test, so
        // an unchanged value here comes from the timetable's own mode of interaction.
        const int before = timetable->viewer()->view()->verticalScrollBar()->value();
        QTest::mousePress(surface, Qt::LeftButton, {}, surface->rect().center());
        QMouseEvent move(QEvent::MouseMove, QPointF(surface->rect().center() - QPoint(0, 80)), QPointF(),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(surface, &move);
        QTest::mouseRelease(surface, Qt::LeftButton, {}, surface->rect().center() - QPoint(0, 80));
        EXPECT_EQ(timetable->viewer()->view()->verticalScrollBar()->value(), before);
        delete timetable;
    }
}

} // namespace
