/*
 * Drives the simulator over HTTP for the tests. Most functions build a JSON body, send it to a
 * path under /__control through controlCall, and read a count or a list from the answer.
 * controlCall blocks its caller but keeps the event loop running, so the client under test can go
 * on working meanwhile. Network errors, time-outs and malformed answers surface as exceptions,
 * which end the running test. The port is read from a file that must exist before the first call.
 */
#include "support/simulator.h"

#include "config/settings.h"
#include "support/run_task.h"

#include <QCoro/QCoroNetworkReply>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

#include <stdexcept>

namespace simulator {

namespace {

// The environment variable takes precedence over the compiled-in directory. If it is set but
// empty, the fallback is not used and the call throws.
QString readPort() {
    const QString dir = qEnvironmentVariable("VESK_SIMULATOR_DIR", QStringLiteral(VESK_TEST_SIMULATOR_DIR));
    QFile file(dir + QStringLiteral("/port"));
    if (dir.isEmpty() || !file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the simulator is not running (VESK_SIMULATOR_DIR/port missing)");
    return QString::fromUtf8(file.readAll()).trimmed();
}

// The parameters are taken by value because the coroutine outlives the caller's temporaries while
// it is suspended.
QCoro::Task<QByteArray> control(QByteArray method, QString path, QByteArray body) {
    // A manager of its own keeps control calls out of the records of SentRequests and
    // FinishedReplies, which watch the client's shared manager.
    static QNetworkAccessManager network;
    QNetworkRequest request(QUrl(origin() + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    QNetworkReply* reply = network.sendCustomRequest(request, method, body);
    co_await reply;
    // Scheduled before the error check so that the throwing path frees the reply too. The object
    // stays readable below, since the deletion waits for the event loop.
    reply->deleteLater();
    // Qt reports HTTP statuses of 400 and above as errors as well, so a refused control call
    // throws just like a lost connection.
    if (reply->error() != QNetworkReply::NoError)
        throw std::runtime_error("simulator control call failed: " + reply->errorString().toStdString());
    co_return reply->readAll();
}

QByteArray controlCall(const char* method, const char* path, const QByteArray& body = {}, int timeoutMs = 5000) {
    return runTask(control(method, QString::fromLatin1(path), body), timeoutMs);
}

// The answer must be JSON: parse throws on an empty body. Calls whose answer does not matter use
// controlCall directly.
nlohmann::json postJson(const char* path, const nlohmann::json& body) {
    return nlohmann::json::parse(controlCall("POST", path, QByteArray::fromStdString(body.dump())).toStdString());
}

} // namespace

QString origin() {
    // Read once and kept for the whole process, so a simulator restarted on another port is not
    // noticed. If readPort throws, the value stays unset and the next call tries again.
    static const QString value = QStringLiteral("http://127.0.0.1:") + readPort();
    return value;
}

void useSimulatorSettings() {
    // Starting from the defaults discards whatever an earlier test changed in the other settings.
    Settings s = Settings::defaults();
    s.classServiceBaseUrl = origin() + QStringLiteral("/");
    s.accountServicePrefix = origin() + QStringLiteral("/account");
    s.videoServiceApiBaseUrl = origin() + QStringLiteral("/video");
    s.examPortalBaseUrl = origin() + QStringLiteral("/exam");
    s.publicWebsiteUrl = origin() + QStringLiteral("/website/");
    setSettings(s);
}

void reset() { controlCall("POST", "/__control/reset"); }

void resetAt(const QDateTime& now) {
    // ISODate has whole seconds only, so milliseconds in `now` are lost.
    const nlohmann::json body{{"now", now.toString(Qt::ISODate).toStdString()}};
    controlCall("POST", "/__control/reset", QByteArray::fromStdString(body.dump()));
}

QDateTime middayToday() { return QDateTime(QDate::currentDate(), QTime(12, 0)); }

nlohmann::json requests() { return nlohmann::json::parse(controlCall("GET", "/__control/requests").toStdString()); }

nlohmann::json lastRequest() {
    const auto all = requests();
    if (all.empty())
        throw std::runtime_error("the simulator has received no request");
    return all.back();
}

QByteArray bodyOf(const nlohmann::json& request) {
    // The record holds bodies in Base64; a request without a body gives an empty array.
    return QByteArray::fromBase64(QByteArray::fromStdString(request.value("body", std::string())));
}

// Matches the whole path, not a prefix, and returns an empty array when nothing matches.
nlohmann::json requestsTo(const std::string& path) {
    nlohmann::json found = nlohmann::json::array();
    for (const auto& request : requests()) {
        if (request.value("path", std::string()) == path)
            found.push_back(request);
    }
    return found;
}

nlohmann::json requestsTo(const QString& path) { return requestsTo(path.toStdString()); }

// Writes a form field as "title=Notes" and a file as "file <- a.pdf (2048)", the number being its
// size. A null file name marks a plain field, and a file without a recorded size shows -1.
std::vector<std::string> partsOf(const nlohmann::json& request) {
    std::vector<std::string> out;
    for (const auto& part : request.value("parts", nlohmann::json::array())) {
        const std::string name = part.value("name", "");
        if (part["filename"].is_null())
            out.push_back(name + "=" + part.value("value", ""));
        else
            out.push_back(name + " <- " + part["filename"].get<std::string>() + " (" +
                          std::to_string(part.value("size", -1)) + ")");
    }
    return out;
}

// Sends only the options that are set: zero or negative `times` and `delayMs` are left out of the
// message.
void override(const Override& answer) {
    nlohmann::json o = {{"method", answer.method.toStdString()},
                        {"path", answer.path.toStdString()},
                        {"status", answer.status}};
    // With passThrough no status is sent, whatever `answer.status` holds.
    if (answer.passThrough)
        o.erase("status");
    // A raw body wins over a JSON one. It travels inside a JSON string, so it must be valid UTF-8,
    // or dump() throws.
    if (answer.rawBody) {
        o["body"] = answer.rawBody->toStdString();
        o["rawBody"] = true;
    } else if (answer.body) {
        o["body"] = *answer.body;
    }
    if (answer.dropConnection)
        o["dropConnection"] = true;
    if (answer.times > 0)
        o["times"] = answer.times;
    if (answer.delayMs > 0)
        o["delayMs"] = answer.delayMs;
    controlCall("POST", "/__control/override", QByteArray::fromStdString(o.dump()));
}

const char* faultName(Fault fault) {
    switch (fault) {
    case Fault::Unreachable:
        return "Unreachable";
    case Fault::ServerError:
        return "ServerError";
    case Fault::NotJson:
        return "NotJson";
    case Fault::WrongShape:
        return "WrongShape";
    }
    return "?";
}

// Translates a kind of failure into an override for one method and path. NotJson and WrongShape
// leave the status at its default, so the fault lies in the body alone.
void injectFault(const QString& method, const QString& path, Fault fault, int times) {
    Override answer{.method = method, .path = path, .times = times};
    switch (fault) {
    case Fault::Unreachable:
        answer.dropConnection = true;
        break;
    case Fault::ServerError:
        answer.status = 500;
        answer.body = nlohmann::json{{"status", false}, {"message", "Internal error"}, {"error", "Internal error"}};
        break;
    case Fault::NotJson:
        answer.rawBody = QByteArrayLiteral("<html><body>Bad gateway</body></html>");
        break;
    case Fault::WrongShape:
        // This parses as JSON, but the values have unexpected types, such as a number for the
        // message, so it exercises the reading of fields rather than the parsing.
        answer.body = nlohmann::json{{"status", "yes"}, {"message", 7}, {"data", "none"}, {"result", 1}};
        break;
    }
    override(answer);
}

void delayAnswer(const QString& method, const QString& path, int delayMs, int times) {
    override({.method = method, .path = path, .times = times, .delayMs = delayMs, .passThrough = true});
}

// Needs at least one request for the path and a status on all of them: with one at 200 and another
// still null, it keeps waiting. A request whose connection was dropped never gets a status, so
// waiting for it ends in a time-out; FinishedReplies serves that case.
bool waitUntilAnswered(const QString& path, int timeoutMs) {
    return QTest::qWaitFor(
        [&] {
            const auto received = requestsTo(path);
            if (received.empty())
                return false;
            for (const auto& request : received) {
                if (request["status"].is_null())
                    return false;
            }
            return true;
        },
        timeoutMs);
}

int emitToRoom(const QString& roomId, const char* event, const nlohmann::json& payload) {
    const nlohmann::json body = {{"roomId", roomId.toStdString()}, {"event", event}, {"payload", payload}};
    const auto answer = nlohmann::json::parse(
        controlCall("POST", "/__control/emit", QByteArray::fromStdString(body.dump())).toStdString());
    return answer.value("delivered", 0);
}

namespace {

// Adds the one key that selects the connections to the caller's body, which is why `body` is taken
// by value. Any selector other than SocketId or UserId is sent as a room.
nlohmann::json faultCall(const char* path, const Connections& who, nlohmann::json body) {
    const char* key = who.by == Connections::By::SocketId ? "socketId"
                      : who.by == Connections::By::UserId ? "userId"
                                                          : "roomId";
    body[key] = who.id.toStdString();
    return nlohmann::json::parse(
        controlCall("POST", path, QByteArray::fromStdString(body.dump())).toStdString());
}

} // namespace

int dropConnections(const Connections& who, Drop how) {
    const auto answer =
        faultCall("/__control/live/drop", who, {{"mode", how == Drop::Abrupt ? "abrupt" : "clean"}});
    return answer.value("dropped", 0);
}

int silenceHeartbeat(const Connections& who) {
    return faultCall("/__control/live/silence", who, nlohmann::json::object()).value("silenced", 0);
}

int resumeHeartbeat(const Connections& who) {
    return faultCall("/__control/live/unsilence", who, nlohmann::json::object()).value("resumed", 0);
}

// All frames go in a single call, in the order given. Binary data is sent as Base64 because a JSON
// string cannot hold arbitrary bytes; text frames must be valid UTF-8.
int sendFrames(const Connections& who, const std::vector<Frame>& frames) {
    nlohmann::json list = nlohmann::json::array();
    for (const Frame& frame : frames) {
        if (frame.binary)
            list.push_back({{"binary", frame.data.toBase64().toStdString()}});
        else
            list.push_back({{"text", frame.data.toStdString()}});
    }
    return faultCall("/__control/live/frames", who, {{"frames", list}}).value("delivered", 0);
}

void withholdAcknowledgement(const char* event, int times) {
    const nlohmann::json body = {{"event", event}, {"times", times}};
    controlCall("POST", "/__control/live/withhold-ack", QByteArray::fromStdString(body.dump()));
}

nlohmann::json withheldEvents() {
    return nlohmann::json::parse(controlCall("GET", "/__control/live/withheld").toStdString()).at("events");
}

// An empty message or user id is left out of the body instead of being sent as an empty string.
void refuseRejoin(const Refusal& refusal) {
    nlohmann::json body = {{"mode", refusal.at == RefuseAt::Connect ? "connect" : "join"}, {"times", refusal.times}};
    if (!refusal.message.isEmpty())
        body["message"] = refusal.message.toStdString();
    if (!refusal.userId.isEmpty())
        body["userId"] = refusal.userId.toStdString();
    postJson("/__control/live/refuse", body);
}

void stopRefusingRejoin() { postJson("/__control/live/refuse", {{"mode", "off"}}); }

nlohmann::json connectionAttempts() {
    return nlohmann::json::parse(controlCall("GET", "/__control/live/connections").toStdString()).at("connections");
}

Restart restartLiveServer(int downMs) {
    const nlohmann::json body = {{"downMs", downMs}};
    const auto answer = nlohmann::json::parse(
        controlCall("POST", "/__control/live/restart", QByteArray::fromStdString(body.dump()), downMs + 5000)
            .toStdString());
    return {answer.at("disconnected").get<int>(), answer.at("away").get<int>()};
}

EngineSettings engineSettings() {
    const auto answer = nlohmann::json::parse(controlCall("GET", "/__control/live/engine").toStdString());
    return {answer.at("pingInterval").get<int>(), answer.at("pingTimeout").get<int>(),
            answer.at("maxPayload").get<qint64>()};
}

// Writes to the same path that engineSettings reads; `maxPayload` is not part of the change.
void setHeartbeat(int pingIntervalMs, int pingTimeoutMs) {
    postJson("/__control/live/engine", {{"pingInterval", pingIntervalMs}, {"pingTimeout", pingTimeoutMs}});
}

// Goes straight to the simulator's address, but takes the application secret from the current
// settings, so these must be in place first. The request enters the simulator's record like one
// from the client.
QString signIn(const QString& email, const QString& password) {
    const nlohmann::json body = {{"secret_key", settings().applicationSecret.toStdString()},
                                 {"email", email.toStdString()},
                                 {"password", password.toStdString()},
                                 {"device_os", "windows"},
                                 {"device_width", "136"},
                                 {"device_height", "768"},
                                 {"device_manufacturer", "TEST-PC"},
                                 {"device_id", "test"},
                                 {"device_uuid", "00000000-0000-4000-8000-000000000000"}};
    const auto answer = nlohmann::json::parse(
        controlCall("POST", "/account/webservices/apis/login_app", QByteArray::fromStdString(body.dump())).toStdString());
    // at() throws when the answer has no result or token, so a refused sign-in cannot pass as an
    // empty token.
    return QString::fromStdString(answer.at("result").at("token").get<std::string>());
}

} // namespace simulator
