#pragma once

// Generic JSON reading and writing of wire records.
//
// A record lists its fields once, in the order they are written:
//
//     static constexpr auto fields = std::tuple{
//         field("id", &LiveClassRoomFile::id),
//         required("key", &LiveClassRoomFile::key),
//     };
//
// Reading is lenient: an absent or null key keeps the member's default, any JSON number is accepted for a
// whole number and truncated toward zero (one out of range fails), and a value of the wrong JSON kind fails.
// A required key that is absent or null fails. Failures throw JsonReadError naming the key path.
// Writing emits exactly the listed keys in the listed order.

#include <QByteArray>
#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>

class JsonReadError : public std::runtime_error {
public:
    JsonReadError(std::string path, const std::string& reason);

    // Where the failure is, such as "result.user_type" or "data[2].id"; "" for the document itself.
    const std::string& path() const { return m_path; }
    const std::string& reason() const { return m_reason; }

    // Adds the enclosing key or list index in front of the path while the error travels outwards.
    [[nodiscard]] JsonReadError within(std::string_view key) const;
    [[nodiscard]] JsonReadError withinIndex(std::size_t index) const;

private:
    std::string m_path;
    std::string m_reason;
};

template <class C, class T>
struct Field {
    std::string_view key;
    T C::*member;
    bool required;
};

template <class C, class T>
constexpr Field<C, T> field(std::string_view key, T C::*member) {
    return {key, member, false};
}

template <class C, class T>
constexpr Field<C, T> required(std::string_view key, T C::*member) {
    return {key, member, true};
}

template <class T>
concept Record = requires { T::fields; };

namespace json_detail {

void readValue(const nlohmann::json& j, QString& out);
void readValue(const nlohmann::json& j, qint64& out);
void readValue(const nlohmann::json& j, double& out);
void readValue(const nlohmann::json& j, bool& out);
void readValue(const nlohmann::json& j, nlohmann::json& out);

template <Record T>
void readValue(const nlohmann::json& j, T& out);

template <class T>
void readValue(const nlohmann::json& j, std::optional<T>& out) {
    T value{};
    readValue(j, value);
    out = std::move(value);
}

template <class T>
void readValue(const nlohmann::json& j, QList<T>& out) {
    if (!j.is_array())
        throw JsonReadError({}, "expected a list");
    out.clear();
    out.reserve(qsizetype(j.size()));
    std::size_t index = 0;
    for (const auto& element : j) {
        T value{};
        try {
            if (!element.is_null())
                readValue(element, value);
        } catch (const JsonReadError& e) {
            throw e.withinIndex(index);
        }
        out.push_back(std::move(value));
        ++index;
    }
}

[[noreturn]] void throwNotObject();

template <Record T>
void readValue(const nlohmann::json& j, T& out) {
    if (!j.is_object())
        throwNotObject();
    std::apply(
        [&](const auto&... f) {
            auto readField = [&](const auto& fld) {
                const auto it = j.find(fld.key);
                if (it == j.end() || it->is_null()) {
                    if (fld.required)
                        throw JsonReadError(std::string(fld.key), "required key is missing");
                    return;
                }
                try {
                    readValue(*it, out.*(fld.member));
                } catch (const JsonReadError& e) {
                    throw e.within(fld.key);
                }
            };
            (readField(f), ...);
        },
        T::fields);
}

nlohmann::ordered_json writeValue(const QString& value);
nlohmann::ordered_json writeValue(qint64 value);
nlohmann::ordered_json writeValue(double value);
nlohmann::ordered_json writeValue(bool value);
nlohmann::ordered_json writeValue(const nlohmann::json& value);

template <Record T>
nlohmann::ordered_json writeValue(const T& record);

template <class T>
nlohmann::ordered_json writeValue(const std::optional<T>& value) {
    return value ? writeValue(*value) : nlohmann::ordered_json(nullptr);
}

template <class T>
nlohmann::ordered_json writeValue(const QList<T>& list) {
    auto out = nlohmann::ordered_json::array();
    for (const auto& element : list)
        out.push_back(writeValue(element));
    return out;
}

template <Record T>
nlohmann::ordered_json writeValue(const T& record) {
    auto out = nlohmann::ordered_json::object();
    std::apply([&](const auto&... f) { ((out[std::string(f.key)] = writeValue(record.*(f.member))), ...); },
               T::fields);
    return out;
}

} // namespace json_detail

// Reads a record from a parsed JSON value; throws JsonReadError.
template <Record T>
T fromJson(const nlohmann::json& j) {
    T out{};
    json_detail::readValue(j, out);
    return out;
}

// Parses JSON text (UTF-8) into a value; throws JsonReadError when it is not JSON.
nlohmann::json parseJson(const QByteArray& text);

// Reads a record from JSON text; throws JsonReadError when the text is not JSON or not the record.
template <Record T>
T fromJsonText(const QByteArray& text) {
    return fromJson<T>(parseJson(text));
}

template <Record T>
nlohmann::ordered_json toJson(const T& record) {
    return json_detail::writeValue(record);
}

// Compact JSON text of a record, as UTF-8.
template <Record T>
QByteArray toJsonText(const T& record) {
    return QByteArray::fromStdString(toJson(record).dump());
}
