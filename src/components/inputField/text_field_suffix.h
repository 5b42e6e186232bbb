#pragma once

#include "components/inputField/field_frame.h"

#include <QIcon>

#include <functional>

class QLineEdit;
class QToolButton;

// A one-line field with a trailing icon button that runs `onIconTap` (used to open pickers). It shows the
// text it is given each time it is given one; what the user types there is not reported.
class TextFieldSuffix final : public FieldFrame {
    Q_OBJECT
public:
    TextFieldSuffix(const QString& text, const QString& errorText, std::function<void()> onIconTap,
                    const QString& hint, const QIcon& icon, QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;
    void setHint(const QString& hint);
    void setIcon(const QIcon& icon);
    // The icon button's tooltip and accessible name; the hint until set.
    void setIconToolTip(const QString& toolTip);

    QLineEdit* lineEdit() const { return m_edit; }
    QToolButton* iconButton() const { return m_iconButton; }

private:
    QLineEdit* m_edit;
    QToolButton* m_iconButton;
    bool m_ownToolTip = false;
};
