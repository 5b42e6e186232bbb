/*
 * Collects a suggestion in a dialog and sends it. Typed text goes to the store, and the store's
 * text goes back to the field through render, so the submit coroutine reads the text from the
 * store and not from the field. Sending disables the button, awaits the server, and then either
 * closes the dialog with a message or reports the failure. Widgets used after the wait are held by
 * QPointer, because the user may close the dialog meanwhile.
 */
#include "pages/teacher/suggestion/student_suggestion.h"

#include "apiservices/models/feedback/student_feedback_models.h"
#include "base/base_screen.h"
#include "base/logging.h"
#include "base/overlay.h"
#include "components/inputField/text_field_without_suffix.h"
#include "store/services.h"
#include "utils/toast.h"
#include "utils/user_details.h"

#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>

StudentSuggestion::StudentSuggestion(StudentSuggestionStore& store, QWidget* parent)
    : FormDialog(QStringLiteral("suggestionDialog"), QStringLiteral("Suggestion"),
                 {.margins = {24, 20, 24, 24}, .spacing = 16, .closeIconSize = 20, .titleNamesDialog = false},
                 parent) {
    // The field's callback holds the store weakly, so text reported after the store is gone is
    // ignored.
    QPointer<StudentSuggestionStore> target = &store;
    m_field = new TextFieldWithoutSuffix(
        QString(),
        [target](const QString& text) {
            if (target)
                target->dispatch(studentsuggestion::UpdateFeedback{text});
        },
        QStringLiteral("Suggestion"), store.state().feedback, this);
    m_field->editor()->setAccessibleName(QStringLiteral("Suggestion"));
    m_field->setFixedWidth(bodyWidth);
    addBody(m_field);

    QPushButton* submit =
        addPrimaryButton(QStringLiteral("suggestionSubmit"), PrimaryButton::Natural, QStringLiteral("Submit"));
    // The minimum width also serves as the lower limit for the field in fitToWindow.
    submit->setMinimumSize(251, 50);
    connect(submit, &QPushButton::clicked, this, [this] { studentSuggestionapi(this); });
    renderFrom(store, &StudentSuggestion::render);
}

QWidget* StudentSuggestion::getScreen() {
    QWidget* screen = getBaseScreen<StudentSuggestionAppState>(
        studentsuggestion::studentSuggestionStateReducer, StudentSuggestionAppState{}, [](QWidget* holder) {
            return new StudentSuggestion(*findStore<StudentSuggestionAppState>(holder), holder);
        });
    screen->setAccessibleName(QStringLiteral("Suggestion"));
    screen->setProperty("edgeToEdgeWhenNarrow", true);
    return screen;
}

void StudentSuggestion::render(const StudentSuggestionAppState& state) { m_field->setInitialText(state.feedback); }

// The body is 500 wide, narrower only when the window itself is narrower than the dialog would be.
void StudentSuggestion::fitToWindow() {
    FormDialog::fitToWindow();
    if (!shownWindow())
        return;
    const QMargins margins = layout()->contentsMargins();
    const int room = shownWindow()->width() - margins.left() - margins.right();
    // With side margins of 24, a window 400 wide leaves 352 and the field takes it; 1200 leaves
    // 1152, capped at 500; 280 leaves 232, raised to the button's 251.
    m_field->setFixedWidth(qBound(primaryButton()->minimumWidth(), room, bodyWidth));
}

QCoro::Task<> studentSuggestionapi(QPointer<QWidget> context) {
    if (!context)
        co_return;
    QPointer<StudentSuggestionStore> store = findStore<StudentSuggestionAppState>(context);
    if (!store)
        co_return;
    QPointer<QWidget> window = context->window();
    // This is a copy, so edits made during the wait don't change what is sent.
    const QString feedback = store->state().feedback;
    if (feedback.isEmpty()) {
        showToast(window, QStringLiteral("Please insert suggestion"), ToastKind::warning);
        co_return;
    }
    const LoginResponseModelResult profile = getUserDataFromStore(context);
    CreateStudentFeedbackRequestModel request;
    request.feedback = feedback;
    request.studentEmail = profile.email;
    request.studentName = profile.name;
    RemoteDataSource& remote = services(context).remote();

    auto* popup = qobject_cast<StudentSuggestion*>(context.data());
    // Stays null when the context is another kind of widget, and then no button is disabled.
    QPointer<QPushButton> submit = popup ? popup->submitButton() : nullptr;
    // One request at a time: a second press while the first is on its way would send it twice.
    if (submit)
        submit->setEnabled(false);
    const auto answer = co_await attempt(remote.createStudentFeedback(request), nullptr, lcFeedback,
                                         "Sending a suggestion failed");
    // Comes before the outcome is looked at, so the button works again after a failure too.
    if (submit)
        submit->setEnabled(true);
    // A popup closed while the request was on its way takes its answer with it.
    if (!context || !window)
        co_return;
    if (answer.answered()) {
        // The window was fetched before the wait, so the message doesn't need the popup that is
        // closed here.
        closeOverlay(context);
        showToast(window, QStringLiteral("Suggestion submitted Succesfully"), ToastKind::success);
        co_return;
    }
    // The dialog stays open with the text, so a failed send loses nothing the student wrote.
    showCallFailure(answer.outcome, window, QStringLiteral("Some issue, please try again"));
}
