#pragma once

#include "apiservices/http_result.h"
#include "apiservices/json/record.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>
#include <utility>

class QNetworkAccessManager;

// One REST request as the services take it.
struct ApiRequest {
    QByteArray method;
    QUrl url;
    // The "Authorization" value; sent even when empty, left out when nullopt.
    std::optional<QString> authorization;
    // A JSON body, sent as "application/json".
    std::optional<QByteArray> body;
};

// A POST with the record as its JSON body.
template <Record T>
ApiRequest jsonPost(QUrl url, const T& body, std::optional<QString> authorization = std::nullopt) {
    return ApiRequest{"POST", std::move(url), std::move(authorization), toJsonText(body)};
}

// A request without body.
inline ApiRequest bodiless(QByteArray method, QUrl url, QString authorization) {
    return ApiRequest{std::move(method), std::move(url), std::move(authorization), std::nullopt};
}

// Percent-encodes a value as exactly one path segment ("/", "?", "#" and the rest are escaped). A value of
// "." or ".." would still step between segments, so it is refused with ApiError::InvalidRequest.
QByteArray pathSegment(const QString& value);

// The address of `path` on the service at `base`: a path beginning with "http" is already complete;
// otherwise the two are joined with one "/" between them. `encodedPath` is already percent-encoded.
QUrl serviceAddress(const QString& base, const QByteArray& encodedPath,
                    const QList<std::pair<QString, QString>>& query = {});

// Sends the request and hands back the raw answer when its status is 2xx; throws ApiError otherwise.
// No cookies are kept or sent and redirects are not followed.
QCoro::Task<HttpResponse> sendRequest(QNetworkAccessManager* network, ApiRequest request);

// The status an endpoint answers with when it succeeds: the account service's 201, the class service's
// 200, or any 2xx for a service that does not say.
enum class Expected { accountCreated = 201, classOk = 200, anySuccess = 0 };

// Sends the request and reads the answer as the record T; a record that cannot be read is
// ApiError::UnreadableBody, and a readable one whose 2xx status is not `expected` is ApiError::OtherSuccess.
template <Record T>
QCoro::Task<HttpResult<T>> callApi(QNetworkAccessManager* network, ApiRequest request, Expected expected) {
    HttpResponse response = co_await sendRequest(network, std::move(request));
    T data;
    try {
        data = fromJson<T>(response.body);
    } catch (const JsonReadError& e) {
        throw ApiError(ApiError::Kind::UnreadableBody, e.what(), std::move(response));
    }
    if (expected != Expected::anySuccess && response.statusCode != int(expected)) {
        const std::string detail = "answered with status " + std::to_string(response.statusCode);
        throw ApiError(ApiError::Kind::OtherSuccess, detail, std::move(response));
    }
    co_return HttpResult<T>{std::move(data), std::move(response)};
}

// The manager the calls share, for connection reuse only (no cookie jar, no shared headers); it lives as
// long as the application object. When that is destroyed, the requests still on their way are aborted
// (their callers see ApiError::NoAnswer) and later calls throw ApiError::NoAnswer.
QNetworkAccessManager* sharedNetworkAccessManager();

// Aborts every request of the shared manager that is still waiting for its answer; their callers resume
// with ApiError::NoAnswer (an upload with UploadResult::Outcome::NoAnswer).
void abortOutstandingRequests();
