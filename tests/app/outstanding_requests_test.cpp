// Requests still waiting for their answer can be aborted as a whole (the application does so when it quits):
// each caller resumes at once with "no answer", so no coroutine is left suspended on a reply that will never
// finish. The server here accepts the connections and never answers, so without the abort nothing resumes.

#include "apiservices/http_result.h"
#include "apiservices/multipart_upload.h"
#include "apiservices/request.h"
#include "config/settings.h"

#include <QCoro/QCoroTask>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

constexpr int waitMs = 5000;

// Accepts connections and reads what arrives, but never answers.
class SilentServer {
public:
    SilentServer() {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    m_received += socket->readAll();
                });
            }
        });
    }
    QString origin() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    bool received(const QByteArray& text) const { return m_received.contains(text); }

private:
    QTcpServer m_server;
    QByteArray m_received;
};

// What a caller saw when its request ended.
struct Ending {
    bool done = false;
    std::optional<ApiError::Kind> error;
    std::optional<UploadResult::Outcome> upload;
};

QCoro::Task<> callGet(QString origin, Ending* ending) {
    try {
        ApiRequest request = bodiless("GET", QUrl(origin + QStringLiteral("/generic/get-all-timetable")), QString());
        co_await sendRequest(sharedNetworkAccessManager(), std::move(request));
    } catch (const ApiError& e) {
        ending->error = e.kind();
    }
    ending->done = true;
}

QCoro::Task<> callPostWithBody(QString origin, Ending* ending) {
    try {
        ApiRequest request{"POST", QUrl(origin + QStringLiteral("/generic/create-feedback")), QString(),
                           QByteArray("{\"rating\":5}")};
        co_await sendRequest(sharedNetworkAccessManager(), std::move(request));
    } catch (const ApiError& e) {
        ending->error = e.kind();
    }
    ending->done = true;
}

QCoro::Task<> callUpload(QString, Ending* ending) {
    MultipartForm form;
    form.path = "/generic/upload-timetable";
    form.fields = {{QStringLiteral("title"), QStringLiteral("Week 1")}};
    const UploadResult result = co_await sendMultipart(std::move(form), QStringLiteral("Token t"));
    ending->upload = result.outcome;
    ending->done = true;
}

} // namespace

TEST(OutstandingRequests, AbortingResumesEveryWaitingCallerWithNoAnswer) {
    SilentServer server;
    Settings changed = settings();
    const Settings previous = changed;
    changed.classServiceBaseUrl = server.origin() + QLatin1Char('/');
    setSettings(changed);

    struct Row {
        const char* name;
        std::function<QCoro::Task<>(QString, Ending*)> call;
        QByteArray requestLine;
        std::optional<ApiError::Kind> error;
        std::optional<UploadResult::Outcome> upload;
    };
    const Row rows[] = {
        {"GET without body", callGet, "GET /generic/get-all-timetable", ApiError::Kind::NoAnswer, std::nullopt},
        {"POST with a JSON body", callPostWithBody, "POST /generic/create-feedback", ApiError::Kind::NoAnswer,
         std::nullopt},
        {"multipart upload", callUpload, "POST /generic/upload-timetable", std::nullopt,
         UploadResult::Outcome::NoAnswer},
    };
    Ending endings[std::size(rows)];
    std::vector<QCoro::Task<>> running;
    for (std::size_t i = 0; i < std::size(rows); ++i)
        running.push_back(rows[i].call(server.origin(), &endings[i]));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.received(row.requestLine); }, waitMs));
    }
    for (const Ending& ending : endings)
        EXPECT_FALSE(ending.done);

    abortOutstandingRequests();

    // The callers resumed inside the abort: nothing is left waiting.
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_TRUE(endings[i].done);
        EXPECT_EQ(endings[i].error, rows[i].error);
        EXPECT_EQ(endings[i].upload, rows[i].upload);
    }
    setSettings(previous);
}
