/*
 * Drives one Socket.IO connection over a QWebSocket through the states Idle, Opening, Connecting,
 * Connected and Closed, never backwards, so a closed client cannot be reopened. Outgoing events
 * and answers are encoded, checked against the limits and written by sendFrames(). Incoming
 * messages pass through m_decoder to onPacket(), which moves the handshake on or hands the packet
 * to the listeners, the sink or a stored acknowledgement handler. The connection ends through
 * shutDown(), whether from fail(), disconnect() or the destructor, and the first two notify only
 * after it. Listeners belong before connect(), which can already fail while it runs.
 */
#include "socket/socketio/client.h"

#include <QLoggingCategory>
#include <QThread>
#include <QTimer>
#include <QWebSocket>

#include <algorithm>
#include <utility>

namespace socketio {

namespace {

Q_LOGGING_CATEGORY(lcSocketIo, "vesk.socketio")

// How long a closed websocket may take to finish its closing handshake before it is deleted anyway.
constexpr int closeGracePeriodMs = 5000;

// Starts from an explicit array and pushes the value, so a value that is itself an array stays one
// argument instead of being taken for the argument list.
Json oneArgument(Json value) {
    Json arguments = Json::array();
    arguments.push_back(std::move(value));
    return arguments;
}

// The payload of an EVENT (the event name first) or an ACK (no name).
OrderedJson argumentList(std::optional<std::string> name, std::vector<OrderedJson>&& arguments) {
    // The list is filled through its underlying vector, so the arguments, which may hold large
    // byte buffers, are moved and not copied. "join_room" with one object becomes ["join_room",
    // {...}]; without a name the result is just [{...}].
    OrderedJson data = OrderedJson::array();
    auto& list = data.get_ref<OrderedJson::array_t&>();
    list.reserve(arguments.size() + 1);
    if (name)
        list.emplace_back(std::move(*name));
    for (OrderedJson& argument : arguments)
        list.push_back(std::move(argument));
    return data;
}

} // namespace

// Each websocket message is measured on its own, not their sum: with a limit of 1000000, two
// attachments of 600000 bytes pass, while a single one of 1000001 is refused.
std::optional<EmitError> checkEncoded(const Encoded& encoded, qint64 maxPayload) {
    if (encoded.attachments.size() > maxAttachments)
        return EmitError{EmitError::Kind::TooManyAttachments,
                         QStringLiteral("%1 files in one message; the server accepts at most %2.")
                             .arg(encoded.attachments.size())
                             .arg(maxAttachments)};
    if (maxPayload > 0) {
        // The text counts in UTF-8 bytes, as it travels, so non-ASCII text weighs more than its
        // number of characters.
        qint64 largest = static_cast<qint64>(encoded.text.size());
        for (const Bytes& attachment : encoded.attachments)
            largest = std::max(largest, static_cast<qint64>(attachment.size()));
        if (largest > maxPayload)
            return EmitError{EmitError::Kind::TooLarge,
                             QStringLiteral("A message of %1 bytes; the server accepts at most %2 bytes.")
                                 .arg(largest)
                                 .arg(maxPayload)};
    }
    return std::nullopt;
}

std::optional<EmitError> encodeEvent(const QString& event, std::vector<OrderedJson> arguments,
                                     std::optional<std::int64_t> ackId, qint64 maxPayload, Encoded& encoded) {
    std::string name = event.toStdString();
    // Checked before encoding because `name` is moved into the argument list further down.
    if (isReservedEvent(name))
        return EmitError{EmitError::Kind::ReservedEvent,
                         QStringLiteral("\"%1\" cannot be used as an event name.").arg(event)};
    // Encoding has to write the strings as JSON text, which throws on invalid UTF-8. `encoded`
    // then keeps its old content; when a limit is exceeded it is already filled, so callers must
    // go by the returned error and not by `encoded`.
    try {
        encoded = encode(PacketType::Event, argumentList(std::move(name), std::move(arguments)), ackId);
    } catch (const OrderedJson::exception& e) {
        return EmitError{EmitError::Kind::InvalidPayload, QString::fromUtf8(e.what())};
    }
    return checkEncoded(encoded, maxPayload);
}

// The flag lives on the heap so that every copy of this Ack sees when one of them has answered.
Ack::Ack(Client* client, std::int64_t id)
    : m_client(client), m_id(id), m_answered(std::make_shared<bool>(false)) {}

std::optional<EmitError> Ack::reply(OrderedJson argument) const {
    std::vector<OrderedJson> arguments;
    arguments.push_back(std::move(argument));
    return replyArguments(std::move(arguments));
}

std::optional<EmitError> Ack::replyArguments(std::vector<OrderedJson> arguments) const {
    if (!*this)
        return std::nullopt; // no answer expected, or already given
    // m_client is a QPointer and turns null when the client is destroyed, so an Ack may be kept
    // longer than its client.
    if (!m_client)
        return EmitError{EmitError::Kind::NotConnected, QStringLiteral("The connection is gone.")};
    if (m_client->thread() != QThread::currentThread()) {
        // An answer from a ThreadedClient's handler goes to the client's own thread.
        Client* client = m_client;
        // The arguments sit behind a shared pointer so the lambda can move them out without being
        // mutable. With `client` as the context object, Qt drops the queued call if the client is
        // destroyed first. The flag is set on queueing, so success here means handed over, not
        // sent.
        auto sent = std::make_shared<std::vector<OrderedJson>>(std::move(arguments));
        QMetaObject::invokeMethod(
            client, [client, id = m_id, sent] { client->sendAck(id, std::move(*sent)); }, Qt::QueuedConnection);
        *m_answered = true;
        return std::nullopt;
    }
    // The flag is set only after a successful send. An answer refused as too large, for example,
    // leaves the Ack open, and the caller can still reply with a smaller one.
    auto error = m_client->sendAck(m_id, std::move(arguments));
    if (!error)
        *m_answered = true;
    return error;
}

Client::Client(const QUrl& address, OrderedJson auth, QObject* parent)
    : QObject(parent), m_address(address), m_auth(std::move(auth)) {}

Client::~Client() {
    // An Idle or half-open client also comes through here, but only a connected one has a
    // namespace to leave and so sends DISCONNECT.
    if (m_state != State::Closed)
        shutDown(QWebSocketProtocol::CloseCodeNormal, m_state == State::Connected);
}

void Client::setClock(Clock& clock) {
    m_pingTimeout.setClock(clock);
    m_connectTimeout.setClock(clock);
}

void Client::on(const QString& event, EventHandler handler) {
    m_handlers[event.toStdString()].append(std::move(handler));
}

void Client::connect() {
    if (m_state != State::Idle)
        return;
    m_state = State::Opening;

    QString scheme = m_address.scheme().toLower();
    if (scheme == QLatin1String("http"))
        scheme = QStringLiteral("ws");
    else if (scheme == QLatin1String("https"))
        scheme = QStringLiteral("wss");
    // These checks report through fail() before connect() returns, so the caller can get
    // connect_error during the call itself.
    if ((scheme != QLatin1String("ws") && scheme != QLatin1String("wss")) || m_address.host().isEmpty()) {
        fail(QStringLiteral("invalid server address"));
        return;
    }
    if (!m_auth.is_null() && !m_auth.is_object()) {
        fail(QStringLiteral("the auth payload is not a JSON object"));
        return;
    }
    // Only host and port are taken over; a path or query in the address is dropped. An https
    // address with port 8443 and path /app becomes wss, port 8443, path /socket.io/. Without a
    // port, port() gives -1, which leaves the scheme's default.
    QUrl url;
    url.setScheme(scheme);
    url.setHost(m_address.host());
    url.setPort(m_address.port());
    url.setPath(QStringLiteral("/socket.io/"));
    url.setQuery(QStringLiteral("EIO=4&transport=websocket"));

    m_socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    // Both limits are needed, since a message may come as one large frame or as many small ones.
    m_socket->setMaxAllowedIncomingFrameSize(static_cast<quint64>(m_maxIncomingMessageSize));
    m_socket->setMaxAllowedIncomingMessageSize(static_cast<quint64>(m_maxIncomingMessageSize));
    // Text and binary are told apart by the frame type, never by the content.
    QObject::connect(m_socket, &QWebSocket::textMessageReceived, this, &Client::onTextMessage);
    QObject::connect(m_socket, &QWebSocket::binaryMessageReceived, this, &Client::onBinaryMessage);
    // The close code must be read before fail(), because shutDown() sets m_socket to null.
    QObject::connect(m_socket, &QWebSocket::disconnected, this, [this] {
        // 1009: a message over the incoming limit (Qt closes the websocket itself).
        const bool tooLarge = m_socket->closeCode() == QWebSocketProtocol::CloseCodeTooMuchData;
        if (tooLarge)
            qCWarning(lcSocketIo) << "closing the connection: a message over the incoming size limit";
        fail(tooLarge ? QStringLiteral("transport error") : QStringLiteral("transport close"));
    });
    // Before the connection is up, the websocket's own error text is the most useful message for
    // connect_error. Afterwards the reason is one of the fixed disconnect texts. An error and a
    // close for the same drop give one notification, since the first fail() closes the client.
    QObject::connect(m_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
                     [this](QAbstractSocket::SocketError error) {
                         if (m_state != State::Connected)
                             fail(m_socket->errorString());
                         else if (error == QAbstractSocket::RemoteHostClosedError)
                             fail(QStringLiteral("transport close"));
                         else
                             fail(QStringLiteral("transport error"));
                     });
    // Covers the whole way to Connected: opening the websocket, the open packet and the server's
    // CONNECT. It is stopped when that CONNECT arrives, not when the websocket opens.
    m_connectTimeout.start(m_connectTimeoutMs);
    m_socket->open(url);
}

void Client::disconnect() {
    if (m_state == State::Closed)
        return;
    // Read before shutDown(), which sets the state to Closed. Giving up during the handshake is
    // silent: neither disconnect nor connect_error follows.
    const bool wasConnected = connected();
    shutDown(QWebSocketProtocol::CloseCodeNormal, wasConnected);
    if (!wasConnected)
        return;
    // A slot of the signal may delete the client, and dispatch() would then read members of a dead
    // object.
    QPointer<Client> self(this);
    Q_EMIT disconnected(QStringLiteral("io client disconnect"));
    if (self)
        dispatch("disconnect", oneArgument("io client disconnect"), Ack());
}

std::optional<EmitError> Client::emitEvent(const QString& event, OrderedJson argument, AckHandler ack) {
    std::vector<OrderedJson> arguments;
    arguments.push_back(std::move(argument));
    return emitArguments(event, std::move(arguments), std::move(ack));
}

std::optional<EmitError> Client::emitArguments(const QString& event, std::vector<OrderedJson> arguments,
                                               AckHandler ack) {
    if (m_state != State::Connected)
        return EmitError{EmitError::Kind::NotConnected, QStringLiteral("Not connected to the server.")};
    // The id is only looked at here and used up in sendEncoded(), so a refused emit leaves no gap:
    // if the next id is 4 and the event is too large, the following one still gets 4.
    std::optional<std::int64_t> id;
    if (ack)
        id = m_nextAckId;
    Encoded encoded;
    if (auto error = encodeEvent(event, std::move(arguments), id, m_maxPayload, encoded))
        return error;
    sendEncoded(encoded, id, std::move(ack));
    return std::nullopt;
}

void Client::sendEncoded(const Encoded& encoded, std::optional<std::int64_t> ackId, AckHandler ack) {
    // When the connection is down the event is dropped silently and `ack` is never called.
    if (m_state != State::Connected || !m_socket)
        return;
    sendFrames(encoded);
    if (ackId && ack) {
        m_acks.emplace(*ackId, std::move(ack));
        // The id may have been chosen by the caller, so the counter is moved past it and never
        // back: with a counter of 3, id 7 makes it 8, while id 1 leaves it at 3.
        m_nextAckId = std::max(m_nextAckId, *ackId + 1);
    }
}

std::optional<EmitError> Client::sendAck(std::int64_t id, std::vector<OrderedJson> arguments) {
    if (m_state != State::Connected)
        return EmitError{EmitError::Kind::NotConnected, QStringLiteral("Not connected to the server.")};
    return sendPacket(PacketType::Ack, argumentList(std::nullopt, std::move(arguments)), id);
}

// Asks only for a websocket, not for the Connected state, because the CONNECT packet goes out
// while still Connecting. Callers that need a full connection, such as sendAck(), check the state
// themselves.
std::optional<EmitError> Client::sendPacket(PacketType type, OrderedJson data,
                                            std::optional<std::int64_t> id) {
    if (!m_socket)
        return EmitError{EmitError::Kind::NotConnected, QStringLiteral("Not connected to the server.")};
    Encoded encoded;
    try {
        encoded = encode(type, std::move(data), id);
    } catch (const OrderedJson::exception& e) {
        return EmitError{EmitError::Kind::InvalidPayload, QString::fromUtf8(e.what())};
    }
    if (auto error = checkEncoded(encoded, m_maxPayload))
        return error;
    sendFrames(encoded);
    return std::nullopt;
}

void Client::sendFrames(const Encoded& encoded) {
    // The header and its attachments go out together: nothing is sent between them.
    sendText(encoded.text);
    // fromRawData() wraps the bytes without copying them, so `encoded` must stay alive and
    // unchanged during the call.
    for (const Bytes& attachment : encoded.attachments)
        m_socket->sendBinaryMessage(QByteArray::fromRawData(reinterpret_cast<const char*>(attachment.data()),
                                                            static_cast<qsizetype>(attachment.size())));
}

void Client::sendText(const std::string& text) {
    m_socket->sendTextMessage(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void Client::onTextMessage(const QString& message) {
    // QWebSocket has checked the message's UTF-8 and hands it over as UTF-16; the packets are read as UTF-8,
    // in a buffer kept from message to message. Nothing reads the buffer once the packet is decoded, so a
    // listener that runs a nested event loop (and so a nested call) does no harm.
    const auto needed = static_cast<std::size_t>(m_toUtf8.requiredSpace(message.size()));
    // The buffer grows but does not shrink, so its size says nothing about the current message.
    // After one of 5000 bytes, a one-byte message still has to be cut at `end`, or old bytes would
    // be decoded with it.
    if (m_textUtf8.size() < needed)
        m_textUtf8.resize(needed);
    const char* end = m_toUtf8.appendToBuffer(m_textUtf8.data(), message);
    const auto packet =
        decodeEngine(std::string_view(m_textUtf8.data(), static_cast<std::size_t>(end - m_textUtf8.data())));
    if (!packet) {
        refuse("unknown Engine.IO packet type");
        return;
    }
    // Handled before the state check below, since the open packet is the only one allowed while
    // Opening. A repeated one is sorted out in onOpen().
    if (packet->type == EngineType::Open) {
        onOpen(packet->data);
        return;
    }
    if (m_state == State::Opening) {
        qCWarning(lcSocketIo) << "closing the connection: a packet before the open packet";
        fail(QStringLiteral("parse error"), QWebSocketProtocol::CloseCodeProtocolError);
        return;
    }
    switch (packet->type) {
    case EngineType::Close:
        fail(QStringLiteral("transport close"));
        break;
    case EngineType::Ping:
        // The server pings and the client answers; the client never pings on this protocol version.
        m_pingTimeout.start(m_pingTimeoutMs);
        sendText(encodeEngine(EngineType::Pong));
        break;
    case EngineType::Message:
        if (m_decoder.awaitingAttachments()) {
            // Nothing comes between a binary packet's header and its attachments, so this one stopped
            // short and can never be completed.
            m_decoder.reset();
            refuse("a binary packet whose attachments did not all come");
            // Once connected, refuse() only logs, and the text message that cut the packet short
            // is decoded normally: a header announcing two attachments, one attachment, then a
            // chat message loses the first packet but not the chat. During the handshake refuse()
            // has closed the client, so nothing more may be decoded.
            if (m_state != State::Connected)
                return;
        }
        onDecoded(m_decoder.addText(packet->data));
        break;
    // Open has already returned above; the others ask nothing of a client that uses only the
    // websocket transport.
    case EngineType::Open:
    case EngineType::Pong:
    case EngineType::Upgrade:
    case EngineType::Noop:
        break;
    }
}

void Client::onBinaryMessage(const QByteArray& message) {
    if (m_state == State::Opening) {
        qCWarning(lcSocketIo) << "closing the connection: a binary message before the open packet";
        fail(QStringLiteral("parse error"), QWebSocketProtocol::CloseCodeProtocolError);
        return;
    }
    onDecoded(m_decoder.addBinary(message));
}

void Client::onOpen(std::string_view data) {
    // A second open packet counts as invalid without being parsed. It ends a connection that is
    // still Connecting, but is merely dropped once Connected.
    const auto open = m_state == State::Opening ? decodeOpen(data) : std::nullopt;
    if (!open) {
        refuse("an invalid or repeated open packet");
        return;
    }
    // Set before CONNECT is sent, so the auth payload is already held to the server's limit.
    m_maxPayload = open->maxPayload;
    // A ping interval of 25000 ms and a timeout of 20000 ms allow 45000 ms of silence, counted
    // again from each ping.
    m_pingTimeoutMs = open->pingInterval + open->pingTimeout;
    m_pingTimeout.start(m_pingTimeoutMs);
    m_state = State::Connecting;
    // The auth object is moved out, as an object of this class sends CONNECT only once.
    if (auto error = sendPacket(PacketType::Connect, std::exchange(m_auth, nullptr), std::nullopt))
        fail(error->message);
}

void Client::onDecoded(Decoder::Result&& result) {
    switch (result.status) {
    case Decoder::Status::Pending:
        break;
    case Decoder::Status::Invalid:
        refuse(result.error);
        break;
    case Decoder::Status::Complete:
        onPacket(std::move(result.packet));
        break;
    }
}

void Client::onPacket(Packet&& packet) {
    if (packet.nsp != "/")
        return; // only the main namespace is used
    switch (packet.type) {
    case PacketType::Connect: {
        if (m_state != State::Connecting)
            return;
        // Data that is not an object takes the same path as a missing sid, so a malformed CONNECT
        // fails the connection instead of throwing.
        const auto sid = packet.data.is_object() ? packet.data.find("sid") : packet.data.end();
        if (sid == packet.data.end() || !sid->is_string()) {
            fail(QStringLiteral("the server did not accept the connection (no socket id)"));
            return;
        }
        // The timer, socket id and state are settled before anyone is told, so a slot or listener
        // can read socketId() and emit at once.
        m_connectTimeout.stop();
        m_socketId = QString::fromStdString(sid->get<std::string>());
        m_state = State::Connected;
        QPointer<Client> self(this);
        Q_EMIT connectedToServer();
        if (self)
            dispatch("connect", Json::array(), Ack());
        return;
    }
    case PacketType::ConnectError: {
        if (m_state != State::Connecting)
            return;
        const Json& data = packet.data;
        std::string message;
        // The text comes from a plain string or from the object's "message" field; with neither,
        // it stays empty.
        if (data.is_string())
            message = data.get<std::string>();
        else if (const auto it = data.find("message"); it != data.end() && it->is_string())
            message = it->get<std::string>();
        QPointer<Client> self(this);
        Q_EMIT refused(QString::fromStdString(message));
        if (!self)
            return;
        // An object is passed on whole, so connect_error listeners also see its other fields;
        // anything else is wrapped as {"message": text}. If a slot of refused() has already called
        // disconnect(), this does nothing.
        fail(QString::fromStdString(message), QWebSocketProtocol::CloseCodeNormal,
             data.is_object() ? data : Json{{"message", message}});
        return;
    }
    case PacketType::Disconnect:
        // Reported as disconnect when connected, but as connect_error when it comes during the
        // handshake.
        fail(QStringLiteral("io server disconnect"));
        return;
    case PacketType::Event:
        if (m_state == State::Connected)
            onEvent(std::move(packet));
        return;
    case PacketType::Ack:
        onAck(std::move(packet));
        return;
    case PacketType::BinaryEvent:
    case PacketType::BinaryAck:
        return; // the decoder hands these out as Event and Ack
    }
}

void Client::onEvent(Packet&& packet) {
    Json& data = packet.data;
    // `data` must be a non-empty array. A name that is not a string is matched by its JSON text,
    // so 7 is looked up as "7".
    std::string name =
        data.front().is_string() ? std::move(data.front().get_ref<std::string&>()) : data.front().dump();
    // Removes the name, whose text may have been moved away, and leaves the arguments alone:
    // ["chat_msg_from_server", {...}] becomes [{...}].
    data.erase(data.begin());
    if (m_sink) {
        // The presence of an id decides, not its value, so id 0 asks for an answer too.
        m_sink(std::move(name), std::move(data), packet.id ? Ack(this, *packet.id) : Ack());
        return;
    }
    dispatch(name, data, packet.id ? Ack(this, *packet.id) : Ack());
}

void Client::onAck(Packet&& packet) {
    // An answer without an id, with an unknown one, or repeated for the same event finds no
    // handler and is ignored.
    const auto it = packet.id ? m_acks.find(*packet.id) : m_acks.end();
    if (it == m_acks.end())
        return;
    // Taken out of the map before the call, because the handler may emit with a new
    // acknowledgement or disconnect, which changes or clears m_acks while it runs.
    const AckHandler handler = std::move(it->second);
    m_acks.erase(it);
    try {
        handler(packet.data);
    } catch (const std::exception& e) {
        qCWarning(lcSocketIo).noquote() << "an acknowledgement handler threw:" << e.what();
    } catch (...) {
        qCWarning(lcSocketIo) << "an acknowledgement handler threw";
    }
}

void Client::refuse(std::string_view what) {
    const QString text = QString::fromUtf8(what.data(), static_cast<qsizetype>(what.size()));
    if (m_state == State::Connected) {
        // Each websocket frame stands on its own, so a connection that is up goes on with the next one.
        qCWarning(lcSocketIo).noquote() << "dropping" << text;
        return;
    }
    qCWarning(lcSocketIo).noquote() << "closing the connection:" << text;
    fail(QStringLiteral("parse error"), QWebSocketProtocol::CloseCodeProtocolError);
}

void Client::dispatch(const std::string& event, const Json& arguments, const Ack& ack) {
    const auto it = m_handlers.find(event);
    if (it == m_handlers.end())
        return;
    // The loop walks this copy, so a listener added during the event is first called for the next
    // one.
    const QList<EventHandler> handlers = it->second; // shared: a handler may add listeners meanwhile
    for (const EventHandler& handler : handlers) {
        // The try is inside the loop, so a listener that throws does not keep the later ones from
        // running, and no exception reaches Qt's event loop.
        try {
            handler(arguments, ack);
        } catch (const std::exception& e) {
            qCWarning(lcSocketIo).noquote()
                << "a listener of" << QString::fromStdString(event) << "threw:" << e.what();
        } catch (...) {
            qCWarning(lcSocketIo).noquote() << "a listener of" << QString::fromStdString(event) << "threw";
        }
    }
}

void Client::fail(const QString& reason, QWebSocketProtocol::CloseCode code, Json errorData) {
    if (m_state == State::Closed)
        return;
    const bool wasConnected = connected();
    // The connection is closed before anyone is told, so listeners find connected() false and an
    // emit from them returns NotConnected. Later failures stop at the Closed check above, so only
    // the first reason is reported.
    shutDown(code, false);
    QPointer<Client> self(this);
    if (wasConnected) {
        Q_EMIT disconnected(reason);
        if (self)
            dispatch("disconnect", oneArgument(reason.toStdString()), Ack());
    } else {
        Q_EMIT connectError(reason);
        if (self)
            dispatch("connect_error",
                     oneArgument(errorData.is_null() ? Json{{"message", reason.toStdString()}}
                                                     : std::move(errorData)),
                     Ack());
    }
}

void Client::shutDown(QWebSocketProtocol::CloseCode code, bool sendDisconnect) {
    m_state = State::Closed;
    m_pingTimeout.stop();
    m_connectTimeout.stop();
    m_decoder.reset();
    // The waiting handlers are discarded without being called; code that waits for an
    // acknowledgement must also watch for the disconnect.
    m_acks.clear(); // their answers can no longer arrive
    QWebSocket* socket = std::exchange(m_socket, nullptr);
    if (!socket)
        return;
    // Must come before abort() or close(): their disconnected signal would otherwise run the
    // lambda from connect(), which reads m_socket, now null.
    QObject::disconnect(socket, nullptr, this, nullptr);
    // Without a parent the websocket can outlive the client and finish closing.
    socket->setParent(nullptr);
    // No open connection means no closing handshake to wait for. deleteLater() is used because
    // this may run inside one of the websocket's own signals.
    if (socket->state() != QAbstractSocket::ConnectedState) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    if (sendDisconnect)
        socket->sendTextMessage(QString::fromStdString(encode(PacketType::Disconnect).text));
    // The websocket finishes its closing handshake on its own, since the owner may be deleted right after
    // this, and deletes itself once closed (or after a grace period).
    QObject::connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    // The websocket is the timer's context, so the timer does nothing if the websocket has already
    // been deleted.
    QTimer::singleShot(closeGracePeriodMs, socket, &QObject::deleteLater);
    socket->close(code);
}

} // namespace socketio
