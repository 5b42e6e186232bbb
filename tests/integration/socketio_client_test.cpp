// The Socket.IO client against the official socket.io server, and against a scripted Engine.IO endpoint for
// what the official server never does (both run by socketio_peer.js, started by a CTest fixture). The
// official server drops a connection that pings it, misses pongs, sends more than its maxPayload or more than
// ten attachments, so those mistakes fail here as a disconnect; its handlers answer with what it decoded, so
// a wrong placeholder, a lost argument or a binary sent as text fails a comparison. The scripted endpoint
// records the client's frames exactly and sends the malformed ones.

#include "socket/socketio/client.h"
#include "support/fake_platform.h"
#include "support/fake_socket_clock.h"
#include "support/qt_printers.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using socketio::Ack;
using socketio::Client;
using socketio::EmitError;
using socketio::Json;
using socketio::OrderedJson;

// Upper bound in milliseconds for waits on the peer. The waits return as soon as their condition
// holds, so a larger value slows only failing tests.
constexpr int waitMs = 5000;
// Secret that official() sends by default. The wrong token test shows that another value is
// answered with a connect error.
const char* const token = "peer-token";

// The peer's ports, from the file its fixture writes.
const Json& peerPorts() {
    // The static is filled on first use and then shared by all tests in the process. If the lambda
    // throws, it stays uninitialised and the next call tries again, so each test reports the
    // missing peer itself.
    static const Json ports = [] {
        const QString dir =
            qEnvironmentVariable("VESK_SOCKETIO_PEER_DIR", QStringLiteral(VESK_TEST_SOCKETIO_PEER_DIR));
        QFile file(dir + QStringLiteral("/ports"));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("the Socket.IO test peer is not running (no ports file)");
        return Json::parse(file.readAll().toStdString());
    }();
    return ports;
}

QUrl peerAddress(const char* server) {
    // The ports file is a JSON object from server name to port number. at() throws for a name it
    // lacks, so a misspelt server fails here and not as a refused connection.
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(peerPorts().at(server).get<int>()));
}

// Builds the value expected for received binary. A string literal converts to a view that ends at
// its first zero byte, so content holding one needs a view with an explicit length.
Json bytes(std::string_view content) {
    return Json::binary(socketio::Bytes(content.begin(), content.end()));
}

// Every call of one event, in order.
struct Inbox {
    // The listener keeps a pointer to this object, so an Inbox must not be copied or moved while
    // its client can still deliver events. Create it before connect(), or events sent right after
    // the handshake can be missed.
    Inbox(Client& client, const QString& event) {
        client.on(event, [this](const Json& arguments, const Ack&) { calls.push_back(arguments); });
    }
    // Runs the event loop while it waits, which is what lets the client read its socket. It
    // accepts more calls than asked for, so a test that needs an exact number must compare the
    // list as well.
    bool waitFor(std::size_t count) const {
        return QTest::qWaitFor([&] { return calls.size() >= count; }, waitMs);
    }
    // One entry per call, each the whole argument array: an event without arguments adds [] and
    // one with "after" adds ["after"].
    std::vector<Json> calls;
};

// What a client reports about its connection.
struct Watch {
    // The spies record from construction on, so a Watch has to exist before connect() for its
    // counts to cover the whole connection.
    explicit Watch(Client& client)
        : connected(&client, &Client::connectedToServer), disconnected(&client, &Client::disconnected),
          connectErrors(&client, &Client::connectError) {}
    // Gives the reason of the first disconnect, or an empty string while there has been none.
    QString disconnectReason() const {
        return disconnected.isEmpty() ? QString() : disconnected.first().first().toString();
    }
    QSignalSpy connected;
    QSignalSpy disconnected;
    QSignalSpy connectErrors;
};

class SocketIoClientTest : public ::testing::Test {
protected:
    static std::unique_ptr<Client> official(OrderedJson auth = {{"secret_token", token}}) {
        return std::make_unique<Client>(peerAddress("official"), std::move(auth));
    }
    // A client of the scripted endpoint playing `mode`.
    static std::unique_ptr<Client> scripted(OrderedJson auth) {
        // The auth object also carries the script: "mode" selects the behaviour, and further keys
        // such as "frames" hold its data.
        return std::make_unique<Client>(peerAddress("scripted"), std::move(auth));
    }
    static bool connectAndWait(Client& client) {
        // wait() notices only emissions that happen while it runs. This works because the
        // handshake needs the event loop, so the signal cannot come from inside connect().
        QSignalSpy connected(&client, &Client::connectedToServer);
        client.connect();
        return connected.wait(waitMs) && client.connected();
    }
    // Sends `event` with an acknowledgement and waits for it.
    static std::optional<Json> call(Client& client, const QString& event,
                                    std::vector<OrderedJson> arguments) {
        std::optional<Json> answer;
        // The emit functions return an error when they refuse and an empty optional when they
        // accept. That is why the tests read ASSERT_FALSE(emit...) for a successful send.
        if (const auto error =
                client.emitArguments(event, std::move(arguments), [&](const Json& a) { answer = a; })) {
            // ASSERT macros return void and cannot be used in a function with a result. The
            // failure is recorded here, and callers stop their own test by asserting on the empty
            // optional.
            ADD_FAILURE() << "emit refused: " << error->message.toStdString();
            return std::nullopt;
        }
        if (!QTest::qWaitFor([&] { return answer.has_value(); }, waitMs))
            ADD_FAILURE() << "no acknowledgement of " << event.toStdString();
        return answer;
    }
};

TEST_F(SocketIoClientTest, ConnectsWithTheAuthObject) {
    auto client = official();
    Watch watch(*client);
    std::vector<Json> connectEvents;
    // The client raises "connect" itself as a local event, next to the connectedToServer signal.
    // Both are recorded so that neither can go missing or fire twice.
    client->on("connect", [&](const Json& arguments, const Ack&) { connectEvents.push_back(arguments); });
    EXPECT_FALSE(client->connected());
    ASSERT_TRUE(connectAndWait(*client));
    EXPECT_EQ(watch.connected.count(), 1);
    // Exactly one call with an empty argument array, so the list is [[]].
    EXPECT_EQ(connectEvents, std::vector<Json>{Json::array()});
    EXPECT_FALSE(client->socketId().isEmpty());
    EXPECT_TRUE(watch.connectErrors.isEmpty());
}

TEST_F(SocketIoClientTest, AWrongTokenIsAConnectErrorWithTheServersMessage) {
    auto client = official({{"secret_token", "wrong"}});
    Watch watch(*client);
    std::vector<Json> errors;
    client->on("connect_error", [&](const Json& arguments, const Ack&) { errors.push_back(arguments); });
    client->connect();
    ASSERT_TRUE(watch.connectErrors.wait(waitMs));
    EXPECT_EQ(watch.connectErrors.first().first().toString(), QStringLiteral("invalid token"));
    // The signal carries only the message, while the "connect_error" event carries one object that
    // also holds the server's data, here code 401.
    EXPECT_EQ(errors, std::vector<Json>{Json::parse(R"([{"message":"invalid token","data":{"code":401}}])")});
    EXPECT_FALSE(client->connected());
    EXPECT_TRUE(watch.connected.isEmpty());
    // A refused handshake was never a connection, so it must end in connectError alone, without a
    // disconnect.
    EXPECT_TRUE(watch.disconnected.isEmpty());
    // Emitting without a connection is refused at once and not queued for a later one.
    const auto refused = client->emitEvent("echo", "hello");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->kind, EmitError::Kind::NotConnected);
}

TEST_F(SocketIoClientTest, EventsTravelBothWaysWithEveryArgument) {
    auto client = official();
    Inbox echoes(*client, "echo");
    ASSERT_TRUE(connectAndWait(*client));

    OrderedJson chat = OrderedJson::object();
    // Text outside ASCII, with an emoji that takes four bytes in UTF-8 and two units in UTF-16,
    // shows up a faulty conversion between the two encodings.
    chat["msg"] = "नमस्ते, class 😀";
    chat["peerDetails"] = {{"name", "Asha"}, {"id", 7}};
    ASSERT_FALSE(client->emitEvent("echo", chat));
    // Four arguments of different types must stay four arguments and not become one array. The
    // null inside the nested array must survive too.
    ASSERT_FALSE(client->emitArguments("echo", {1, "two", OrderedJson::array({3, nullptr}), true}));
    ASSERT_FALSE(client->emitArguments("echo", {}));
    ASSERT_TRUE(echoes.waitFor(3));
    // The three events were sent without waiting in between, so these indexes also check that
    // order is kept. Converting to Json sorts the keys, so key order is left to the recorded
    // frames test.
    EXPECT_EQ(echoes.calls[0], Json::array({Json(chat)}));
    EXPECT_EQ(echoes.calls[1], Json::parse(R"([1,"two",[3,null],true])"));
    EXPECT_EQ(echoes.calls[2], Json::array());
}

TEST_F(SocketIoClientTest, AcknowledgementsDeliverEveryArgument) {
    auto client = official();
    ASSERT_TRUE(connectAndWait(*client));

    const auto plain = call(*client, "ack_echo", {1, "two", {{"three", 3}}});
    ASSERT_TRUE(plain);
    EXPECT_EQ(*plain, Json::parse(R"([1,"two",{"three":3}])"));

    // Binary in the acknowledgement both ways: BINARY_EVENT out, BINARY_ACK back.
    const auto withBytes =
        call(*client, "ack_echo",
             {socketio::binary("abc"), {{"nested", OrderedJson::array({socketio::binary("")})}}});
    ASSERT_TRUE(withBytes);
    // The empty buffer must come back as a binary value of length zero in its nested place, not as
    // null or an empty string.
    EXPECT_EQ(*withBytes, Json::array({bytes("abc"), {{"nested", Json::array({bytes("")})}}}));
}

TEST_F(SocketIoClientTest, TheClientAnswersTheServersAcknowledgements) {
    auto client = official();
    Inbox answered(*client, "answered");
    std::vector<Json> questions;
    // Both flags start with the value that fails the test, so a listener that never runs cannot
    // pass.
    bool answerable = false;
    bool answeredTwice = true;
    client->on("question", [&](const Json& arguments, const Ack& ack) {
        questions.push_back(arguments);
        answerable = bool(ack);
        // False means the reply was accepted. The answer mixes plain values with a buffer, so it
        // has to go out as an acknowledgement with an attachment.
        EXPECT_FALSE(ack.replyArguments({"a1", 2, socketio::binary("xyz"), {{"ok", true}}}));
        // An Ack converts to false once it has been answered, which lets a listener check whether
        // a reply is still possible.
        answeredTwice = bool(ack);
        ack.reply("ignored: only the first answer is sent");
    });
    ASSERT_TRUE(connectAndWait(*client));

    // One emit starts a round trip of three steps: "ask" makes the server emit "question" with the
    // same arguments, the listener acknowledges it, and the server returns that acknowledgement as
    // "answered".
    ASSERT_FALSE(client->emitArguments("ask", {"q1", socketio::binary("\x01\x02")}));
    ASSERT_TRUE(answered.waitFor(1));
    EXPECT_EQ(questions, std::vector<Json>{Json::array({"q1", bytes("\x01\x02")})});
    EXPECT_TRUE(answerable);
    EXPECT_FALSE(answeredTwice);
    EXPECT_EQ(answered.calls[0], Json::array({"a1", 2, bytes("xyz"), {{"ok", true}}}));
}

TEST_F(SocketIoClientTest, BinaryTravelsAsAttachmentsBothWays) {
    auto client = official();
    Inbox echoes(*client, "echo");
    ASSERT_TRUE(connectAndWait(*client));

    // What the server decoded: each buffer a Buffer in its place, in any nesting.
    OrderedJson upload = OrderedJson::object();
    upload["roomType"] = "active";
    upload["files"] = OrderedJson::array({{{"name", "a.pdf"}, {"data", socketio::binary("%PDF")}},
                                          {{"name", "empty.txt"}, {"data", socketio::binary("")}}});
    // The second argument is two bytes, 00 and ff. The explicit length keeps the leading zero byte
    // from ending the view at once.
    const auto described =
        call(*client, "inspect", {upload, socketio::binary(QByteArrayView("\x00\xff", 2))});
    ASSERT_TRUE(described);
    // The server describes a Buffer as an object with its content in hex, so "%PDF" becomes
    // 25504446. A buffer sent as text would appear as a plain string instead.
    EXPECT_EQ(*described, Json::parse(R"([[{"roomType":"active","files":[
        {"name":"a.pdf","data":{"buffer":"25504446"}},{"name":"empty.txt","data":{"buffer":""}}]},
        {"buffer":"00ff"}]])"));

    // And back: the server's Buffers arrive as binary values in place.
    ASSERT_FALSE(client->emitEvent("echo", upload));
    ASSERT_TRUE(echoes.waitFor(1));
    const Json files = Json::array(
        {{{"name", "a.pdf"}, {"data", bytes("%PDF")}}, {{"name", "empty.txt"}, {"data", bytes("")}}});
    EXPECT_EQ(echoes.calls[0], Json::array({{{"roomType", "active"}, {"files", files}}}));
}

TEST_F(SocketIoClientTest, AThrowingListenerDoesNotStopTheNextPacket) {
    auto client = official();
    std::vector<Json> calls;
    client->on("echo", [&](const Json& arguments, const Ack&) {
        calls.push_back(arguments);
        if (calls.size() == 1)
            throw std::runtime_error("listener failure");
    });
    Watch watch(*client);
    ASSERT_TRUE(connectAndWait(*client));
    // The first echo is binary, so its listener throws just as the attachment completes the
    // packet. The client must have left the state of waiting for attachments by then, or the text
    // packet that follows would be misread.
    ASSERT_FALSE(client->emitEvent("echo", socketio::binary("first")));
    ASSERT_FALSE(client->emitEvent("echo", "second"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls.size() >= 2; }, waitMs));
    EXPECT_EQ(calls[1], Json::array({"second"}));
    EXPECT_TRUE(client->connected());
    EXPECT_TRUE(watch.disconnected.isEmpty());
}

TEST_F(SocketIoClientTest, TheClientAnswersPingsAndNeverPings) {
    // The server reports each heartbeat packet it receives; a ping from the client would also make it
    // close the connection, and a missing pong would time the client out on the server's side.
    auto client = official();
    Inbox heartbeats(*client, "heartbeat");
    Watch watch(*client);
    ASSERT_TRUE(connectAndWait(*client));
    // Three heartbeats show that the client keeps answering, not just the first ping.
    ASSERT_TRUE(heartbeats.waitFor(3));
    for (const Json& heartbeat : heartbeats.calls)
        EXPECT_EQ(heartbeat, Json::array({"pong"}));
    EXPECT_TRUE(client->connected());
    EXPECT_TRUE(watch.disconnected.isEmpty());
}

TEST_F(SocketIoClientTest, ServerSideDisconnectsAreReportedAndNotRetried) {
    struct Row {
        const char* request;
        QString reason;
    };
    // The first request ends the Socket.IO session with a packet, the second closes the transport
    // beneath it. The client must tell the two apart in its reason.
    for (const Row& row : {Row{"disconnect_me", QStringLiteral("io server disconnect")},
                           Row{"close_me", QStringLiteral("transport close")}}) {
        auto client = official();
        Watch watch(*client);
        std::vector<Json> disconnectEvents;
        client->on("disconnect",
                   [&](const Json& arguments, const Ack&) { disconnectEvents.push_back(arguments); });
        ASSERT_TRUE(connectAndWait(*client));
        ASSERT_FALSE(client->emitArguments(row.request, {}));
        ASSERT_TRUE(watch.disconnected.wait(waitMs)) << row.request;
        EXPECT_EQ(watch.disconnectReason(), row.reason);
        // The "disconnect" event has the same reason as the signal, as its only argument, and is
        // raised once.
        EXPECT_EQ(disconnectEvents, std::vector<Json>{Json::array({row.reason.toStdString()})});
        EXPECT_FALSE(client->connected());
        // A dropped connection stays down (socket.io's own client would retry after about a second).
        EXPECT_FALSE(QTest::qWaitFor([&] { return watch.connected.count() > 1; }, 1200)) << row.request;
        const auto refused = client->emitEvent("echo", "late");
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->kind, EmitError::Kind::NotConnected);
    }
}

TEST_F(SocketIoClientTest, ACleanDisconnectTellsTheServer) {
    auto leaving = official();
    Watch watch(*leaving);
    ASSERT_TRUE(connectAndWait(*leaving));
    // Read while still connected, because it is the key for finding this client in the server's
    // list later.
    const std::string id = leaving->socketId().toStdString();
    leaving->disconnect();
    // No wait comes before this check: disconnect() has to emit its signal before it returns.
    ASSERT_EQ(watch.disconnected.count(), 1);
    EXPECT_EQ(watch.disconnectReason(), QStringLiteral("io client disconnect"));
    EXPECT_FALSE(leaving->connected());
    leaving.reset(); // the closing handshake must outlive the client object

    // The server saw a DISCONNECT packet ("client namespace disconnect"), not just a closed transport.
    auto observer = official();
    ASSERT_TRUE(connectAndWait(*observer));
    std::string reason;
    QElapsedTimer asking;
    asking.start();
    // The server may process the disconnect after the observer's first question, so the question
    // is repeated until the entry appears or time runs out. Each call also runs the event loop,
    // which the closing handshake of the deleted client needs.
    while (reason.empty() && asking.elapsed() < waitMs) {
        const auto all = call(*observer, "disconnects", {});
        ASSERT_TRUE(all);
        // The acknowledgement's first argument is the list itself. Matching on the id keeps an
        // entry of some other client from satisfying the test.
        for (const Json& entry : all->at(0))
            if (entry.at("id") == id)
                reason = entry.at("reason").get<std::string>();
    }
    EXPECT_EQ(reason, "client namespace disconnect");
}

TEST_F(SocketIoClientTest, OnTheWireAuthKeepsItsKeyOrderPongsAnswerAndCloseIsClean) {
    // The order is chosen to matter: an object that sorts its keys would write "mode" before
    // "secret_token" and fail the comparison of the first frame.
    OrderedJson auth = OrderedJson::object();
    auth["secret_token"] = "t0k3n";
    auth["mode"] = "record";
    auto recorded = scripted(auth);
    Inbox ponged(*recorded, "ponged");
    ASSERT_TRUE(connectAndWait(*recorded));
    // Waiting here before disconnecting makes sure that a pong lies between the first and the last
    // frame, as the count of at least three requires.
    ASSERT_TRUE(ponged.waitFor(1));
    recorded->disconnect();
    recorded.reset();

    // The first connection is closed by now, so a second one in another mode fetches what was
    // recorded.
    auto reporter = scripted({{"mode", "report"}});
    Inbox reports(*reporter, "report");
    ASSERT_TRUE(connectAndWait(*reporter));
    ASSERT_TRUE(reports.waitFor(1));
    const Json& record = reports.calls[0].at(0);
    // EIO=4 is the Engine.IO protocol version. The client opens the websocket directly, without
    // starting on HTTP long polling.
    EXPECT_EQ(record.at("url"), "/socket.io/?EIO=4&transport=websocket");
    const Json& frames = record.at("frames");
    ASSERT_GE(frames.size(), 3u) << frames;
    // The leading 4 is an Engine.IO message and the 0 a Socket.IO CONNECT, followed by the auth
    // object. Likewise "41" is a DISCONNECT, while a bare "3" is an Engine.IO pong.
    EXPECT_EQ(frames.front(), R"(40{"secret_token":"t0k3n","mode":"record"})");
    EXPECT_EQ(frames.back(), "41");
    // Covers the frames between the first and the last: with four frames, indexes 1 and 2.
    for (std::size_t i = 1; i + 1 < frames.size(); ++i)
        EXPECT_EQ(frames[i], "3") << frames;
    // 1000 is the websocket code for a normal closure, so the client completed a proper close and
    // did not just drop the socket.
    EXPECT_EQ(record.at("closeCode"), 1000);
}

TEST_F(SocketIoClientTest, MissingPingsTimeTheConnectionOut) {
    // The endpoint announces pingInterval 200 and pingTimeout 400 and pings only when asked: on the test
    // clock, the client must give up 600 ms after the last ping, not 600 ms after the open packet.
    fakePlatform().reset();
    auto client = scripted({{"mode", "pings"}});
    // Set before connect() so that the connection's timers run on the test clock from the start.
    // The network still runs in real time, and waiting for it does not move the test clock.
    client->setClock(fakeSocketClock());
    Inbox pinged(*client, "pinged");
    Watch watch(*client);
    ASSERT_TRUE(connectAndWait(*client));
    fakePlatform().advance(400);
    ASSERT_FALSE(client->emitArguments("ping_me", {}));
    // The endpoint says so right after its ping, and frames arrive in order.
    ASSERT_TRUE(pinged.waitFor(1));
    // The ping at 400 moves the deadline to 400 + 600 = 1000, and this step reaches 999. A client
    // counting from the open packet would have given up at 600.
    fakePlatform().advance(599);
    EXPECT_TRUE(client->connected()) << "999 ms after the open packet, 599 after the ping";
    EXPECT_TRUE(watch.disconnected.isEmpty());
    fakePlatform().advance(1);
    // The signal may come during advance() or later from the event loop. The spy is checked first
    // because wait() would not see an emission that has already happened.
    ASSERT_TRUE(!watch.disconnected.isEmpty() || watch.disconnected.wait(waitMs));
    EXPECT_EQ(watch.disconnectReason(), QStringLiteral("ping timeout"));
    EXPECT_FALSE(client->connected());
}

TEST_F(SocketIoClientTest, AnUnansweredHandshakeTimesOut) {
    // The endpoint never accepts the namespace; the time-out runs on the test clock from connect().
    fakePlatform().reset();
    auto client = scripted({{"mode", "mute"}});
    client->setClock(fakeSocketClock());
    // Must be set before connect(), which starts the countdown.
    client->setConnectTimeout(300);
    Watch watch(*client);
    // connectAndWait() would spend its whole real time limit here, since this handshake never
    // completes.
    client->connect();
    // One millisecond short of the limit, so a time-out that fires early is caught. The next step
    // reaches exactly 300.
    fakePlatform().advance(299);
    EXPECT_TRUE(watch.connectErrors.isEmpty());
    fakePlatform().advance(1);
    ASSERT_TRUE(!watch.connectErrors.isEmpty() || watch.connectErrors.wait(waitMs));
    EXPECT_EQ(watch.connectErrors.first().first().toString(), QStringLiteral("timeout"));
    EXPECT_TRUE(watch.connected.isEmpty());
}

TEST_F(SocketIoClientTest, LimitsAreCheckedBeforeSending) {
    // The server accepts websocket messages of up to 10000 bytes and at most ten attachments per packet;
    // beyond either it would drop the connection.
    auto client = official();
    Inbox echoes(*client, "echo");
    Watch watch(*client);
    ASSERT_TRUE(connectAndWait(*client));
    // The frame around an empty string, 42["echo",""], takes 13 bytes, which leaves 9987 for the
    // text. That many x's give a message of exactly 10000 bytes, and one more must be refused.
    const std::size_t textAtLimit = 10000 - std::string(R"(42["echo",""])").size();
    // Each buffer holds a different letter, so attachments put back in the wrong places would fail
    // the comparison.
    const auto buffers = [](int count) {
        std::vector<OrderedJson> list;
        for (int i = 0; i < count; ++i)
            list.push_back(socketio::binary(QByteArray(1, char('a' + i))));
        return list;
    };
    struct Row {
        const char* what;
        std::vector<OrderedJson> arguments;
        // Empty when the row must be sent and echoed, otherwise the kind of error expected.
        std::optional<EmitError::Kind> refusal;
    };
    // An attachment is a websocket message of its own, so its limit is the full 10000 bytes with
    // nothing taken off for the JSON around the placeholder.
    const std::vector<Row> rows = {
        {"text at the limit", {std::string(textAtLimit, 'x')}, std::nullopt},
        {"text over the limit", {std::string(textAtLimit + 1, 'x')}, EmitError::Kind::TooLarge},
        {"attachment at the limit", {socketio::binary(QByteArray(10000, 'b'))}, std::nullopt},
        {"attachment over the limit", {socketio::binary(QByteArray(10001, 'b'))}, EmitError::Kind::TooLarge},
        {"ten attachments", buffers(10), std::nullopt},
        {"eleven attachments", buffers(11), EmitError::Kind::TooManyAttachments},
    };
    // Counts accepted rows only. Three of the six are sent, so the closing event is the fourth
    // echo, and each echo is checked before the next row goes out.
    std::size_t sent = 0;
    for (const Row& row : rows) {
        const auto result = client->emitArguments("echo", row.arguments);
        if (row.refusal) {
            ASSERT_TRUE(result) << row.what;
            EXPECT_EQ(result->kind, *row.refusal) << row.what;
            EXPECT_FALSE(result->message.isEmpty()) << row.what;
            continue;
        }
        ASSERT_FALSE(result) << row.what << ": " << result->message.toStdString();
        ASSERT_TRUE(echoes.waitFor(++sent)) << row.what;
        EXPECT_EQ(echoes.calls.back(), Json(OrderedJson(row.arguments))) << row.what;
    }
    EXPECT_TRUE(client->connected());
    EXPECT_TRUE(watch.disconnected.isEmpty());
    // A last round trip shows that the refused packets left the connection usable, not merely
    // marked as connected.
    ASSERT_FALSE(client->emitEvent("echo", "still up"));
    ASSERT_TRUE(echoes.waitFor(sent + 1));
    EXPECT_EQ(echoes.calls.back(), Json::array({"still up"}));
}

TEST_F(SocketIoClientTest, AMessageOverTheIncomingLimitClosesTheConnection) {
    auto client = official();
    client->setMaxIncomingMessageSize(2000);
    Inbox big(*client, "big");
    Watch watch(*client);
    ASSERT_TRUE(connectAndWait(*client));
    // Asks for a message of 5000 against the limit of 2000 set above. The request itself is small
    // and passes.
    ASSERT_FALSE(client->emitEvent("send_big", 5000));
    ASSERT_TRUE(watch.disconnected.wait(waitMs));
    EXPECT_EQ(watch.disconnectReason(), QStringLiteral("transport error"));
    // The oversized message must not reach the listener, not even in part.
    EXPECT_TRUE(big.calls.empty());
    EXPECT_FALSE(client->connected());
}

// Raw bytes cannot travel inside the JSON auth object that carries the script, so binary frames
// are written as hex.
std::string hex(std::string_view content) {
    return QByteArray(content.data(), qsizetype(content.size())).toHex().toStdString();
}

TEST_F(SocketIoClientTest, MalformedFramesAreDroppedAndTheConnectionGoesOn) {
    // Each row ends with a well-formed event: it must arrive, on the same connection, after whatever the
    // malformed frames before it let through.
    struct Row {
        const char* what;
        OrderedJson frames; // {"text": ...} or {"binary": hex}, sent by the server right after accepting
        // The expected calls in order. The last is the closing event in every row, and anything
        // before it is what the earlier frames rightly produced.
        std::vector<Json> delivered;
    };
    const auto textFrame = [](const char* content) { return OrderedJson{{"text", content}}; };
    const auto binaryFrame = [](std::string_view content) { return OrderedJson{{"binary", hex(content)}}; };
    const OrderedJson after = textFrame(R"(42["evt","after"])");
    const Json afterArguments = Json::array({"after"});
    // The prefix 42 is an event, and 451- and 452- are binary events announcing one and two
    // attachments. With 451- followed by "a" and "b", the "a" completes the event and the "b"
    // belongs to nothing and is dropped. With 452- followed by "a" and a text frame, the
    // unfinished event is discarded and the text handled on its own. 43999 acknowledges id 999,
    // which this client never used.
    const std::vector<Row> rows = {
        {"broken JSON", {textFrame(R"(42["evt")"), after}, {afterArguments}},
        {"unknown Engine.IO type", {textFrame("9"), after}, {afterArguments}},
        {"empty frame", {textFrame(""), after}, {afterArguments}},
        {"unknown Socket.IO type", {textFrame(R"(49["evt"])"), after}, {afterArguments}},
        {"reserved event name", {textFrame(R"(42["disconnect"])"), after}, {afterArguments}},
        {"repeated open packet",
         {textFrame(R"(0{"sid":"x","pingInterval":25000,"pingTimeout":20000})"), after},
         {afterArguments}},
        {"binary frame without a header",
         {binaryFrame(R"(42["evt","from binary"])"), after},
         {afterArguments}},
        {"attachments that never come",
         {textFrame(R"(451-["evt",{"_placeholder":true,"num":0}])"), after},
         {afterArguments}},
        {"fewer attachments than announced",
         {textFrame(R"(452-["evt",{"_placeholder":true,"num":0},{"_placeholder":true,"num":1}])"),
          binaryFrame("a"), after},
         {afterArguments}},
        {"an attachment too many",
         {textFrame(R"(451-["evt",{"_placeholder":true,"num":0}])"), binaryFrame("a"), binaryFrame("b"),
          after},
         {Json::array({bytes("a")}), afterArguments}},
        {"attachment without a placeholder",
         {textFrame(R"(452-["evt",{"_placeholder":true,"num":0}])"), binaryFrame("a"), binaryFrame("b"),
          after},
         {afterArguments}},
        {"placeholder without an attachment",
         {textFrame(R"(451-["evt",{"_placeholder":true,"num":3}])"), binaryFrame("a"), after},
         {afterArguments}},
        {"an attachment that reads like a packet is still an attachment",
         {textFrame(R"(451-["evt",{"_placeholder":true,"num":0}])"), binaryFrame("2"), after},
         {Json::array({bytes("2")}), afterArguments}},
        {"other namespaces and unknown acknowledgements are ignored",
         {textFrame(R"(42/other,["evt","elsewhere"])"), textFrame(R"(43999["x"])"), after},
         {afterArguments}},
    };
    for (const Row& row : rows) {
        // Each row gets a fresh connection, so one row's leftover state cannot hide or cause a
        // failure in the next.
        auto client = scripted({{"mode", "frames"}, {"frames", row.frames}});
        Inbox events(*client, "evt");
        Watch watch(*client);
        client->connect();
        ASSERT_TRUE(events.waitFor(row.delivered.size())) << row.what;
        // Frames arrive in order and the closing event is last, so a call wrongly made for an
        // earlier frame is already in the list and fails this comparison.
        EXPECT_EQ(events.calls, row.delivered) << row.what;
        EXPECT_TRUE(client->connected()) << row.what;
        EXPECT_TRUE(watch.disconnected.isEmpty()) << row.what;
    }
}

} // namespace
