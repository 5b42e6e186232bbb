#pragma once

// The poll popup's own store: the kind, time and number of options the teacher entered, the options offered
// for ticking, the ticked ones, and the error under each field.

#include "base/store.h"

#include <QList>
#include <QString>

#include <optional>
#include <variant>

struct QuestionGenerateAppState {
    QString questionType; // "poll", "mcq" or "tf"; "" until chosen
    QString questionTypeError;
    qint64 questionNo = 0;
    QString questionNoError;
    std::optional<qint64> time = 0; // seconds to answer; none when the field holds no number
    QString timeError;
    std::optional<qint64> noOfOptions = 4; // none when the field holds no number
    QString noOfOptionsError;
    QList<QString> correctAnswers;
    QList<QString> dropdownItem; // the options offered for ticking
    QString correctAnswersError;

    bool operator==(const QuestionGenerateAppState&) const = default;
};

namespace questiongenerate {

struct UpdateQuestionType {
    QString value;
};
struct UpdateQuestionTypeError {};
struct UpdateTime {
    std::optional<qint64> value;
};
struct UpdateTimeError {
    QString value;
};
struct UpdateNoOfOptions {
    std::optional<qint64> value;
};
struct UpdateNoOfOptionsError {};
struct Updatedropdown {
    QList<QString> value;
};
struct UpdateCorrectAnswers {
    QList<QString> value;
};
struct UpdateCorrectAnswersError {};

using QuestionGenerateAction =
    std::variant<UpdateQuestionType, UpdateQuestionTypeError, UpdateTime, UpdateTimeError, UpdateNoOfOptions,
                 UpdateNoOfOptionsError, Updatedropdown, UpdateCorrectAnswers, UpdateCorrectAnswersError>;

QuestionGenerateAppState questionGenerateStateReducer(QuestionGenerateAppState state,
                                                      const QuestionGenerateAction& action);

} // namespace questiongenerate

template <>
struct ActionOf<QuestionGenerateAppState> {
    using type = questiongenerate::QuestionGenerateAction;
};

using QuestionGenerateStore = StoreOf<QuestionGenerateAppState>;
