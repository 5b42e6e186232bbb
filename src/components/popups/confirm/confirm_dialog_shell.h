#pragma once

#include <QString>

class BusyIndicator;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

// The controls of a yes/no confirmation dialog.
struct ConfirmDialogShell {
    QToolButton* close;
    QLabel* message;
    QPushButton* no;
    QPushButton* yes;
    BusyIndicator* busy; // inside "Yes", hidden; the caller shows it in place of the text while it works
};

// Lays out a confirmation dialog in `dialog` (at least 360 wide): a close button at the top right, the
// plain-text `message`, and "No" and "Yes" at the bottom right. The close button and "No" close the dialog;
// what "Yes" does is the caller's. The message and buttons are named `namePrefix` followed by "Message",
// "No" and "Yes".
ConfirmDialogShell buildConfirmDialog(QFrame* dialog, const QString& message, const QString& namePrefix);
