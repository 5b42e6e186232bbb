#pragma once

#include "components/inputField/field_frame.h"

#include <functional>

class QLineEdit;

// A one-line field for a whole number: it holds digits only (typed or pasted text keeps just its digits).
// Every edit calls `onChanged` with the whole text; when not enabled it cannot be edited.
class TextFieldDefault final : public FieldFrame {
    Q_OBJECT
public:
    TextFieldDefault(const QString& initialText, const QString& errorText,
                     std::function<void(const QString&)> onChanged, const QString& hint, bool enabled = true,
                     QWidget* parent = nullptr);

    // Shows `text` (its digits); not reported as an edit.
    void setText(const QString& text);
    QString text() const;
    void setHint(const QString& hint);

    QLineEdit* lineEdit() const { return m_edit; }

private:
    QLineEdit* m_edit;
    std::function<void(const QString&)> m_onChanged;
    QString m_reported;
};
