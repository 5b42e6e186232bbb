#pragma once

// The live class connection: one module-level Socket.IO socket to the live class server. The screens call
// its sending operations; its listeners turn every incoming event into actions on the global store.

#include "apiservices/models/login/login_response_model_result.h"
#include "pages/common/livestream/models/live_class_socket_models.h"
#include "socket/socketio/client.h"
#include "store/app_state.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace mainsocket {

// Where a leave comes from. Only a leave from inside the class (its Leave button, a removal by the
// teacher, the end of the class) takes the user home, resets the navigation selection and may offer the
// class rating; a navigation-bar move, a logout or a back request only closes the connection.
enum class LeaveReason { InsideClass, Navigation };

// The screens a live class leads to, for the layers that show them.
class Events final : public QObject {
    Q_OBJECT
signals:
    // The user has joined the room: show the live class screen above the preview (`context`).
    void joinedRoom(QPointer<QWidget> context);
    // The server asks this student to rate the class that was just left.
    void ratingRequested(qint64 topicId);
};
Events& events();

// How long a leave waits for the server's acknowledgement before the connection is closed anyway.
inline constexpr int leaveAcknowledgementWaitMs = 3000;
// How long the teacher's end of the class waits for the server's acknowledgement before the end button is
// released again with an error, so the teacher can retry or leave.
inline constexpr int endMeetAcknowledgementWaitMs = 10000;

// Texts shown when the connection fails under the class.
inline constexpr char connectionLostText[] = "Connection to the class was lost";
inline constexpr char endNotAnsweredText[] =
    "The server did not answer. The class has not ended, please try again";
inline constexpr char endWithoutConnectionText[] =
    "The class could not be ended: the connection to the class was lost";

// Closes any previous socket and, when `token` is not empty, opens a new one for the room.
void initializeSocketConnections(AppStore& store, QString roomId, QString token);
void _setupEventListeners(AppStore& store, QString roomId);
void _disconnectPreviousSocket();
void socketConnectionHandler(AppStore& store, QString roomId);
void joinRoomHandler(AppStore& store, QString roomId, QWidget* context);
// The join acknowledged. When it says success, the user's own peer record and the poll shares go to the
// store and the live class screen opens on `context` (through Events::joinedRoom); false, with nothing
// changed, when it does not.
bool joinRoomResponseData(AppStore& store, QPointer<QWidget> context, const nlohmann::json& ack);
// The listener of "kick_out_from_class_from_server" and "END_MEET_FROM_SERVER": the class is over for
// this client, which leaves it.
void kickOutResponseHandler(AppStore& store, const nlohmann::json& payload);
// A leave from inside the class takes the user home even when the connection is already gone.
void leaveRoomHandler(AppStore& store, LeaveReason reason);
// Closes the window's dialogs and replaces every route with the home screen.
void initializeNavigation(const LoginResponseModelResult& profile);
// The teacher ends the class. `isClassEnded` holds until the server answers; its acknowledgement takes
// the teacher out of the class and home, or, when the server refuses, shows why (on `context`) and stays.
// No answer within endMeetAcknowledgementWaitMs (platform clock), or the connection dropping meanwhile,
// releases `isClassEnded` with an error toast. Without a connection (none, or one the server dropped) the
// class cannot be ended: an error toast, and the teacher leaves it.
void endMeetHandler(AppStore& store, QWidget* context);
void kickOutFromClass(QString peerSocketId, QString peerId);
void sendChatMessage(QString text);
void sendQuestionMsg(QString text);
void sendQuestionHandler(AppStore& store, PollDataModel poll);
void sendAnswerHandler(nlohmann::ordered_json answer);
void sendPollTimeIncreaseToServer(QString questionId);

// A file to share in the class.
struct SharedFile {
    QString name;
    QString mimetype;
    QByteArray data;
};
// Shares files with the class; the reason when they could not be sent (too large for the connection, too
// many at once, not connected), so the caller can tell the user. The connection stays up either way. A
// refusal by the server comes later, with its acknowledgement, as an error toast.
std::optional<QString> sendFileHandler(AppStore& store, QString roomId, QList<SharedFile> files);

// True while a socket exists and is connected (a socket that is only waiting for a leave acknowledgement
// counts as not connected).
bool isConnected();

} // namespace mainsocket
