/*
 * Wraps a four-line plain text editor in the field frame and tells the user's edits apart from
 * text set by code. The editor reports both through the same signal, so m_settingText marks the
 * changes made by setInitialText, and any other change sets m_edited for good. From then on
 * setInitialText does nothing.
 */
#include "components/inputField/text_field_without_suffix.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QScopedValueRollback>

namespace {

// A plain text editor exactly four lines high in whatever font the style gives it.
class FourLineEdit final : public QPlainTextEdit {
public:
    explicit FourLineEdit(QWidget* parent) : QPlainTextEdit(parent) {
        setFrameShape(QFrame::NoFrame);
        setTabChangesFocus(true);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override {
        const int margin = qRound(document()->documentMargin());
        // For example, a line spacing of 16 and a document margin of 4, with no frame or contents
        // margins, give 16 * 4 + 2 * 4 = 72.
        const int height = fontMetrics().lineSpacing() * TextFieldWithoutSuffix::visibleLines + 2 * margin +
                           2 * frameWidth() + contentsMargins().top() + contentsMargins().bottom();
        return {QPlainTextEdit::sizeHint().width(), height};
    }
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    void changeEvent(QEvent* event) override {
        QPlainTextEdit::changeEvent(event);
        // The height is derived from the font and the style, so the layout must ask for it again.
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            updateGeometry();
    }
};

} // namespace

TextFieldWithoutSuffix::TextFieldWithoutSuffix(const QString& errorText,
                                               std::function<void(const QString&)> onChanged,
                                               const QString& hint, const QString& initialText,
                                               QWidget* parent)
    : FieldFrame(parent), m_editor(new FourLineEdit(this)), m_onChanged(std::move(onChanged)) {
    m_editor->setObjectName(QStringLiteral("textFieldWithoutSuffix"));
    useHintColour(m_editor);
    // Set before the signal is connected, so it neither counts as an edit nor reaches the
    // callback.
    m_editor->setPlainText(initialText);
    setHint(hint);
    setErrorText(errorText);
    addToBox(m_editor, 1);

    connect(m_editor, &QPlainTextEdit::textChanged, this, [this] {
        if (m_settingText)
            return;
        m_edited = true;
        if (m_onChanged)
            m_onChanged(m_editor->toPlainText());
    });
}

void TextFieldWithoutSuffix::setInitialText(const QString& initialText) {
    if (m_edited || m_editor->toPlainText() == initialText)
        return;
    // The signal fires inside setPlainText; the guard puts the flag back on leaving the scope.
    const QScopedValueRollback guard(m_settingText, true);
    m_editor->setPlainText(initialText);
}

void TextFieldWithoutSuffix::setHint(const QString& hint) {
    m_editor->setPlaceholderText(hint);
    m_editor->setAccessibleName(hint);
}

QString TextFieldWithoutSuffix::text() const {
    return m_editor->toPlainText();
}
