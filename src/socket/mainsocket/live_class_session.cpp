#include "socket/mainsocket/live_class_session.h"

#include "base/logging.h"
#include "base/platform_services.h"
#include "config/settings.h"
#include "pages/common/livestream/state/live_class_actions.h"
#include "socket/mainsocket/live_class_events.h"

#include <QRandomGenerator>

#include <algorithm>

using mainsocket::firstArgument;
using socketio::Ack;
using socketio::Json;

// A leave waiting for its acknowledgement. A later leave (a logout or a navigation-bar move) turns it
// into a plain one, so its acknowledgement neither moves the navigation nor offers the rating.
struct LiveClassSession::PendingLeave {
    LeaveReason reason;
};

// The teacher's end of the class, until its acknowledgement, the wait for it, or the connection ends it.
struct LiveClassSession::PendingEnd {
    bool settled = false;
};

namespace {

QUrl liveClassServer() {
    QUrl address(settings().classServiceBaseUrl);
    address.setPath(QStringLiteral("/"));
    address.setQuery(QString());
    return address;
}

LoginResponseModelResult signedInProfile(const AppStore& store) {
    const auto& profile = store.state().userDataAppState.userData;
    return profile.id.isEmpty() ? LoginResponseModelResult{} : profile;
}

// The server's reason for refusing a request ("errMsg"), or the common failure text when it gives none.
QString refusalReason(const Json& ack) {
    const Json message = ack.is_object() ? ack.value("errMsg", Json()) : Json();
    if (message.is_string() && !message.get<std::string>().empty())
        return QString::fromStdString(message.get<std::string>());
    return QStringLiteral("Some issue, please try again");
}

} // namespace

LiveClassSession::LiveClassSession(AppStore& store, QObject* parent) : QObject(parent), m_store(&store) {
    m_connectionThread.setObjectName(QStringLiteral("live class connection"));
    m_connectionThread.start();
}

LiveClassSession::~LiveClassSession() {
    _disconnectPreviousSocket();
    // Every socket goes before its thread stops, so each closes there.
    qDeleteAll(findChildren<socketio::ThreadedClient*>(Qt::FindDirectChildrenOnly));
    socketio::finishThread(m_connectionThread);
}

LiveClassSession* liveClassSession(const QObject* context) { return findAbove<LiveClassSession>(context); }

socketio::ThreadedClient* LiveClassSession::openSocket() const { return m_leaving ? nullptr : m_socket.data(); }

bool LiveClassSession::isConnected() const {
    auto* socket = openSocket();
    return socket && socket->connected();
}

void LiveClassSession::onLeaveAcknowledged(const PendingLeave& leave, const Json& arguments) {
    if (!m_store)
        return;
    AppStore& store = *m_store;
    try {
        const Json& ack = firstArgument(arguments);
        setPeerInitialData(store);
        setChatInitialData(store);
        setTpStreamInitialData(store);
        setRecordingTpStreamInitialData(store);
        setSoloTpStreamInitialData(store);
        if (leave.reason != LeaveReason::InsideClass)
            return;
        setNavbardefaultbutton(store);
        if (signedInProfile(store).userType != 0)
            return;
        if (const auto topic = mainsocket::ratingTopicRequested(ack))
            emit ratingRequested(*topic);
    } catch (const std::exception& e) {
        qCDebug(lcLiveClass) << "Error in acknowledgment response: " << e.what();
    }
}

// The server went away under the class (no leave of ours): nothing is retried and the screens stay, but
// the user is told, and an end of the class waiting for its answer is released, since that answer cannot
// come any more.
void LiveClassSession::onConnectionLost() {
    m_lost = true;
    if (m_pendingEnd && !m_pendingEnd->settled) {
        m_pendingEnd->settled = true;
        if (m_store)
            m_store->dispatch(chat::UpdateIsClassEnded{false});
    }
    emit errorRaised(nullptr, QString::fromLatin1(connectionLostText));
}

void LiveClassSession::onJoinAcknowledged(QPointer<QObject> context, const Json& arguments) {
    const Json& ack = firstArgument(arguments);
    if (!ack.is_object())
        return;
    if (!joinRoomResponseData(context, ack)) {
        const Json message = ack.value("errMsg", Json());
        // Shown on the preview that asked; nowhere when it has closed meanwhile.
        if (context)
            emit errorRaised(context, message.is_string() ? QString::fromStdString(message.get<std::string>())
                                                          : QString());
    }
}

void LiveClassSession::_disconnectPreviousSocket() {
    stopReconnecting();
    m_joined = false;
    if (m_socket) {
        m_socket->disconnect();
        m_socket->deleteLater();
    }
    m_socket = nullptr;
    m_leaving = false;
    m_lost = false;
    m_pendingLeave.reset();
    if (m_pendingEnd)
        m_pendingEnd->settled = true;
    m_pendingEnd.reset();
}

void LiveClassSession::initializeSocketConnections(QString roomId, QString token) {
    _disconnectPreviousSocket();
    if (token.isEmpty())
        return;
    m_roomId = std::move(roomId);
    m_token = std::move(token);
    openNewSocket();
}

void LiveClassSession::openNewSocket() {
    if (m_socket) {
        m_socket->disconnect();
        m_socket->deleteLater();
    }
    m_socket = new socketio::ThreadedClient(liveClassServer(), {{"secret_token", m_token.toStdString()}},
                                            m_connectionThread, this);
    if (m_reconnect)
        m_socket->setConnectTimeout(retryConnectTimeoutMs);
    setupEventListeners(m_roomId);
    m_socket->connect();
}

void LiveClassSession::setupEventListeners(QString roomId) {
    socketio::ThreadedClient* socket = m_socket;
    if (!socket)
        return;
    QPointer<AppStore> target = m_store;
    // Each listener works on the store while it exists; an event of the wrong shape is dropped.
    auto listen = [&](const char* event, std::function<void(const Json&)> handle) {
        socket->on(QString::fromLatin1(event),
                   [handle](const Json& arguments, const Ack&) { handle(firstArgument(arguments)); });
    };

    QObject::connect(socket, &socketio::ThreadedClient::connectedToServer, this, [this, roomId] {
        qCDebug(lcLiveClass) << "Connected to socket";
        onConnected(roomId);
    });
    QObject::connect(socket, &socketio::ThreadedClient::disconnected, this,
                     [this, socket](const QString& reason) {
                         qCDebug(lcLiveClass) << "Disconnected from socket:" << reason;
                         // Our own closes (a leave, a new preview) say "io client disconnect"; during a leave
                         // the class is already behind the user.
                         if (reason == QLatin1String("io client disconnect") || m_socket != socket || m_leaving)
                             return;
                         // The server closed this connection itself: it is not taken back by trying again.
                         if (reason == QLatin1String("io server disconnect")) {
                             onConnectionLost();
                             return;
                         }
                         startReconnecting();
                     });
    QObject::connect(socket, &socketio::ThreadedClient::refused, this, [this, socket](const QString&) {
        if (m_reconnect && m_socket == socket)
            m_reconnect->refusedByServer = true;
    });
    QObject::connect(socket, &socketio::ThreadedClient::connectError, this, [this, socket](const QString& why) {
        qCDebug(lcLiveClass) << "The class connection failed:" << why;
        if (m_reconnect && m_socket == socket)
            onTryFailed();
    });

    for (const mainsocket::LiveEvent& event : mainsocket::storeEvents()) {
        listen(event.name, [target, handle = event.handle](const Json& payload) {
            if (target)
                handle(*target, payload);
        });
    }
    for (const char* ending : {"kick_out_from_class_from_server", "END_MEET_FROM_SERVER"})
        listen(ending, [this](const Json& payload) { kickOutResponseHandler(payload); });
}

bool LiveClassSession::joinRoomResponseData(QPointer<QObject> context, const Json& ack) {
    if (!m_store || !mainsocket::joinAccepted(*m_store, ack))
        return false;
    m_joined = true;
    emit joinedRoom(context);
    return true;
}

void LiveClassSession::kickOutResponseHandler(const Json&) {
    if (m_store)
        m_store->dispatch(chat::UpdateIsClassEnded{false});
    // Already on the way out of this class (the teacher's own end, acknowledged just before): the leave
    // under way stays the one that speaks for the class.
    if (m_leaving)
        return;
    leaveRoomHandler(LeaveReason::InsideClass);
}

void LiveClassSession::socketConnectionHandler(QString roomId) {
    auto* socket = openSocket();
    if (!socket)
        return;
    QPointer<AppStore> target = m_store;
    socket->emitEvent("join_room_preview", {{"roomId", roomId.toStdString()}},
                      [target](const Json& arguments) {
                          if (target)
                              mainsocket::previewPeersReceived(*target, firstArgument(arguments));
                      });
}

void LiveClassSession::joinRoomHandler(QString roomId, QPointer<QObject> context) {
    auto* socket = openSocket();
    if (!socket || !m_store)
        return;
    const auto profile = signedInProfile(*m_store);
    QPointer<LiveClassSession> self = this;
    socket->emitEvent("join_room", {{"roomId", roomId.toStdString()}, {"peerDetails", toJson(profile)}},
                      [self, context](const Json& arguments) {
                          if (self)
                              self->onJoinAcknowledged(context, arguments);
                      });
}

void LiveClassSession::leaveThen(std::function<void()> then) {
    if (!isConnected()) {
        then();
        return;
    }
    QObject::connect(
        openSocket(), &socketio::ThreadedClient::disconnected, this, [then](const QString&) { then(); },
        Qt::SingleShotConnection);
    leaveRoomHandler(LeaveReason::Navigation);
}

void LiveClassSession::leaveRoomHandler(LeaveReason reason) {
    // A leave while the connection is being tried again stops the tries and goes at once: nothing can
    // acknowledge it.
    stopReconnecting();
    m_joined = false;
    auto* socket = openSocket();
    if (!socket || !socket->connected()) {
        // A leave already under way no longer speaks for the class.
        if (m_pendingLeave)
            m_pendingLeave->reason = LeaveReason::Navigation;
        qCDebug(lcLiveClass) << "Socket not connected. Resetting streams.";
        if (m_store) {
            setRecordingTpStreamInitialData(*m_store);
            setSoloTpStreamInitialData(*m_store);
        }
        // The class's own Leave still leaves when its connection has dropped: nothing can be sent and no
        // acknowledgement will reset the class, but the user is not kept on a dead screen.
        if (reason == LeaveReason::InsideClass && !m_leaving) {
            if (m_store)
                setNavbardefaultbutton(*m_store);
            emit classLeft();
        }
        return;
    }
    // The socket stays open until the server acknowledges (or a short wait passes), so the acknowledgement
    // that resets the class and may ask for a rating can arrive; meanwhile it counts as closed.
    m_leaving = true;
    auto leave = std::make_shared<PendingLeave>(PendingLeave{reason});
    m_pendingLeave = leave;
    QPointer<socketio::ThreadedClient> leavingSocket = socket;
    QPointer<LiveClassSession> self = this;
    const auto failure =
        socket->emitEvent("leave_room", "", [self, leave, leavingSocket](const Json& arguments) {
            if (self)
                self->onLeaveAcknowledged(*leave, arguments);
            if (leavingSocket)
                leavingSocket->disconnect();
        });
    if (failure) {
        qCDebug(lcLiveClass) << "Error while emitting leave room event: " << failure->message;
        socket->disconnect();
    } else {
        platform().singleShot(leaveAcknowledgementWaitMs, socket, [leavingSocket] {
            if (leavingSocket)
                leavingSocket->disconnect();
        });
    }
    if (reason == LeaveReason::InsideClass)
        emit classLeft();
}

void LiveClassSession::endMeetHandler(QPointer<QObject> context) {
    auto* socket = openSocket();
    if (!m_store)
        return;
    if (!socket || m_lost || m_reconnect) {
        // Nothing can reach the server, so nothing would ever answer: the class is not ended, and the
        // teacher is taken out of a class that can no longer be run from here (any tries stop).
        qCDebug(lcLiveClass) << "Cannot end the class: not connected";
        leaveRoomHandler(LeaveReason::InsideClass);
        emit errorRaised(nullptr, QString::fromLatin1(endWithoutConnectionText));
        return;
    }
    m_store->dispatch(chat::UpdateIsClassEnded{true});
    if (m_pendingEnd)
        m_pendingEnd->settled = true;
    auto pending = std::make_shared<PendingEnd>();
    m_pendingEnd = pending;
    QPointer<LiveClassSession> self = this;
    const auto failure =
        socket->emitEvent("END_MEET_TO_SERVER", "", [self, context, pending](const Json& arguments) {
            // An answer after the wait gave up is stale: a class that did end takes everybody out through
            // "END_MEET_FROM_SERVER" anyway.
            if (!self || !self->m_store || pending->settled)
                return;
            pending->settled = true;
            self->m_store->dispatch(chat::UpdateIsClassEnded{false});
            const Json& ack = firstArgument(arguments);
            if (ack.is_object() && ack.value("success", Json()) == Json(false)) {
                // The server kept the class going: say why and stay in it.
                emit self->errorRaised(context, refusalReason(ack));
                return;
            }
            // The class has ended: the teacher leaves it and goes home like everybody else.
            self->leaveRoomHandler(LeaveReason::InsideClass);
        });
    if (failure) {
        // Nothing reached the server, so no acknowledgement will come to release the end button.
        qCDebug(lcLiveClass) << "Error while emitting end meet event: " << failure->message;
        pending->settled = true;
        m_store->dispatch(chat::UpdateIsClassEnded{false});
        emit errorRaised(context, failure->message);
        return;
    }
    platform().singleShot(endMeetAcknowledgementWaitMs, this, [this, context, pending] {
        if (!m_store || pending->settled)
            return;
        pending->settled = true;
        qCDebug(lcLiveClass) << "The end of the class was not acknowledged";
        m_store->dispatch(chat::UpdateIsClassEnded{false});
        emit errorRaised(context, QString::fromLatin1(endNotAnsweredText));
    });
}

void LiveClassSession::kickOutFromClass(QString peerSocketId, QString peerId) {
    if (auto* socket = openSocket())
        socket->emitEvent("kick_out_from_class_to_server",
                          {{"peerSocketId", peerSocketId.toStdString()}, {"peerId", peerId.toStdString()}});
}

void LiveClassSession::sendChatMessage(QString text) {
    if (auto* socket = openSocket())
        socket->emitEvent("chat_msg_to_server", {{"msg", text.toStdString()}});
}

void LiveClassSession::sendQuestionMsg(QString text) {
    if (auto* socket = openSocket())
        socket->emitEvent("question_msg_sent_to_server", {{"questionMsg", text.toStdString()}});
}

void LiveClassSession::sendQuestionHandler(PollDataModel poll) {
    auto* socket = openSocket();
    if (!socket)
        return;
    poll.questionId.clear();
    poll.questionNo = 1;
    QPointer<AppStore> target = m_store;
    socket->emitEvent("question_sent_to_server", toJson(poll), [target](const Json& arguments) {
        if (target)
            mainsocket::pollStored(*target, firstArgument(arguments));
    });
}

void LiveClassSession::sendAnswerHandler(nlohmann::ordered_json answer) {
    if (auto* socket = openSocket())
        socket->emitEvent("answer_sent_to_server", std::move(answer));
}

void LiveClassSession::sendPollTimeIncreaseToServer(QString questionId) {
    if (auto* socket = openSocket())
        socket->emitEvent("poll_time_increase_to_server",
                          toJson(IncreasePollTimeModel{std::move(questionId), 10}));
}

std::optional<QString> LiveClassSession::sendFileHandler(QString roomId, QList<SharedFile> files) {
    auto* socket = openSocket();
    if (!socket)
        return QString::fromLatin1(notConnectedText);
    auto list = nlohmann::ordered_json::array();
    for (const auto& file : files) {
        list.push_back({{"name", file.name.toStdString()},
                        {"mimetype", file.mimetype.toStdString()},
                        {"data", socketio::binary(file.data)}});
    }
    QPointer<LiveClassSession> self = this;
    const auto failure = socket->emitEvent(
        "upload_file_to_server", {{"roomType", "active"}, {"roomId", roomId.toStdString()}, {"files", list}},
        [self](const Json& arguments) {
            const Json& ack = firstArgument(arguments);
            if (!self || !self->m_store)
                return;
            if (ack.is_object() && ack.value("success", Json()) == Json(true)) {
                addFileToPreviewData(*self->m_store, ack.value("data", Json()));
                return;
            }
            // The server refused the files (not a PDF, too large for it...): tell the teacher, who
            // otherwise takes the closed menu for a successful share.
            const QString reason = refusalReason(ack);
            qCDebug(lcLiveClass) << "File share refused: " << reason;
            emit self->errorRaised(nullptr, reason);
        });
    if (failure)
        return failure->message;
    return std::nullopt;
}

void LiveClassSession::onConnected(QString roomId) {
    const bool rejoining = m_reconnect.has_value();
    if (rejoining) {
        qCDebug(lcLiveClass) << "The class connection is back";
        stopReconnecting();
        m_lost = false;
    }
    socketConnectionHandler(roomId);
    if (rejoining && m_joined)
        rejoinRoom();
}

// The class stays on screen as it was (chat, questions, peers, a running poll and its countdown); only the
// connection is tried again.
void LiveClassSession::startReconnecting() {
    if (m_reconnect)
        return;
    qCDebug(lcLiveClass) << "The class connection dropped; trying again";
    // An end of the class waiting for its answer is released: that answer cannot come any more.
    if (m_pendingEnd && !m_pendingEnd->settled) {
        m_pendingEnd->settled = true;
        if (m_store)
            m_store->dispatch(chat::UpdateIsClassEnded{false});
        emit errorRaised(nullptr, QString::fromLatin1(endNotAnsweredText));
    }
    m_reconnect = Reconnect{};
    // The system saying the network is back sends a waiting try at once. Watched from the first drop on,
    // so a start-up never loads the system's network information.
    if (!m_watchingNetwork) {
        m_watchingNetwork = true;
        platform().whenNetworkReturns(this, [this] {
            if (m_reconnect && !m_reconnect->tryUnderWay)
                tryReconnect();
        });
    }
    scheduleTry();
}

void LiveClassSession::scheduleTry() {
    const qint64 ceiling = std::min<qint64>(retryMaxMs, qint64(firstRetryMaxMs) << std::min(m_reconnect->attempt, 16));
    const qint64 delay = ceiling / 2 + QRandomGenerator::global()->bounded(ceiling / 2 + 1);
    if (m_reconnect->waitedMs + delay > giveUpAfterMs) {
        qCDebug(lcLiveClass) << "The class connection did not come back; giving up";
        stopReconnecting();
        onConnectionLost();
        return;
    }
    m_reconnect->waitedMs += delay;
    m_reconnect->tryUnderWay = false;
    countDown(++m_reconnectGeneration, delay);
}

// Shows the seconds left until the next try, once a second, and makes the try when they are up.
void LiveClassSession::countDown(quint64 generation, qint64 remainingMs) {
    if (m_store)
        m_store->dispatch(liveconnection::NextTryIn{(remainingMs + 999) / 1000});
    if (remainingMs <= 0) {
        tryReconnect();
        return;
    }
    const qint64 step = remainingMs % 1000 == 0 ? 1000 : remainingMs % 1000;
    platform().singleShot(int(step), this, [this, generation, remainingMs, step] {
        if (m_reconnect && generation == m_reconnectGeneration)
            countDown(generation, remainingMs - step);
    });
}

void LiveClassSession::tryReconnect() {
    if (!m_reconnect)
        return;
    ++m_reconnectGeneration;
    m_reconnect->tryUnderWay = true;
    m_reconnect->refusedByServer = false;
    if (m_store)
        m_store->dispatch(liveconnection::NextTryIn{0});
    openNewSocket();
}

void LiveClassSession::onTryFailed() {
    if (m_reconnect->refusedByServer) {
        qCDebug(lcLiveClass) << "The server refused the class connection; giving up";
        stopReconnecting();
        onConnectionLost();
        return;
    }
    ++m_reconnect->attempt;
    scheduleTry();
}

void LiveClassSession::stopReconnecting() {
    if (!m_reconnect)
        return;
    m_reconnect.reset();
    ++m_reconnectGeneration;
    if (m_store)
        m_store->dispatch(liveconnection::Settled{});
}

// Back in the room with the same profile. The acknowledgement brings the user's own entry (kept once) and
// the poll shares; no second class screen opens. A refusal takes the user back to the preview.
void LiveClassSession::rejoinRoom() {
    auto* socket = openSocket();
    if (!socket || !m_store)
        return;
    const auto profile = signedInProfile(*m_store);
    QPointer<LiveClassSession> self = this;
    socket->emitEvent("join_room", {{"roomId", m_roomId.toStdString()}, {"peerDetails", toJson(profile)}},
                      [self](const Json& arguments) {
                          if (!self || !self->m_store)
                              return;
                          const Json& ack = firstArgument(arguments);
                          if (mainsocket::joinAccepted(*self->m_store, ack))
                              return;
                          self->m_joined = false;
                          emit self->rejoinRefused(refusalReason(ack));
                      });
}
