#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>

class QWidget;

// Asks the user for a folder and saves the document at `url` there under `fileName`, replacing a file of
// that name. Cancelling the folder chooser shows the error toast "No directory selected."; a saved file
// shows the success toast "file downloaded successfully". A failed download is written to the debug log
// only, and leaves no partial file and any earlier file of that name untouched.
//
// The name is passed through sanitizeDownloadFileName, so a name from the server never leads outside the
// chosen folder. The document is saved even when `context` closes meanwhile; the toast is then skipped.
QCoro::Task<> downloadPdfToFolder(QPointer<QWidget> context, QString url, QString fileName);
