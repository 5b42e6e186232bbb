#include "apiservices/request.h"

#include "apiservices/json/record.h"
#include "apiservices/send_once_body.h"

#include <QCoreApplication>
#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <memory>

QByteArray pathSegment(const QString& value) {
    if (value == QLatin1String(".") || value == QLatin1String(".."))
        throw ApiError(ApiError::Kind::InvalidRequest, "a path value may not be \".\" or \"..\"");
    return QUrl::toPercentEncoding(value);
}

QUrl serviceAddress(const QString& base, const QByteArray& encodedPath,
                    const QList<std::pair<QString, QString>>& query) {
    QByteArray address;
    if (encodedPath.startsWith("http")) {
        address = encodedPath;
    } else {
        address = QUrl(base).toEncoded();
        if (address.endsWith('/') && encodedPath.startsWith('/'))
            address.chop(1);
        else if (!address.endsWith('/') && !encodedPath.startsWith('/'))
            address += '/';
        address += encodedPath;
    }
    if (!query.isEmpty()) {
        QByteArrayList pairs;
        for (const auto& [key, value] : query)
            pairs << QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
        address += '?' + pairs.join('&');
    }
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}

namespace {

struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};

// Error texts of Qt Network name the address, whose query may carry values: keep them short.
std::string describe(const QNetworkReply& reply) {
    return "no answer from " +
           reply.url().adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo).toString().toStdString() + " (" +
           std::to_string(int(reply.error())) + ")";
}

} // namespace

QCoro::Task<HttpResponse> sendRequest(QNetworkAccessManager* network, ApiRequest request) {
    QNetworkRequest wire(request.url);
    wire.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    wire.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    wire.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    if (request.authorization) {
        // A null QByteArray would drop the header; an empty one sends it with no value.
        QByteArray value = request.authorization->toUtf8();
        wire.setRawHeader("Authorization", value.isNull() ? QByteArray("") : value);
    }
    // A body goes out once: when the connection breaks before the answer, the call fails instead of
    // being sent again behind the caller's back (a POST creates things).
    SendOnceBody* body = nullptr;
    if (request.body) {
        wire.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        body = new SendOnceBody;
        body->append(*request.body);
        body->open();
        prepareSendOnce(wire, *body);
    }

    const std::unique_ptr<QNetworkReply, DeleteLater> reply(
        body ? network->sendCustomRequest(wire, request.method, body)
             : network->sendCustomRequest(wire, request.method, QByteArray()));
    if (body)
        body->setParent(reply.get());
    co_await reply.get();

    HttpResponse response;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        throw ApiError(ApiError::Kind::NoAnswer, describe(*reply));
    response.statusCode = status.toInt();
    response.headers = reply->rawHeaderPairs();
    response.rawBody = reply->readAll();
    if (response.statusCode < 200 || response.statusCode > 299) {
        throw ApiError(ApiError::Kind::ErrorStatus, "status " + std::to_string(response.statusCode),
                       std::move(response));
    }
    if (reply->error() != QNetworkReply::NoError)
        throw ApiError(ApiError::Kind::NoAnswer, describe(*reply), std::move(response));
    try {
        response.body = parseJson(response.rawBody);
    } catch (const JsonReadError& e) {
        throw ApiError(ApiError::Kind::UnreadableBody, e.what(), std::move(response));
    }
    if (!response.body.is_object())
        throw ApiError(ApiError::Kind::UnreadableBody, "the answer is not a JSON object",
                       std::move(response));
    co_return response;
}

namespace {

// The manager is a child of the application object, which owns it.
constexpr auto managerName = "veskNetwork";

QNetworkAccessManager* sharedManager() {
    const QObject* application = QCoreApplication::instance();
    return application ? application->findChild<QNetworkAccessManager*>(QLatin1String(managerName),
                                                                         Qt::FindDirectChildrenOnly)
                       : nullptr;
}

bool& networkClosed() {
    static bool closed = false;
    return closed;
}

// Runs as the application object is destroyed: the replies still on their way are aborted, so the coroutines
// waiting on them resume with a failure and free their frames, and then the manager goes. Requests asked for
// after this fail at once.
void closeSharedNetwork() {
    networkClosed() = true;
    abortOutstandingRequests();
    delete sharedManager();
}

} // namespace

QNetworkAccessManager* sharedNetworkAccessManager() {
    if (networkClosed())
        throw ApiError(ApiError::Kind::NoAnswer, "the application is closing");
    QNetworkAccessManager* manager = sharedManager();
    if (!manager) {
        if (!QCoreApplication::instance())
            throw ApiError(ApiError::Kind::NoAnswer, "there is no application object");
        manager = new QNetworkAccessManager(QCoreApplication::instance());
        manager->setObjectName(QLatin1String(managerName));
        qAddPostRoutine(closeSharedNetwork);
    }
    return manager;
}

void abortOutstandingRequests() {
    const QPointer<QNetworkAccessManager> manager = sharedManager();
    // An aborted reply resumes its coroutine at once, which may start another request: go on until none is
    // left running.
    for (bool aborted = true; aborted && manager;) {
        aborted = false;
        for (QNetworkReply* reply : manager->findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly)) {
            if (reply->isRunning()) {
                reply->abort();
                aborted = true;
                break;
            }
        }
    }
}
