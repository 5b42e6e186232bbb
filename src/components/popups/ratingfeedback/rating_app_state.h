#pragma once

// What the class rating popup holds in its own store while it is open.

#include "base/store.h"
#include "base/text_form.h"

#include <QString>

#include <variant>

struct RatingAppState {
    qint64 feedbackId = 0; // the topic being rated
    double rating = 0;     // stars chosen, in half steps
    QString ratingError;
    QString feedback;
    QString feedbackError;

    bool operator==(const RatingAppState&) const = default;

    static constexpr auto textFields = std::tuple{
        field("feedbackId", &RatingAppState::feedbackId),
        field("rating", &RatingAppState::rating),
        field("ratingError", &RatingAppState::ratingError),
        field("feedback", &RatingAppState::feedback),
        field("feedbackError", &RatingAppState::feedbackError),
    };
};

namespace rating {

struct UpdateRating {
    double value;
};
struct UpdateFeedback {
    QString value;
};

using RatingAction = std::variant<UpdateRating, UpdateFeedback>;

RatingAppState ratingStateReducer(RatingAppState state, const RatingAction& action);

} // namespace rating

template <> struct ActionOf<RatingAppState> { using type = rating::RatingAction; };

using RatingStore = StoreOf<RatingAppState>;
