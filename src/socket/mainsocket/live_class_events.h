#pragma once

// What the live class server's events and acknowledgements do to the store, apart from the connection that
// carries them: the listeners and acknowledgement handlers of mainsocket call these. Each takes the
// message's first argument as it arrived; one of the wrong shape is dropped without changing anything.

#include "socket/socketio/codec.h"
#include "store/app_state.h"

#include <optional>
#include <span>

namespace mainsocket {

using LiveEventHandler = void (*)(AppStore& store, const socketio::Json& payload);

struct LiveEvent {
    const char* name;
    LiveEventHandler handle;
};

// The incoming events whose whole effect is on the store: every one but the removal by the teacher and
// the end of the class, which also leave the room (kickOutResponseHandler, main_socket.h).
std::span<const LiveEvent> storeEvents();

// Their listeners, by event: "new_peer_joined", "peer_leave", "chat_msg_from_server",
// "question_msg_sent_from_server", "question_sent_from_server", "leaderboard_from_server",
// "leaderboard_average_answer_from_server", "poll_time_increase_from_server", "upload_file_from_server" and
// "tpstream_streaming_status_from_server".
void socketNewPeerJoinedHandler(AppStore& store, const socketio::Json& payload);
void peerLeavedResponseHandler(AppStore& store, const socketio::Json& payload);
void chatMsgResponseHandler(AppStore& store, const socketio::Json& payload);
void questionMsgResponseHandler(AppStore& store, const socketio::Json& payload);
void questionResponseHandler(AppStore& store, const socketio::Json& payload);
void leaderBoardResponseHandler(AppStore& store, const socketio::Json& payload);
void leaderBoardAnswerResponseHandler(AppStore& store, const socketio::Json& payload);
void pollTimeIncreaseResponseHandler(AppStore& store, const socketio::Json& payload);
void uploadFileResponseHandler(AppStore& store, const socketio::Json& payload);
void tpStreamLivestreamStatus(AppStore& store, const socketio::Json& payload);

// The first argument of an event or acknowledgement (a JSON array of arguments), or null.
const socketio::Json& firstArgument(const socketio::Json& arguments);

// "join_room_preview" acknowledged: the peers already in the room, when the answer says success.
void previewPeersReceived(AppStore& store, const socketio::Json& ack);
// "join_room" acknowledged: when it says success, adds the user's own peer record ("selfDetails") to the
// peers and stores the poll shares ("leaderBoardData"); false, with nothing changed, when it does not.
bool joinAccepted(AppStore& store, const socketio::Json& ack);
// "question_sent_to_server" acknowledged: stores the poll as the server keeps it and starts its countdown.
void pollStored(AppStore& store, const socketio::Json& ack);
// The class the server asks the student to rate after a leave ("feedBackStatus" of the acknowledgement),
// or nullopt when it asks for none. Throws std::invalid_argument when it asks but the topic id is not a
// whole number.
std::optional<qint64> ratingTopicRequested(const socketio::Json& ack);

} // namespace mainsocket
