#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QFrame;
class QHBoxLayout;
class QLabel;

// The frame every input field sits in: an outlined box with rounded corners (grey; red while there is an
// error text; blue while a control in it has the focus) and the error text in red under the box. An error
// text "" shows nothing. The look is in the application style sheet, keyed on the box's "error" and
// "focused" properties.
class FieldFrame : public QWidget {
    Q_OBJECT
public:
    explicit FieldFrame(QWidget* parent = nullptr);

    void setErrorText(const QString& errorText);
    QString errorText() const { return m_errorText; }

    QFrame* box() const { return m_box; }
    QLabel* errorLabel() const { return m_errorLabel; }

protected:
    // Puts `control` in the row inside the box; the outline turns blue while it has the focus.
    void addToBox(QWidget* control, int stretch = 0);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setBoxProperty(const char* name, bool on);

    QFrame* m_box;
    QHBoxLayout* m_row;
    QLabel* m_errorLabel;
    QString m_errorText;
    QList<QPointer<QWidget>> m_controls;
};

// Gives a text control the light grey hint colour (style sheets have no rule for placeholder text).
void useHintColour(QWidget* control);
