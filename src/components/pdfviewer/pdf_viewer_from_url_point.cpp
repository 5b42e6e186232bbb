/*
 * Downloads a PDF over HTTP, loads it from memory and shows it with a page counter, zoom buttons
 * and a watermark. The constructor builds the widgets, wires the signals and ends by starting the
 * download. Control then runs from startDownload() to onDownloaded() and on to onDocumentStatus(),
 * or leaves that path through fail(); both outcomes switch the stacked page and emit
 * documentSettled(). An m_pageCount above 0 marks a loaded document, and applyZoom() and the page
 * signal do nothing with pages until then.
 */
#include "components/pdfviewer/pdf_viewer_from_url_point.h"

#include "apiservices/request.h"
#include "base/logging.h"
#include "components/webview/webview_progress_indicator.h"

#include <QBuffer>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QNetworkReply>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QScrollBar>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The viewing user's name and e-mail over the document: brand blue, bold, 20 pixels, 40 % opaque. It
// lets every mouse and wheel event through to the document beneath.
class PdfWatermark final : public QWidget {
public:
    explicit PdfWatermark(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("pdfWatermark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

    void setText(const QString& text) {
        m_text = text;
        update();
    }
    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::TextAntialiasing);
        QFont font = painter.font();
        font.setPixelSize(20);
        font.setBold(true);
        painter.setFont(font);
        painter.setOpacity(0.4);
        painter.setPen(QColor(0x3C, 0x8D, 0xBC));
        // Insets the text by 8 pixels at the left and right, so a widget 300 wide wraps a long
        // line at 284.
        painter.drawText(rect().adjusted(8, 0, -8, 0), Qt::AlignCenter | Qt::TextWordWrap, m_text);
    }

private:
    QString m_text;
};

// The tip doubles as the accessible name, because the button shows an icon and no text.
QToolButton* toolbarButton(const QString& icon, const QString& tip, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(22, 22));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// Storage addresses carry a signature in their query, which must not reach the log.
QString shownAddress(const QUrl& url) {
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
}

} // namespace

PdfViewerFromUrlPoint::PdfViewerFromUrlPoint(AppStore& store, QString url, Interaction interaction,
                                             QWidget* parent)
    : QWidget(parent), m_url(std::move(url)), m_interaction(interaction) {
    setObjectName(QStringLiteral("PdfViewerFromUrlPoint"));
    m_document = new QPdfDocument(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    auto* toolbarHost = new QWidget(this);
    toolbarHost->setObjectName(QStringLiteral("pdfViewerToolbar"));
    m_toolbar = new QHBoxLayout(toolbarHost);
    m_toolbar->setContentsMargins(0, 0, 0, 0);
    m_toolbar->setSpacing(4);
    m_counter = new QLabel(toolbarHost);
    m_counter->setObjectName(QStringLiteral("pdfViewerCounter"));
    m_zoomIn = toolbarButton(QStringLiteral(":/images/zoom_in.svg"), QStringLiteral("Zoom in"), toolbarHost);
    m_zoomOut = toolbarButton(QStringLiteral(":/images/zoom_out.svg"), QStringLiteral("Zoom out"), toolbarHost);
    m_toolbar->addStretch();
    m_toolbar->addWidget(m_counter);
    m_toolbar->addSpacing(8);
    m_toolbar->addWidget(m_zoomIn);
    m_toolbar->addWidget(m_zoomOut);
    // This stretch must remain the last item of the row, since addToolbarWidget() inserts in front
    // of it by position.
    m_toolbar->addStretch();
    column->addWidget(toolbarHost);

    // The document area: the progress indicator, the document or the failure notice, with the watermark
    // laid over all of them in the same grid cell.
    auto* area = new QWidget(this);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* pagesHost = new QWidget(area);
    m_pages = new QStackedLayout(pagesHost);
    m_progress = new WebviewProgressIndicator(pagesHost);
    m_progress->setObjectName(QStringLiteral("pdfViewerProgress"));
    m_view = new QPdfView(pagesHost);
    m_view->setObjectName(QStringLiteral("pdfView"));
    m_view->setAccessibleName(QStringLiteral("Document"));
    m_view->setDocument(m_document);
    m_view->setPageMode(QPdfView::PageMode::MultiPage);
    // The custom mode makes the view use the factor set by applyZoom(); the fitting modes would
    // work out their own.
    m_view->setZoomMode(QPdfView::ZoomMode::Custom);
    m_failure = new QLabel(QStringLiteral("The document could not be opened."), pagesHost);
    m_failure->setObjectName(QStringLiteral("pdfViewerFailure"));
    m_failure->setAlignment(Qt::AlignCenter);
    // The first widget added to a stacked layout becomes the current one, so progress shows until
    // the document settles.
    m_pages->addWidget(m_progress);
    m_pages->addWidget(m_view);
    m_pages->addWidget(m_failure);
    auto* watermark = new PdfWatermark(area);
    m_watermark = watermark;
    grid->addWidget(pagesHost, 0, 0);
    grid->addWidget(watermark, 0, 0);
    watermark->raise();
    column->addWidget(area, 1);

    if (m_interaction == Interaction::Pan)
        m_view->viewport()->setCursor(Qt::OpenHandCursor);
    // A scroll area's mouse and resize events arrive at its viewport, so the filter sits there and
    // not on the view.
    m_view->viewport()->installEventFilter(this);

    connect(m_zoomIn, &QToolButton::clicked, this, &PdfViewerFromUrlPoint::zoomIn);
    connect(m_zoomOut, &QToolButton::clicked, this, &PdfViewerFromUrlPoint::zoomOut);
    connect(m_document, &QPdfDocument::statusChanged, this, &PdfViewerFromUrlPoint::onDocumentStatus);
    // The navigator counts pages from 0 and the counter from 1, so page 2 of 10 is shown as 3.
    // Before loading, the bounds would be 1 and 0, an invalid range, hence the check.
    connect(m_view->pageNavigator(), &QPdfPageNavigator::currentPageChanged, this, [this](int page) {
        if (m_pageCount > 0)
            m_currentPage = qBound(1, page + 1, m_pageCount);
        updateCounter();
    });

    // With both fields empty the watermark is just the separator.
    store.select(
        this,
        [](const AppState& state) {
            const auto& user = state.userDataAppState.userData;
            return user.name + QStringLiteral(" - ") + user.email;
        },
        [watermark](const QString& text) { watermark->setText(text); });

    // A refused address fails inside startDownload(), so documentSettled() is then emitted before
    // the caller can connect to it; hasFailed() gives the result after construction.
    updateCounter();
    startDownload();
}

PdfViewerFromUrlPoint::~PdfViewerFromUrlPoint() {
    // The document and the view go with the base class and signal as they close; this object is gone
    // by then.
    m_document->disconnect(this);
    m_view->pageNavigator()->disconnect(this);
    // A download still running for a closed viewer is stopped; its answer is never read.
    if (m_reply) {
        // Disconnected before the abort, because abort() emits finished(), which would run
        // onDownloaded() on an object being destroyed.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

QString PdfViewerFromUrlPoint::pageCounterText() const {
    return QStringLiteral("Page %1 of %2").arg(m_currentPage).arg(m_pageCount);
}

QString PdfViewerFromUrlPoint::watermarkText() const {
    // The cast holds because the constructor stores a PdfWatermark here; the member is a plain
    // QWidget as the class is local to this source.
    return static_cast<PdfWatermark*>(m_watermark)->text();
}

// A step past a limit has no effect: at 3.0 the requested 3.25 is bounded back to 3.0.
void PdfViewerFromUrlPoint::zoomIn() { setZoomLevel(m_zoomLevel + zoomStep); }

void PdfViewerFromUrlPoint::zoomOut() { setZoomLevel(m_zoomLevel - zoomStep); }

void PdfViewerFromUrlPoint::addToolbarWidget(QWidget* widget) {
    // Before the closing stretch, so the row stays centred.
    m_toolbar->insertWidget(m_toolbar->count() - 1, widget);
}

// Fails at once, without a request, unless the address is http or https. Otherwise m_reply stays
// set until onDownloaded() clears it, which is what isDownloading() reports.
void PdfViewerFromUrlPoint::startDownload() {
    const QUrl address(m_url);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        fail(QStringLiteral("not a web address"));
        return;
    }
    QNetworkRequest request(address);
    // Redirects are not followed; a 302 comes back as it is and onDownloaded() treats it as a
    // failure.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Keeps the shared manager's cookies out of this request, and the answer's cookies out of its
    // jar.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    m_reply = sharedNetworkAccessManager()->get(request);
    connect(m_reply, &QNetworkReply::finished, this, &PdfViewerFromUrlPoint::onDownloaded);
}

void PdfViewerFromUrlPoint::onDownloaded() {
    // The member is cleared first, so isDownloading() is already false when documentSettled() goes
    // out. The local pointer stays usable to the end of this function, because deleteLater() waits
    // for the event loop.
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // No status code means that no HTTP answer came, as after a failed connection.
    if (!status.isValid()) {
        fail(QStringLiteral("no answer from %1 (%2)").arg(shownAddress(reply->url())).arg(int(reply->error())));
        return;
    }
    // Tested before error(), because Qt reports statuses such as 404 there too, and the log would
    // then speak of a broken download.
    if (status.toInt() < 200 || status.toInt() > 299) {
        fail(QStringLiteral("HTTP status %1").arg(status.toInt()));
        return;
    }
    // A good status with an error means the body did not arrive whole, so the partial data is not
    // loaded.
    if (reply->error() != QNetworkReply::NoError) {
        fail(QStringLiteral("the download broke off (%1)").arg(int(reply->error())));
        return;
    }
    // The document reads from the buffer for as long as it is open; the buffer is its child, so it goes
    // only after the document has closed.
    auto* buffer = new QBuffer(m_document);
    // The data has to be set before opening, as QBuffer ignores setData() while it is open.
    buffer->setData(reply->readAll());
    buffer->open(QIODevice::ReadOnly);
    m_document->load(buffer);
    // Covers a status that is already final when load() returns. If statusChanged has handled it,
    // the guards in onDocumentStatus() make this call harmless once pages are counted or a failure
    // is noted.
    onDocumentStatus();
}

// The reason goes to the log, while the user sees the fixed notice. The flag is set before the
// signal, so listeners can read hasFailed().
void PdfViewerFromUrlPoint::fail(const QString& reason) {
    qCWarning(lcDocuments).noquote() << QStringLiteral("Error loading PDF: ") + reason;
    m_failed = true;
    m_pages->setCurrentWidget(m_failure);
    updateCounter();
    emit documentSettled();
}

// Runs from statusChanged and directly from onDownloaded(), so both final states guard against a
// second pass: m_pageCount for a loaded document, m_failed for a failed one.
void PdfViewerFromUrlPoint::onDocumentStatus() {
    switch (m_document->status()) {
    case QPdfDocument::Status::Ready:
        if (m_pageCount > 0)
            return;
        // Set before the calls below, because applyZoom() returns while the count is 0 and
        // listeners read it on documentSettled().
        m_pageCount = m_document->pageCount();
        m_currentPage = 1;
        m_pages->setCurrentWidget(m_view);
        applyZoom();
        updateCounter();
        emit documentSettled();
        return;
    case QPdfDocument::Status::Error:
        if (!m_failed)
            fail(QStringLiteral("the document cannot be read (%1)").arg(int(m_document->error())));
        return;
    default:
        return;
    }
}

void PdfViewerFromUrlPoint::setZoomLevel(double level) {
    // Rounded to the step, so repeated steps never drift past a limit.
    const double stepped = std::round(level / zoomStep) * zoomStep;
    // A level of 1.1 is 4.4 steps, rounds to 4 and becomes 1.0; a level of 0.25 is raised to the
    // minimum of 0.5.
    const double bounded = qBound(minZoomLevel, stepped, maxZoomLevel);
    // Exact comparison works because multiples of 0.25 have exact double values.
    if (bounded == m_zoomLevel)
        return;
    m_zoomLevel = bounded;
    applyZoom();
    updateCounter();
}

// The view's own zoom factor is relative to the page's size at the screen's resolution; the level is
// relative to the page fitted to the viewport's width, which follows the dialog's size.
void PdfViewerFromUrlPoint::applyZoom() {
    if (m_pageCount == 0)
        return;
    // The current page's width sets one factor for the whole document; turning to another page
    // does not recompute it.
    const QSizeF page = m_document->pagePointSize(qBound(0, m_currentPage - 1, m_pageCount - 1));
    const double pixelsPerPoint = logicalDpiX() / 72.0;
    const QMargins margins = m_view->documentMargins();
    const int available = m_view->viewport()->width() - margins.left() - margins.right();
    // Avoids a division by zero and a useless factor while the viewport has no room; the next
    // resize calls this again.
    if (page.width() <= 0 || available <= 0)
        return;
    // At 96 dpi a page 612 points wide takes 612 * 96 / 72 = 816 pixels. With 1224 pixels
    // available, level 1.0 gives the factor 1.5 and level 0.5 gives 0.75.
    m_view->setZoomFactor(m_zoomLevel * available / (page.width() * pixelsPerPoint));
}

// Also disables the zoom button whose limit is reached, so it has to run after a change of the
// level as well as of the page or count.
void PdfViewerFromUrlPoint::updateCounter() {
    m_counter->setText(pageCounterText());
    m_counter->setAccessibleName(pageCounterText());
    m_zoomIn->setEnabled(m_zoomLevel < maxZoomLevel);
    m_zoomOut->setEnabled(m_zoomLevel > minZoomLevel);
}

// Returns true for the drag events it uses, which keeps them from the view, and false for the rest
// so the view handles them as usual.
bool PdfViewerFromUrlPoint::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_view->viewport())
        return QWidget::eventFilter(watched, event);
    // Handled in both modes and passed on; the viewport already has its new width when this event
    // arrives.
    if (event->type() == QEvent::Resize) {
        applyZoom();
        return false;
    }
    if (m_interaction != Interaction::Pan)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        m_dragging = true;
        m_dragOrigin = mouse->position().toPoint();
        m_view->viewport()->setCursor(Qt::ClosedHandCursor);
        return true;
    }
    case QEvent::MouseMove: {
        if (!m_dragging)
            return false;
        const QPoint position = static_cast<QMouseEvent*>(event)->position().toPoint();
        const QPoint delta = position - m_dragOrigin;
        // The origin follows the mouse, so each delta covers just the latest move. Going from y
        // 100 to 90 gives -10, which raises the scroll value by 10 and moves the page up with the
        // pointer.
        m_dragOrigin = position;
        m_view->horizontalScrollBar()->setValue(m_view->horizontalScrollBar()->value() - delta.x());
        m_view->verticalScrollBar()->setValue(m_view->verticalScrollBar()->value() - delta.y());
        return true;
    }
    case QEvent::MouseButtonRelease:
        // Releasing another button during a drag does not end it.
        if (!m_dragging || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        m_dragging = false;
        m_view->viewport()->setCursor(Qt::OpenHandCursor);
        return true;
    default:
        return false;
    }
}
