/*
 * Maps creating a suggestion and listing suggestions to request and response structs. The request
 * structs are written with toJson, and the answers are read back into wrappers that both carry
 * FeedbackModel, one singly and one as a list. The wrappers mark their own keys as required,
 * whereas the keys inside a suggestion may be missing and then keep their defaults.
 */
#pragma once

// Students' suggestions to the institute (called student feedback on the wire).

#include "apiservices/json/record.h"

// One suggestion.
struct FeedbackModel {
    qint64 id = 0;
    QString studentName;
    QString studentEmail;
    QString feedback;
    QString createdAt;
    QString updatedAt;

    bool operator==(const FeedbackModel&) const = default;
    static constexpr auto fields = std::tuple{
        field("id", &FeedbackModel::id),
        field("studentName", &FeedbackModel::studentName),
        field("studentEmail", &FeedbackModel::studentEmail),
        field("feedback", &FeedbackModel::feedback),
        field("createdAt", &FeedbackModel::createdAt),
        field("updatedAt", &FeedbackModel::updatedAt),
    };
};

struct CreateStudentFeedbackRequestModel {
    QString feedback;
    QString studentEmail;
    QString studentName;

    bool operator==(const CreateStudentFeedbackRequestModel&) const = default;
    // These members are ordered differently from the same three in FeedbackModel. All are QString,
    // so a positional initializer in the wrong order still compiles.
    static constexpr auto fields = std::tuple{
        field("feedback", &CreateStudentFeedbackRequestModel::feedback),
        field("studentEmail", &CreateStudentFeedbackRequestModel::studentEmail),
        field("studentName", &CreateStudentFeedbackRequestModel::studentName),
    };
};

struct CreateStudentFeedbackResponseModel {
    QString message;
    FeedbackModel data;

    bool operator==(const CreateStudentFeedbackResponseModel&) const = default;
    // Required covers only this level: data must be present and not null, yet
    // {"message":"ok","data":{}} reads as a suggestion with id 0 and empty texts.
    static constexpr auto fields = std::tuple{
        required("message", &CreateStudentFeedbackResponseModel::message),
        required("data", &CreateStudentFeedbackResponseModel::data),
    };
};

// One page of the suggestion list.
struct AllStudentFeedbackRequestModel {
    qint64 limit = 10; // entries per page; the client always asks for ten
    qint64 page = 0;
    QString search;

    bool operator==(const AllStudentFeedbackRequestModel&) const = default;
    // Defaults are written too, so an untouched request gives {"limit":10,"page":0,"search":""}.
    static constexpr auto fields = std::tuple{
        field("limit", &AllStudentFeedbackRequestModel::limit),
        field("page", &AllStudentFeedbackRequestModel::page),
        field("search", &AllStudentFeedbackRequestModel::search),
    };
};

struct AllStudentFeedbackResponseModel {
    qint64 total = 0;
    qint64 page = 0;       // the page returned
    qint64 totalPages = 0; // pages of `limit` entries
    QString message;
    QList<FeedbackModel> data;

    bool operator==(const AllStudentFeedbackResponseModel&) const = default;
    // An empty list passes as [], but a null or absent data throws. Keys are read in this order,
    // so the first faulty one is the one reported.
    static constexpr auto fields = std::tuple{
        required("total", &AllStudentFeedbackResponseModel::total),
        required("page", &AllStudentFeedbackResponseModel::page),
        required("totalPages", &AllStudentFeedbackResponseModel::totalPages),
        required("message", &AllStudentFeedbackResponseModel::message),
        required("data", &AllStudentFeedbackResponseModel::data),
    };
};
