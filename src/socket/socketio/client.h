#pragma once

// A Socket.IO v5 client over Engine.IO v4, websocket transport only, on the main namespace "/".
//
//     socketio::Client socket(QUrl("https://class.example.org"), {{"secret_token", token}});
//     socket.on("chat_msg_from_server", [](const socketio::Json& args, const socketio::Ack&) { ... });
//     QObject::connect(&socket, &socketio::Client::connectedToServer, ...);
//     socket.connect();
//     socket.emitEvent("join_room", {{"roomId", id}}, [](const socketio::Json& args) { ... });
//
// - One connection per object: connect() opens it once; nothing reconnects a dropped connection.
// - Payloads are JSON (ordered_json to send, json as received) with byte buffers in place as JSON binary
//   values (see codec.h): `socketio::binary(bytes)` anywhere in an argument travels as an attachment.
// - Handlers receive the arguments as a JSON array. "connect", "disconnect" (arguments: [reason]) and
//   "connect_error" (arguments: [the server's error object, or {"message": text}]) can be listened to with
//   on() as well as through the signals.
// - A handler that throws is logged and skipped; the next packet is decoded as usual. Handlers must not
//   delete the client directly (deleteLater is fine).
// - Sending checks the limits first: at most `maxAttachments` attachments and no websocket message larger
//   than the server's maxPayload. A refused emit returns an EmitError and sends nothing; the connection
//   stays up.
// - A frame that breaks the protocol is dropped, nothing of it dispatched: once connected, the connection
//   goes on with the next frame (a binary packet whose attachments stop short is dropped when the next
//   text message comes); during the handshake it closes the connection with the reason "parse error".
// (Member names: `emit` is a Qt keyword, hence emitEvent; connect()/disconnect() hide QObject's within this
// class, so use QObject::connect with it.)

#include "socket/socketio/clock.h"
#include "socket/socketio/codec.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringEncoder>
#include <QUrl>
#include <QWebSocketProtocol>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

class QWebSocket;

namespace socketio {

class Client;

// Why an emit or an acknowledgement was not sent.
struct EmitError {
    enum class Kind {
        NotConnected,
        ReservedEvent,      // "connect", "disconnect", ...: the server would drop the connection
        InvalidPayload,     // a string that is not valid UTF-8
        TooManyAttachments, // more than maxAttachments byte buffers
        TooLarge,           // a message larger than the server's maxPayload
    };
    Kind kind;
    QString message;
};

// Whether an encoded packet may be sent: at most maxAttachments attachments, and no message larger than
// `maxPayload` (0: not known yet, nothing is refused for its size).
std::optional<EmitError> checkEncoded(const Encoded& encoded, qint64 maxPayload);
// Encodes an EVENT or refuses it (a reserved name, a string that is not UTF-8, the limits above).
std::optional<EmitError> encodeEvent(const QString& event, std::vector<OrderedJson> arguments,
                                     std::optional<std::int64_t> ackId, qint64 maxPayload, Encoded& encoded);

// The answer to an event the server sent with an acknowledgement id. Copies share one answer: only the first
// reply is sent. An Ack for an event that asked for no answer is empty; replying to it does nothing.
class Ack {
public:
    Ack() = default;

    // True while an answer is expected and has not been sent.
    explicit operator bool() const { return m_answered && !*m_answered; }
    std::optional<EmitError> reply(OrderedJson argument) const;
    std::optional<EmitError> replyArguments(std::vector<OrderedJson> arguments) const;

private:
    friend class Client;
    Ack(Client* client, std::int64_t id);

    QPointer<Client> m_client;
    std::int64_t m_id = 0;
    std::shared_ptr<bool> m_answered;
};

class Client : public QObject {
    Q_OBJECT

public:
    // `arguments` is a JSON array of the event's arguments, without the event name.
    using EventHandler = std::function<void(const Json& arguments, const Ack& ack)>;
    // `arguments` is a JSON array of every argument of the acknowledgement.
    using AckHandler = std::function<void(const Json& arguments)>;

    // `address`: http(s) or ws(s); its scheme, host and port are used with the path "/socket.io/".
    // `auth`: the handshake's auth object (null sends none).
    Client(const QUrl& address, OrderedJson auth, QObject* parent = nullptr);
    // Closes the connection cleanly (DISCONNECT, then a normal websocket close) without any notification.
    ~Client() override;

    // Adds a listener; several listeners of one event are called in the order they were added.
    void on(const QString& event, EventHandler handler);
    // Takes every event the server sends, whole, instead of the listeners (which still get "connect",
    // "disconnect" and "connect_error"). For a reader on another thread, which moves them there.
    using EventSink = std::function<void(std::string&& event, Json&& arguments, Ack ack)>;
    void setEventSink(EventSink sink) { m_sink = std::move(sink); }
    // Limits for the connection: the time until the server accepts the namespace (default 20 s), and the
    // largest message accepted from the server (default 16 MiB; a larger one closes the connection).
    void setConnectTimeout(int milliseconds) { m_connectTimeoutMs = milliseconds; }
    void setMaxIncomingMessageSize(qint64 bytes) { m_maxIncomingMessageSize = bytes; }
    // The clock of the connect and ping time-outs (real time by default), set before connect(); it must
    // outlive the client.
    void setClock(Clock& clock);

    // Opens the connection; only the first call does anything.
    void connect();
    bool connected() const { return m_state == State::Connected; }
    // The socket id the server gave this connection ("" until connected).
    QString socketId() const { return m_socketId; }
    // Sends DISCONNECT and closes the websocket normally; "disconnect" follows with "io client disconnect".
    void disconnect();

    // Sends an event with one argument (a JSON array is one argument too).
    std::optional<EmitError> emitEvent(const QString& event, OrderedJson argument, AckHandler ack = {});
    // Sends an event with any number of arguments.
    std::optional<EmitError> emitArguments(const QString& event, std::vector<OrderedJson> arguments,
                                           AckHandler ack = {});

    // For a sender on another thread (ThreadedClient), which encodes and checks its events itself: the
    // server's largest message (0 until connected), and the sending of an EVENT encoded with `ackId`, whose
    // acknowledgement goes to `ack`. Nothing is sent when the connection is not up.
    qint64 maxPayload() const { return m_maxPayload; }
    void sendEncoded(const Encoded& encoded, std::optional<std::int64_t> ackId, AckHandler ack);

Q_SIGNALS:
    void connectedToServer();
    // Reasons: "io client disconnect", "io server disconnect", "ping timeout", "transport close",
    // "transport error", "parse error".
    void disconnected(const QString& reason);
    // The connection never got as far as connected: the server's CONNECT_ERROR message, "timeout", or what
    // went wrong with the websocket or the handshake.
    void connectError(const QString& message);
    // The server itself refused the connection (its CONNECT_ERROR), just before connectError.
    void refused(const QString& message);

private:
    friend class Ack;
    enum class State { Idle, Opening, Connecting, Connected, Closed };

    std::optional<EmitError> sendPacket(PacketType type, OrderedJson data, std::optional<std::int64_t> id);
    std::optional<EmitError> sendAck(std::int64_t id, std::vector<OrderedJson> arguments);
    void sendFrames(const Encoded& encoded);
    void sendText(const std::string& text);

    void onTextMessage(const QString& message);
    void onBinaryMessage(const QByteArray& message);
    void onOpen(std::string_view data);
    void onDecoded(Decoder::Result&& result);
    void onPacket(Packet&& packet);
    void onEvent(Packet&& packet);
    void onAck(Packet&& packet);

    // Ends the connection: the websocket is closed with `code` (DISCONNECT first when `sendDisconnect`) and
    // left to finish its closing handshake on its own. No notification.
    void shutDown(QWebSocketProtocol::CloseCode code, bool sendDisconnect);
    // Ends the connection and tells why: "disconnect" when it was connected, "connect_error" otherwise.
    void fail(const QString& reason, QWebSocketProtocol::CloseCode code = QWebSocketProtocol::CloseCodeNormal,
              Json errorData = nullptr);
    void dispatch(const std::string& event, const Json& arguments, const Ack& ack);
    // A frame that breaks the protocol: dropped once connected, the end of the connection before that.
    void refuse(std::string_view what);

    QUrl m_address;
    OrderedJson m_auth;
    State m_state = State::Idle;
    QWebSocket* m_socket = nullptr;
    Decoder m_decoder;
    // Received text messages go back to UTF-8 here.
    QStringEncoder m_toUtf8{QStringEncoder::Utf8, QStringConverter::Flag::Stateless};
    std::string m_textUtf8;
    // The server's silence that ends the connection: its ping interval and timeout, from the last ping (or
    // the open packet).
    Timeout m_pingTimeout{this, [this] { fail(QStringLiteral("ping timeout")); }};
    int m_pingTimeoutMs = 0;
    Timeout m_connectTimeout{this, [this] { fail(QStringLiteral("timeout")); }};
    int m_connectTimeoutMs = 20000;
    qint64 m_maxIncomingMessageSize = 16 * 1024 * 1024;
    qint64 m_maxPayload = 0;
    QString m_socketId;
    std::unordered_map<std::string, QList<EventHandler>> m_handlers;
    EventSink m_sink;
    std::unordered_map<std::int64_t, AckHandler> m_acks;
    std::int64_t m_nextAckId = 0;
};

} // namespace socketio
