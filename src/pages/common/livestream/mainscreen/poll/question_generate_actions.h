#pragma once

// What the poll popup does besides setting one field: offering the options to tick, and checking and
// sending the poll.

#include "pages/common/livestream/mainscreen/poll/question_generate_app_state.h"
#include "pages/common/livestream/models/live_class_socket_models.h"

#include <functional>

class QWidget;

// Offers the options to tick for the chosen kind and the number of options written in `text`: letters for
// "poll" and "mcq" (["No option"] for 11 or more, none below 1), "true" and "false" for "tf". Nothing
// happens until a kind is chosen, nor for an empty text.
void updateDropdownItems(QuestionGenerateStore& store, const QString& text);

// Choosing a kind: sets it and offers its options for the number of options entered.
void chooseQuestionType(QuestionGenerateStore& store, const QString& kind);
// An edit of the number-of-options field.
void changeNoOfOptions(QuestionGenerateStore& store, const QString& text);

// Checks the popup's fields in order and shows the first error; when all hold, hands the poll to
// `onGenerate` and closes the popup (which holds `context`). A failure of `onGenerate` is shown as a toast
// and the popup stays open.
void questionGenerateapi(QWidget* context, std::function<void(PollDataModel)> onGenerate);
