/*
 * Lets a user pick files for a class and uploads them, with the store as the link between the
 * parts. Picking and removing files dispatch to the store, and render copies names and loading
 * state back to the widgets. The upload coroutine marks the store as loading, sends a form built
 * from a copy of the state, clears the mark and passes the result on. The opener's callback
 * travels from getScreen through the widget to that coroutine. Once shown, the widget also watches
 * its window's size to set its own widths.
 */
#include "pages/teacher/uploads/upload_class_file.h"

#include "base/base_screen.h"
#include "base/layout_form.h"
#include "base/overlay.h"
#include "components/busyindicator/busy_indicator.h"
#include "components/navbar/nav_icon.h"
#include "utils/filebox/pick_pdf_files.h"
#include "components/filebox/picked_file.h"
#include "utils/toast.h"
#include "utils/upload_outcome.h"
#include "utils/user_details.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int contentWidth = 500;

} // namespace

UploadClassFile::UploadClassFile(UploadClassFileStore& store, std::function<void()> callback, QWidget* parent)
    : QFrame(parent), m_store(&store), m_callback(std::move(callback)) {
    setObjectName(QStringLiteral("uploadClassFile"));
    setAccessibleName(QStringLiteral("Upload File"));
    setAttribute(Qt::WA_StyledBackground);

    auto* title = new QLabel(QStringLiteral("Upload File"), this);
    title->setObjectName(QStringLiteral("dialogTitle"));
    m_close = new QToolButton(this);
    m_close->setObjectName(QStringLiteral("dialogClose"));
    m_close->setAccessibleName(QStringLiteral("Close"));
    m_close->setToolTip(QStringLiteral("Close"));
    m_close->setIcon(navIcon(QStringLiteral("close"), QColor(darkTextRgb), 18, devicePixelRatioF()));
    m_close->setIconSize(QSize(18, 18));
    m_close->setCursor(Qt::PointingHandCursor);
    connect(m_close, &QToolButton::clicked, this, [this] { closeOverlay(this); });
    auto* header = new QHBoxLayout;
    header->addWidget(title, 1);
    header->addWidget(m_close);

    m_picked = new PickedFile(
        [this] {
            if (m_store)
                uploadclassfile::pickFilesforliveclass(*m_store, this);
        },
        [this](const QString& name) {
            if (m_store)
                m_store->dispatch(uploadclassfile::RemoveLiveClassFile{name});
        },
        store.state().pickedFilesName);
    auto* content = new QWidget(this);
    m_content = content;
    content->setObjectName(QStringLiteral("uploadClassFileContent"));
    // The width is just a starting value that fitToWindow replaces on show; the height of 200
    // stays.
    content->setFixedSize(contentWidth, 200);
    auto* contentColumn = new QVBoxLayout(content);
    contentColumn->setContentsMargins(0, 0, 0, 0);
    contentColumn->addWidget(m_picked);
    contentColumn->addStretch(1);

    m_upload = new QPushButton(QStringLiteral("Upload"), this);
    m_upload->setObjectName(QStringLiteral("uploadClassFileButton"));
    // Set apart from the text, which render empties while an upload runs.
    m_upload->setAccessibleName(QStringLiteral("Upload"));
    m_upload->setCursor(Qt::PointingHandCursor);
    m_upload->setMinimumHeight(44);
    m_busy = addButtonBusyIndicator(m_upload);
    connect(m_upload, &QPushButton::clicked, this, &UploadClassFile::upload);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 16, 16, 20);
    column->setSpacing(16);
    column->addLayout(header);
    column->addWidget(content, 0, Qt::AlignHCenter);
    column->addWidget(m_upload, 0, Qt::AlignHCenter);
    column->addStretch(1);

    store.select(this, [](const UploadClassFileAppState& state) { return state; },
                 [this](const UploadClassFileAppState& state) { render(state); });
}

QWidget* UploadClassFile::getScreen(const QString& classroomId, const QString& classtype,
                                    std::function<void()> callback) {
    UploadClassFileAppState initial;
    initial.classroomId = classroomId;
    initial.classtype = classtype;
    QWidget* screen = getBaseScreen<UploadClassFileAppState>(
        uploadclassfile::uploadClassFileReducer, initial, [callback = std::move(callback)](QWidget* holder) {
            return new UploadClassFile(*findStore<UploadClassFileAppState>(holder), callback, holder);
        });
    screen->setProperty("dockRight", true);
    screen->setProperty("fullHeight", true);
    screen->setAccessibleName(QStringLiteral("Upload File"));
    return screen;
}

void UploadClassFile::upload() {
    // handleUploadFileClass sets isLoading before its first wait, so a second press during an
    // upload stops here although the button isn't disabled.
    if (!m_store || m_store->state().isLoading)
        return;
    uploadclassfile::handleUploadFileClass(m_store, this, m_callback);
}

void UploadClassFile::render(const UploadClassFileAppState& state) {
    // A change of isLoading alone leaves the file list untouched.
    if (m_picked->names() != state.pickedFilesName)
        m_picked->setNames(state.pickedFilesName);
    m_upload->setText(state.isLoading ? QString() : QStringLiteral("Upload"));
    m_busy->setVisible(state.isLoading);
}

void UploadClassFile::fitToWindow() {
    const int width = window()->width();
    // A window 1000 wide gives a button of 200 when isWebOrLandScape holds, otherwise 500.
    m_upload->setFixedWidth(int(width * (isWebOrLandScape(this) ? 0.2 : 0.5)));
    // The overlay keeps a dialog 32 inside the window; the margins take the rest.
    const QMargins margins = layout()->contentsMargins();
    // The side margins are 24 and 16, so a window 400 wide leaves 400 - 32 - 40 = 328, and 1000
    // leaves 928, capped at 500. Below 72 the result would be negative and becomes 0.
    m_content->setFixedWidth(qBound(0, width - 32 - margins.left() - margins.right(), contentWidth));
}

void UploadClassFile::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    // The final window is known only once the widget has been placed in it, and it may differ on a
    // later show, so the filter moves along with it.
    if (m_watchedWindow != window()) {
        if (m_watchedWindow)
            m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = window();
        m_watchedWindow->installEventFilter(this);
    }
    // Showing the popup doesn't resize the window, so no Resize event would bring about the first
    // fit.
    fitToWindow();
}

bool UploadClassFile::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_watchedWindow && event->type() == QEvent::Resize)
        fitToWindow();
    return QFrame::eventFilter(watched, event);
}

namespace uploadclassfile {

void pickFilesforliveclass(UploadClassFileStore& store, QWidget* context) {
    const PickedPdfFiles picked = pickPdfFiles(context, false);
    // An empty pick keeps the files chosen before.
    if (picked.isEmpty())
        return;
    // Files and names are separate fields: the upload sends the first, the widget displays the
    // second.
    store.dispatch(UpdateLiveClassPickedFiles{picked.files});
    store.dispatch(UpdateLiveClassPickedFilesName{picked.names});
}

QCoro::Task<> handleUploadFileClass(QPointer<UploadClassFileStore> store, QPointer<QWidget> context,
                                    std::function<void()> callback) {
    if (!store || !context)
        co_return;
    // A form without a file is sent too: the class service's answer says what became of it.
    const UploadClassFileAppState state = store->state();
    // The state was copied just before, so removing a file during the upload doesn't change what
    // is sent.
    store->dispatch(UpdateIsLoading{true});
    // Window and token are read while the context is known to exist; it may be gone after the
    // wait.
    const QPointer<QWidget> window = context->window();
    const QString authorization = getUserToken(context.data());
    MultipartForm form = classFileUploadForm(state.classtype, state.classroomId, state.pickedFiles);
    QCoro::Task<UploadResult> sending = sendUploadForm(std::move(form), authorization, QStringLiteral("Class file upload"));
    const UploadResult result = co_await sending;
    // Cleared whatever the outcome, and before anything is reported, so the upload button accepts
    // another press.
    if (store)
        store->dispatch(UpdateIsLoading{false});
    // A popup closed while the upload was on its way shows nothing more; its opener still reloads its
    // files, since the file was stored.
    if (!context) {
        if (result.outcome == UploadResult::Outcome::Success && callback)
            callback();
        co_return;
    }
    const UploadOutcomeTexts texts{QStringLiteral("Class file upload"), QString::fromLatin1(uploadedMessage),
                                   QString::fromLatin1(refusedMessage), QString::fromLatin1(otherFailureMessage)};
    // With the popup still open, the callback is handed on with the result instead of being called
    // here as in the branch above.
    reportUploadOutcome(result, context, window, texts, callback);
}

} // namespace uploadclassfile
