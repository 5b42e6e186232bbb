/*
 * Turns a textual document id into an address by passing three checks in turn: the id parses, the
 * call succeeds and the answer reports a true status. A failed check logs a warning and ends with
 * nullopt.
 */
#include "components/pdfviewer/document_url.h"

#include "apiservices/models/generic/generic_open_file_response_model.h"
#include "base/logging.h"
#include "store/services.h"

QCoro::Task<std::optional<QString>> fetchDocumentUrl(const QObject* context, QString docId, QString docType) {
    bool isNumber = false;
    // Empty text, stray letters and values beyond 64 bits all clear the flag, so no request is
    // sent for them.
    const qint64 id = docId.toLongLong(&isNumber);
    if (!isNumber) {
        qCWarning(lcDocuments).noquote()
            << QStringLiteral("Error: the document id \"%1\" is not a number").arg(docId);
        co_return std::nullopt;
    }
    RemoteDataSource& remote = services(context).remote();
    const auto answer = co_await attempt(remote.getDocumentUrl(id, std::move(docType)), nullptr, lcDocuments,
                                         "Document address");
    if (answer.outcome == CallOutcome::Failed) {
        qCWarning(lcDocuments).noquote() << QStringLiteral("Error: ") + answer.reason;
        co_return std::nullopt;
    }
    // Another success status is refused like a false status.
    if (!answer.answered() || !answer.data().status) {
        qCWarning(lcDocuments).noquote() << QStringLiteral("Error fetching PDF URL");
        co_return std::nullopt;
    }
    // Passed on without a test for empty text.
    co_return answer.data().data.getUrl;
}
