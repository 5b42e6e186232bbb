/*
 * Turns one popup action at a time into the next popup state, working on its own copy of the old
 * one. Storing a kind, time, number of options or ticked answers also clears the error under that
 * field, so a message lasts until the field is next set. The error actions change only the message
 * and leave the entered value alone.
 */
#include "pages/common/livestream/mainscreen/poll/question_generate_app_state.h"

#include "base/action.h"

namespace questiongenerate {

QuestionGenerateAppState questionGenerateStateReducer(QuestionGenerateAppState state,
                                                      const QuestionGenerateAction& action) {
    std::visit(Overload{
                   [&](const UpdateQuestionType& a) {
                       state.questionType = a.value;
                       state.questionTypeError.clear();
                   },
                   [&](const UpdateQuestionTypeError&) {
                       state.questionTypeError = QStringLiteral("Please select question type");
                   },
                   [&](const UpdateTime& a) {
                       // An empty optional is stored like any number and clears the error too; a
                       // message about it needs its own UpdateTimeError, which brings its text
                       // along.
                       state.time = a.value;
                       state.timeError.clear();
                   },
                   [&](const UpdateTimeError& a) { state.timeError = a.value; },
                   [&](const UpdateNoOfOptions& a) {
                       state.noOfOptions = a.value;
                       state.noOfOptionsError.clear();
                   },
                   [&](const UpdateNoOfOptionsError&) {
                       state.noOfOptionsError = QStringLiteral("Please enter number of options");
                   },
                   [&](const Updatedropdown& a) { state.dropdownItem = a.value; },
                   [&](const UpdateCorrectAnswers& a) {
                       state.correctAnswers = a.value;
                       state.correctAnswersError.clear();
                   },
                   [&](const UpdateCorrectAnswersError&) {
                       state.correctAnswersError = QStringLiteral("Please choose correct answer");
                   },
               },
               action);
    return state;
}

} // namespace questiongenerate
