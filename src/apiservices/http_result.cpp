/*
 * Finds a response header by name ignoring case, the first match winning, and builds the exception
 * carrying a failed answer.
 */
#include "apiservices/http_result.h"

QByteArray HttpResponse::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

ApiError::ApiError(Kind kind, const std::string& detail, HttpResponse response)
    : std::runtime_error(detail), m_kind(kind), m_response(std::move(response)) {}
