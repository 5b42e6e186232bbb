#pragma once

#include "base/text_form.h"
#include "pages/common/livestream/models/live_class_socket_models.h"

#include <variant>

// How long the student's answer box shows the correct answer once the time to answer is over.
inline constexpr qint64 studentPollResultSeconds = 5;

// The countdown of the student's answer box: the seconds left (to answer, then the five of the result), the
// whole seconds since it started, whether it runs, and whether the result shows (from the step that found
// five seconds or fewer left).
struct StudentPollCountdown {
    qint64 remaining = 0;
    qint64 elapsed = 0;
    bool running = false;
    bool showingResult = false;

    bool operator==(const StudentPollCountdown&) const = default;

    static constexpr auto textFields = std::tuple{
        field("remaining", &StudentPollCountdown::remaining),
        field("elapsed", &StudentPollCountdown::elapsed),
        field("running", &StudentPollCountdown::running),
        field("showingResult", &StudentPollCountdown::showingResult),
    };
};

// Chat, student questions and the polls of the live class.
struct ChatWidgetAppState {
    QList<ChatMessageModel> chatMessages;
    QList<LeaderboardModel> leaderBoard;
    QList<LeaderBoardAnswerModel> leaderBoardAnswerPercentage;
    QList<QuestionMessageModel> questionMessages;
    PollDataModel pollData;           // the poll this teacher is running
    PollDataModel questionFromServer; // the poll this student is answering
    IncreasePollTimeModel increasePollTimeModel; // the last extension of the poll's time
    StudentPollCountdown studentPollCountdown;
    bool isClassEnded = false; // the teacher's end-of-class request is waiting for the server
    // How many chat messages and questions have come into their lists so far. The last entry of a list is
    // the arrival of that number and the others precede it in order, so the numbers tell entries apart
    // where their texts and senders are the same.
    qint64 chatArrivals = 0;
    qint64 questionArrivals = 0;

    bool operator==(const ChatWidgetAppState&) const = default;

    static constexpr auto textFields = std::tuple{
        field("chatMessages", &ChatWidgetAppState::chatMessages),
        field("leaderBoard", &ChatWidgetAppState::leaderBoard),
        field("leaderBoardAnswerPercentage", &ChatWidgetAppState::leaderBoardAnswerPercentage),
        field("questionMessages", &ChatWidgetAppState::questionMessages),
        field("pollData", &ChatWidgetAppState::pollData),
        field("questionFromServer", &ChatWidgetAppState::questionFromServer),
        field("increasePollTimeModel", &ChatWidgetAppState::increasePollTimeModel),
        field("studentPollCountdown", &ChatWidgetAppState::studentPollCountdown),
        field("isClassEnded", &ChatWidgetAppState::isClassEnded),
        field("chatArrivals", &ChatWidgetAppState::chatArrivals),
        field("questionArrivals", &ChatWidgetAppState::questionArrivals),
    };
};

// How many messages a chat or question list keeps before a new one is added: at most one more is shown.
inline constexpr qsizetype liveMessageListCap = 50;

namespace chat {

// A list set whole (emptied when a class starts): its entries count as arrivals.
struct UpdateChatMessages {
    QList<ChatMessageModel> value;
};
struct UpdateLeaderBoard {
    QList<LeaderboardModel> value;
};
struct UpdateLeaderboardMessages {
    QList<LeaderBoardAnswerModel> value;
};
// As UpdateChatMessages, for the questions.
struct UpdateQuestionMessage {
    QList<QuestionMessageModel> value;
};
struct UpdatePollData {
    PollDataModel value;
};
struct UpdateQuestionFromServer {
    PollDataModel value;
};
// An extension of the poll's time: kept, and its seconds added to the student's countdown.
struct UpdateIncreasePollTimeModel {
    IncreasePollTimeModel value;
};
// The student's countdown for a poll of `remaining` seconds (answering plus the result), not yet running.
struct StudentPollCountdownSet {
    qint64 remaining = 0;
};
struct StudentPollCountdownStarted {};
// One second of the student's countdown has passed.
struct StudentPollCountdownTicked {};
struct UpdateIsClassEnded {
    bool value;
};

// A message has come in (from the server or from this user): it is appended to its list, which first keeps
// only its last liveMessageListCap messages, and counted among the list's arrivals.
struct ChatMessageReceived {
    ChatMessageModel message;
};
struct QuestionMessageReceived {
    QuestionMessageModel message;
};

using ChatAction = std::variant<UpdateChatMessages, UpdateLeaderBoard, UpdateLeaderboardMessages, UpdateQuestionMessage,
                                UpdatePollData, UpdateQuestionFromServer, UpdateIncreasePollTimeModel,
                                UpdateIsClassEnded, ChatMessageReceived, QuestionMessageReceived,
                                StudentPollCountdownSet, StudentPollCountdownStarted, StudentPollCountdownTicked>;

ChatWidgetAppState chatMessageStateReducer(ChatWidgetAppState state, const ChatAction& action);

} // namespace chat
