#include "components/inputField/field_frame.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

FieldFrame::FieldFrame(QWidget* parent)
    : QWidget(parent), m_box(new QFrame(this)), m_row(new QHBoxLayout(m_box)),
      m_errorLabel(new QLabel(this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    m_box->setObjectName(QStringLiteral("fieldBox"));
    m_box->setProperty("error", false);
    m_box->setProperty("focused", false);
    m_row->setContentsMargins(12, 4, 4, 4);
    m_row->setSpacing(4);
    column->addWidget(m_box);

    m_errorLabel->setObjectName(QStringLiteral("fieldError"));
    m_errorLabel->setTextFormat(Qt::PlainText);
    m_errorLabel->setWordWrap(true);
    m_errorLabel->hide();
    column->addWidget(m_errorLabel);
    // Beside a taller field (one showing its error text) the box stays at the top of the row.
    column->addStretch(1);

    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void FieldFrame::setErrorText(const QString& errorText) {
    m_errorText = errorText;
    m_errorLabel->setText(errorText);
    m_errorLabel->setVisible(!errorText.isEmpty());
    m_errorLabel->setAccessibleName(errorText);
    setBoxProperty("error", !errorText.isEmpty());
}

void FieldFrame::addToBox(QWidget* control, int stretch) {
    m_row->addWidget(control, stretch);
    m_controls.append(control);
    control->installEventFilter(this);
}

bool FieldFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        // By the time either event arrives the application's focus widget is already the new one.
        bool focused = false;
        for (const auto& control : std::as_const(m_controls))
            focused = focused || (control && control->hasFocus());
        setBoxProperty("focused", focused);
    }
    return QWidget::eventFilter(watched, event);
}

void FieldFrame::setBoxProperty(const char* name, bool on) {
    if (m_box->property(name).toBool() == on)
        return;
    m_box->setProperty(name, on);
    // Style sheet rules keyed on a property only take effect after a re-polish.
    m_box->style()->unpolish(m_box);
    m_box->style()->polish(m_box);
    m_box->update();
}

void useHintColour(QWidget* control) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::PlaceholderText, QColor(0x9E, 0x9E, 0x9E));
    control->setPalette(palette);
}
