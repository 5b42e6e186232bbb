/*
 * Applies dispatched actions to the state of the teacher's page and of the student's popup: each
 * reducer takes the state by value, changes that copy and returns it.
 */
#include "pages/teacher/suggestion/suggestion_app_state.h"

#include "base/action.h"

namespace suggestion {

SuggestionAppState suggestionStateReducer(SuggestionAppState state, const SuggestionAction& action) {
    state.total = 0;
    // std::visit needs a handler for each alternative, so an action added to the variant without
    // one here doesn't compile.
    std::visit(Overload{
                   [&](const UpdateData& a) { state.data = a.value; },
                   [&](const UpdatePage& a) { state.page = a.value; },
                   [&](const UpdateFeedbackData& a) { state.totalPages = a.value; },
               },
               action);
    return state;
}

} // namespace suggestion

namespace studentsuggestion {

StudentSuggestionAppState studentSuggestionStateReducer(StudentSuggestionAppState state,
                                                        const StudentSuggestionAction& action) {
    std::visit(
        Overload{
            [&](const UpdateFeedback& a) {
                state.feedback = a.value;
                state.feedbackError.clear();
            },
        },
        action);
    return state;
}

} // namespace studentsuggestion
