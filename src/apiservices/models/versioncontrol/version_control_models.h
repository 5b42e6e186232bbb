/*
 * Pairs the version check's question with its answer. The request names a version and a device,
 * and the answer brings a verdict together with texts about a version and its download.
 */
#pragma once

#include "apiservices/json/record.h"

// Body of the version check.
struct VersionControlRequestModel {
    QString version;
    QString deviceName;

    bool operator==(const VersionControlRequestModel&) const = default;
    static constexpr auto fields = std::tuple{
        field("version", &VersionControlRequestModel::version),
        field("deviceName", &VersionControlRequestModel::deviceName),
    };
};

// Answer of the version check; `status` true means the installed version is current.
struct VersionControlResponseModel {
    // Starts false, so a default-built answer does not report the installed version as current.
    bool status = false;
    QString message;
    // Plain text with no ordering of its own; operator== compares it character by character.
    QString version;
    QString description;
    QString downloadLink;

    bool operator==(const VersionControlResponseModel&) const = default;
    static constexpr auto fields = std::tuple{
        field("status", &VersionControlResponseModel::status),
        field("message", &VersionControlResponseModel::message),
        field("version", &VersionControlResponseModel::version),
        field("description", &VersionControlResponseModel::description),
        field("downloadLink", &VersionControlResponseModel::downloadLink),
    };
};
