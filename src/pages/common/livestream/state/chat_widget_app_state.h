#pragma once

#include "base/text_form.h"
#include "pages/common/livestream/models/live_class_socket_models.h"

#include <variant>

// Chat, student questions and the polls of the live class.
struct ChatWidgetAppState {
    QList<ChatMessageModel> chatMessages;
    QList<LeaderboardModel> leaderBoard;
    QList<LeaderBoardAnswerModel> leaderBoardAnswerPercentage;
    QList<QuestionMessageModel> questionMessages;
    PollDataModel pollData;           // the poll this teacher is running
    PollDataModel questionFromServer; // the poll this student is answering
    IncreasePollTimeModel increasePollTimeModel;
    // Counts the extensions received, so two equal extensions in a row still read as two changes.
    quint64 increasePollTimeCount = 0;
    bool isClassEnded = false; // the teacher's end-of-class request is waiting for the server

    bool operator==(const ChatWidgetAppState&) const = default;

    static constexpr auto textFields = std::tuple{
        field("chatMessages", &ChatWidgetAppState::chatMessages),
        field("leaderBoard", &ChatWidgetAppState::leaderBoard),
        field("leaderBoardAnswerPercentage", &ChatWidgetAppState::leaderBoardAnswerPercentage),
        field("questionMessages", &ChatWidgetAppState::questionMessages),
        field("pollData", &ChatWidgetAppState::pollData),
        field("questionFromServer", &ChatWidgetAppState::questionFromServer),
        field("increasePollTimeModel", &ChatWidgetAppState::increasePollTimeModel),
        field("isClassEnded", &ChatWidgetAppState::isClassEnded),
    };
};

// How many messages a chat or question list keeps before a new one is added: at most one more is shown.
inline constexpr qsizetype liveMessageListCap = 50;

namespace chat {

struct UpdateChatMessages {
    QList<ChatMessageModel> value;
};
struct UpdateLeaderBoard {
    QList<LeaderboardModel> value;
};
struct UpdateLeaderboardMessages {
    QList<LeaderBoardAnswerModel> value;
};
struct UpdateQuestionMessage {
    QList<QuestionMessageModel> value;
};
struct UpdatePollData {
    PollDataModel value;
};
struct UpdateQuestionFromServer {
    PollDataModel value;
};
struct UpdateIncreasePollTimeModel {
    IncreasePollTimeModel value;
};
struct UpdateIsClassEnded {
    bool value;
};

// A message has come in (from the server or from this user): it is appended to its list, which first keeps
// only its last liveMessageListCap messages.
struct ChatMessageReceived {
    ChatMessageModel message;
};
struct QuestionMessageReceived {
    QuestionMessageModel message;
};

using ChatAction = std::variant<UpdateChatMessages, UpdateLeaderBoard, UpdateLeaderboardMessages, UpdateQuestionMessage,
                                UpdatePollData, UpdateQuestionFromServer, UpdateIncreasePollTimeModel,
                                UpdateIsClassEnded, ChatMessageReceived, QuestionMessageReceived>;

ChatWidgetAppState chatMessageStateReducer(ChatWidgetAppState state, const ChatAction& action);

} // namespace chat
