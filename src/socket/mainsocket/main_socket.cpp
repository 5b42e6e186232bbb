#include "socket/mainsocket/main_socket.h"

#include "base/navigation.h"
#include "base/overlay.h"
#include "base/platform_services.h"
#include "config/settings.h"
#include "pages/common/livestream/state/live_class_actions.h"
#include "pages/home/home_screen.h"
#include "socket/mainsocket/live_class_events.h"
#include "utils/toast.h"

#include <QDebug>

namespace mainsocket {

Events& events() {
    static Events instance;
    return instance;
}

namespace {

using socketio::Ack;
using socketio::Json;

// A leave waiting for its acknowledgement. A later leave (a logout or a navigation-bar move) turns it
// into a plain one, so its acknowledgement neither moves the navigation nor offers the rating.
struct PendingLeave {
    LeaveReason reason;
};

// The teacher's end of the class, until its acknowledgement, the wait for it, or the connection ends it.
struct PendingEnd {
    bool settled = false;
};

struct Connection {
    QPointer<socketio::Client> socket;
    bool leaving = false;
    std::shared_ptr<PendingLeave> pendingLeave;
    std::shared_ptr<PendingEnd> pendingEnd;
    // The server went away under this socket; it never comes back.
    bool lost = false;
};

Connection& connection() {
    static Connection instance;
    return instance;
}

socketio::Client* openSocket() {
    auto* socket = connection().socket.data();
    return connection().leaving ? nullptr : socket;
}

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

void onLeaveAcknowledged(AppStore& store, const PendingLeave& leave, const Json& arguments) {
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
        if (const auto topic = ratingTopicRequested(ack))
            emit events().ratingRequested(*topic);
    } catch (const std::exception& e) {
        qDebug() << "Error in acknowledgment response: " << e.what();
    }
}

// Where a toast goes when the screen that asked may be gone: that screen, or else the application window.
const QWidget* toastContext(const QPointer<QWidget>& screen) {
    return screen ? screen.data() : navigatorKey();
}

// The server went away under the class (no leave of ours): nothing is retried and the screens stay, but
// the user is told, and an end of the class waiting for its answer is released, since that answer cannot
// come any more.
void onConnectionLost(AppStore& store) {
    auto& c = connection();
    c.lost = true;
    if (c.pendingEnd && !c.pendingEnd->settled) {
        c.pendingEnd->settled = true;
        store.dispatch(chat::UpdateIsClassEnded{false});
    }
    if (Navigator* navigator = navigatorKey())
        showToast(navigator, QString::fromLatin1(connectionLostText), ToastKind::error);
}

void onJoinAcknowledged(AppStore& store, QPointer<QWidget> context, const Json& arguments) {
    const Json& ack = firstArgument(arguments);
    if (!ack.is_object())
        return;
    if (!joinRoomResponseData(store, context, ack)) {
        const Json message = ack.value("errMsg", Json());
        showToast(context, message.is_string() ? QString::fromStdString(message.get<std::string>()) : QString(),
                  ToastKind::error);
    }
}

} // namespace

bool isConnected() {
    auto* socket = openSocket();
    return socket && socket->connected();
}

void _disconnectPreviousSocket() {
    auto& c = connection();
    if (c.socket) {
        c.socket->disconnect();
        c.socket->deleteLater();
    }
    c.socket = nullptr;
    c.leaving = false;
    c.lost = false;
    c.pendingLeave.reset();
    if (c.pendingEnd)
        c.pendingEnd->settled = true;
    c.pendingEnd.reset();
}

void initializeSocketConnections(AppStore& store, QString roomId, QString token) {
    _disconnectPreviousSocket();
    if (token.isEmpty())
        return;
    connection().socket = new socketio::Client(liveClassServer(), {{"secret_token", token.toStdString()}});
    _setupEventListeners(store, roomId);
    connection().socket->connect();
}

void _setupEventListeners(AppStore& store, QString roomId) {
    socketio::Client* socket = connection().socket;
    if (!socket)
        return;
    QPointer<AppStore> target = &store;
    // Each listener works on the global store while it exists; an event of the wrong shape is dropped.
    auto listen = [&](const char* event, std::function<void(AppStore&, const Json&)> handle) {
        socket->on(QString::fromLatin1(event), [target, handle](const Json& arguments, const Ack&) {
            if (target)
                handle(*target, firstArgument(arguments));
        });
    };

    QObject::connect(socket, &socketio::Client::connectedToServer, socket, [target, roomId] {
        qDebug() << "Connected to socket";
        if (target)
            socketConnectionHandler(*target, roomId);
    });
    QObject::connect(
        socket, &socketio::Client::disconnected, socket, [target, socket](const QString& reason) {
            qDebug() << "Disconnected from socket";
            // Our own closes (a leave, a new preview) say "io client disconnect"; during a leave the class is
            // already behind the user.
            const auto& c = connection();
            if (!target || reason == QLatin1String("io client disconnect") || c.socket != socket || c.leaving)
                return;
            onConnectionLost(*target);
        });

    for (const LiveEvent& event : storeEvents())
        listen(event.name, event.handle);
    for (const char* ending : {"kick_out_from_class_from_server", "END_MEET_FROM_SERVER"})
        listen(ending, kickOutResponseHandler);
}

bool joinRoomResponseData(AppStore& store, QPointer<QWidget> context, const Json& ack) {
    if (!joinAccepted(store, ack))
        return false;
    emit events().joinedRoom(context);
    return true;
}

void kickOutResponseHandler(AppStore& store, const Json&) {
    store.dispatch(chat::UpdateIsClassEnded{false});
    // Already on the way out of this class (the teacher's own end, acknowledged just before): the leave
    // under way stays the one that speaks for the class.
    if (connection().leaving)
        return;
    leaveRoomHandler(store, LeaveReason::InsideClass);
}

void socketConnectionHandler(AppStore& store, QString roomId) {
    auto* socket = openSocket();
    if (!socket)
        return;
    QPointer<AppStore> target = &store;
    socket->emitEvent("join_room_preview", {{"roomId", roomId.toStdString()}}, [target](const Json& arguments) {
        if (target)
            previewPeersReceived(*target, firstArgument(arguments));
    });
}

void joinRoomHandler(AppStore& store, QString roomId, QWidget* context) {
    auto* socket = openSocket();
    if (!socket)
        return;
    const auto profile = signedInProfile(store);
    QPointer<AppStore> target = &store;
    QPointer<QWidget> screen = context;
    socket->emitEvent("join_room",
                      {{"roomId", roomId.toStdString()}, {"peerDetails", toJson(profile)}},
                      [target, screen](const Json& arguments) {
                          if (target)
                              onJoinAcknowledged(*target, screen, arguments);
                      });
}

void leaveRoomHandler(AppStore& store, LeaveReason reason) {
    auto& c = connection();
    auto* socket = openSocket();
    if (!socket || !socket->connected()) {
        // A leave already under way no longer speaks for the class.
        if (c.pendingLeave)
            c.pendingLeave->reason = LeaveReason::Navigation;
        qDebug() << "Socket not connected. Resetting streams.";
        setRecordingTpStreamInitialData(store);
        setSoloTpStreamInitialData(store);
        // The class's own Leave still leaves when its connection has dropped: nothing can be sent and no
        // acknowledgement will reset the class, but the user is not kept on a dead screen.
        if (reason == LeaveReason::InsideClass && !c.leaving) {
            setNavbardefaultbutton(store);
            initializeNavigation(signedInProfile(store));
        }
        return;
    }
    // The socket stays open until the server acknowledges (or a short wait passes), so the acknowledgement
    // that resets the class and may ask for a rating can arrive; meanwhile it counts as closed.
    c.leaving = true;
    auto leave = std::make_shared<PendingLeave>(PendingLeave{reason});
    c.pendingLeave = leave;
    QPointer<socketio::Client> leavingSocket = socket;
    QPointer<AppStore> target = &store;
    const auto failure = socket->emitEvent("leave_room", "", [target, leave, leavingSocket](const Json& arguments) {
        if (target)
            onLeaveAcknowledged(*target, *leave, arguments);
        if (leavingSocket)
            leavingSocket->disconnect();
    });
    if (failure) {
        qDebug() << "Error while emitting leave room event: " << failure->message;
        socket->disconnect();
    } else {
        platform().singleShot(leaveAcknowledgementWaitMs, socket, [leavingSocket] {
            if (leavingSocket)
                leavingSocket->disconnect();
        });
    }
    if (reason == LeaveReason::InsideClass)
        initializeNavigation(signedInProfile(store));
}

void initializeNavigation(const LoginResponseModelResult& profile) {
    Navigator* navigator = navigatorKey();
    if (!navigator) {
        qDebug() << "Navigator state still null during initialization. Unable to navigate.";
        return;
    }
    // The class is over for this user: its dialogs close, and the home screen replaces every route, so
    // the live screen and its video page stop instead of running on underneath.
    for (auto* layer : navigator->window()->findChildren<OverlayLayer*>(Qt::FindDirectChildrenOnly))
        layer->close();
    navigator->pushAndRemoveUntil(new MainScaffold(new HomeScreen(profile)));
}

void endMeetHandler(AppStore& store, QWidget* context) {
    auto& c = connection();
    auto* socket = openSocket();
    QPointer<AppStore> target = &store;
    QPointer<QWidget> screen = context;
    if (!socket || c.lost) {
        // Nothing can reach the server, so nothing would ever answer: the class is not ended, and the
        // teacher is taken out of a class that can no longer be run from here.
        qDebug() << "Cannot end the class: not connected";
        leaveRoomHandler(store, LeaveReason::InsideClass);
        if (const QWidget* where = navigatorKey())
            showToast(where, QString::fromLatin1(endWithoutConnectionText), ToastKind::error);
        return;
    }
    store.dispatch(chat::UpdateIsClassEnded{true});
    if (c.pendingEnd)
        c.pendingEnd->settled = true;
    auto pending = std::make_shared<PendingEnd>();
    c.pendingEnd = pending;
    const auto failure =
        socket->emitEvent("END_MEET_TO_SERVER", "", [target, screen, pending](const Json& arguments) {
            // An answer after the wait gave up is stale: a class that did end takes everybody out through
            // "END_MEET_FROM_SERVER" anyway.
            if (!target || pending->settled)
                return;
            pending->settled = true;
            target->dispatch(chat::UpdateIsClassEnded{false});
            const Json& ack = firstArgument(arguments);
            if (ack.is_object() && ack.value("success", Json()) == Json(false)) {
                // The server kept the class going: say why and stay in it.
                if (const QWidget* where = toastContext(screen))
                    showToast(where, refusalReason(ack), ToastKind::error);
                return;
            }
            // The class has ended: the teacher leaves it and goes home like everybody else.
            leaveRoomHandler(*target, LeaveReason::InsideClass);
        });
    if (failure) {
        // Nothing reached the server, so no acknowledgement will come to release the end button.
        qDebug() << "Error while emitting end meet event: " << failure->message;
        pending->settled = true;
        store.dispatch(chat::UpdateIsClassEnded{false});
        if (const QWidget* where = toastContext(screen))
            showToast(where, failure->message, ToastKind::error);
        return;
    }
    platform().singleShot(endMeetAcknowledgementWaitMs, &store, [target, screen, pending] {
        if (!target || pending->settled)
            return;
        pending->settled = true;
        qDebug() << "The end of the class was not acknowledged";
        target->dispatch(chat::UpdateIsClassEnded{false});
        if (const QWidget* where = toastContext(screen))
            showToast(where, QString::fromLatin1(endNotAnsweredText), ToastKind::error);
    });
}

void kickOutFromClass(QString peerSocketId, QString peerId) {
    if (auto* socket = openSocket())
        socket->emitEvent("kick_out_from_class_to_server",
                          {{"peerSocketId", peerSocketId.toStdString()}, {"peerId", peerId.toStdString()}});
}

void sendChatMessage(QString text) {
    if (auto* socket = openSocket())
        socket->emitEvent("chat_msg_to_server", {{"msg", text.toStdString()}});
}

void sendQuestionMsg(QString text) {
    if (auto* socket = openSocket())
        socket->emitEvent("question_msg_sent_to_server", {{"questionMsg", text.toStdString()}});
}

void sendQuestionHandler(AppStore& store, PollDataModel poll) {
    auto* socket = openSocket();
    if (!socket)
        return;
    poll.questionId.clear();
    poll.questionNo = 1;
    QPointer<AppStore> target = &store;
    socket->emitEvent("question_sent_to_server", toJson(poll), [target](const Json& arguments) {
        if (target)
            pollStored(*target, firstArgument(arguments));
    });
}

void sendAnswerHandler(nlohmann::ordered_json answer) {
    if (auto* socket = openSocket())
        socket->emitEvent("answer_sent_to_server", std::move(answer));
}

void sendPollTimeIncreaseToServer(QString questionId) {
    if (auto* socket = openSocket())
        socket->emitEvent("poll_time_increase_to_server",
                          toJson(IncreasePollTimeModel{std::move(questionId), 10}));
}

std::optional<QString> sendFileHandler(AppStore& store, QString roomId, QList<SharedFile> files) {
    auto* socket = openSocket();
    if (!socket)
        return QStringLiteral("Not connected to the server.");
    auto list = nlohmann::ordered_json::array();
    for (const auto& file : files) {
        list.push_back({{"name", file.name.toStdString()},
                        {"mimetype", file.mimetype.toStdString()},
                        {"data", socketio::binary(file.data)}});
    }
    QPointer<AppStore> target = &store;
    const auto failure = socket->emitEvent(
        "upload_file_to_server", {{"roomType", "active"}, {"roomId", roomId.toStdString()}, {"files", list}},
        [target](const Json& arguments) {
            const Json& ack = firstArgument(arguments);
            if (!target)
                return;
            if (ack.is_object() && ack.value("success", Json()) == Json(true)) {
                addFileToPreviewData(*target, ack.value("data", Json()));
                return;
            }
            // The server refused the files (not a PDF, too large for it...): tell the teacher, who
            // otherwise takes the closed menu for a successful share.
            const QString reason = refusalReason(ack);
            qDebug() << "File share refused: " << reason;
            if (Navigator* navigator = navigatorKey())
                showToast(navigator, reason, ToastKind::error);
        });
    if (failure)
        return failure->message;
    return std::nullopt;
}

} // namespace mainsocket
