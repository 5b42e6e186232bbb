#pragma once

// The page frame that the sign-in and password recovery screens share, and their small parts: a one-line
// field in the shared input box, and the full-width button that shows a spinner while a request runs.

#include "components/inputField/field_frame.h"
#include "store/app_state.h"

#include <QPushButton>

#include <functional>

class QLineEdit;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class QVariantAnimation;

// A one-line text field. Every edit by the user calls `onEdited` with the whole text; setText does not.
class AuthField final : public FieldFrame {
    Q_OBJECT
public:
    AuthField(const QString& hint, std::function<void(const QString&)> onEdited, QWidget* parent = nullptr);

    // Shows `text` unless the field already holds it (so the cursor stays where it is).
    void setText(const QString& text);
    QString text() const;
    QLineEdit* lineEdit() const { return m_edit; }

    // A button at the end of the box, such as the password's eye.
    QToolButton* addTrailingButton();

private:
    QLineEdit* m_edit;
};

// A small white ring that turns while it is shown.
class Spinner final : public QWidget {
    Q_OBJECT
public:
    explicit Spinner(QWidget* parent = nullptr);

    bool isSpinning() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QVariantAnimation* m_turn;
};

// The brand-blue submit button. While loading it shows the spinner instead of its label and stays
// enabled; its accessible name stays the label throughout.
class LoadingButton final : public QPushButton {
    Q_OBJECT
public:
    explicit LoadingButton(const QString& label, QWidget* parent = nullptr);

    void setLoading(bool loading);
    bool isLoading() const { return m_loading; }
    Spinner* spinner() const { return m_spinner; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString m_label;
    Spinner* m_spinner;
    bool m_loading = false;
};

// A page with a light background whose content (logo, heading, form) is centred and scrolls when the
// window is too short. The form is 30 % of the page's width on a page wider than 600, the whole width
// otherwise. The global store is looked up once the page is in the window; `bind` is then called with it.
class AuthPage : public QWidget {
    Q_OBJECT
public:
    explicit AuthPage(const QString& heading, QWidget* parent = nullptr);

    QWidget* form() const { return m_form; }
    QVBoxLayout* formLayout() const { return m_formLayout; }

    // The label above a field.
    QWidget* addFieldLabel(const QString& text, QWidget* buddy);

protected:
    virtual void bind(AppStore& store) = 0;

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateFormWidth();

    QScrollArea* m_scroll;
    QWidget* m_form;
    QVBoxLayout* m_formLayout;
    bool m_bound = false;
};
