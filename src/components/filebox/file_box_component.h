#pragma once

#include "apiservices/models/library/live_class_room_file.h"
#include "store/app_state.h"

#include <QCoro/QCoroTask>
#include <QFrame>
#include <QList>
#include <QPointer>
#include <QString>

class QGridLayout;
class QLabel;
class QToolButton;

// One file of a file box: its name (from the storage address, cut with an ellipsis, the whole name as
// tooltip) and, where allowed, a download icon. A click on the box, or Enter or Space while it has the
// focus, reports `opened`; a click on the icon reports `downloadRequested` only.
class FileBoxItem final : public QFrame {
    Q_OBJECT
public:
    FileBoxItem(const LiveClassRoomFile& file, bool downloadAllowed, QWidget* parent = nullptr);

    const LiveClassRoomFile& file() const { return m_file; }
    QString fileName() const { return m_fileName; }
    // Null when download is not allowed.
    QToolButton* downloadButton() const { return m_download; }

signals:
    void opened();
    void downloadRequested();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    LiveClassRoomFile m_file;
    QString m_fileName;
    QToolButton* m_download = nullptr;
};

// The read-only list of the stored files of a class or an assignment, as a grid that does not scroll:
// one box per file, 50 high, 5 apart vertically and 16 horizontally. The "horizontal" layout has four
// columns while the window is wider than 600 and one otherwise; "vertical" always has one. With no files
// it shows only "No files or notes for this topic.".
//
// A click on a file opens it in the document viewer dialog (`WindowPdfViewerFromUrl` with `windowViewer`,
// `PdfViewerFromUrl` otherwise) with the file's id and `docKind` ("live", "solo" or "assignment"). Its
// download icon asks for the file's address and saves it with downloadPdfToFolder under the name shown,
// made safe as a file name.
class FileBoxComponent final : public QWidget {
    Q_OBJECT
public:
    static constexpr int itemHeight = 50;
    static constexpr int rowSpacing = 5;
    static constexpr int columnSpacing = 16;

    FileBoxComponent(AppStore& store, QList<LiveClassRoomFile> files, QString docKind, QString layout,
                     bool downloadAllowed, bool windowViewer, QWidget* parent = nullptr);

    // Shows `files` in place of the current ones (shared files arriving during a class).
    void setFiles(QList<LiveClassRoomFile> files);
    const QList<LiveClassRoomFile>& files() const { return m_files; }
    QList<FileBoxItem*> items() const { return m_items; }
    int columnCount() const { return m_columns; }
    bool windowViewer() const { return m_windowViewer; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();
    void updateColumns();
    void placeItems();
    void openFile(const LiveClassRoomFile& file);

    AppStore& m_store;
    QList<LiveClassRoomFile> m_files;
    QString m_docKind;
    QString m_layout;
    bool m_downloadAllowed;
    bool m_windowViewer;
    int m_columns = 1;
    QPointer<QWidget> m_window;
    QLabel* m_empty;
    QWidget* m_gridHost;
    QGridLayout* m_grid;
    QList<FileBoxItem*> m_items;
};

// Downloads one file of a file box: asks for its address with the user's token, then saves it with
// downloadPdfToFolder (the user chooses the folder) under `fileName`. Stops quietly when `context` closes
// before the folder is asked for; failures go to the debug log only.
QCoro::Task<> downloadFileBoxFile(QPointer<QWidget> context, QString docId, QString docKind,
                                  QString fileName);
