/*
 * Computes the next chat, question and poll state from the current one and a single action. The
 * state comes in by value, is changed in place and returned, and std::visit picks the handler by
 * the action's type. The handlers start no timers: the student's countdown moves one step for each
 * tick action sent from elsewhere.
 */
#include "pages/common/livestream/state/chat_widget_app_state.h"

#include "base/action.h"
#include "utils/whole_numbers.h"

#include <algorithm>

namespace chat {

namespace {

// The state moves through the reducer, so the list is changed in place.
template <class Message>
void appendCapped(QList<Message>& list, Message message) {
    // Trimming comes before the append, so the list can reach 51: 60 entries are cut to the last
    // 50 and become 51, while 49 simply become 50.
    if (list.size() > liveMessageListCap)
        list.remove(0, list.size() - liveMessageListCap);
    list.push_back(std::move(message));
}

} // namespace

ChatWidgetAppState chatMessageStateReducer(ChatWidgetAppState state, const ChatAction& action) {
    std::visit(Overload{
                   [&](const UpdateChatMessages& a) {
                       // The count goes up by the size of the new list and does not restart: 7
                       // arrivals and a list of 3 give 10, and an empty list leaves 7.
                       state.chatMessages = a.value;
                       state.chatArrivals += a.value.size();
                   },
                   [&](const UpdateLeaderBoard& a) { state.leaderBoard = a.value; },
                   [&](const UpdateLeaderboardMessages& a) { state.leaderBoardAnswerPercentage = a.value; },
                   [&](const UpdateQuestionMessage& a) {
                       state.questionMessages = a.value;
                       state.questionArrivals += a.value.size();
                   },
                   [&](const UpdatePollData& a) { state.pollData = a.value; },
                   [&](const UpdateQuestionFromServer& a) { state.questionFromServer = a.value; },
                   [&](const UpdateIncreasePollTimeModel& a) {
                       state.increasePollTimeModel = a.value;
                       auto& countdown = state.studentPollCountdown;
                       // A negative extension cannot push the time below zero: 12 seconds left and
                       // -20 give 0, not -8.
                       countdown.remaining = std::max<qint64>(saturatedSum(countdown.remaining, a.value.timeIncreaseBy), 0);
                   },
                   [&](const UpdateIsClassEnded& a) { state.isClassEnded = a.value; },
                   [&](const ChatMessageReceived& a) {
                       appendCapped(state.chatMessages, a.message);
                       ++state.chatArrivals;
                   },
                   [&](const QuestionMessageReceived& a) {
                       appendCapped(state.questionMessages, a.message);
                       ++state.questionArrivals;
                   },
                   [&](const StudentPollCountdownSet& a) { state.studentPollCountdown = {std::max<qint64>(a.remaining, 0)}; },
                   [&](const StudentPollCountdownStarted&) { state.studentPollCountdown.running = true; },
                   [&](const StudentPollCountdownTicked&) {
                       auto& countdown = state.studentPollCountdown;
                       ++countdown.elapsed;
                       // Tested before the decrement. From 6 left, the first tick goes to 5
                       // without the result, and the second finds 5, shows it and goes to 4. The
                       // tick that finds 0 stops the countdown, so 6 seconds take 7 ticks.
                       if (countdown.remaining <= studentPollResultSeconds)
                           countdown.showingResult = true;
                       if (countdown.remaining != 0)
                           --countdown.remaining;
                       else
                           countdown.running = false;
                   },
               },
               action);
    return state;
}

} // namespace chat
