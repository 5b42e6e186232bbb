#include "pages/teacher/suggestion/suggestion_app_state.h"

#include "base/action.h"

namespace suggestion {

SuggestionAppState suggestionStateReducer(const SuggestionAppState& state, const SuggestionAction& action) {
    SuggestionAppState next = state;
    next.total = 0;
    std::visit(Overload{
                   [&](const UpdateData& a) { next.data = a.value; },
                   [&](const UpdatePage& a) { next.page = a.value; },
                   [&](const UpdateFeedbackData& a) { next.totalPages = a.value; },
               },
               action);
    return next;
}

} // namespace suggestion

namespace studentsuggestion {

StudentSuggestionAppState studentSuggestionStateReducer(const StudentSuggestionAppState& state,
                                                        const StudentSuggestionAction& action) {
    StudentSuggestionAppState next = state;
    std::visit(
        Overload{
            [&](const UpdateFeedback& a) {
                next.feedback = a.value;
                next.feedbackError.clear();
            },
        },
        action);
    return next;
}

} // namespace studentsuggestion
