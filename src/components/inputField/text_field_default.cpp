#include "components/inputField/text_field_default.h"

#include <QLineEdit>
#include <QValidator>

namespace {

// Removes every character that is not a digit, keeping the cursor after the same digits. A line edit
// takes the corrected text a validator hands back, so a paste of "12ab34" becomes "1234" instead of being
// refused as a whole.
class DigitsOnly final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override {
        QString digits;
        int cursor = 0;
        for (qsizetype i = 0; i < input.size(); ++i) {
            const QChar c = input.at(i);
            if (c < u'0' || c > u'9')
                continue;
            digits.append(c);
            if (i < pos)
                ++cursor;
        }
        input = digits;
        pos = cursor;
        return Acceptable;
    }
};

} // namespace

TextFieldDefault::TextFieldDefault(const QString& initialText, const QString& errorText,
                                   std::function<void(const QString&)> onChanged, const QString& hint,
                                   bool enabled, QWidget* parent)
    : FieldFrame(parent), m_edit(new QLineEdit(this)), m_onChanged(std::move(onChanged)) {
    m_edit->setObjectName(QStringLiteral("textFieldDefault"));
    m_edit->setValidator(new DigitsOnly(m_edit));
    m_edit->setInputMethodHints(Qt::ImhDigitsOnly);
    useHintColour(m_edit);
    setText(initialText);
    setHint(hint);
    setErrorText(errorText);
    setEnabled(enabled);
    addToBox(m_edit, 1);

    // A refused character still reports an edit from the line edit; only real changes are passed on.
    connect(m_edit, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text == m_reported)
            return;
        m_reported = text;
        if (m_onChanged)
            m_onChanged(text);
    });
}

void TextFieldDefault::setText(const QString& text) {
    if (m_edit->text() != text)
        m_edit->setText(text);
    m_reported = m_edit->text();
}

QString TextFieldDefault::text() const {
    return m_edit->text();
}

void TextFieldDefault::setHint(const QString& hint) {
    m_edit->setPlaceholderText(hint);
    m_edit->setAccessibleName(hint);
}
