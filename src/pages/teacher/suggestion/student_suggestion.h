#pragma once

#include "components/popups/formdialog/form_dialog.h"
#include "pages/teacher/suggestion/suggestion_app_state.h"

#include <QCoro/QCoroTask>
#include <QPointer>

class QPushButton;
class TextFieldWithoutSuffix;

// The student's suggestion dialog: a title row with a close button, a free-text field and "Submit". It
// lives in its own store, so every popup starts with an empty text.
class StudentSuggestion final : public FormDialog {
    Q_OBJECT
public:
    explicit StudentSuggestion(StudentSuggestionStore& store, QWidget* parent = nullptr);

    // The popup in a fresh store, to be shown as a dialog.
    static QWidget* getScreen();

    TextFieldWithoutSuffix* suggestionField() const { return m_field; }
    QPushButton* submitButton() const { return primaryButton(); }

    static constexpr int bodyWidth = 500;

protected:
    void fitToWindow() override;

private:
    void render(const StudentSuggestionAppState& state);

    TextFieldWithoutSuffix* m_field;
};

// Sends the popup's suggestion with the signed-in student's name and e-mail. An empty text is refused
// with "Please insert suggestion". A sent suggestion closes the dialog with "Suggestion submitted
// Succesfully"; a refused or failed send says "Some issue, please try again" and keeps the dialog open with
// its text. `context` is a widget of the popup.
QCoro::Task<> studentSuggestionapi(QPointer<QWidget> context);
