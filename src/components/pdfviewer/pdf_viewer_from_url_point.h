#pragma once

#include "store/app_state.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QPointer>
#include <QString>
#include <QWidget>

class QBoxLayout;
class QLabel;
class QPdfDocument;
class QPdfView;
class QStackedLayout;
class QToolButton;

// The document viewer control: a centred toolbar ("Page X of N", "Zoom in", "Zoom out") above the PDF at
// `url`, with the signed-in user's name and e-mail as a watermark over it.
//
// Qt PDF cannot read from a web address, so the document is downloaded into memory first (a progress
// indicator shows meanwhile) and loaded from there; the download is aborted when the control goes. A
// document that cannot be downloaded or read shows a short notice, and the counter stays at "Page 1 of 0".
//
// The zoom level is relative to the page fitted to the view's width (1 fits the width) and moves in steps
// of `zoomStep` between `minZoomLevel` and `maxZoomLevel`. In the pan mode a drag moves the document;
// the select mode keeps the mouse free (Qt PDF 6.4's view has no text selection of its own).
class PdfViewerFromUrlPoint final : public QWidget {
    Q_OBJECT
public:
    enum class Interaction { Pan, Select };

    static constexpr double zoomStep = 0.25;
    static constexpr double minZoomLevel = 0.5;
    static constexpr double maxZoomLevel = 3.0;

    PdfViewerFromUrlPoint(AppStore& store, QString url, Interaction interaction = Interaction::Pan,
                          QWidget* parent = nullptr);
    ~PdfViewerFromUrlPoint() override;

    QString url() const { return m_url; }
    // 1-based; 1 until the document is scrolled.
    int currentPage() const { return m_currentPage; }
    // 0 until the document has loaded.
    int pageCount() const { return m_pageCount; }
    double zoomLevel() const { return m_zoomLevel; }
    QString pageCounterText() const;
    QString watermarkText() const;
    // True while the document is being downloaded.
    bool isDownloading() const { return m_reply != nullptr; }
    // True when the document could not be downloaded or read.
    bool hasFailed() const { return m_failed; }

    void zoomIn();
    void zoomOut();

    // Puts `widget` at the end of the toolbar (the timetable viewer's "Delete" button).
    void addToolbarWidget(QWidget* widget);

    QPdfView* view() const { return m_view; }
    QPdfDocument* document() const { return m_document; }

signals:
    // The document has loaded (pageCount() is known) or failed (hasFailed()).
    void documentSettled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startDownload();
    void onDownloaded();
    void fail(const QString& reason);
    void onDocumentStatus();
    void setZoomLevel(double level);
    void applyZoom();
    void updateCounter();

    QString m_url;
    Interaction m_interaction;
    int m_currentPage = 1;
    int m_pageCount = 0;
    double m_zoomLevel = 1.0;
    bool m_failed = false;
    QPoint m_dragOrigin;
    bool m_dragging = false;

    QPointer<QNetworkReply> m_reply;
    QPdfDocument* m_document;
    QBoxLayout* m_toolbar;
    QLabel* m_counter;
    QToolButton* m_zoomIn;
    QToolButton* m_zoomOut;
    QStackedLayout* m_pages;
    QWidget* m_progress;
    QPdfView* m_view;
    QLabel* m_failure;
    QWidget* m_watermark;
};
