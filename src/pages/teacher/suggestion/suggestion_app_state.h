#pragma once

// What the teacher's suggestions page holds in its own store while it is open, and what the student's
// suggestion popup holds in its own.

#include "apiservices/models/feedback/student_feedback_models.h"
#include "base/store.h"
#include "base/text_form.h"

#include <QList>
#include <QString>

#include <variant>

struct SuggestionAppState {
    qint64 total = 0;      // not shown; every action resets it
    qint64 page = 1;       // the page after the one last received
    qint64 totalPages = 0; // as the server reports it
    QList<FeedbackModel> data;

    bool operator==(const SuggestionAppState&) const = default;

    static constexpr auto textFields = std::tuple{
        field("total", &SuggestionAppState::total),
        field("page", &SuggestionAppState::page),
        field("totalPages", &SuggestionAppState::totalPages),
        field("data", &SuggestionAppState::data),
    };
};

namespace suggestion {

struct UpdateData {
    QList<FeedbackModel> value;
};
struct UpdatePage {
    qint64 value;
};
struct UpdateFeedbackData {
    qint64 value;
};

using SuggestionAction = std::variant<UpdateData, UpdatePage, UpdateFeedbackData>;

SuggestionAppState suggestionStateReducer(SuggestionAppState state, const SuggestionAction& action);

} // namespace suggestion

template <> struct ActionOf<SuggestionAppState> { using type = suggestion::SuggestionAction; };

using SuggestionStore = StoreOf<SuggestionAppState>;

struct StudentSuggestionAppState {
    QString feedback;
    QString feedbackError;

    bool operator==(const StudentSuggestionAppState&) const = default;

    static constexpr auto textFields = std::tuple{
        field("feedback", &StudentSuggestionAppState::feedback),
        field("feedbackError", &StudentSuggestionAppState::feedbackError),
    };
};

namespace studentsuggestion {

struct UpdateFeedback {
    QString value;
};

using StudentSuggestionAction = std::variant<UpdateFeedback>;

StudentSuggestionAppState studentSuggestionStateReducer(StudentSuggestionAppState state,
                                                        const StudentSuggestionAction& action);

} // namespace studentsuggestion

template <> struct ActionOf<StudentSuggestionAppState> {
    using type = studentsuggestion::StudentSuggestionAction;
};

using StudentSuggestionStore = StoreOf<StudentSuggestionAppState>;
