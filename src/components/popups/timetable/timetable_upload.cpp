/*
 * Lets the user pick PDF files and sends them in one form. pickFiles and removeFile change m_files
 * and m_names together and pass the names on to the list widget. upload hands the files and the
 * user's token to the coroutine handleTimetableUpload, which decides from the outcome whether the
 * dialog closes and which toast appears. m_uploading covers the time from the press to the outcome
 * and keeps the button disabled.
 */
#include "components/popups/timetable/timetable_upload.h"

#include "base/logging.h"
#include "base/overlay.h"
#include "utils/filebox/pick_pdf_files.h"
#include "components/filebox/picked_file.h"
#include "utils/toast.h"
#include "utils/upload_outcome.h"
#include "utils/user_details.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TimetableUpload::TimetableUpload(AppStore& store, QWidget* parent) : QFrame(parent), m_store(&store) {
    setObjectName(QStringLiteral("timetableUpload"));
    setAccessibleName(QStringLiteral("Upload Time Table"));

    auto* title = new QLabel(QStringLiteral("Upload Time Table"), this);
    title->setObjectName(QStringLiteral("dialogTitle"));

    m_picked = new PickedFile([this] { pickFiles(); }, [this](const QString& name) { removeFile(name); }, {},
                              this);
    m_picked->setFixedSize(550, 200);

    m_upload = new QPushButton(QStringLiteral("Upload"), this);
    m_upload->setObjectName(QStringLiteral("timetableUploadButton"));
    m_upload->setAccessibleName(QStringLiteral("Upload"));
    m_upload->setCursor(Qt::PointingHandCursor);
    m_upload->setFixedSize(200, 47);
    connect(m_upload, &QPushButton::clicked, this, &TimetableUpload::upload);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 24);
    column->setSpacing(16);
    column->addWidget(title);
    column->addWidget(m_picked);
    column->addWidget(m_upload, 0, Qt::AlignHCenter);
}

void TimetableUpload::pickFiles() {
    const PickedPdfFiles picked = pickPdfFiles(this, true);
    if (picked.isEmpty())
        return;
    m_files = picked.files;
    m_names = picked.names;
    m_picked->setNames(m_names);
}

void TimetableUpload::removeFile(const QString& name) {
    m_names.removeAll(name);
    // Files are matched by name alone, so two picked files both called "a.pdf" go together, just
    // as their names do in the line above.
    m_files.removeIf([&name](const UploadFile& file) { return file.name == name; });
    m_picked->setNames(m_names);
}

void TimetableUpload::upload() {
    if (m_uploading || !m_store)
        return;
    setUploading(true);
    // The coroutine takes the files and the token by value, so removing or picking files during
    // the upload does not change what is being sent.
    handleTimetableUpload(this, m_files, getUserToken(m_store->state().userDataAppState.userData));
}

void TimetableUpload::setUploading(bool uploading) {
    m_uploading = uploading;
    m_upload->setEnabled(!uploading);
}

QCoro::Task<> handleTimetableUpload(QPointer<TimetableUpload> popup, QList<UploadFile> files,
                                    QString authorization) {
    QCoro::Task<UploadResult> sending =
        sendUploadForm(timetableUploadForm(std::move(files)), authorization, QStringLiteral("Timetable upload"));
    const UploadResult result = co_await sending;
    // If the dialog was closed during the upload, the outcome is dropped without a toast.
    if (!popup)
        co_return;
    popup->setUploading(false);
    // Fetched while the popup still exists, because the cases below close it before they show a
    // toast.
    QPointer<QWidget> window = popup->window();
    switch (result.outcome) {
    case UploadResult::Outcome::Success:
        closeOverlay(popup);
        showToast(window, QStringLiteral("Timetable uploaded successfully"), ToastKind::success);
        break;
    // Closes without a toast, unlike the other outcomes.
    case UploadResult::Outcome::UnexpectedStatus:
        closeOverlay(popup);
        break;
    // m_files is left alone and the button is already enabled again, so another press sends the
    // same pick.
    case UploadResult::Outcome::NoAnswer:
    case UploadResult::Outcome::ErrorAnswer:
        showToast(window, result.message, ToastKind::error);
        break;
    // The reason goes to the log only; the user sees a general message.
    case UploadResult::Outcome::NotSent:
        qCDebug(lcSchedule) << "Timetable upload not sent:" << result.message;
        closeOverlay(popup);
        showToast(window, QStringLiteral("Failed to upload files"), ToastKind::warning);
        break;
    }
}
