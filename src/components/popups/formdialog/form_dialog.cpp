/*
 * Assembles a form popup from parts appended to one vertical column. The constructor adds the
 * title row, and the add methods append in the order they are called, which is therefore the order
 * on screen. The pointers to the optional parts stay null until those parts are added, and methods
 * such as isBusy() and fitToWindow() rely on that. Once shown, the dialog filters its window's
 * events to refit the primary button on a resize.
 */
#include "components/popups/formdialog/form_dialog.h"

#include "base/layout_form.h"
#include "base/overlay.h"
#include "components/busyindicator/busy_indicator.h"
#include "components/navbar/nav_icon.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

FormDialog::FormDialog(const QString& objectName, const QString& title, const FormDialogOptions& options,
                       QWidget* parent)
    : QFrame(parent) {
    setObjectName(objectName);
    if (options.titleNamesDialog)
        setAccessibleName(title);

    m_title = new QLabel(title, this);
    m_title->setObjectName(options.titleName);
    auto* header = new QHBoxLayout;
    header->addWidget(m_title, 1);
    if (options.closable) {
        m_close = closeIconButton(this, QStringLiteral("Close"), options.closeIconSize);
        connect(m_close, &QToolButton::clicked, this, [this] { closeOverlay(this); });
        header->addWidget(m_close);
    }

    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(options.margins);
    m_column->setSpacing(options.spacing);
    m_column->addLayout(header);
}

// The parent must not be null, as its pixel ratio decides how sharply the icon is drawn.
QToolButton* FormDialog::closeIconButton(QWidget* parent, const QString& name, int iconSize) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("dialogClose"));
    button->setAccessibleName(name);
    button->setToolTip(name);
    button->setIcon(navIcon(QStringLiteral("close"), QColor(darkTextRgb), iconSize, parent->devicePixelRatioF()));
    button->setIconSize(QSize(iconSize, iconSize));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// Asks isHidden() and not isVisible(), so a spinner that is switched on counts even while the
// dialog itself is off screen.
bool FormDialog::isBusy() const { return m_busy && !m_busy->isHidden(); }

void FormDialog::addBody(QWidget* widget, int stretch) { m_column->addWidget(widget, stretch); }

QScrollArea* FormDialog::addScrollingBody(QWidget* content, const QString& scrollName, QSize size) {
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(scrollName);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    // The scroll area takes ownership of the content.
    m_scroll->setWidget(content);
    // A default QSize is -1 by -1 and so invalid, which selects the growing form.
    if (size.isValid()) {
        m_scroll->setFixedSize(size);
        m_column->addWidget(m_scroll, 0, Qt::AlignHCenter);
    } else {
        m_column->addWidget(m_scroll, 1);
    }
    return m_scroll;
}

QVBoxLayout* FormDialog::addScrollingForm(const QString& prefix, QSize size) {
    auto* content = new QWidget;
    content->setObjectName(prefix + QStringLiteral("Content"));
    // The layout is set before the scroll area takes the widget, as QScrollArea requires for the
    // content to show.
    auto* form = new QVBoxLayout(content);
    form->setContentsMargins(0, 0, 12, 0);
    form->setSpacing(12);
    addScrollingBody(content, prefix + QStringLiteral("Scroll"), size);
    return form;
}

QPushButton* FormDialog::addCancelButton(const QString& name) {
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(name);
    cancel->setAccessibleName(QStringLiteral("Cancel"));
    cancel->setCursor(Qt::PointingHandCursor);
    connect(cancel, &QPushButton::clicked, this, [this] { closeOverlay(this); });
    m_actions = new QHBoxLayout;
    m_actions->setSpacing(12);
    m_actions->addStretch(1);
    m_actions->addWidget(cancel);
    m_column->addLayout(m_actions);
    return cancel;
}

QPushButton* FormDialog::addPrimaryButton(const QString& name, PrimaryButton kind, const QString& label) {
    m_primary = new QPushButton(this);
    m_primary->setObjectName(name);
    m_primary->setCursor(Qt::PointingHandCursor);
    m_primaryKind = kind;
    if (kind == PrimaryButton::Form) {
        m_primary->setMinimumHeight(44);
        m_busy = addButtonBusyIndicator(m_primary);
        // Hidden before the label is set, because setPrimaryLabel() leaves the text blank when
        // isBusy() is true.
        m_busy->hide();
    }
    setPrimaryLabel(label);
    if (m_actions)
        m_actions->addWidget(m_primary);
    else
        m_column->addWidget(m_primary, 0, Qt::AlignHCenter);
    return m_primary;
}

// Needs addPrimaryButton() first. The accessible name changes even while busy, and the stored
// label is what setBusy(false) puts back.
void FormDialog::setPrimaryLabel(const QString& label) {
    m_primaryLabel = label;
    m_primary->setAccessibleName(label);
    m_primary->setText(isBusy() ? QString() : label);
}

void FormDialog::setBusy(bool busy) {
    // Only the Form kind creates a spinner.
    Q_ASSERT(m_busy);
    m_busy->setVisible(busy);
    m_primary->setText(busy ? QString() : m_primaryLabel);
}

void FormDialog::fitToWindow() {
    if (!m_primary || !m_window)
        return;
    switch (m_primaryKind) {
    case PrimaryButton::Form:
        // A window 1000 wide gives 200 in the wide layout and 500 otherwise; at 600 the wide
        // layout's 120 is raised to 160.
        m_primary->setFixedWidth(qMax(160, int(m_window->width() * (isWebOrLandScape(this) ? 0.2 : 0.5))));
        break;
    case PrimaryButton::FifthOfWindow:
        m_primary->setFixedWidth(qMax(m_primary->minimumSizeHint().width(), m_window->width() / 5));
        break;
    case PrimaryButton::Natural:
        break;
    }
}

void FormDialog::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    // The dialog can be shown again in a different window, so the filter moves along. The QPointer
    // is null if the earlier window has been deleted.
    if (window() != m_window) {
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = window();
        m_window->installEventFilter(this);
    }
    fitToWindow();
}

bool FormDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Resize)
        fitToWindow();
    // The resize is only observed and still reaches the window.
    return QFrame::eventFilter(watched, event);
}
