/*
 * Lets a teacher pick a PDF file and send it to a live class. The pick lives in the app store, not
 * in the panel: the picker dispatches the file and its name, the field follows the name through a
 * store selection, and "Upload" reads the files back from the store. The "+" button holds its
 * panel by a weak pointer that is cleared on `closed()`, so it has at most one open panel. A
 * successful send clears the pick and closes the panel, while a failed one leaves both for another
 * try.
 */
#include "components/popups/uploadfile/upload_file_popup.h"

#include "base/logging.h"
#include "components/navbar/nav_icon.h"
#include "socket/mainsocket/live_class_session.h"
#include "utils/filebox/pick_pdf_files.h"
#include "utils/toast.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

// The parent is the anchor's window rather than the anchor, so the panel is not clipped to the
// small button. `anchor` must not be null, as it is dereferenced here.
UploadFileMenu::UploadFileMenu(AppStore& store, QString roomId, QWidget* anchor)
    : QFrame(anchor->window()), m_store(&store), m_roomId(std::move(roomId)), m_anchor(anchor) {
    setObjectName(QStringLiteral("uploadFileMenu"));
    setAccessibleName(QStringLiteral("Upload File"));
    setFixedWidth(menuWidth);

    auto* heading = new QLabel(QStringLiteral("Upload File"), this);
    heading->setObjectName(QStringLiteral("uploadFileHeading"));
    m_close = new QToolButton(this);
    m_close->setObjectName(QStringLiteral("dialogClose"));
    m_close->setAccessibleName(QStringLiteral("Close"));
    m_close->setToolTip(QStringLiteral("Close"));
    m_close->setIcon(navIcon(QStringLiteral("close"), QColor(darkTextRgb), 18, devicePixelRatioF()));
    m_close->setIconSize(QSize(18, 18));
    m_close->setCursor(Qt::PointingHandCursor);
    connect(m_close, &QToolButton::clicked, this, &UploadFileMenu::close);
    auto* header = new QHBoxLayout;
    header->addWidget(heading, 1);
    header->addWidget(m_close);

    m_files = new QLineEdit(this);
    m_files->setObjectName(QStringLiteral("uploadFileField"));
    m_files->setReadOnly(true);
    m_files->setPlaceholderText(QStringLiteral("Files to upload"));
    m_files->setAccessibleName(QStringLiteral("Files to upload"));
    m_files->setCursor(Qt::PointingHandCursor);
    m_files->installEventFilter(this);

    m_upload = new QPushButton(QStringLiteral("Upload"), this);
    m_upload->setObjectName(QStringLiteral("uploadFileButton"));
    m_upload->setAccessibleName(QStringLiteral("Upload"));
    m_upload->setCursor(Qt::PointingHandCursor);
    connect(m_upload, &QPushButton::clicked, this, [this] {
        if (!m_store)
            return;
        // A copy, because a successful upload clears the same list in the store.
        const auto picked = m_store->state().uploadLiveclassFileAppState.pickedFiles;
        if (uploadFilesToServer(*m_store, this, picked, m_roomId))
            close();
    });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 12, 16);
    column->setSpacing(12);
    column->addLayout(header);
    column->addWidget(m_files);
    column->addWidget(m_upload);

    store.select(
        this, [](const AppState& s) { return s.uploadLiveclassFileAppState.pickedFilesName; },
        [this](const QString& name) { m_files->setText(name); });

    // Watching the whole application is what lets the panel notice presses on widgets that are not
    // its children.
    qApp->installEventFilter(this);
    // The size must be settled before place(), which clamps with the panel's own width and height.
    adjustSize();
    place();
    show();
    raise();
    m_files->setFocus();
}

// Takes effect once: `m_closing` turns later calls away, so `closed()` is emitted a single time.
// The object is released with deleteLater() because close() is also called from the panel's own
// event filter and key handler, which are still running on it.
void UploadFileMenu::close() {
    if (m_closing)
        return;
    m_closing = true;
    qApp->removeEventFilter(this);
    hide();
    emit closed();
    deleteLater();
}

// Just below the "+", kept inside the window.
void UploadFileMenu::place() {
    QWidget* host = parentWidget();
    if (!host || !m_anchor)
        return;
    const QPoint below = m_anchor->mapTo(host, QPoint(0, m_anchor->height() + 4));
    // In a window 800 wide, the 250 wide panel may start at 550 at most, so a button at 700 still
    // gives 550. When the window is narrower than the panel, qMax makes the upper bound 0, which
    // keeps the range valid for qBound and puts the panel at the left edge.
    const int x = qBound(0, below.x(), qMax(0, host->width() - width()));
    const int y = qBound(0, below.y(), qMax(0, host->height() - height()));
    move(x, y);
}

// The field is watched both directly and through the application, and application filters run
// first. Returning true there ends the delivery, so one click or key press opens the picker once.
bool UploadFileMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_files) {
        const bool clicked = event->type() == QEvent::MouseButtonRelease &&
                             static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        const bool keyed =
            event->type() == QEvent::KeyPress && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                                                  static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter ||
                                                  static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space);
        if ((clicked || keyed) && m_store) {
            pickFilesforliveclass(*m_store, this);
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonPress && !m_closing) {
        // A press elsewhere in this window closes the panel; one in another window (the system's file
        // dialog) or on the "+" (which toggles the panel itself) does not.
        auto* target = qobject_cast<QWidget*>(watched);
        // Without the exception for the anchor, a press on the "+" would close the panel, and the
        // click completed by the release would find none and open it again. The press is not
        // consumed, so it still acts on the widget under it.
        const bool elsewhere = target && target->window() == window() && !isAncestorOf(target) &&
                               target != this &&
                               !(m_anchor && (target == m_anchor || m_anchor->isAncestorOf(target)));
        if (elsewhere)
            close();
    }
    // The limits used by place() come from the host's size, so they are worked out again when it
    // changes.
    if (event->type() == QEvent::Resize && watched == parentWidget())
        place();
    return QFrame::eventFilter(watched, event);
}

void UploadFileMenu::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QFrame::keyPressEvent(event);
}

UploadFilePopup::UploadFilePopup(AppStore& store, QString roomId, QWidget* parent)
    : QToolButton(parent), m_store(&store), m_roomId(std::move(roomId)) {
    setObjectName(QStringLiteral("uploadFilePopup"));
    setAccessibleName(QStringLiteral("Upload File"));
    setToolTip(QStringLiteral("Upload File"));
    setIcon(navIcon(QStringLiteral("add"), QColor(darkTextRgb), 22, devicePixelRatioF()));
    setIconSize(QSize(22, 22));
    setCursor(Qt::PointingHandCursor);
    connect(this, &QToolButton::clicked, this, [this] {
        if (m_menu)
            m_menu->close();
        else
            openMenu();
    });
}

UploadFilePopup::~UploadFilePopup() {
    // The panel floats over the window, not inside this button; it goes with the button.
    delete m_menu.data();
}

void UploadFilePopup::openMenu() {
    if (m_menu || !m_store)
        return;
    m_menu = new UploadFileMenu(*m_store, m_roomId, this);
    // The signal is emitted inside close(), so the pointer is already null when close() returns,
    // although the panel itself is deleted later. The next click can therefore open a new one.
    connect(m_menu, &UploadFileMenu::closed, this, [this] { m_menu = nullptr; });
}

void pickFilesforliveclass(AppStore& store, QWidget* context) {
    // One file per share.
    const PickedPdfFiles picked = pickPdfFiles(context, false);
    if (picked.isEmpty())
        return;
    // File and name are separate pieces of state; replacing only one would make the field show a
    // name other than that of the file being sent.
    store.dispatch(uploadliveclassfile::UpdateLiveClassPickedFiles{picked.files});
    store.dispatch(uploadliveclassfile::UpdateLiveClassPickedFilesName{picked.names.front()});
}

// Reads every file into memory before the session is called once with the whole list, so a read
// failure part way through returns with nothing sent.
bool uploadFilesToServer(AppStore& store, QWidget* context, QList<UploadFile> files, QString roomId) {
    QList<LiveClassSession::SharedFile> shared;
    const QMimeDatabase mimeTypes;
    for (const auto& file : files) {
        QFile source(file.path);
        if (!source.open(QIODevice::ReadOnly)) {
            qCDebug(lcLiveClass) << "Error picking file: " << source.errorString();
            showToast(context, QStringLiteral("Could not read %1: %2").arg(file.name, source.errorString()),
                      ToastKind::error);
            return false;
        }
        // Judged by the name's extension alone, without looking at the content: "notes.pdf" gives
        // "application/pdf". An unknown extension gives the default type, which is passed on as an
        // empty string.
        const QMimeType type = mimeTypes.mimeTypeForFile(file.name, QMimeDatabase::MatchExtension);
        shared.push_back({file.name, type.isDefault() ? QString() : type.name(), source.readAll()});
    }
    LiveClassSession* session = liveClassSession(context);
    // A value here is the reason for the refusal, and no value means the files were accepted. A
    // missing session supplies its own reason, so both cases end in the same toast.
    const std::optional<QString> refused = session ? session->sendFileHandler(roomId, shared)
                                                   : QString::fromLatin1(LiveClassSession::notConnectedText);
    if (refused) {
        qCDebug(lcLiveClass) << "Error picking file: " << *refused;
        showToast(context, QStringLiteral("Could not share the file: ") + *refused, ToastKind::error);
        return false;
    }
    store.dispatch(uploadliveclassfile::UpdateLiveClassPickedFiles{{}});
    store.dispatch(uploadliveclassfile::UpdateLiveClassPickedFilesName{QString()});
    return true;
}
