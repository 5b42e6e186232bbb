#pragma once

// The platform simulator as the integration tests see it: where it listens (the CTest fixture starts it
// and writes its port into <build>/tests/simulator/port), the settings that point the client at it, and its
// control endpoints: the record of received requests, per-endpoint answer overrides, and reset.

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace simulator {

// http://127.0.0.1:<port>
QString origin();

// Points every setting of the client at the simulator, with the credentials it accepts.
void useSimulatorSettings();

// Clears the record of requests and every override, and restores the seeded data.
void reset();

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

// Signs in a seeded account and returns its session token.
QString signIn(const QString& email, const QString& password);
inline constexpr char studentEmail[] = "student@vesk.test";
inline constexpr char studentPassword[] = "student123";
inline constexpr char teacherEmail[] = "teacher@vesk.test";
inline constexpr char teacherPassword[] = "teacher123";

} // namespace simulator
