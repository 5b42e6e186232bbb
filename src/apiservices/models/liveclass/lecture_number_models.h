#pragma once

// The next lecture number: the highest number given so far for one kind of class.

#include "apiservices/json/record.h"

// Body of the lecture number request; a solo class sends the three texts empty.
struct GetLectureNoRequestModel {
    QString classLevel;
    QString classType;
    QString subjectName;
    bool isSoloClass = false;

    bool operator==(const GetLectureNoRequestModel&) const = default;
    static constexpr auto fields = std::tuple{
        field("classLevel", &GetLectureNoRequestModel::classLevel),
        field("classType", &GetLectureNoRequestModel::classType),
        field("subjectName", &GetLectureNoRequestModel::subjectName),
        field("isSoloClass", &GetLectureNoRequestModel::isSoloClass),
    };
};

struct GetLectureNoResponseModel {
    QString message;
    qint64 data = 0; // the highest lecture number so far

    bool operator==(const GetLectureNoResponseModel&) const = default;
    static constexpr auto fields = std::tuple{
        required("message", &GetLectureNoResponseModel::message),
        required("data", &GetLectureNoResponseModel::data),
    };
};
