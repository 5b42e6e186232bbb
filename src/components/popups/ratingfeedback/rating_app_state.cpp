#include "components/popups/ratingfeedback/rating_app_state.h"

#include "base/action.h"

namespace rating {

RatingAppState ratingStateReducer(const RatingAppState& state, const RatingAction& action) {
    RatingAppState next = state;
    // Any change clears both error texts.
    next.ratingError.clear();
    next.feedbackError.clear();
    std::visit(Overload{
                   [&](const UpdateRating& a) { next.rating = a.value; },
                   [&](const UpdateFeedback& a) { next.feedback = a.value; },
               },
               action);
    return next;
}

} // namespace rating
