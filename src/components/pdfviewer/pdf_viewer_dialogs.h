#pragma once

#include "store/app_state.h"

#include <QCoro/QCoroTask>
#include <QFrame>
#include <QPointer>
#include <QString>

class PdfViewerFromUrlPoint;
class QStackedLayout;

// The document viewer dialog: a white box, 80 % of the window's height, with the title "Document Viewer"
// and a close icon above a progress indicator, which gives way to the viewer control once the class
// service has answered the document's address. The address is asked for once, when the dialog is first
// shown; a failed or refused answer keeps the progress indicator (the dialog can still be closed), and an
// answer that arrives after the dialog has closed is dropped.
class PdfViewerDialog : public QFrame {
    Q_OBJECT
public:
    QString docId() const { return m_docId; }
    QString docType() const { return m_docType; }
    // "" until the address is known.
    QString documentAddress() const { return m_documentAddress; }
    // The viewer control, once the address is known.
    PdfViewerFromUrlPoint* viewer() const { return m_viewer; }
    bool isDocked() const { return m_docked; }

    QSize sizeHint() const override;

signals:
    void documentAddressChanged(const QString& address);

protected:
    PdfViewerDialog(AppStore& store, QString docId, QString docType, bool docked, QWidget* parent);
    void showEvent(QShowEvent* event) override;

private:
    void setDocumentAddress(const QString& address);
    static QCoro::Task<> requestDocumentAddress(QPointer<PdfViewerDialog> dialog, QString docId,
                                                QString docType);

    AppStore& m_store;
    QString m_docId;
    QString m_docType;
    bool m_docked;
    bool m_requested = false;
    QString m_documentAddress;
    QStackedLayout* m_body;
    PdfViewerFromUrlPoint* m_viewer = nullptr;
};

// The centred form, as wide as the window.
class PdfViewerFromUrl final : public PdfViewerDialog {
    Q_OBJECT
public:
    PdfViewerFromUrl(AppStore& store, QString docId, QString docType, QWidget* parent = nullptr);
};

// The form docked to the window's right edge, half the window's width, raised with a strong shadow.
class WindowPdfViewerFromUrl final : public PdfViewerDialog {
    Q_OBJECT
public:
    WindowPdfViewerFromUrl(AppStore& store, QString docId, QString docType, QWidget* parent = nullptr);
};
