#include "pages/common/livestream/mainscreen/poll/question_generate_app_state.h"

#include "base/action.h"

namespace questiongenerate {

QuestionGenerateAppState questionGenerateStateReducer(const QuestionGenerateAppState& state,
                                                      const QuestionGenerateAction& action) {
    QuestionGenerateAppState next = state;
    std::visit(Overload{
                   [&](const UpdateQuestionType& a) {
                       next.questionType = a.value;
                       next.questionTypeError.clear();
                   },
                   [&](const UpdateQuestionTypeError&) {
                       next.questionTypeError = QStringLiteral("Please select question type");
                   },
                   [&](const UpdateTime& a) {
                       next.time = a.value;
                       next.timeError.clear();
                   },
                   [&](const UpdateTimeError& a) { next.timeError = a.value; },
                   [&](const UpdateNoOfOptions& a) {
                       next.noOfOptions = a.value;
                       next.noOfOptionsError.clear();
                   },
                   [&](const UpdateNoOfOptionsError&) {
                       next.noOfOptionsError = QStringLiteral("Please enter number of options");
                   },
                   [&](const Updatedropdown& a) { next.dropdownItem = a.value; },
                   [&](const UpdateCorrectAnswers& a) {
                       next.correctAnswers = a.value;
                       next.correctAnswersError.clear();
                   },
                   [&](const UpdateCorrectAnswersError&) {
                       next.correctAnswersError = QStringLiteral("Please choose correct answer");
                   },
               },
               action);
    return next;
}

} // namespace questiongenerate
