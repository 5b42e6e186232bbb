#pragma once

// What the class rating popup holds in its own store while it is open.

#include "base/store.h"

#include <QString>

#include <variant>

struct RatingAppState {
    qint64 feedbackId = 0; // the topic being rated
    double rating = 0;     // stars chosen, in half steps
    QString ratingError;
    QString feedback;
    QString feedbackError;

    bool operator==(const RatingAppState&) const = default;
};

namespace rating {

struct UpdateRating {
    double value;
};
struct UpdateFeedback {
    QString value;
};

using RatingAction = std::variant<UpdateRating, UpdateFeedback>;

RatingAppState ratingStateReducer(const RatingAppState& state, const RatingAction& action);

} // namespace rating

template <> struct ActionOf<RatingAppState> { using type = rating::RatingAction; };

using RatingStore = StoreOf<RatingAppState>;
