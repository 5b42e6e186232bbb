#pragma once

#include "apiservices/multipart_upload.h"

#include <QList>
#include <QStringList>

class QWidget;

// The PDF files a teacher picked for an upload, each with the name it is sent under (its file name).
struct PickedPdfFiles {
    QList<UploadFile> files;
    QStringList names;

    bool isEmpty() const { return files.isEmpty(); }
};

// Runs the system file picker for PDF files over `context`: several when `multiple`, otherwise one.
// A failing picker logs "Error picking file: " and a cancelled one "User canceled the picker"; both
// give no files.
PickedPdfFiles pickPdfFiles(QWidget* context, bool multiple);
