/*
 * Shows a document in a titled panel that starts with a progress indicator and swaps in the viewer
 * once the address is known. The first show starts the request, a coroutine that waits for
 * fetchDocumentUrl() and hands the result to setDocumentAddress(). The dialog may be closed during
 * that wait, so the coroutine holds it through a QPointer. The two classes at the end differ just
 * in the docked flag, which affects the size hint, the shadow and the styling property.
 */
#include "components/pdfviewer/pdf_viewer_dialogs.h"

#include "base/logging.h"
#include "base/overlay.h"
#include "components/pdfviewer/document_url.h"
#include "components/pdfviewer/pdf_viewer_from_url_point.h"
#include "components/webview/webview_progress_indicator.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

PdfViewerDialog::PdfViewerDialog(AppStore& store, QString docId, QString docType, bool docked, QWidget* parent)
    : QFrame(parent), m_store(store), m_docId(std::move(docId)), m_docType(std::move(docType)), m_docked(docked) {
    setObjectName(QStringLiteral("pdfViewerDialog"));
    setAttribute(Qt::WA_StyledBackground);
    setProperty("dockRight", docked);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 16);
    column->setSpacing(8);

    auto* titleRow = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("Document Viewer"), this);
    title->setObjectName(QStringLiteral("pdfViewerTitle"));
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("pdfViewerClose"));
    close->setIcon(QIcon(QStringLiteral(":/images/close.svg")));
    close->setIconSize(QSize(22, 22));
    close->setAutoRaise(true);
    close->setCursor(Qt::PointingHandCursor);
    close->setToolTip(QStringLiteral("Close"));
    close->setAccessibleName(QStringLiteral("Close"));
    titleRow->addWidget(title);
    titleRow->addStretch();
    titleRow->addWidget(close);
    column->addLayout(titleRow);

    auto* bodyHost = new QWidget(this);
    m_body = new QStackedLayout(bodyHost);
    auto* progress = new WebviewProgressIndicator(bodyHost);
    progress->setObjectName(QStringLiteral("pdfViewerProgress"));
    // The first widget added becomes the current page, so the indicator shows until the viewer
    // replaces it.
    m_body->addWidget(progress);
    column->addWidget(bodyHost, 1);

    connect(close, &QToolButton::clicked, this, [this] { closeOverlay(this); });

    if (docked) {
        auto* shadow = new QGraphicsDropShadowEffect(this);
        shadow->setBlurRadius(48);
        // The negative offset throws the shadow to the left of the panel.
        shadow->setOffset(-6, 0);
        shadow->setColor(QColor(0, 0, 0, 170));
        setGraphicsEffect(shadow);
    }
}

QSize PdfViewerDialog::sizeHint() const {
    const QWidget* frame = window();
    // Without a surrounding window the dialog is its own window, and taking a share of its own
    // size would be circular, so fixed sizes apply.
    if (frame == this)
        return {m_docked ? 480 : 960, 600};
    // In a window of 1200 by 900 the height is 720, and the width 600 when docked or 1200
    // otherwise.
    const int height = qRound(frame->height() * 0.8);
    return {m_docked ? frame->width() / 2 : frame->width(), height};
}

void PdfViewerDialog::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    if (m_requested)
        return;
    // A widget can be shown many times, but the request is made once; a failed one is not repeated
    // by showing the dialog again.
    m_requested = true;
    requestDocumentAddress(this, m_docId, m_docType);
}

QCoro::Task<> PdfViewerDialog::requestDocumentAddress(QPointer<PdfViewerDialog> dialog, QString docId,
                                                      QString docType) {
    // The task runs at once up to its first suspension, so the dialog is still alive here and its
    // store can be used without a check.
    auto fetch = fetchDocumentUrl(&dialog->m_store, std::move(docId), std::move(docType));
    const std::optional<QString> address = co_await std::move(fetch);
    // Must follow the wait directly: closing the dialog may have destroyed it, and a late address
    // then has no taker.
    if (!dialog) {
        if (address)
            qCDebug(lcDocuments).noquote()
                << QStringLiteral("A document address arrived after its viewer closed; dropped");
        co_return;
    }
    // With no address the progress indicator simply stays on screen.
    if (address)
        dialog->setDocumentAddress(*address);
}

void PdfViewerDialog::setDocumentAddress(const QString& address) {
    // The first non-empty address wins; later ones are ignored, so a dialog has at most one
    // viewer.
    if (address.isEmpty() || m_viewer)
        return;
    m_documentAddress = address;
    m_viewer = new PdfViewerFromUrlPoint(m_store, address, PdfViewerFromUrlPoint::Interaction::Pan, this);
    m_body->addWidget(m_viewer);
    // Adding a page to a stack that already has one does not switch to it.
    m_body->setCurrentWidget(m_viewer);
    // Emitted last, so listeners find the viewer and the stored address in place.
    emit documentAddressChanged(address);
}

PdfViewerFromUrl::PdfViewerFromUrl(AppStore& store, QString docId, QString docType, QWidget* parent)
    : PdfViewerDialog(store, std::move(docId), std::move(docType), false, parent) {}

WindowPdfViewerFromUrl::WindowPdfViewerFromUrl(AppStore& store, QString docId, QString docType, QWidget* parent)
    : PdfViewerDialog(store, std::move(docId), std::move(docType), true, parent) {}
