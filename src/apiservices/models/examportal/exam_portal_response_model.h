#pragma once

#include "apiservices/json/record.h"

// The one-time token that opens the exam portal.
struct ExamPortalResponseModel {
    QString token;

    bool operator==(const ExamPortalResponseModel&) const = default;
    static constexpr auto fields = std::tuple{field("token", &ExamPortalResponseModel::token)};
};
