#include "pages/common/livestream/state/chat_widget_app_state.h"

#include "base/action.h"

namespace chat {

ChatWidgetAppState chatMessageStateReducer(const ChatWidgetAppState& state, const ChatAction& action) {
    ChatWidgetAppState next = state;
    std::visit(Overload{
                   [&](const UpdateChatMessages& a) { next.chatMessages = a.value; },
                   [&](const UpdateLeaderBoard& a) { next.leaderBoard = a.value; },
                   [&](const UpdateLeaderboardMessages& a) { next.leaderBoardAnswerPercentage = a.value; },
                   [&](const UpdateQuestionMessage& a) { next.questionMessages = a.value; },
                   [&](const UpdatePollData& a) { next.pollData = a.value; },
                   [&](const UpdateQuestionFromServer& a) { next.questionFromServer = a.value; },
                   [&](const UpdateIncreasePollTimeModel& a) {
                       next.increasePollTimeModel = a.value;
                       ++next.increasePollTimeCount;
                   },
                   [&](const UpdateIsClassEnded& a) { next.isClassEnded = a.value; },
               },
               action);
    return next;
}

} // namespace chat
