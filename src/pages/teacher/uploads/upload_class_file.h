#pragma once

#include "pages/teacher/uploads/upload_class_file_app_state.h"

#include <QCoro/QCoroTask>
#include <QFrame>
#include <QPointer>

#include <functional>

class BusyIndicator;
class PickedFile;
class QPushButton;
class QToolButton;

// The popup with which a teacher attaches one PDF to a live or solo class: "Upload File" with a close
// button, the picked-files list and a centred "Upload". It is docked to the right edge of the window at
// full height and renders its own store; `callback` is the opener's reload of the class details, run after
// a successful upload.
class UploadClassFile final : public QFrame {
    Q_OBJECT
public:
    UploadClassFile(UploadClassFileStore& store, std::function<void()> callback, QWidget* parent = nullptr);

    // The popup under a fresh store for the class `classroomId` (decimal) of kind `classtype` ("live" or
    // "solo").
    static QWidget* getScreen(const QString& classroomId, const QString& classtype, std::function<void()> callback);

    PickedFile* pickedFileList() const { return m_picked; }
    QPushButton* uploadButton() const { return m_upload; }
    QToolButton* closeButton() const { return m_close; }
    BusyIndicator* busyIndicator() const { return m_busy; }

    // What "Upload" does: handleUploadFileClass, or nothing while an upload is in flight.
    void upload();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void render(const UploadClassFileAppState& state);
    // The button takes a fifth of the window's width on a wide window and half of it otherwise; the
    // content is 500 wide where the window leaves room for it.
    void fitToWindow();

    QPointer<UploadClassFileStore> m_store;
    std::function<void()> m_callback;
    QToolButton* m_close;
    QWidget* m_content;
    PickedFile* m_picked;
    QPushButton* m_upload;
    BusyIndicator* m_busy;
    QPointer<QWidget> m_watchedWindow;
};

namespace uploadclassfile {

inline constexpr char uploadedMessage[] = "File upload successfully";
inline constexpr char refusedMessage[] = "Please try again";
inline constexpr char otherFailureMessage[] = "error";

// Opens the file picker for one PDF; a pick replaces the earlier one, a cancel changes nothing.
void pickFilesforliveclass(UploadClassFileStore& store, QWidget* context);

// Uploads the picked file to the class. A 200 answer runs `callback`, closes the popup and says so; another
// 2xx answer closes it with a warning; a failure keeps it open with an error toast. With nothing picked it
// says so and sends nothing. When the popup was closed while the request was in flight the outcome is still
// reported and a success still runs `callback`.
QCoro::Task<> handleUploadFileClass(QPointer<UploadClassFileStore> store, QPointer<QWidget> context,
                                    std::function<void()> callback);

} // namespace uploadclassfile
