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

struct Connection {
    QPointer<socketio::Client> socket;
    bool leaving = false;
    std::shared_ptr<PendingLeave> pendingLeave;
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

void onJoinAcknowledged(AppStore& store, QPointer<QWidget> context, const Json& arguments) {
    const Json& ack = firstArgument(arguments);
    if (!ack.is_object())
        return;
    if (!joinAccepted(store, ack)) {
        const Json message = ack.value("errMsg", Json());
        showToast(context, message.is_string() ? QString::fromStdString(message.get<std::string>()) : QString(),
                  ToastKind::error);
        return;
    }
    emit events().joinedRoom(context);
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
    c.pendingLeave.reset();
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
    QObject::connect(socket, &socketio::Client::disconnected, socket,
                     [](const QString&) { qDebug() << "Disconnected from socket"; });

    for (const LiveEvent& event : storeEvents())
        listen(event.name, event.handle);
    for (const char* ending : {"kick_out_from_class_from_server", "END_MEET_FROM_SERVER"}) {
        listen(ending, [](AppStore& s, const Json&) {
            s.dispatch(chat::UpdateIsClassEnded{false});
            // Already on the way out of this class (the teacher's own end, acknowledged just before):
            // the leave under way stays the one that speaks for the class.
            if (connection().leaving)
                return;
            leaveRoomHandler(s, LeaveReason::InsideClass);
        });
    }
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
    store.dispatch(chat::UpdateIsClassEnded{true});
    auto* socket = openSocket();
    if (!socket)
        return;
    QPointer<AppStore> target = &store;
    QPointer<QWidget> screen = context;
    const auto failure = socket->emitEvent("END_MEET_TO_SERVER", "", [target, screen](const Json& arguments) {
        if (!target)
            return;
        target->dispatch(chat::UpdateIsClassEnded{false});
        const Json& ack = firstArgument(arguments);
        if (ack.is_object() && ack.value("success", Json()) == Json(false)) {
            // The server kept the class going: say why and stay in it.
            const QWidget* where = screen ? screen.data() : navigatorKey();
            if (where)
                showToast(where, refusalReason(ack), ToastKind::error);
            return;
        }
        // The class has ended: the teacher leaves it and goes home like everybody else.
        leaveRoomHandler(*target, LeaveReason::InsideClass);
    });
    if (failure) {
        // Nothing reached the server, so no acknowledgement will come to release the end button.
        qDebug() << "Error while emitting end meet event: " << failure->message;
        store.dispatch(chat::UpdateIsClassEnded{false});
        const QWidget* where = context ? context : navigatorKey();
        if (where)
            showToast(where, failure->message, ToastKind::error);
    }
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
