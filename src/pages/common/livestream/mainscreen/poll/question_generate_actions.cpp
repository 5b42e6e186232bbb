/*
 * Holds the steps behind the poll popup: rebuilding the offered options when the kind or the
 * number changes, dropping ticks that no longer fit, and sending the finished poll. Both changes
 * follow one pattern: take a ChooserInput, dispatch, then compare it with the new state. Sending
 * checks the inputs in turn, stops at the first error and closes the popup only when onGenerate
 * does not throw.
 */
#include "pages/common/livestream/mainscreen/poll/question_generate_actions.h"

#include "base/logging.h"
#include "base/overlay.h"
#include "pages/common/livestream/mainscreen/poll/poll_options.h"
#include "utils/toast.h"

#include <QWidget>

#include <exception>

namespace {

// What the option chooser is given. When it changes, the chooser shows every option unticked again.
struct ChooserInput {
    QString kind;
    qint64 noOfOptions;
    QList<QString> options;

    bool operator==(const ChooserInput&) const = default;
};

// No number counts as 0 here, just as render passes it to the chooser.
ChooserInput chooserInput(const QuestionGenerateAppState& state) {
    return {state.questionType, state.noOfOptions.value_or(0), state.dropdownItem};
}

// Ticked answers that the chooser no longer shows ticked would be sent unseen (an option that is no longer
// offered, or one of another kind): they are dropped together with the ticks.
void dropHiddenCorrectAnswers(QuestionGenerateStore& store, const ChooserInput& before) {
    // Moving from 4 to 5 options with "C" ticked changes the input, so the tick goes; typing the
    // same number again keeps it.
    if (!store.state().correctAnswers.isEmpty() && chooserInput(store.state()) != before)
        store.dispatch(questiongenerate::UpdateCorrectAnswers{});
}

} // namespace

void updateDropdownItems(QuestionGenerateStore& store, const QString& text) {
    const QString& kind = store.state().questionType;
    // Without a kind or a text the list offered so far is not rebuilt.
    if (kind.isEmpty() || text.isEmpty())
        return;
    QList<QString> items;
    if (kind == QStringLiteral("mcq") || kind == QStringLiteral("poll")) {
        const qint64 n = readWholeNumber(text).value_or(0);
        // optionLetters would silently stop at "J", so 11 and more offer the single entry "No
        // option" instead.
        if (n >= 11)
            items = {QStringLiteral("No option")};
        else
            items = optionLetters(n);
    } else if (kind == QStringLiteral("tf")) {
        items = {QStringLiteral("true"), QStringLiteral("false")};
    }
    store.dispatch(questiongenerate::Updatedropdown{items});
}

void chooseQuestionType(QuestionGenerateStore& store, const QString& kind) {
    // Taken before any dispatch, or the comparison at the end would find no difference.
    const ChooserInput before = chooserInput(store.state());
    // The kind goes first because updateDropdownItems reads it from the store.
    store.dispatch(questiongenerate::UpdateQuestionType{kind});
    const auto& noOfOptions = store.state().noOfOptions;
    updateDropdownItems(store, noOfOptions ? QString::number(*noOfOptions) : QString());
    dropHiddenCorrectAnswers(store, before);
}

void changeNoOfOptions(QuestionGenerateStore& store, const QString& text) {
    const ChooserInput before = chooserInput(store.state());
    updateDropdownItems(store, text);
    // The options were built from the text itself, so the number may follow; both must be in
    // before the ticks are compared.
    store.dispatch(questiongenerate::UpdateNoOfOptions{readWholeNumber(text)});
    dropHiddenCorrectAnswers(store, before);
}

void questionGenerateapi(QWidget* context, std::function<void(PollDataModel)> onGenerate) {
    auto* store = findStore<QuestionGenerateAppState>(context);
    if (!store)
        return;
    // The checks below return right after they dispatch, so this reference is not read once they
    // have changed the state.
    const QuestionGenerateAppState& state = store->state();
    if (state.questionType.isEmpty()) {
        store->dispatch(questiongenerate::UpdateQuestionTypeError{});
        return;
    }
    if (!state.noOfOptions || *state.noOfOptions <= 0) {
        store->dispatch(questiongenerate::UpdateNoOfOptionsError{});
        return;
    }
    if (!state.time || *state.time <= 0) {
        store->dispatch(questiongenerate::UpdateTimeError{QStringLiteral("Please enter time")});
        return;
    }
    if (*state.time > 100) {
        store->dispatch(questiongenerate::UpdateTimeError{QStringLiteral("Time should not greater then 100 sec")});
        return;
    }
    if (state.correctAnswers.isEmpty()) {
        store->dispatch(questiongenerate::UpdateCorrectAnswersError{});
        return;
    }
    PollDataModel poll;
    poll.correctAnswers = state.correctAnswers;
    poll.noOfOptions = *state.noOfOptions;
    poll.questionNo = 1;
    poll.time = *state.time;
    poll.type = state.questionType;
    try {
        // An empty std::function would throw when called; with none the popup simply closes.
        if (onGenerate)
            onGenerate(poll);
    } catch (const std::exception& e) {
        qCDebug(lcLiveClass) << "Sending the poll failed:" << e.what();
        showToast(context, QStringLiteral("Some issue, please try again"), ToastKind::error);
        // After a failure the popup stays open with its entries, so the teacher can send again.
        return;
    }
    closeOverlay(context);
}
