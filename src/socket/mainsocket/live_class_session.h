#pragma once

// The live class connection: one Socket.IO socket to the live class server at a time, owned by a
// LiveClassSession and running on the session's own thread. The screens send through the session; its
// listeners turn every incoming event into actions on the store, on the store's thread. A connection that
// drops by itself is tried again until it is back or the tries give up. What must reach the window (the
// class screen to open, the way home or back to the preview, a rating to ask for, an error to show) leaves
// as signals, which the application frame handles.

#include "pages/common/livestream/models/live_class_socket_models.h"
#include "socket/socketio/threaded_client.h"
#include "store/app_state.h"

#include <QObject>
#include <QPointer>
#include <QThread>

#include <functional>
#include <memory>
#include <optional>

class LiveClassSession final : public QObject {
    Q_OBJECT
public:
    // Where a leave comes from. Only a leave from inside the class (its Leave button, a removal by the
    // teacher, the end of the class) takes the user home, resets the navigation selection and may offer the
    // class rating; a navigation-bar move, a logout or a back request only closes the connection.
    enum class LeaveReason { InsideClass, Navigation };

    // How long a leave waits for the server's acknowledgement before the connection is closed anyway.
    static constexpr int leaveAcknowledgementWaitMs = 3000;
    // How long the teacher's end of the class waits for the server's acknowledgement before the end button
    // is released again with an error, so the teacher can retry or leave.
    static constexpr int endMeetAcknowledgementWaitMs = 10000;
    // Rejoining after a drop nobody asked for: the first try comes within firstRetryMaxMs, each later one at
    // most twice as far as the one before (each randomised between half and all of it), never more than
    // retryMaxMs apart; the tries stop once they have waited giveUpAfterMs in all. One try may take
    // retryConnectTimeoutMs to connect.
    static constexpr int firstRetryMaxMs = 1000;
    static constexpr int retryMaxMs = 30000;
    static constexpr int giveUpAfterMs = 5 * 60 * 1000;
    static constexpr int retryConnectTimeoutMs = 10000;

    static constexpr char notConnectedText[] = "Not connected to the server.";
    // Texts shown when the connection fails under the class.
    static constexpr char connectionLostText[] = "Connection to the class was lost";
    static constexpr char endNotAnsweredText[] =
        "The server did not answer. The class has not ended, please try again";
    static constexpr char endWithoutConnectionText[] =
        "The class could not be ended: the connection to the class was lost";

    // A file to share in the class.
    struct SharedFile {
        QString name;
        QString mimetype;
        QByteArray data;
    };

    explicit LiveClassSession(AppStore& store, QObject* parent = nullptr);
    ~LiveClassSession() override;

    // Closes any previous socket and, when `token` is not empty, opens a new one for the room.
    void initializeSocketConnections(QString roomId, QString token);
    void _disconnectPreviousSocket();
    void joinRoomHandler(QString roomId, QPointer<QObject> context);
    // The join acknowledged. When it says success, the user's own peer record and the poll shares go to the
    // store and joinedRoom(context) asks for the live class screen; false, with nothing changed, when it
    // does not.
    bool joinRoomResponseData(QPointer<QObject> context, const nlohmann::json& ack);
    // The listener of "kick_out_from_class_from_server" and "END_MEET_FROM_SERVER": the class is over for
    // this client, which leaves it.
    void kickOutResponseHandler(const nlohmann::json& payload);
    // A leave from inside the class takes the user home even when the connection is already gone.
    void leaveRoomHandler(LeaveReason reason);
    // The teacher ends the class. `isClassEnded` holds until the server answers; its acknowledgement takes
    // the teacher out of the class and home, or, when the server refuses, shows why (on `context`) and
    // stays. No answer within endMeetAcknowledgementWaitMs (platform clock), or the connection dropping
    // meanwhile, releases `isClassEnded` with an error. Without a connection (none, or one the server
    // dropped) the class cannot be ended: an error, and the teacher leaves it.
    void endMeetHandler(QPointer<QObject> context);
    void kickOutFromClass(QString peerSocketId, QString peerId);
    void sendChatMessage(QString text);
    void sendQuestionMsg(QString text);
    void sendQuestionHandler(PollDataModel poll);
    void sendAnswerHandler(nlohmann::ordered_json answer);
    void sendPollTimeIncreaseToServer(QString questionId);
    // Shares files with the class; the reason when they could not be sent (too large for the connection,
    // too many at once, not connected), so the caller can tell the user. The connection stays up either
    // way. A refusal by the server comes later, with its acknowledgement, as errorRaised.
    std::optional<QString> sendFileHandler(QString roomId, QList<SharedFile> files);

    // Leaves the room as a navigation does and calls `then` once the connection has closed: after the
    // server's acknowledgement or the leave's wait, at once when there is no connection.
    void leaveThen(std::function<void()> then);

    // True while the connection dropped by itself and is being tried again.
    bool isReconnecting() const { return m_reconnect.has_value(); }

    // True while a socket exists and is connected (a socket that is only waiting for a leave
    // acknowledgement counts as not connected).
    bool isConnected() const;

signals:
    // The user has joined the room: the live class screen opens above the preview (`context`).
    void joinedRoom(QPointer<QObject> context);
    // The user has left the class from inside it: its dialogs close and the home screen replaces every
    // route ("initializeNavigation").
    void classLeft();
    // The server asks this student to rate the class that was just left.
    void ratingRequested(qint64 topicId);
    // An error to show the user, on `context` when it is still there, else on the application window.
    void errorRaised(QPointer<QObject> context, QString message);
    // The server refused to take the user back into the class after a drop, saying `message`: the live
    // class screen gives way to the preview, whose connection stays.
    void rejoinRefused(QString message);

private:
    struct PendingLeave;
    struct PendingEnd;

    socketio::ThreadedClient* openSocket() const;
    // Replaces the socket by a new one for the current room and opens it.
    void openNewSocket();
    void setupEventListeners(QString roomId);
    void socketConnectionHandler(QString roomId);
    void onConnectionLost();
    void onJoinAcknowledged(QPointer<QObject> context, const nlohmann::json& arguments);
    void onLeaveAcknowledged(const PendingLeave& leave, const nlohmann::json& arguments);
    void onConnected(QString roomId);

    // Rejoining after a drop.
    struct Reconnect {
        int attempt = 0;
        qint64 waitedMs = 0;
        bool tryUnderWay = false;
        bool refusedByServer = false;
    };
    void startReconnecting();
    void scheduleTry();
    void countDown(quint64 generation, qint64 remainingMs);
    void tryReconnect();
    void onTryFailed();
    void stopReconnecting();
    void rejoinRoom();

    QPointer<AppStore> m_store;
    // The thread the connection runs on, for the session's whole life.
    QThread m_connectionThread;
    QPointer<socketio::ThreadedClient> m_socket;
    QString m_roomId;
    QString m_token;
    // The user has joined the room (not only previewed it): a rejoin joins again.
    bool m_joined = false;
    std::optional<Reconnect> m_reconnect;
    // Moves on whenever a scheduled try is no longer wanted.
    quint64 m_reconnectGeneration = 0;
    bool m_watchingNetwork = false;
    bool m_leaving = false;
    std::shared_ptr<PendingLeave> m_pendingLeave;
    std::shared_ptr<PendingEnd> m_pendingEnd;
    // The server went away under this socket; it never comes back.
    bool m_lost = false;
};

// The session at or above `context` in the object tree, or nullptr.
LiveClassSession* liveClassSession(const QObject* context);
