/*
 * Turns live class events into store actions: incoming and own messages, peer filtering, poll
 * countdowns, shared files and resets. Server payloads are checked before anything is dispatched,
 * so an unreadable one leaves the store as it was. The two poll countdowns share one mechanism, a
 * named child object of the store that carries a chain of one-second timers. Their remaining time
 * is kept in the store and read afresh at each step, so other actions can change it while they
 * run.
 */
#include "pages/common/livestream/state/live_class_actions.h"

#include "base/logging.h"
#include "base/platform_services.h"
#include "utils/whole_numbers.h"

#include <QObject>
#include <QPointer>
#include <QUuid>

#include <algorithm>

namespace {

// The sender of the user's own messages. Each call makes a new id, so two own messages do not
// share one.
PeerDetail you() { return PeerDetail{QUuid::createUuid().toString(QUuid::WithoutBraces), QStringLiteral("You")}; }

// A message from the server needs its text and a "peerDetails" object; the sender's keys may be missing.
template <class Message>
std::optional<Message> readServerMessage(const nlohmann::json& payload, const char* textKey) {
    if (!payload.is_object())
        return std::nullopt;
    const auto text = payload.find(textKey);
    const auto sender = payload.find("peerDetails");
    if (text == payload.end() || !text->is_string() || sender == payload.end() || !sender->is_object())
        return std::nullopt;
    // A payload can pass the checks above and still hold a field of the wrong type; that read
    // error becomes an empty result, which the callers report as false.
    try {
        return fromJson<Message>(payload);
    } catch (const JsonReadError&) {
        return std::nullopt;
    }
}

} // namespace

// Each action carries a default value, which empties its part of the state. The end-of-class flag
// is not touched, and the arrival counts keep their values because empty lists add nothing.
void setChatInitialData(AppStore& store) {
    store.dispatch(chat::UpdateChatMessages{});
    store.dispatch(chat::UpdateLeaderBoard{});
    store.dispatch(chat::UpdateQuestionMessage{});
    store.dispatch(chat::UpdateLeaderboardMessages{});
    store.dispatch(chat::UpdateQuestionFromServer{});
    store.dispatch(chat::UpdateIncreasePollTimeModel{});
    store.dispatch(chat::UpdatePollData{});
}

bool addServerChatMessage(AppStore& store, const nlohmann::json& payload) {
    auto message = readServerMessage<ChatMessageModel>(payload, "msg");
    if (!message)
        return false;
    store.dispatch(chat::ChatMessageReceived{std::move(*message)});
    return true;
}

void addUserChatMessage(AppStore& store, const QString& text) {
    store.dispatch(chat::ChatMessageReceived{ChatMessageModel{text, you()}});
}

bool addServerQuestionMessage(AppStore& store, const nlohmann::json& payload) {
    auto message = readServerMessage<QuestionMessageModel>(payload, "questionMsg");
    if (!message)
        return false;
    store.dispatch(chat::QuestionMessageReceived{std::move(*message)});
    return true;
}

void addUserQuestionMessage(AppStore& store, const QString& text) {
    store.dispatch(chat::QuestionMessageReceived{QuestionMessageModel{text, you()}});
}

// Empties the teacher's poll; cleanQuestionState does the same for the poll a student is
// answering.
void cleanState(AppStore& store) { store.dispatch(chat::UpdatePollData{}); }

void cleanQuestionState(AppStore& store) { store.dispatch(chat::UpdateQuestionFromServer{}); }

void setPeerInitialData(AppStore& store) {
    store.dispatch(peers::UpdateAllPeers{});
    store.dispatch(peers::UpdateFilteredPeers{});
}

// An empty keyword leaves the filtered list as it is; defaultPeers is the call that puts everyone
// back. Otherwise letter case is ignored, so "an" finds both "Anna" and "Dan".
void filteredPeers(AppStore& store) {
    const auto& state = store.state().peersWidgetAppState;
    if (state.searchKeyword.isEmpty())
        return;
    QList<PeersDataModel> matching;
    for (const auto& peer : state.allPeers) {
        if (peer.name.contains(state.searchKeyword, Qt::CaseInsensitive))
            matching.push_back(peer);
    }
    store.dispatch(peers::UpdateFilteredPeers{matching});
}

void defaultPeers(AppStore& store) {
    store.dispatch(peers::UpdateFilteredPeers{store.state().peersWidgetAppState.allPeers});
}

namespace {

// A countdown of the store: a token object among the store's children, named after the countdown, whose
// lifetime is the countdown's. Deleting it cancels the pending step, since the clock does not call back
// into a gone context; it goes with the store. `step` runs once a second and says whether to go on.
void stopCountdown(AppStore& store, const char* name) {
    // With no countdown of that name findChild gives null, and deleting null does nothing, so
    // stopping twice is harmless.
    delete store.findChild<QObject*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

void scheduleStep(QPointer<AppStore> store, QObject* token, bool (*step)(AppStore&)) {
    // One single shot per step: the next is requested after the step has run and asked to go on,
    // so steps of one countdown cannot overlap or pile up.
    platform().singleShot(1000, token, [store, token, step] {
        if (!store)
            return;
        if (step(*store)) {
            scheduleStep(store, token, step);
            return;
        }
        // Out of the way at once of a countdown of the same name that starts before it is deleted.
        token->setObjectName(QString());
        // Deletion is put off to the event loop because this callback is still running with the
        // token as its context.
        token->deleteLater();
    });
}

// Does not look for a countdown already running under the name. Callers must stop it or check
// first, since two would both step, and stopCountdown removes one per call.
void startCountdown(AppStore& store, const char* name, bool (*step)(AppStore&)) {
    auto* token = new QObject(&store);
    token->setObjectName(QLatin1String(name));
    scheduleStep(&store, token, step);
}

// The names are the lookup keys of stopCountdown and must differ, or stopping one poll's countdown
// could end the other's.
constexpr auto teacherCountdown = "pollCountdown";
constexpr auto studentCountdown = "studentPollCountdown";

} // namespace

void setTimerValue(AppStore& store, qint64 seconds) {
    // The old countdown goes before the new value is set, so none of its steps can act on the new
    // time.
    stopCountdown(store, teacherCountdown);
    store.dispatch(polltimer::UpdateTimer{seconds});
    startCountdown(store, teacherCountdown, [](AppStore& s) {
        // The test precedes the decrease. With 2 seconds, the first two steps take the timer to 1
        // and 0, and the third finds it below 1, empties the poll and ends the chain.
        if (s.state().pollTimerAppState.timer < 1) {
            cleanState(s);
            resetTimer(s);
            return false;
        }
        decreaseTime(s);
        return true;
    });
    store.dispatch(polltimer::UpdateIsTimerIntialised{true});
}

void decreaseTime(AppStore& store) { store.dispatch(polltimer::TimerShifted{-1}); }

// Works on a running countdown without restarting it, since the next step reads the extended time
// from the store.
void increase(AppStore& store) { store.dispatch(polltimer::TimerShifted{10}); }

// Does not cancel the countdown itself: a step still pending finds the timer at 0, empties the
// poll and ends.
void resetTimer(AppStore& store) {
    store.dispatch(polltimer::UpdateTimer{0});
    store.dispatch(polltimer::UpdateIsTimerIntialised{false});
}

// A poll of 30 seconds is set to 35, and one of -3 to 5, which leaves just the time of the result.
void setStudentPollCountdown(AppStore& store, qint64 pollSeconds) {
    stopStudentPollCountdown(store);
    // A negative time from the server counts as none, so the countdown always reaches its end.
    store.dispatch(
        chat::StudentPollCountdownSet{saturatedSum(std::max<qint64>(pollSeconds, 0), studentPollResultSeconds)});
}

void startStudentPollCountdown(AppStore& store) {
    // A second start while running would add another chain and make the time pass twice as fast.
    if (store.state().chatWidgetAppState.studentPollCountdown.running)
        return;
    store.dispatch(chat::StudentPollCountdownStarted{});
    startCountdown(store, studentCountdown, [](AppStore& s) {
        // The tick goes first and the running flag it leaves decides. From 35 seconds, tick 31
        // shows the result and tick 36 finds 0, stops, and lets the poll be emptied here.
        s.dispatch(chat::StudentPollCountdownTicked{});
        if (s.state().chatWidgetAppState.studentPollCountdown.running)
            return true;
        cleanQuestionState(s);
        return false;
    });
}

// Cancels the pending step, then resets the whole countdown, including the elapsed seconds and the
// result flag, not just the time left.
void stopStudentPollCountdown(AppStore& store) {
    stopCountdown(store, studentCountdown);
    store.dispatch(chat::StudentPollCountdownSet{});
}

bool addFileToPreviewData(AppStore& store, const nlohmann::json& data) {
    const auto files = data.is_object() ? data.find("files") : data.end();
    if (!data.is_object() || files == data.end() || !files->is_array()) {
        qCDebug(lcLiveClass) << "Error: 'files' key not found, is null, or not a list.";
        return false;
    }
    // Works on a copy that is dispatched after every file has been read, so one unreadable file
    // adds none of the list. An empty list is accepted and returns true.
    QList<LiveClassRoomFile> shared = store.state().previewDataAppState.previewDataFiles;
    try {
        for (const auto& file : *files)
            shared.push_back(fromJson<LiveClassRoomFile>(file));
    } catch (const JsonReadError& e) {
        qCDebug(lcLiveClass) << "Shared files unreadable:" << e.what();
        return false;
    }
    store.dispatch(previewdata::UpdatePreviewDataFiles{shared});
    return true;
}

// Clears both the id and the video response, so neither is left over from the class before.
void setTpStreamInitialData(AppStore& store) {
    store.dispatch(tpstream::UpdateAccestId{});
    store.dispatch(tpstream::UpdateVideoResponse{});
}

// Stores the status text as it is given, without checking it against known values.
void getStatus(AppStore& store, const QString& status) { store.dispatch(tpstream::UpdateStreamStatusChangeTo{status}); }

void setRecordingTpStreamInitialData(AppStore& store) {
    store.dispatch(recordingplayer::UpdateAccestId{});
    store.dispatch(recordingplayer::UpdateRecordVideoData{});
    store.dispatch(recordingplayer::UpdateSoloRecordVideoData{});
    store.dispatch(recordingplayer::UpdateSelectedItem{});
    store.dispatch(recordingplayer::UpdateVideosResponse{});
}

// Resets the solo class's own id and response, which are separate from those cleared by
// setTpStreamInitialData.
void setSoloTpStreamInitialData(AppStore& store) {
    store.dispatch(soloclassdetail::UpdateSoloAccestId{});
    store.dispatch(soloclassdetail::UpdateSoloVideoResponse{});
}

