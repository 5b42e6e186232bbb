/*
 * Turns the JSON of live class events and acknowledgements into store changes. LiveClassSession
 * registers one listener per row of the event table and hands the first argument to that row's
 * handler; the acknowledgement functions run from the callbacks of the requests it sends. Both
 * sides pick fields with member and convert them with readRecord or readList, which answer nullopt
 * for a wrong shape, so a handler can stop before it dispatches.
 */
#include "socket/mainsocket/live_class_events.h"

#include "pages/common/livestream/state/live_class_actions.h"

#include <stdexcept>

namespace mainsocket {

namespace {

using socketio::Json;

template <Record T>
std::optional<T> readRecord(const Json& value) {
    if (!value.is_object())
        return std::nullopt;
    try {
        return fromJson<T>(value);
    } catch (const JsonReadError&) {
        return std::nullopt;
    }
}

// All or nothing: a JsonReadError anywhere in the array gives up the whole list, and the partly
// filled one is discarded.
template <Record T>
std::optional<QList<T>> readList(const Json& value) {
    if (!value.is_array())
        return std::nullopt;
    try {
        QList<T> list;
        json_detail::readValue(value, list);
        return list;
    } catch (const JsonReadError&) {
        return std::nullopt;
    }
}

// The value of `key` in an object payload, or null.
Json member(const Json& payload, const char* key) {
    return payload.is_object() ? payload.value(key, Json()) : Json();
}

// Only a JSON true counts. A missing flag, the number 1 or the string "true" all compare unequal.
bool saysSuccess(const Json& ack) {
    return member(ack, "success") == Json(true);
}

} // namespace

void socketNewPeerJoinedHandler(AppStore& store, const Json& payload) {
    const auto peer = readRecord<PeersDataModel>(member(payload, "peer"));
    if (!peer)
        return;
    store.dispatch(peers::PeerJoined{*peer});
}

// The whole record has to be readable, although only its id is dispatched.
void peerLeavedResponseHandler(AppStore& store, const Json& payload) {
    const auto leaver = readRecord<PeersDataModel>(member(payload, "peerLeaved"));
    if (!leaver)
        return;
    store.dispatch(peers::PeerLeft{leaver->id});
}

void chatMsgResponseHandler(AppStore& store, const Json& payload) { addServerChatMessage(store, payload); }

void questionMsgResponseHandler(AppStore& store, const Json& payload) { addServerQuestionMessage(store, payload); }

void questionResponseHandler(AppStore& store, const Json& payload) {
    if (auto poll = readRecord<PollDataModel>(member(payload, "data")))
        store.dispatch(chat::UpdateQuestionFromServer{*poll});
}

void leaderBoardResponseHandler(AppStore& store, const Json& payload) {
    if (auto board = readList<LeaderboardModel>(member(payload, "leaderBoard")))
        store.dispatch(chat::UpdateLeaderBoard{*board});
}

void leaderBoardAnswerResponseHandler(AppStore& store, const Json& payload) {
    QList<LeaderBoardAnswerModel> shares;
    const Json options = member(payload, "averagePeersOption");
    if (options.is_array()) {
        // Entries are read one by one, so an unreadable one is skipped and the others kept: three
        // options with one malformed give two shares.
        for (const auto& option : options) {
            if (auto share = readRecord<LeaderBoardAnswerModel>(option))
                shares.push_back(*share);
        }
    }
    store.dispatch(chat::UpdateLeaderboardMessages{shares});
}

void pollTimeIncreaseResponseHandler(AppStore& store, const Json& payload) {
    if (auto extension = readRecord<IncreasePollTimeModel>(payload))
        store.dispatch(chat::UpdateIncreasePollTimeModel{*extension});
}

void uploadFileResponseHandler(AppStore& store, const Json& payload) {
    if (saysSuccess(payload))
        addFileToPreviewData(store, member(payload, "data"));
}

void tpStreamLivestreamStatus(AppStore& store, const Json& payload) {
    const Json message = member(payload, "msg");
    getStatus(store, message.is_string() ? QString::fromStdString(message.get<std::string>())
                                         : QStringLiteral("Unknown Status"));
}

namespace {

// setupEventListeners subscribes to whatever stands here, so a handler without a row is never
// called by an event.
constexpr LiveEvent events[] = {
    {"new_peer_joined", socketNewPeerJoinedHandler},
    {"peer_leave", peerLeavedResponseHandler},
    {"chat_msg_from_server", chatMsgResponseHandler},
    {"question_msg_sent_from_server", questionMsgResponseHandler},
    {"question_sent_from_server", questionResponseHandler},
    {"leaderboard_from_server", leaderBoardResponseHandler},
    {"leaderboard_average_answer_from_server", leaderBoardAnswerResponseHandler},
    {"poll_time_increase_from_server", pollTimeIncreaseResponseHandler},
    {"upload_file_from_server", uploadFileResponseHandler},
    {"tpstream_streaming_status_from_server", tpStreamLivestreamStatus},
};

} // namespace

std::span<const LiveEvent> storeEvents() { return events; }

// The result refers into `arguments` and is valid only as long as that lives. The fallback is
// static because a reference to a local null would dangle.
const Json& firstArgument(const Json& arguments) {
    static const Json none;
    return arguments.is_array() && !arguments.empty() ? arguments.front() : none;
}

void previewPeersReceived(AppStore& store, const Json& ack) {
    if (!saysSuccess(ack))
        return;
    if (auto present = readList<PeersDataModel>(member(ack, "peers")))
        store.dispatch(peers::UpdateAllPeers{*present});
}

// The result depends on the success flag alone. Unreadable details or shares are skipped and still
// give true, since the session treats false as a refusal and then never marks the room as joined.
bool joinAccepted(AppStore& store, const Json& ack) {
    if (!saysSuccess(ack))
        return false;
    const Json self = member(ack, "selfDetails");
    if (!self.is_null()) {
        if (auto peer = readRecord<PeersDataModel>(self))
            store.dispatch(peers::PeerJoined{*peer});
    }
    // An empty list is not dispatched, so a rejoin without shares leaves the stored ones alone.
    if (auto shares = readList<LeaderBoardAnswerModel>(member(ack, "leaderBoardData")); shares && !shares->isEmpty())
        store.dispatch(chat::UpdateLeaderboardMessages{*shares});
    return true;
}

// No success flag is checked here: the acknowledgement itself must read as a poll. The countdown
// takes its time from that answer, not from the poll that was sent.
void pollStored(AppStore& store, const Json& ack) {
    const auto stored = readRecord<PollDataModel>(ack);
    if (!stored)
        return;
    store.dispatch(chat::UpdatePollData{*stored});
    setTimerValue(store, stored->time);
}

// The success flag tested is the one inside "feedBackStatus", not the acknowledgement's own. The
// exceptions end in onLeaveAcknowledged, which logs them and offers no rating.
std::optional<qint64> ratingTopicRequested(const Json& ack) {
    const Json status = member(ack, "feedBackStatus");
    if (!saysSuccess(status) || member(status, "isFeedback") == Json(true))
        return std::nullopt;
    const Json id = member(status, "feedBackTopicId");
    if (id.is_number()) {
        qint64 topic = 0;
        try {
            json_detail::readValue(id, topic);
        } catch (const JsonReadError&) {
            // Rethrown as the one exception type callers are promised.
            throw std::invalid_argument("feedBackTopicId is out of range");
        }
        return topic;
    }
    if (id.is_string()) {
        bool ok = false;
        // An id sent as text is accepted too: " 42 " gives 42, while "4.5" leaves ok false and
        // falls through to the throw below.
        const qint64 topic = QString::fromStdString(id.get<std::string>()).trimmed().toLongLong(&ok);
        if (ok)
            return topic;
    }
    throw std::invalid_argument("feedBackTopicId is not a whole number");
}

} // namespace mainsocket
