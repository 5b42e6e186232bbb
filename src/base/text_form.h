#pragma once

// The text forms of records and states, written to QDebug: "ChatWidgetAppState(chatMessages: [...], ...)".
// They are generated from the field lists the types declare once: a wire record's `fields` (its JSON keys),
// or, for a state, `textFields`, which names its members in the documented order:
//
//     static constexpr auto textFields = std::tuple{
//         field("selectedButton", &NavbarAppState::selectedButton),
//     };
//
// Texts are written as they are, lists in brackets, nested records and states by their own text form. The
// values of secrets (a password, a session or exam token, the application secret) are never written: their
// place shows "<hidden>".

#include "apiservices/json/record.h"

#include <QDateTime>
#include <QDebug>
#include <QList>
#include <QMap>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>

template <class T>
concept TextFields = requires { T::textFields; };

template <class T>
concept HasTextForm = TextFields<T> || Record<T>;

namespace textform {

// The unqualified name of T, as the compiler spells it.
template <class T>
constexpr std::string_view typeName() {
    std::string_view name = __PRETTY_FUNCTION__;
    const std::size_t start = name.find("T = ") + 4;
    name = name.substr(start, name.find_first_of(";]", start) - start);
    const std::size_t scope = name.rfind("::");
    return scope == std::string_view::npos ? name : name.substr(scope + 2);
}

inline bool isSecret(std::string_view key) {
    return key == "password" || key == "token" || key == "secret_token" || key == "secret_key" ||
           key == "applicationSecret";
}

inline void write(QDebug& out, const QString& value) { out << value; }
inline void write(QDebug& out, bool value) { out << (value ? "true" : "false"); }
inline void write(QDebug& out, const QDateTime& value) { out << value.toString(Qt::ISODateWithMs); }
inline void write(QDebug& out, const nlohmann::json& value) { out << value.dump().c_str(); }

template <class T>
    requires std::is_arithmetic_v<T>
void write(QDebug& out, T value) {
    out << value;
}

template <class T>
    requires std::is_enum_v<T>
void write(QDebug& out, T value) {
    out << qint64(value);
}

template <HasTextForm T>
void write(QDebug& out, const T& value);

template <class T>
void write(QDebug& out, const std::optional<T>& value) {
    if (value)
        write(out, *value);
    else
        out << "null";
}

template <class T>
void write(QDebug& out, const QList<T>& values) {
    out << "[";
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            out << ", ";
        write(out, values[i]);
    }
    out << "]";
}

template <class K, class V>
void write(QDebug& out, const QMap<K, V>& values) {
    out << "{";
    bool first = true;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (!first)
            out << ", ";
        first = false;
        write(out, it.key());
        out << ": ";
        write(out, it.value());
    }
    out << "}";
}

template <class T>
constexpr const auto& fieldsOf() {
    if constexpr (TextFields<T>)
        return T::textFields;
    else
        return T::fields;
}

template <HasTextForm T>
void write(QDebug& out, const T& value) {
    constexpr std::string_view name = typeName<T>();
    out << QLatin1String(name.data(), qsizetype(name.size())) << "(";
    bool first = true;
    std::apply(
        [&](const auto&... fields) {
            auto one = [&](const auto& f) {
                if (!first)
                    out << ", ";
                first = false;
                out << QLatin1String(f.key.data(), qsizetype(f.key.size())) << ": ";
                const auto& member = value.*(f.member);
                if constexpr (std::is_same_v<std::decay_t<decltype(member)>, QString>) {
                    if (isSecret(f.key) && !member.isEmpty()) {
                        out << "<hidden>";
                        return;
                    }
                }
                write(out, member);
            };
            (one(fields), ...);
        },
        fieldsOf<T>());
    out << ")";
}

} // namespace textform

// Writes the text form of a record or a state.
template <HasTextForm T>
QDebug operator<<(QDebug out, const T& value) {
    const QDebugStateSaver saver(out);
    out.nospace().noquote();
    textform::write(out, value);
    return out;
}

// The text form as a string, for tests and log lines built by hand.
template <HasTextForm T>
QString textFormOf(const T& value) {
    QString text;
    QDebug out(&text);
    out.nospace().noquote();
    textform::write(out, value);
    return text;
}
