// The live class state: reducers replace exactly their field, message lists are capped, peer search ignores
// case, the teacher's poll countdown runs on the platform clock, shared files are appended, and malformed
// server messages change nothing.

#include "pages/common/livestream/state/live_class_actions.h"
#include "support/fake_platform.h"
#include "support/qt_printers.h"

#include <QUuid>

#include <gtest/gtest.h>

#include <limits>

namespace {

// Each test gets a new fixture, and so a store built from an empty AppState, but the fake platform
// is shared by the whole process. Resetting it in SetUp sets the clock back to 0 and drops timers
// that an earlier test left pending.
class LiveClassStateTest : public ::testing::Test {
protected:
    void SetUp() override { fakePlatform().reset(); }
    AppStore store{appStateReducer, AppState{}};
    const AppState& state() const { return store.state(); }

    static PeersDataModel peer(const char* id, const char* name) {
        PeersDataModel p;
        p.id = QString::fromUtf8(id);
        p.name = QString::fromUtf8(name);
        return p;
    }
};

TEST_F(LiveClassStateTest, ActionsReachOnlyTheirSubState) {
    PollDataModel poll{{QStringLiteral("A")}, 4, 1, 30, QStringLiteral("q1"), QStringLiteral("mcq")};
    // One action goes to each of six sub-states, and only then is anything read, so an action that
    // spilled into a neighbour's field would show up below.
    store.dispatch(chat::UpdatePollData{poll});
    store.dispatch(peers::UpdateSearchKeyword{QStringLiteral("an")});
    store.dispatch(tpstream::UpdateStreamStatusChangeTo{QStringLiteral("Streaming")});
    store.dispatch(uploadliveclassfile::UpdateLiveClassPickedFilesName{QStringLiteral("notes.pdf")});
    store.dispatch(recordingplayer::UpdateIsDeleted{true});
    store.dispatch(soloclassdetail::UpdateSoloAccestId{QStringLiteral("asset")});

    EXPECT_EQ(state().chatWidgetAppState.pollData, poll);
    EXPECT_TRUE(state().chatWidgetAppState.pollData.isPresent());
    EXPECT_FALSE(state().chatWidgetAppState.questionFromServer.isPresent());
    EXPECT_EQ(state().peersWidgetAppState.searchKeyword, QStringLiteral("an"));
    EXPECT_EQ(state().tpStreamAppState.streamStatusChangeTo, QStringLiteral("Streaming"));
    EXPECT_EQ(state().tpStreamAppState.accestId, QString()) << "same-named actions of other features never reach it";
    EXPECT_EQ(state().uploadLiveclassFileAppState.pickedFilesName, QStringLiteral("notes.pdf"));
    EXPECT_TRUE(state().recordingPlayerAppState.isDeleted);
    EXPECT_EQ(state().soloClassDetailDataAppState.accestId, QStringLiteral("asset"));

    // Resets clear what they name and keep the rest.
    setChatInitialData(store);
    // The chat reset runs a second time after the flag is set; only that second run can show that
    // the reset leaves isClassEnded alone.
    store.dispatch(chat::UpdateIsClassEnded{true});
    setChatInitialData(store);
    EXPECT_EQ(state().chatWidgetAppState.pollData, PollDataModel{});
    EXPECT_TRUE(state().chatWidgetAppState.isClassEnded) << "not reset by the chat reset";
    setSoloTpStreamInitialData(store);
    setRecordingTpStreamInitialData(store);
    EXPECT_EQ(state().soloClassDetailDataAppState.accestId, QString());
    EXPECT_TRUE(state().recordingPlayerAppState.isDeleted) << "the recording reset keeps isDeleted";
}

TEST_F(LiveClassStateTest, EqualPollExtensionsStillCountAsChanges) {
    const IncreasePollTimeModel extension{QStringLiteral("q1"), 10};
    store.dispatch(chat::UpdateIncreasePollTimeModel{extension});
    // This must be a copy: a reference would follow the store, and the comparison below would set
    // the new state against itself.
    const auto first = state().chatWidgetAppState;
    store.dispatch(chat::UpdateIncreasePollTimeModel{extension});
    // The extension itself is equal both times, so the sub-state has to differ in something else.
    // Without that, code that compares old and new state would miss a second extension of the same
    // length.
    EXPECT_NE(state().chatWidgetAppState, first);
    EXPECT_EQ(state().chatWidgetAppState.increasePollTimeModel, extension);
}

TEST_F(LiveClassStateTest, TheStudentsCountdownStepsShowsTheResultAndEndsAndExtensionsStayInRange) {
    // studentPollResultSeconds is 5 here, so the countdown starts at 6: one second for answering,
    // then the result time.
    store.dispatch(chat::StudentPollCountdownSet{1 + studentPollResultSeconds});
    store.dispatch(chat::StudentPollCountdownStarted{});
    const auto countdown = [&] { return state().chatWidgetAppState.studentPollCountdown; };
    store.dispatch(chat::StudentPollCountdownTicked{});
    EXPECT_EQ(countdown(), (StudentPollCountdown{5, 1, true, false})) << "one second to answer has passed";
    // This tick starts from 5 seconds left, which turns the last flag on. The tick before started
    // from 6 and left it off, although it ended on 5.
    store.dispatch(chat::StudentPollCountdownTicked{});
    EXPECT_EQ(countdown(), (StudentPollCountdown{4, 2, true, true})) << "the result shows from five seconds left";
    // Four ticks take the seconds left from 4 to 0 and the ticks counted from 2 to 6. Reaching
    // zero does not yet clear the third field; the next tick does.
    for (int i = 0; i < 4; ++i)
        store.dispatch(chat::StudentPollCountdownTicked{});
    EXPECT_EQ(countdown(), (StudentPollCountdown{0, 6, true, true}));
    store.dispatch(chat::StudentPollCountdownTicked{});
    EXPECT_EQ(countdown(), (StudentPollCountdown{0, 7, false, true})) << "the step at zero ends it";

    store.dispatch(chat::StudentPollCountdownSet{20});
    // 20 - 100 would be -80, which is held at 0.
    store.dispatch(chat::UpdateIncreasePollTimeModel{{QStringLiteral("q1"), -100}});
    EXPECT_EQ(countdown().remaining, 0) << "a cut below zero leaves none";
    // From 0 this lands exactly on the largest qint64, so the 10 added next would overflow, which
    // is undefined for signed numbers, unless the sum is held at the end of the range.
    store.dispatch(chat::UpdateIncreasePollTimeModel{{QStringLiteral("q1"), std::numeric_limits<qint64>::max()}});
    store.dispatch(chat::UpdateIncreasePollTimeModel{{QStringLiteral("q1"), 10}});
    EXPECT_EQ(countdown().remaining, std::numeric_limits<qint64>::max()) << "no wrap round";
}

TEST_F(LiveClassStateTest, MessageListsKeepTheNewestFiftyOne) {
    // `before` messages are seeded and one is added. 50 + 1 still fits, while 51 + 1 makes 52, so
    // message "0" is dropped and "1" becomes the oldest.
    struct Row {
        int before;
        int after;
        QString oldestAfter;
    };
    for (const Row& row : {Row{0, 1, QStringLiteral("new")}, Row{50, 51, QStringLiteral("0")},
                          Row{51, 51, QStringLiteral("1")}}) {
        SCOPED_TRACE(row.before);
        QList<ChatMessageModel> messages;
        // The texts are the indexes, so the front message tells how many were dropped.
        for (int i = 0; i < row.before; ++i)
            messages.push_back(ChatMessageModel{QString::number(i), {}});
        // Replaces the whole list, so rows do not build on each other.
        store.dispatch(chat::UpdateChatMessages{messages});
        addUserChatMessage(store, QStringLiteral("new"));
        const auto& chat = state().chatWidgetAppState.chatMessages;
        // The size must hold before front() and back() are used, which are undefined on an empty
        // list.
        ASSERT_EQ(chat.size(), row.after);
        EXPECT_EQ(chat.front().msg, row.oldestAfter);
        EXPECT_EQ(chat.back().peerDetails.name, QStringLiteral("You"));
        // Text that is not a UUID parses to a null QUuid, whose version is not Random, so this
        // checks the format as well as the kind.
        EXPECT_EQ(QUuid::fromString(chat.back().peerDetails.id).version(), QUuid::Random);
    }
}

TEST_F(LiveClassStateTest, ServerMessagesNeedTextAndSender) {
    struct Row {
        const char* payload;
        bool accepted;
    };
    // The text must be a string and peerDetails an object. Fields inside peerDetails may be
    // missing, but an id that is present must be a string: {} passes and {"id":7} does not.
    const Row rows[] = {
        {R"({"msg":"hello","peerDetails":{"id":"7","name":"Isha"}})", true},
        {R"({"msg":"hello","peerDetails":{}})", true},
        {R"({"msg":"hello"})", false},
        {R"({"peerDetails":{"id":"7"}})", false},
        {R"({"msg":5,"peerDetails":{}})", false},
        {R"({"msg":"hello","peerDetails":"Isha"})", false},
        {R"({"msg":"hello","peerDetails":{"id":7}})", false},
        {R"("hello")", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.payload);
        // Emptying the list first makes the expected size 1 or 0 for each row, whatever the rows
        // before it added.
        store.dispatch(chat::UpdateChatMessages{});
        EXPECT_EQ(addServerChatMessage(store, nlohmann::json::parse(row.payload)), row.accepted);
        EXPECT_EQ(state().chatWidgetAppState.chatMessages.size(), row.accepted ? 1 : 0);
    }
    // Questions carry their text under "questionMsg", not "msg", and go to a list of their own.
    ASSERT_TRUE(addServerQuestionMessage(
        store, nlohmann::json::parse(R"({"questionMsg":"Why?","peerDetails":{"id":"7","name":"Isha"}})")));
    EXPECT_EQ(state().chatWidgetAppState.questionMessages.back(),
              (QuestionMessageModel{QStringLiteral("Why?"), {QStringLiteral("7"), QStringLiteral("Isha")}}));
}

TEST_F(LiveClassStateTest, PeerSearchIgnoresCase) {
    store.dispatch(peers::UpdateAllPeers{{peer("1", "Anand"), peer("2", "Rohan"), peer("3", "Meera"),
                                          peer("4", "SHANTANU")}});
    // Fills the filtered list with all four peers, so the search below has something to narrow.
    defaultPeers(store);
    EXPECT_EQ(state().peersWidgetAppState.filteredPeers.size(), 4);
    // filteredPeers is handed only the store, so the keyword has to be dispatched before it is
    // called.
    store.dispatch(peers::UpdateSearchKeyword{QStringLiteral("AN")});
    filteredPeers(store);
    QStringList names;
    for (const auto& p : state().peersWidgetAppState.filteredPeers)
        names << p.name;
    // The match may fall anywhere in the name ("Rohan" ends with it), and the order of allPeers is
    // kept.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Anand"), QStringLiteral("Rohan"), QStringLiteral("SHANTANU")}));
    store.dispatch(peers::UpdateSearchKeyword{QString()});
    filteredPeers(store);
    EXPECT_EQ(state().peersWidgetAppState.filteredPeers.size(), 3) << "an empty keyword changes nothing";
    setPeerInitialData(store);
    EXPECT_TRUE(state().peersWidgetAppState.allPeers.isEmpty());
}

TEST_F(LiveClassStateTest, PollCountdownRunsDownThenRemovesThePoll) {
    // The countdown removes the poll at its end, so there must be one in the state to begin with.
    store.dispatch(chat::UpdatePollData{PollDataModel{{QStringLiteral("A")}, 4, 1, 2, QStringLiteral("q"), {}}});
    setTimerValue(store, 2);
    EXPECT_TRUE(state().pollTimerAppState.isTimerInitialized);
    // The starting value is recorded before the clock moves, which is why two ticks give three
    // values.
    QList<qint64> shown{state().pollTimerAppState.timer};
    for (int tick = 0; tick < 2; ++tick) {
        fakePlatform().advance(1000);
        shown << state().pollTimerAppState.timer;
    }
    EXPECT_EQ(shown, (QList<qint64>{2, 1, 0}));
    EXPECT_TRUE(state().chatWidgetAppState.pollData.isPresent()) << "0 is still shown";
    // The third tick finds the timer at 0; it removes the poll instead of counting on to -1.
    fakePlatform().advance(1000);
    EXPECT_FALSE(state().chatWidgetAppState.pollData.isPresent());
    EXPECT_FALSE(state().pollTimerAppState.isTimerInitialized);
    // Time enough for five more ticks, had another one been scheduled.
    fakePlatform().advance(5000);
    EXPECT_EQ(state().pollTimerAppState.timer, 0) << "the countdown has stopped";
}

TEST_F(LiveClassStateTest, RestartingTheCountdownLeavesOneTimer) {
    setTimerValue(store, 12);
    fakePlatform().advance(3000);
    EXPECT_EQ(state().pollTimerAppState.timer, 9);
    // The first countdown still has a tick pending here. 30 + 10 = 40, and one tick gives 39; if
    // the old countdown also ticked, the result would be 38.
    setTimerValue(store, 30);
    increase(store);
    fakePlatform().advance(1000);
    EXPECT_EQ(state().pollTimerAppState.timer, 39) << "one tick per second, from the new value";
}

TEST_F(LiveClassStateTest, SharedFilesAreAppended) {
    // One file is there beforehand, so appending two gives three and the first new one sits at
    // index 1.
    store.dispatch(previewdata::UpdatePreviewDataFiles{{LiveClassRoomFile{}}});
    // Both entries have id 5 and the second has no key: neither repeated ids nor a missing key
    // cause a refusal.
    EXPECT_TRUE(addFileToPreviewData(store, nlohmann::json::parse(R"({"files":[{"id":5,"key":"a.pdf"},{"id":5}]})")));
    ASSERT_EQ(state().previewDataAppState.previewDataFiles.size(), 3);
    EXPECT_EQ(state().previewDataAppState.previewDataFiles[1].key, QStringLiteral("a.pdf"));
    // The last row is a proper list with an id of the wrong type; it too must leave the stored
    // files as they were.
    for (const char* bad : {R"({})", R"({"files":null})", R"({"files":{}})", R"([])", R"({"files":[{"id":"x"}]})"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(addFileToPreviewData(store, nlohmann::json::parse(bad)));
        EXPECT_EQ(state().previewDataAppState.previewDataFiles.size(), 3);
    }
}

} // namespace
