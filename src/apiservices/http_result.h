#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

#include <nlohmann/json.hpp>

#include <stdexcept>

// The raw answer of one call: status code, headers, the body's bytes and its decoded JSON.
struct HttpResponse {
    int statusCode = 0;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray rawBody;
    nlohmann::json body;

    QByteArray header(const QByteArray& name) const;
};

// What every operation returns: the decoded record and the raw answer it came from.
template <class T>
struct HttpResult {
    T data;
    HttpResponse response;
};

// A failed call. The kind tells why; the answer is kept when there was one.
class ApiError : public std::runtime_error {
public:
    enum class Kind {
        InvalidRequest, // a path value that could not stand as one path segment; nothing was sent
        NoAnswer,       // the connection could not be made or broke before an answer
        ErrorStatus,    // an answer whose status is outside 200 to 299
        UnreadableBody, // a 2xx answer whose body is not a JSON object or not the expected record
        OtherSuccess,   // a readable 2xx answer whose status is not the one the endpoint answers with
    };

    ApiError(Kind kind, const std::string& detail, HttpResponse response = {});

    Kind kind() const { return m_kind; }
    const HttpResponse& response() const { return m_response; }

private:
    Kind m_kind;
    HttpResponse m_response;
};
