// Server numbers at the ends of the range, which the live class handlers once turned into undefined
// behaviour (a double cast to a whole number, a poll time wrapping round): they must be refused or held at
// the end of the range. The rows come from the fuzz targets' inputs.

#include "pages/common/livestream/state/live_class_actions.h"
#include "socket/mainsocket/live_class_events.h"
#include "store/app_state.h"

#include <gtest/gtest.h>

#include <limits>
#include <string_view>
#include <utility>
#include <optional>
#include <stdexcept>

namespace {

using socketio::Json;

constexpr qint64 most = std::numeric_limits<qint64>::max();
constexpr qint64 least = std::numeric_limits<qint64>::min();

struct TopicRow {
    const char* ack;
    std::optional<qint64> topic; // nullopt: no rating asked for
    bool refused = false;        // the topic id is not a whole number that fits
};

TEST(LiveEventInputs, RatingTopicOfTheLeaveAcknowledgement) {
    const TopicRow rows[] = {
        {R"({"feedBackStatus":{"success":true,"isFeedback":false,"feedBackTopicId":"17"}})", 17},
        {R"({"feedBackStatus":{"success":true,"feedBackTopicId":" 12 "}})", 12},
        {R"({"feedBackStatus":{"success":true,"feedBackTopicId":17.9}})", 17},
        {R"({"feedBackStatus":{"success":true,"feedBackTopicId":9223372036854775807}})", most},
        {R"({"feedBackStatus":{"success":true,"feedBackTopicId":1e300}})", std::nullopt, true},
        {R"({"feedBackStatus":{"success":true,"feedBackTopicId":-1e300}})", std::nullopt, true},
        {R"({"feedBackStatus":{"success":true,"feedBackTopicId":9223372036854775808}})", std::nullopt, true},
        {R"({"feedBackStatus":{"success":true,"feedBackTopicId":"99999999999999999999"}})", std::nullopt, true},
        {R"({"feedBackStatus":{"success":true,"feedBackTopicId":[]}})", std::nullopt, true},
        {R"({"feedBackStatus":{"success":true,"isFeedback":true,"feedBackTopicId":"17"}})", std::nullopt},
        {R"({"feedBackStatus":{"success":false,"feedBackTopicId":"17"}})", std::nullopt},
        {R"({"feedBackStatus":"yes"})", std::nullopt},
        {R"([])", std::nullopt},
    };
    for (const TopicRow& row : rows) {
        const Json ack = Json::parse(row.ack);
        if (row.refused) {
            EXPECT_THROW(mainsocket::ratingTopicRequested(ack), std::invalid_argument) << row.ack;
            continue;
        }
        EXPECT_EQ(mainsocket::ratingTopicRequested(ack), row.topic) << row.ack;
    }
}

struct TimerRow {
    qint64 timer;
    void (*step)(AppStore&);
    qint64 expected;
};

TEST(LiveEventInputs, PollTimerStaysInRange) {
    const TimerRow rows[] = {
        {most, increase, most},
        {most - 5, increase, most},
        {most - 10, increase, most},
        {0, increase, 10},
        {least, decreaseTime, least},
        {5, decreaseTime, 4},
    };
    for (const TimerRow& row : rows) {
        AppStore store{appStateReducer, AppState{}};
        store.dispatch(polltimer::UpdateTimer{row.timer});
        row.step(store);
        EXPECT_EQ(store.state().pollTimerAppState.timer, row.expected) << row.timer;
    }
}

} // namespace

// Each incoming event of the live class server is heard by the listener of its name.
TEST(LiveEventInputs, EachIncomingEventHasItsListener) {
    const std::pair<std::string_view, mainsocket::LiveEventHandler> expected[] = {
        {"new_peer_joined", mainsocket::socketNewPeerJoinedHandler},
        {"peer_leave", mainsocket::peerLeavedResponseHandler},
        {"chat_msg_from_server", mainsocket::chatMsgResponseHandler},
        {"question_msg_sent_from_server", mainsocket::questionMsgResponseHandler},
        {"question_sent_from_server", mainsocket::questionResponseHandler},
        {"leaderboard_from_server", mainsocket::leaderBoardResponseHandler},
        {"leaderboard_average_answer_from_server", mainsocket::leaderBoardAnswerResponseHandler},
        {"poll_time_increase_from_server", mainsocket::pollTimeIncreaseResponseHandler},
        {"upload_file_from_server", mainsocket::uploadFileResponseHandler},
        {"tpstream_streaming_status_from_server", mainsocket::tpStreamLivestreamStatus},
    };
    const auto events = mainsocket::storeEvents();
    ASSERT_EQ(events.size(), std::size(expected));
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].name, expected[i].first);
        EXPECT_EQ(events[i].handle, expected[i].second) << events[i].name;
    }
}
