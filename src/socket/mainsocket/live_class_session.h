#pragma once

// The live class connection: one Socket.IO socket to the live class server at a time, owned by a
// LiveClassSession. The screens send through the session; its listeners turn every incoming event into
// actions on the store. What must reach the window (the class screen to open, the way home, a rating to
// ask for, an error to show) leaves as signals, which the application frame handles.

#include "pages/common/livestream/models/live_class_socket_models.h"
#include "socket/socketio/client.h"
#include "store/app_state.h"

#include <QObject>
#include <QPointer>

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

private:
    struct PendingLeave;
    struct PendingEnd;

    socketio::Client* openSocket() const;
    void setupEventListeners(QString roomId);
    void socketConnectionHandler(QString roomId);
    void onConnectionLost();
    void onJoinAcknowledged(QPointer<QObject> context, const nlohmann::json& arguments);
    void onLeaveAcknowledged(const PendingLeave& leave, const nlohmann::json& arguments);

    QPointer<AppStore> m_store;
    QPointer<socketio::Client> m_socket;
    bool m_leaving = false;
    std::shared_ptr<PendingLeave> m_pendingLeave;
    std::shared_ptr<PendingEnd> m_pendingEnd;
    // The server went away under this socket; it never comes back.
    bool m_lost = false;
};

// The session at or above `context` in the object tree, or nullptr.
LiveClassSession* liveClassSession(const QObject* context);
