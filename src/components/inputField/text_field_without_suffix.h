#pragma once

#include "components/inputField/field_frame.h"

#include <functional>

class QPlainTextEdit;

// A free-text field of up to four visible lines (longer text scrolls). It starts with the initial text;
// a later initial text is shown only while the user has not edited the field, so a store change never
// replaces what the user typed. Every edit calls `onChanged` with the whole text.
class TextFieldWithoutSuffix final : public FieldFrame {
    Q_OBJECT
public:
    TextFieldWithoutSuffix(const QString& errorText, std::function<void(const QString&)> onChanged,
                           const QString& hint, const QString& initialText = {}, QWidget* parent = nullptr);

    void setInitialText(const QString& initialText);
    void setHint(const QString& hint);
    QString text() const;
    // True once the user has edited the text.
    bool isEdited() const { return m_edited; }

    QPlainTextEdit* editor() const { return m_editor; }

    static constexpr int visibleLines = 4;

private:
    QPlainTextEdit* m_editor;
    std::function<void(const QString&)> m_onChanged;
    bool m_edited = false;
    bool m_settingText = false;
};
