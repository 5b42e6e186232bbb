#pragma once

#include "apiservices/json/record.h"

#include <variant>

struct LoginResponseModelResult;

// A watermark fixed at one place of the picture.
struct StaticAnnotation {
    QString type = QStringLiteral("static");
    QString text; // the viewer's e-mail
    double opacity = 0.4;
    QString color = QStringLiteral("#808080");
    qint64 size = 4;
    qint64 x = 40;
    qint64 y = 40;

    bool operator==(const StaticAnnotation&) const = default;
    static constexpr auto fields = std::tuple{
        field("type", &StaticAnnotation::type),
        field("text", &StaticAnnotation::text),
        field("opacity", &StaticAnnotation::opacity),
        field("color", &StaticAnnotation::color),
        field("size", &StaticAnnotation::size),
        field("x", &StaticAnnotation::x),
        field("y", &StaticAnnotation::y),
    };
};

// A watermark that shows for `interval` milliseconds, hides for `skip` milliseconds and moves.
struct DynamicAnnotation {
    QString type = QStringLiteral("dynamic");
    QString text; // the viewer's mobile number
    double opacity = 0.4;
    QString color = QStringLiteral("#808080");
    qint64 size = 4;
    qint64 interval = 5000;
    qint64 skip = 2000;

    bool operator==(const DynamicAnnotation&) const = default;
    static constexpr auto fields = std::tuple{
        field("type", &DynamicAnnotation::type),       field("text", &DynamicAnnotation::text),
        field("opacity", &DynamicAnnotation::opacity), field("color", &DynamicAnnotation::color),
        field("size", &DynamicAnnotation::size),       field("interval", &DynamicAnnotation::interval),
        field("skip", &DynamicAnnotation::skip),
    };
};

// One watermark of a playback grant; each kind is written with its own keys.
using Annotation = std::variant<StaticAnnotation, DynamicAnnotation>;

// How the record mechanism reads and writes an annotation (found by argument-dependent lookup): the
// "type" key chooses the kind when reading.
void readValue(const nlohmann::json& j, Annotation& out);
nlohmann::ordered_json writeValue(const Annotation& annotation);

// Body of the playback-grant request.
struct VideoRequestModel {
    bool expiresAfterFirstUsage = false;
    QList<Annotation> annotations;

    bool operator==(const VideoRequestModel&) const = default;

    // The grant for one viewer: their e-mail fixed at 40, 40 and their mobile number moving, in that order.
    static VideoRequestModel forViewer(const QString& email, const QString& mobile);
    static VideoRequestModel forViewer(const LoginResponseModelResult& profile);

    static constexpr auto fields = std::tuple{
        field("expires_after_first_usage", &VideoRequestModel::expiresAfterFirstUsage),
        field("annotations", &VideoRequestModel::annotations),
    };
};

// A playback grant: the player address and the access token code.
struct VideoResponseModel {
    QString playbackUrl;
    QString code;

    bool operator==(const VideoResponseModel&) const = default;
    static constexpr auto fields = std::tuple{
        field("playback_url", &VideoResponseModel::playbackUrl),
        field("code", &VideoResponseModel::code),
    };
};
