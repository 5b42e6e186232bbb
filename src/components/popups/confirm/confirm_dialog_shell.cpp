/*
 * Fills an existing frame with the controls of a confirmation and returns pointers to them in a
 * plain struct. The dialog is the parent of the controls, so the pointers are good only while it
 * lives.
 */
#include "components/popups/confirm/confirm_dialog_shell.h"

#include "base/overlay.h"
#include "components/busyindicator/busy_indicator.h"
#include "components/navbar/nav_icon.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

ConfirmDialogShell buildConfirmDialog(QFrame* dialog, const QString& message, const QString& namePrefix) {
    ConfirmDialogShell shell{};
    shell.close = new QToolButton(dialog);
    shell.close->setObjectName(QStringLiteral("dialogClose"));
    shell.close->setAccessibleName(QStringLiteral("Close"));
    shell.close->setToolTip(QStringLiteral("Close"));
    shell.close->setIcon(navIcon(QStringLiteral("close"), QColor(darkTextRgb), 20, dialog->devicePixelRatioF()));
    shell.close->setIconSize(QSize(20, 20));
    shell.close->setCursor(Qt::PointingHandCursor);
    // The dialog is also the connection's context, so the handler goes away with it and never sees
    // a dangling pointer.
    QObject::connect(shell.close, &QToolButton::clicked, dialog, [dialog] { closeOverlay(dialog); });
    auto* header = new QHBoxLayout;
    header->addStretch(1);
    header->addWidget(shell.close);

    shell.message = new QLabel(message, dialog);
    shell.message->setObjectName(namePrefix + QStringLiteral("Message"));
    // Keeps angle brackets in a message from being read as rich text.
    shell.message->setTextFormat(Qt::PlainText);
    shell.message->setWordWrap(true);

    shell.no = new QPushButton(QStringLiteral("No"), dialog);
    shell.no->setObjectName(namePrefix + QStringLiteral("No"));
    shell.no->setAccessibleName(QStringLiteral("No"));
    shell.no->setCursor(Qt::PointingHandCursor);
    QObject::connect(shell.no, &QPushButton::clicked, dialog, [dialog] { closeOverlay(dialog); });

    shell.yes = new QPushButton(QStringLiteral("Yes"), dialog);
    shell.yes->setObjectName(namePrefix + QStringLiteral("Yes"));
    shell.yes->setAccessibleName(QStringLiteral("Yes"));
    shell.yes->setCursor(Qt::PointingHandCursor);
    // Holds the button's width when its text is blanked for the spinner.
    shell.yes->setMinimumWidth(72);
    shell.busy = addButtonBusyIndicator(shell.yes);
    shell.busy->hide();

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch(1);
    buttons->addWidget(shell.no);
    buttons->addWidget(shell.yes);

    // The dialog must not have a layout yet, since a widget accepts just one.
    auto* column = new QVBoxLayout(dialog);
    column->setContentsMargins(24, 12, 12, 20);
    column->setSpacing(8);
    column->addLayout(header);
    auto* content = new QVBoxLayout;
    // Adds 12 to the column's right margin of 12, so the message and buttons sit 24 from either
    // side while the close button stays 12 from the right.
    content->setContentsMargins(0, 0, 12, 0);
    content->setSpacing(24);
    content->addWidget(shell.message);
    content->addLayout(buttons);
    column->addLayout(content);
    dialog->setMinimumWidth(360);
    return shell;
}
