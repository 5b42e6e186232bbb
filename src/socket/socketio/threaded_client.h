#pragma once

#include "socket/socketio/client.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QThread>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace socketio {

// A Client that runs on a thread of its own: the websocket, the heartbeat, the decoding and the client's
// timers are there, so a busy thread of this object never lets the server drop the connection by ping
// timeout. Calls on this object are passed to that thread in the order they are made; what the client
// reports (connection, events, acknowledgements, disconnection) reaches this object's thread as queued calls
// in the order it happened, and its handlers run there. Events are encoded and checked here, so an emit is
// refused at once as Client refuses it.
class ThreadedClient final : public QObject {
    Q_OBJECT
public:
    // `thread` runs the client; it must be running and outlive this object, and whoever stops it lets it
    // first carry out what was queued to it (finishThread), so each client closes and is deleted there.
    ThreadedClient(const QUrl& address, OrderedJson auth, QThread& thread, QObject* parent = nullptr);
    // The client closes cleanly on its thread, without notifying anyone.
    ~ThreadedClient() override;

    void on(const QString& event, Client::EventHandler handler);
    void setConnectTimeout(int milliseconds);
    void connect();
    bool connected() const { return m_state == State::Connected; }
    QString socketId() const { return m_socketId; }
    // As Client::disconnect: "disconnected" with "io client disconnect" at once, and nothing more after.
    void disconnect();
    std::optional<EmitError> emitEvent(const QString& event, OrderedJson argument, Client::AckHandler ack = {});

Q_SIGNALS:
    void connectedToServer();
    void disconnected(const QString& reason);
    void connectError(const QString& message);
    void refused(const QString& message);

private:
    struct Incoming;
    struct Link;
    class Host;
    enum class State { Idle, Connected, Closed };

    // Runs `work` with the client on its thread.
    void withClient(std::function<void(Client&)> work);
    // Handles what the client's thread has delivered since the last time, in order.
    void drain();
    void dispatch(const std::string& event, const Json& arguments, const Ack& ack);
    void onConnected(QString socketId, qint64 maxPayload);
    void onAnswer(std::int64_t id, const Json& arguments);
    void onEnded(const QString& reason, bool wasConnected);

    std::shared_ptr<Link> m_link;
    Host* m_host;
    State m_state = State::Idle;
    QString m_socketId;
    qint64 m_maxPayload = 0;
    std::int64_t m_nextAckId = 0;
    std::unordered_map<std::int64_t, Client::AckHandler> m_acks;
    std::unordered_map<std::string, QList<Client::EventHandler>> m_handlers;
};

// Carries out everything queued to `thread` so far, the deletion of closed clients included, then stops it.
void finishThread(QThread& thread);

} // namespace socketio
