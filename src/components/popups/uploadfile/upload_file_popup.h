#pragma once

#include "apiservices/multipart_upload.h"
#include "store/app_state.h"

#include <QFrame>
#include <QPointer>
#include <QToolButton>

class QLineEdit;
class QPushButton;

// The panel of the teacher's "+" in the live class box: the heading "Upload File" with a close icon, the
// read-only field "Files to upload" (clicking it, or Enter or Space on it, opens the file picker) and the
// full-width "Upload" button. It floats over the window below its "+" and closes by its close icon,
// Escape or a click elsewhere in the window; a system file dialog does not close it.
class UploadFileMenu final : public QFrame {
    Q_OBJECT
public:
    UploadFileMenu(AppStore& store, QString roomId, QWidget* anchor);

    QLineEdit* filesField() const { return m_files; }
    QPushButton* uploadButton() const { return m_upload; }
    QToolButton* closeButton() const { return m_close; }

    void close();

    static constexpr int menuWidth = 250;

signals:
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void place();

    QPointer<AppStore> m_store;
    QString m_roomId;
    QPointer<QWidget> m_anchor;
    QLineEdit* m_files;
    QPushButton* m_upload;
    QToolButton* m_close;
    bool m_closing = false;
};

// The teacher's "+" button that opens the upload panel for the class `roomId`.
class UploadFilePopup final : public QToolButton {
    Q_OBJECT
public:
    UploadFilePopup(AppStore& store, QString roomId, QWidget* parent = nullptr);
    ~UploadFilePopup() override;

    // The open panel, or nullptr.
    UploadFileMenu* menu() const { return m_menu; }
    void openMenu();

private:
    QPointer<AppStore> m_store;
    QString m_roomId;
    QPointer<UploadFileMenu> m_menu;
};

// Lets the teacher pick one PDF file; the pick replaces any earlier one. Cancelling changes nothing.
void pickFilesforliveclass(AppStore& store, QWidget* context);

// Reads the picked files and shares them with the class `roomId`. True when they were sent: the pick is
// then cleared. When a file cannot be read or the connection refuses the share (too large, not
// connected...), an error toast on `context` says why, nothing is sent and the pick stays.
bool uploadFilesToServer(AppStore& store, QWidget* context, QList<UploadFile> files, QString roomId);
