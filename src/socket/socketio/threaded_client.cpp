#include "socket/socketio/threaded_client.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>

namespace socketio {

namespace {
Q_LOGGING_CATEGORY(lcThreadedSocketIo, "vesk.socketio")
}

// One thing the client's thread reports, in the order it happened.
struct ThreadedClient::Incoming {
    enum class Kind { Connected, Event, Answer, Disconnected, ConnectError, Refused };
    Kind kind;
    std::string event;
    Json arguments;
    Ack ack;
    QString text;     // the socket id, the reason or the server's message
    qint64 value = 0; // the server's largest message, or the acknowledgement id
};

// What the client's thread may reach of the ThreadedClient: an inbox that is drained on the ThreadedClient's
// thread. One queued call drains everything that came meanwhile, so a burst costs one wake-up, not one per
// event. Nothing is delivered once the ThreadedClient is being destroyed.
struct ThreadedClient::Link {
    QMutex mutex;
    ThreadedClient* receiver = nullptr;
    std::vector<Incoming> inbox;
    bool drainQueued = false;

    void deliver(Incoming item) {
        const QMutexLocker lock(&mutex);
        if (!receiver)
            return;
        inbox.push_back(std::move(item));
        if (drainQueued)
            return;
        drainQueued = true;
        ThreadedClient* target = receiver;
        QMetaObject::invokeMethod(target, [target] { target->drain(); }, Qt::QueuedConnection);
    }

    std::vector<Incoming> take() {
        const QMutexLocker lock(&mutex);
        drainQueued = false;
        return std::exchange(inbox, {});
    }
};

// Lives on the client's thread and owns the client there.
class ThreadedClient::Host final : public QObject {
public:
    Client* client = nullptr;
};

ThreadedClient::ThreadedClient(const QUrl& address, OrderedJson auth, QThread& thread, QObject* parent)
    : QObject(parent), m_link(std::make_shared<Link>()), m_host(new Host) {
    m_link->receiver = this;
    m_host->moveToThread(&thread);
    Host* host = m_host;
    std::shared_ptr<Link> link = m_link;
    auto handshake = std::make_shared<OrderedJson>(std::move(auth));
    using Kind = Incoming::Kind;
    QMetaObject::invokeMethod(
        host,
        [host, link, address, handshake] {
            // Created here, so its websocket and timers belong to this thread.
            auto* client = new Client(address, std::move(*handshake), host);
            host->client = client;
            client->setEventSink([link](std::string&& event, Json&& arguments, Ack ack) {
                link->deliver({Kind::Event, std::move(event), std::move(arguments), std::move(ack), {}, 0});
            });
            QObject::connect(client, &Client::connectedToServer, host, [client, link] {
                link->deliver({Kind::Connected, {}, {}, {}, client->socketId(), client->maxPayload()});
            });
            QObject::connect(client, &Client::disconnected, host, [link](const QString& reason) {
                link->deliver({Kind::Disconnected, {}, {}, {}, reason, 0});
            });
            QObject::connect(client, &Client::connectError, host, [link](const QString& message) {
                link->deliver({Kind::ConnectError, {}, {}, {}, message, 0});
            });
            QObject::connect(client, &Client::refused, host, [link](const QString& message) {
                link->deliver({Kind::Refused, {}, {}, {}, message, 0});
            });
        },
        Qt::QueuedConnection);
}

ThreadedClient::~ThreadedClient() {
    {
        const QMutexLocker lock(&m_link->mutex);
        m_link->receiver = nullptr;
    }
    // The client goes with its host, on its thread, after everything asked of it before: its destructor
    // closes the connection cleanly.
    Host* host = m_host;
    QMetaObject::invokeMethod(host, [host] { delete host; }, Qt::QueuedConnection);
}

void ThreadedClient::withClient(std::function<void(Client&)> work) {
    Host* host = m_host;
    QMetaObject::invokeMethod(
        host,
        [host, work = std::move(work)] {
            if (host->client)
                work(*host->client);
        },
        Qt::QueuedConnection);
}

void ThreadedClient::on(const QString& event, Client::EventHandler handler) {
    m_handlers[event.toStdString()].append(std::move(handler));
}

void ThreadedClient::setConnectTimeout(int milliseconds) {
    withClient([milliseconds](Client& client) { client.setConnectTimeout(milliseconds); });
}

void ThreadedClient::connect() {
    withClient([](Client& client) { client.connect(); });
}

void ThreadedClient::disconnect() {
    const bool wasConnected = connected();
    m_state = State::Closed;
    withClient([](Client& client) { client.disconnect(); });
    if (!wasConnected)
        return;
    QPointer<ThreadedClient> self(this);
    Q_EMIT disconnected(QStringLiteral("io client disconnect"));
    if (self)
        dispatch("disconnect", Json::array({"io client disconnect"}), Ack());
}

std::optional<EmitError> ThreadedClient::emitEvent(const QString& event, OrderedJson argument,
                                                   Client::AckHandler ack) {
    if (!connected())
        return EmitError{EmitError::Kind::NotConnected, QStringLiteral("Not connected to the server.")};
    std::optional<std::int64_t> id;
    if (ack)
        id = m_nextAckId;
    std::vector<OrderedJson> arguments;
    arguments.push_back(std::move(argument));
    auto encoded = std::make_shared<Encoded>();
    if (auto error = encodeEvent(event, std::move(arguments), id, m_maxPayload, *encoded))
        return error;
    Client::AckHandler answer;
    if (id) {
        ++m_nextAckId;
        m_acks.emplace(*id, std::move(ack));
        std::shared_ptr<Link> link = m_link;
        answer = [link, id = *id](const Json& arguments) {
            link->deliver({Incoming::Kind::Answer, {}, arguments, {}, {}, id});
        };
    }
    withClient([encoded, id, answer](Client& client) { client.sendEncoded(*encoded, id, answer); });
    return std::nullopt;
}

void ThreadedClient::drain() {
    std::vector<Incoming> items = m_link->take();
    QPointer<ThreadedClient> self(this);
    for (Incoming& item : items) {
        switch (item.kind) {
        case Incoming::Kind::Connected:
            onConnected(std::move(item.text), item.value);
            break;
        case Incoming::Kind::Event:
            dispatch(item.event, item.arguments, item.ack);
            break;
        case Incoming::Kind::Answer:
            onAnswer(item.value, item.arguments);
            break;
        case Incoming::Kind::Disconnected:
            onEnded(item.text, true);
            break;
        case Incoming::Kind::ConnectError:
            onEnded(item.text, false);
            break;
        case Incoming::Kind::Refused:
            if (m_state != State::Closed)
                Q_EMIT refused(item.text);
            break;
        }
        // A handler may have deleted this object; the rest of the batch goes with it.
        if (!self)
            return;
    }
}

void ThreadedClient::onAnswer(std::int64_t id, const Json& arguments) {
    const auto found = m_acks.find(id);
    if (found == m_acks.end())
        return;
    const Client::AckHandler handler = std::move(found->second);
    m_acks.erase(found);
    handler(arguments);
}

void ThreadedClient::dispatch(const std::string& event, const Json& arguments, const Ack& ack) {
    // A connection closed here says nothing more, whatever its thread still had on the way.
    if (m_state == State::Closed && event != "disconnect")
        return;
    const auto found = m_handlers.find(event);
    if (found == m_handlers.end())
        return;
    const QList<Client::EventHandler> handlers = found->second;
    QPointer<ThreadedClient> self(this);
    for (const Client::EventHandler& handler : handlers) {
        try {
            handler(arguments, ack);
        } catch (const std::exception& e) {
            qCWarning(lcThreadedSocketIo) << "a handler of" << event.c_str() << "failed:" << e.what();
        }
        if (!self)
            return;
    }
}

void ThreadedClient::onConnected(QString socketId, qint64 maxPayload) {
    if (m_state != State::Idle)
        return;
    m_state = State::Connected;
    m_socketId = std::move(socketId);
    m_maxPayload = maxPayload;
    Q_EMIT connectedToServer();
}

void ThreadedClient::onEnded(const QString& reason, bool wasConnected) {
    if (m_state == State::Closed)
        return;
    m_state = State::Closed;
    m_acks.clear();
    if (wasConnected)
        Q_EMIT disconnected(reason);
    else
        Q_EMIT connectError(reason);
}

void finishThread(QThread& thread) {
    if (thread.isRunning()) {
        // Queued calls run in order: once this one has run, every one before it has.
        auto* marker = new QObject;
        marker->moveToThread(&thread);
        QMetaObject::invokeMethod(marker, [marker] { delete marker; }, Qt::BlockingQueuedConnection);
    }
    thread.quit();
    thread.wait();
}

} // namespace socketio
