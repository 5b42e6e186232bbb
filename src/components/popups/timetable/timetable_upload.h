#pragma once

#include "apiservices/multipart_upload.h"
#include "store/app_state.h"

#include <QCoro/QCoroTask>
#include <QFrame>
#include <QList>
#include <QPointer>
#include <QStringList>

class PickedFile;
class QPushButton;

// The dialog "Upload Time Table": the picked-files list (PDF files only, several at once) and "Upload",
// which sends them as one timetable upload. It keeps the picked files itself. It closes by a click
// outside it or after an upload that got an answer; without an answer, or with an error answer, it stays
// open with the pick kept so the teacher can try again.
class TimetableUpload final : public QFrame {
    Q_OBJECT
public:
    explicit TimetableUpload(AppStore& store, QWidget* parent = nullptr);

    const QList<UploadFile>& pickedFiles() const { return m_files; }
    const QStringList& pickedFilesName() const { return m_names; }
    PickedFile* pickedFileList() const { return m_picked; }
    QPushButton* uploadButton() const { return m_upload; }
    bool isUploading() const { return m_uploading; }

    // Opens the file picker; a pick replaces the earlier one, a cancel keeps it.
    void pickFiles();
    // Drops every picked file and name equal to `name`.
    void removeFile(const QString& name);
    // Sends the picked files; presses while an upload is in flight are ignored.
    void upload();

private:
    friend QCoro::Task<> handleTimetableUpload(QPointer<TimetableUpload> popup, QList<UploadFile> files,
                                               QString authorization);
    void setUploading(bool uploading);

    QPointer<AppStore> m_store;
    QList<UploadFile> m_files;
    QStringList m_names;
    PickedFile* m_picked;
    QPushButton* m_upload;
    bool m_uploading = false;
};

QCoro::Task<> handleTimetableUpload(QPointer<TimetableUpload> popup, QList<UploadFile> files,
                                    QString authorization);
