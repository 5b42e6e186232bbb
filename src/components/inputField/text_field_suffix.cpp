/*
 * Joins a line edit and an icon button in one framed box, where a click on the button runs the
 * caller's callback. No handler listens to the line edit, so an owner that wants typed text has to
 * call text(). The hint also labels the button until setIconToolTip takes over that role.
 */
#include "components/inputField/text_field_suffix.h"

#include <QLineEdit>
#include <QToolButton>

TextFieldSuffix::TextFieldSuffix(const QString& text, const QString& errorText,
                                 std::function<void()> onIconTap, const QString& hint, const QIcon& icon,
                                 QWidget* parent)
    : FieldFrame(parent), m_edit(new QLineEdit(this)), m_iconButton(new QToolButton(this)) {
    m_edit->setObjectName(QStringLiteral("textFieldSuffix"));
    useHintColour(m_edit);
    m_iconButton->setObjectName(QStringLiteral("fieldIconButton"));
    m_iconButton->setIconSize(QSize(22, 22));
    m_iconButton->setCursor(Qt::PointingHandCursor);
    m_iconButton->setAutoRaise(true);
    setText(text);
    setHint(hint);
    setIcon(icon);
    setErrorText(errorText);
    addToBox(m_edit, 1);
    // Going through addToBox lets focus on the button turn the outline blue too.
    addToBox(m_iconButton);

    connect(m_iconButton, &QToolButton::clicked, this, [onIconTap = std::move(onIconTap)] {
        if (onIconTap)
            onIconTap();
    });
}

void TextFieldSuffix::setText(const QString& text) {
    // Setting the same text again would only move the cursor to the end.
    if (m_edit->text() != text)
        m_edit->setText(text);
}

QString TextFieldSuffix::text() const {
    return m_edit->text();
}

void TextFieldSuffix::setHint(const QString& hint) {
    m_edit->setPlaceholderText(hint);
    m_edit->setAccessibleName(hint);
    // Once setIconToolTip has run, even with an empty string, a new hint changes only the line
    // edit.
    if (!m_ownToolTip) {
        m_iconButton->setToolTip(hint);
        m_iconButton->setAccessibleName(hint);
    }
}

void TextFieldSuffix::setIcon(const QIcon& icon) {
    m_iconButton->setIcon(icon);
}

void TextFieldSuffix::setIconToolTip(const QString& toolTip) {
    m_ownToolTip = true;
    m_iconButton->setToolTip(toolTip);
    m_iconButton->setAccessibleName(toolTip);
}
