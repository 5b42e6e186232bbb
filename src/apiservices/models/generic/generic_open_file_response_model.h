#pragma once

#include "apiservices/json/record.h"

// A time-limited download address of a document.
struct GetUrl {
    QString getUrl;

    bool operator==(const GetUrl&) const = default;
    static constexpr auto fields = std::tuple{
        required("getUrl", &GetUrl::getUrl),
    };
};

// Answer of the open-file call; every key is required.
struct GenericOpenFileResponseModel {
    bool status = false;
    GetUrl data;

    bool operator==(const GenericOpenFileResponseModel&) const = default;
    static constexpr auto fields = std::tuple{
        required("status", &GenericOpenFileResponseModel::status),
        required("data", &GenericOpenFileResponseModel::data),
    };
};
