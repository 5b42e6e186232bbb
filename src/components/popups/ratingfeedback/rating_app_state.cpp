/*
 * Computes the rating popup's next state by editing a by-value copy of the current one, with
 * std::visit choosing the field from the type of the action.
 */
#include "components/popups/ratingfeedback/rating_app_state.h"

#include "base/action.h"

namespace rating {

RatingAppState ratingStateReducer(RatingAppState state, const RatingAction& action) {
    // Any change clears both error texts.
    state.ratingError.clear();
    state.feedbackError.clear();
    std::visit(Overload{
                   [&](const UpdateRating& a) { state.rating = a.value; },
                   [&](const UpdateFeedback& a) { state.feedback = a.value; },
               },
               action);
    return state;
}

} // namespace rating
