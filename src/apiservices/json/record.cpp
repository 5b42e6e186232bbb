/*
 * Implements the scalar conversions, error paths and text parsing behind the record templates.
 * Those templates call the overloads here for each key or list element. A value of the wrong kind
 * throws with an empty path, and each enclosing level catches the error and rethrows it with its
 * own key or index in front.
 */
#include "apiservices/json/record.h"

#include <cmath>
#include <limits>

// The base is built first, so path is still intact when the message copies it. The reason is kept
// apart so that a longer path gives a fresh message, not a nested one.
JsonReadError::JsonReadError(std::string path, const std::string& reason)
    : std::runtime_error(path.empty() ? reason : path + ": " + reason), m_path(std::move(path)),
      m_reason(reason) {}

JsonReadError JsonReadError::within(std::string_view key) const {
    std::string path(key);
    if (!m_path.empty()) {
        // An index follows its key without a dot: "id" becomes "[2].id" through withinIndex(2),
        // then "data[2].id" through within("data").
        if (m_path.front() != '[')
            path += '.';
        path += m_path;
    }
    return JsonReadError(std::move(path), m_reason);
}

JsonReadError JsonReadError::withinIndex(std::size_t index) const {
    std::string path = "[" + std::to_string(index) + "]";
    if (!m_path.empty()) {
        if (m_path.front() != '[')
            path += '.';
        path += m_path;
    }
    return JsonReadError(std::move(path), m_reason);
}

namespace json_detail {

void readValue(const nlohmann::json& j, QString& out) {
    if (!j.is_string())
        throw JsonReadError({}, "expected a text");
    const auto& text = j.get_ref<const std::string&>();
    out = QString::fromUtf8(text.data(), qsizetype(text.size()));
}

void readValue(const nlohmann::json& j, qint64& out) {
    switch (j.type()) {
    case nlohmann::json::value_t::number_integer:
        out = j.get<std::int64_t>();
        return;
    // The parser stores non-negative whole numbers as unsigned, so ordinary ids arrive here, and
    // values above the signed maximum must be refused before the cast.
    case nlohmann::json::value_t::number_unsigned: {
        const auto value = j.get<std::uint64_t>();
        if (value > std::uint64_t(std::numeric_limits<qint64>::max()))
            throw JsonReadError({}, "whole number out of range");
        out = qint64(value);
        return;
    }
    case nlohmann::json::value_t::number_float: {
        const double value = std::trunc(j.get<double>());
        // 2^63 is exactly representable; everything below it (and down to -2^63) fits.
        constexpr double limit = 9223372036854775808.0;
        // Checked before the cast, which is undefined for NaN, infinity or an out-of-range double.
        // The upper bound is excluded and the lower one allowed, as in qint64 itself.
        if (!std::isfinite(value) || value >= limit || value < -limit)
            throw JsonReadError({}, "whole number out of range");
        out = qint64(value);
        return;
    }
    default:
        throw JsonReadError({}, "expected a number");
    }
}

void readValue(const nlohmann::json& j, double& out) {
    if (!j.is_number())
        throw JsonReadError({}, "expected a number");
    out = j.get<double>();
}

void readValue(const nlohmann::json& j, bool& out) {
    if (!j.is_boolean())
        throw JsonReadError({}, "expected true or false");
    out = j.get<bool>();
}

void readValue(const nlohmann::json& j, nlohmann::json& out) { out = j; }

void throwNotObject() { throw JsonReadError({}, "expected an object"); }

nlohmann::ordered_json writeValue(const QString& value) { return value.toStdString(); }
nlohmann::ordered_json writeValue(qint64 value) { return std::int64_t(value); }
nlohmann::ordered_json writeValue(double value) { return value; }
nlohmann::ordered_json writeValue(bool value) { return value; }
nlohmann::ordered_json writeValue(const nlohmann::json& value) {
    // Goes through text to change the JSON type. Object keys come out in the sorted order
    // nlohmann::json holds them in, not the order received.
    return nlohmann::ordered_json::parse(value.dump());
}

} // namespace json_detail

nlohmann::json parseJson(const QByteArray& text) {
    // The last argument turns parser exceptions off, so bad text yields a discarded value and
    // callers see only JsonReadError.
    auto parsed = nlohmann::json::parse(text.cbegin(), text.cend(), nullptr, false);
    if (parsed.is_discarded())
        throw JsonReadError({}, "not JSON");
    return parsed;
}
