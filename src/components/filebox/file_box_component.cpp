/*
 * Shows stored files as clickable boxes and routes each click to a viewer dialog or to a download
 * coroutine. The boxes only emit signals; the component connects them and adds the file id and the
 * document kind. A changed file list recreates the boxes, while a changed column count only moves
 * the existing ones within the grid. An event filter on the top-level window keeps the column
 * count in step with the window's size.
 */
#include "components/filebox/file_box_component.h"

#include "base/layout_form.h"
#include "base/logging.h"
#include "base/overlay.h"
#include "components/card/elided_label.h"
#include "components/pdfviewer/document_url.h"
#include "components/pdfviewer/pdf_viewer_dialogs.h"
#include "utils/download_pdf.h"
#include "utils/file_names.h"

#include <QDebug>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

FileBoxItem::FileBoxItem(const LiveClassRoomFile& file, bool downloadAllowed, QWidget* parent)
    : QFrame(parent), m_file(file), m_fileName(extractFileNameFromS3URL(file.key)) {
    setObjectName(QStringLiteral("fileBoxItem"));
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(FileBoxComponent::itemHeight);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(m_fileName);
    setToolTip(m_fileName);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 6, 0);
    row->setSpacing(6);
    auto* name = new ElidedLabel(m_fileName, this);
    name->setObjectName(QStringLiteral("fileBoxName"));
    row->addWidget(name, 1);
    // Without permission the button is not created and m_download keeps its null default, so users
    // of downloadButton() must test the pointer.
    if (!downloadAllowed)
        return;
    m_download = new QToolButton(this);
    m_download->setObjectName(QStringLiteral("fileBoxDownload"));
    m_download->setIcon(QIcon(QStringLiteral(":/images/download.svg")));
    m_download->setIconSize(QSize(22, 22));
    m_download->setAutoRaise(true);
    m_download->setToolTip(QStringLiteral("Download file"));
    m_download->setAccessibleName(QStringLiteral("Download file"));
    row->addWidget(m_download);
    connect(m_download, &QToolButton::clicked, this, &FileBoxItem::downloadRequested);
}

void FileBoxItem::mouseReleaseEvent(QMouseEvent* event) {
    // Testing the position lets the user cancel a click by dragging off the box before releasing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit opened();
        return;
    }
    QFrame::mouseReleaseEvent(event);
}

void FileBoxItem::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        emit opened();
        return;
    }
    QFrame::keyPressEvent(event);
}

FileBoxComponent::FileBoxComponent(AppStore& store, QList<LiveClassRoomFile> files, QString docKind, QString layout,
                                   bool downloadAllowed, bool windowViewer, QWidget* parent)
    : QWidget(parent), m_store(store), m_docKind(std::move(docKind)), m_layout(std::move(layout)),
      m_downloadAllowed(downloadAllowed), m_windowViewer(windowViewer) {
    setObjectName(QStringLiteral("FileBoxComponent"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_empty = new QLabel(QStringLiteral("No files or notes for this topic."), this);
    m_empty->setObjectName(QStringLiteral("fileBoxEmpty"));
    m_gridHost = new QWidget(this);
    m_grid = new QGridLayout(m_gridHost);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(columnSpacing);
    m_grid->setVerticalSpacing(rowSpacing);
    column->addWidget(m_empty);
    column->addWidget(m_gridHost);
    // Assigned directly rather than through setFiles, which returns early when an empty list meets
    // the still empty m_files; the choice between the empty label and the grid would then not be
    // made.
    m_files = std::move(files);
    rebuild();
}

void FileBoxComponent::setFiles(QList<LiveClassRoomFile> files) {
    // An equal list leaves the boxes alone, so a repeated update does not destroy the one that has
    // the keyboard focus.
    if (files == m_files)
        return;
    m_files = std::move(files);
    rebuild();
}

void FileBoxComponent::rebuild() {
    // Deleting a box also takes it out of the grid layout and ends its connections, so the lambdas
    // below are not called with a deleted item.
    for (FileBoxItem* item : std::as_const(m_items))
        delete item;
    m_items.clear();
    for (const LiveClassRoomFile& file : std::as_const(m_files)) {
        auto* item = new FileBoxItem(file, m_downloadAllowed, m_gridHost);
        connect(item, &FileBoxItem::opened, this, [this, item] { openFile(item->file()); });
        connect(item, &FileBoxItem::downloadRequested, this, [this, item] {
            // The returned task is dropped: a QCoro task starts at once and runs on without an
            // awaiter. No caller can therefore catch its exceptions, and the coroutine handles
            // them itself.
            downloadFileBoxFile(this, QString::number(item->file().id), m_docKind, item->fileName());
        });
        m_items.append(item);
    }
    m_empty->setVisible(m_items.isEmpty());
    m_gridHost->setVisible(!m_items.isEmpty());
    updateColumns();
    // updateColumns places the boxes only when the column count changes, so new boxes need this
    // call as well. Placing them twice does no harm, because placeItems removes them from the grid
    // first.
    placeItems();
}

void FileBoxComponent::updateColumns() {
    // With a layout string other than "horizontal" there is one column, whatever the window's
    // size.
    const bool fourColumns = m_layout == QLatin1String("horizontal") && isWebOrLandScape(this);
    const int columns = fourColumns ? 4 : 1;
    if (columns == m_columns)
        return;
    m_columns = columns;
    placeItems();
}

void FileBoxComponent::placeItems() {
    for (FileBoxItem* item : std::as_const(m_items))
        m_grid->removeWidget(item);
    // All four columns are visited even when one is in use: going from four columns to one must
    // reset the stretch of columns 1 to 3, or they would keep their share of the width.
    for (int column = 0; column < 4; ++column)
        m_grid->setColumnStretch(column, column < m_columns ? 1 : 0);
    // Fills row by row: with four columns, the box at index 5 goes to row 1, column 1, and with
    // one column to row 5, column 0.
    for (qsizetype i = 0; i < m_items.size(); ++i)
        m_grid->addWidget(m_items[i], int(i / m_columns), int(i % m_columns));
}

// The box may be built before it is placed in the window, so the window is looked up each time it shows.
void FileBoxComponent::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    QWidget* frame = window();
    // If the box has moved to another window, the filter moves with it. m_window is a QPointer, so
    // it is null when the old window has been destroyed and the removal is skipped.
    if (frame != m_window) {
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = frame;
        m_window->installEventFilter(this);
    }
    // The count from the constructor may have been worked out before the box was in its window, so
    // it is settled again here.
    updateColumns();
}

bool FileBoxComponent::eventFilter(QObject* watched, QEvent* event) {
    // The resize is only observed: the base class returns false, so the window still handles the
    // event itself.
    if (watched == m_window && event->type() == QEvent::Resize)
        updateColumns();
    return QWidget::eventFilter(watched, event);
}

void FileBoxComponent::openFile(const LiveClassRoomFile& file) {
    const QString docId = QString::number(file.id);
    // The cast gives the conditional a common type, QWidget*, to which the other viewer's pointer
    // converts.
    QWidget* viewer = m_windowViewer ? static_cast<QWidget*>(new WindowPdfViewerFromUrl(m_store, docId, m_docKind))
                                     : new PdfViewerFromUrl(m_store, docId, m_docKind);
    showDialog(this, viewer);
}

// The parameters are taken by value because the coroutine goes on after the calling expression has
// ended; references to the caller's temporaries would dangle after the first suspension.
QCoro::Task<> downloadFileBoxFile(QPointer<QWidget> context, QString docId, QString docKind,
                                  QString fileName) {
    try {
        auto fetch = fetchDocumentUrl(context, std::move(docId), std::move(docKind));
        const std::optional<QString> address = co_await std::move(fetch);
        // The context is tested again after the wait, since the widget may have been destroyed
        // meanwhile and the QPointer cleared. A missing address ends the download here without a
        // log entry.
        if (!address || !context)
            co_return;
        auto download = downloadPdfToFolder(context, *address, std::move(fileName));
        co_await std::move(download);
    } catch (const std::exception& e) {
        qCWarning(lcDocuments).noquote() << QStringLiteral("Error: ") + QString::fromUtf8(e.what());
    }
}
