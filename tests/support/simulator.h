#pragma once

// The platform simulator as the integration tests see it: where it listens (the CTest fixture starts it
// and writes its port into <build>/tests/simulator/port), the settings that point the client at it, and its
// control endpoints: the record of received requests, per-endpoint answer overrides, and reset.

#include <QByteArray>
#include <QDateTime>
#include <QJsonValue>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace simulator {

// http://127.0.0.1:<port>
QString origin();

// Points every setting of the client at the simulator, with the credentials it accepts.
void useSimulatorSettings();

// Clears the record of requests and every override, and restores the seeded data.
void reset();
// The same, with the simulator's clock moved to `now` (local time; it runs on from there) and the data seeded
// for that moment. The next reset() puts the clock back.
void resetAt(const QDateTime& now);
// Noon of the machine's current date: a moment whose seeded day has classes both before and after it.
QDateTime middayToday();

// Every request received since the last reset, oldest first: objects with "method", "path", "query",
// "headers" (names in lower case), "body" (base64 of the raw bytes) and, for multipart forms, "parts".
nlohmann::json requests();
// The last request received.
nlohmann::json lastRequest();
// The raw body of a recorded request.
QByteArray bodyOf(const nlohmann::json& request);
// The requests received since the last reset whose path is exactly `path`, oldest first.
nlohmann::json requestsTo(const std::string& path);
nlohmann::json requestsTo(const QString& path);
inline nlohmann::json requestsTo(const char* path) { return requestsTo(std::string(path)); }
// The parts of a recorded multipart form, in order: "name=value" for a text field, "name <- file name
// (size)" for a file.
std::vector<std::string> partsOf(const nlohmann::json& request);

struct Override {
    QString method{};
    QString path{}; // exact request path, without query
    int status = 200;
    std::optional<QByteArray> rawBody{};  // sent as it is
    std::optional<nlohmann::json> body{}; // sent as JSON
    bool dropConnection = false;
    int times = 0;   // 0: until reset
    int delayMs = 0; // the answer (or the dropped connection) comes this much later
    bool passThrough = false; // the simulator's own answer, after the delay; status and body unused
};
void override(const Override& answer);

// The ways an answer can fail, for tables of failure cases: the connection closed without an answer, a
// 500 with a JSON error body, a 200 whose body is not JSON, and a 200 with a JSON object of the wrong shape.
enum class Fault { Unreachable, ServerError, NotJson, WrongShape };
inline constexpr Fault allFaults[] = {Fault::Unreachable, Fault::ServerError, Fault::NotJson, Fault::WrongShape};
const char* faultName(Fault fault);
// Shows a fault by its name in test names and failure messages.
inline void PrintTo(Fault fault, std::ostream* out) { *out << faultName(fault); }
// Makes the next `times` answers (0: every answer until reset) to METHOD `path` fail as `fault`.
void injectFault(const QString& method, const QString& path, Fault fault, int times = 0);

// The next `times` requests to METHOD `path` get their real answer `delayMs` later.
void delayAnswer(const QString& method, const QString& path, int delayMs, int times = 1);
// Waits, at most `timeoutMs`, until at least one request to `path` was received and every request to it
// has had its answer sent; true when that happened.
bool waitUntilAnswered(const QString& path, int timeoutMs = 5000);

// Sends an event with any payload to everyone in or previewing a live class room; returns how many
// sockets it reached.
int emitToRoom(const QString& roomId, const char* event, const nlohmann::json& payload);

// ---- Faults on the live class socket

// The connections a fault is aimed at: one socket, every connection of a user, or everyone in or previewing
// a room.
struct Connections {
    enum class By { SocketId, UserId, RoomId };
    By by;
    QString id;
    static Connections socket(const QString& socketId) { return {By::SocketId, socketId}; }
    static Connections user(const QString& userId) { return {By::UserId, userId}; }
    static Connections room(const QString& roomId) { return {By::RoomId, roomId}; }
};

// How a connection is dropped: the TCP connection torn down with no goodbye, or the server's Socket.IO
// disconnect packet and a normal close.
enum class Drop { Abrupt, Clean };
// Drops the connections mid-class; returns how many.
int dropConnections(const Connections& who, Drop how);
// The server stops pinging the connections while their transport stays open; returns how many.
int silenceHeartbeat(const Connections& who);
// The server pings silenced connections again, the first ping at once; returns how many it resumed.
int resumeHeartbeat(const Connections& who);

// A websocket frame written as it is, under Engine.IO and Socket.IO.
struct Frame {
    bool binary = false;
    QByteArray data;
    static Frame text(const char* content) { return {false, QByteArray(content)}; }
    static Frame bytes(const QByteArray& content) { return {true, content}; }
};
// Writes the frames, in order, to the connections; returns how many connections got them.
int sendFrames(const Connections& who, const std::vector<Frame>& frames);

// The next `times` (0: every one until reset) `event`s the live class server receives are kept and never
// acted on nor acknowledged.
void withholdAcknowledgement(const char* event, int times = 0);
// The events kept so far, oldest first: objects with "event", "socketId", "userId" and "payload".
nlohmann::json withheldEvents();

// Where the live class server refuses a client coming back: at the Socket.IO connect step (the client gets a
// connect error carrying the text) or at "join_room" (its acknowledgement fails with the text as "errMsg").
enum class RefuseAt { Connect, Join };
struct Refusal {
    RefuseAt at = RefuseAt::Join;
    QString message{}; // empty: the server's own text
    QString userId{};  // empty: everyone
    int times = 0;     // 0: until stopRefusingRejoin() or reset
};
// From now on the next connections or joins are refused as `refusal` says; each place is set on its own.
void refuseRejoin(const Refusal& refusal);
// Refuses nothing any more, at either place.
void stopRefusingRejoin();

// Every live class connection attempt since the last reset, oldest first: objects with "socketId", "userId"
// (null for an unknown token) and "error" (null when it connected, else the text it was refused with).
nlohmann::json connectionAttempts();

// What a restart of the live class server reached: the sockets it cut, and the room members it kept as away.
struct Restart {
    int disconnected = 0;
    int away = 0;
};
// Restarts the live class server: every connection is cut with no goodbye, nothing listens for `downMs`, then
// the simulator listens on the same port again, keeping the rooms (members stay listed as away until they join
// again, for one heartbeat), the running poll and the stored data. Returns once it listens again.
Restart restartLiveServer(int downMs = 0);

// The Engine.IO settings the live class server announces in its handshake.
struct EngineSettings {
    int pingIntervalMs = 0;
    int pingTimeoutMs = 0;
    qint64 maxPayload = 0;
};
EngineSettings engineSettings();
// Sets the heartbeat that the next handshakes announce and the server pings by; reset() restores the usual one.
void setHeartbeat(int pingIntervalMs, int pingTimeoutMs);

// Signs in a seeded account and returns its session token.
QString signIn(const QString& email, const QString& password);
inline constexpr char studentEmail[] = "student@vesk.test";
inline constexpr char studentPassword[] = "student123";
inline constexpr char teacherEmail[] = "teacher@vesk.test";
inline constexpr char teacherPassword[] = "teacher123";

} // namespace simulator
