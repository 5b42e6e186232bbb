#include "components/pdfviewer/document_url.h"

#include "apiservices/models/generic/generic_open_file_response_model.h"
#include "apiservices/remote_data_source.h"

#include <QDebug>

QString documentAuthorization(const AppStore& store) {
    const auto& profile = store.state().userDataAppState.userData;
    return profile.id.isEmpty() ? QString() : QStringLiteral("Token ") + profile.token;
}

QCoro::Task<std::optional<QString>> fetchDocumentUrl(QString docId, QString docType, QString authorization) {
    bool isNumber = false;
    const qint64 id = docId.toLongLong(&isNumber);
    if (!isNumber) {
        qWarning().noquote() << QStringLiteral("Error: the document id \"%1\" is not a number").arg(docId);
        co_return std::nullopt;
    }
    try {
        RemoteDataSourceImpl api;
        const auto answer = co_await api.getDocumentUrl(id, std::move(docType), std::move(authorization));
        if (answer.response.statusCode != 200 || !answer.data.status) {
            qWarning().noquote() << QStringLiteral("Error fetching PDF URL");
            co_return std::nullopt;
        }
        co_return answer.data.data.getUrl;
    } catch (const std::exception& e) {
        qWarning().noquote() << QStringLiteral("Error: ") + QString::fromUtf8(e.what());
    }
    co_return std::nullopt;
}
