#pragma once

#include "apiservices/json/record.h"

// Bodies of the account service's catalogue lists. Each carries the application secret; the operations
// put the configured secret in whatever the caller passed.

struct AllSubjectsRequestModel {
    QString secretKey;

    bool operator==(const AllSubjectsRequestModel&) const = default;
    static constexpr auto fields = std::tuple{
        field("secret_key", &AllSubjectsRequestModel::secretKey),
    };
};

// Body of the chapter list of the physics course and of the list of all topics.
struct PhysicsCourseTopicsRequestModel {
    QString secretKey;

    bool operator==(const PhysicsCourseTopicsRequestModel&) const = default;
    static constexpr auto fields = std::tuple{
        field("secret_key", &PhysicsCourseTopicsRequestModel::secretKey),
    };
};

struct AllTopicsForChapterRequestModel {
    QString secretKey;
    QString chapterId; // the chapter's id as the account service gave it

    bool operator==(const AllTopicsForChapterRequestModel&) const = default;
    static constexpr auto fields = std::tuple{
        field("secret_key", &AllTopicsForChapterRequestModel::secretKey),
        field("chapter_id", &AllTopicsForChapterRequestModel::chapterId),
    };
};

struct AllTopicsForSubjectRequestModel {
    QString secretKey;
    QString subjectId = QStringLiteral("1"); // only physics is asked for

    bool operator==(const AllTopicsForSubjectRequestModel&) const = default;
    static constexpr auto fields = std::tuple{
        field("secret_key", &AllTopicsForSubjectRequestModel::secretKey),
        field("subject_id", &AllTopicsForSubjectRequestModel::subjectId),
    };
};

// One subject, chapter or topic of an account service list.
struct AccountCatalogueEntry {
    QString id; // decimal digits as text
    QString name;

    bool operator==(const AccountCatalogueEntry&) const = default;
    static constexpr auto fields = std::tuple{
        field("id", &AccountCatalogueEntry::id),
        field("name", &AccountCatalogueEntry::name),
    };
};

using AllSubjectsResponseModelResult = AccountCatalogueEntry;
using PhysicsCourseTopicsResponseModelResult = AccountCatalogueEntry;
using AllTopicsForSubjectResponseModelResult = AccountCatalogueEntry;

// The one shape of the account service's list answers; `status` is its success flag.
struct AccountCatalogueList {
    bool status = false;
    QString responseMessage;
    QList<AccountCatalogueEntry> result;

    bool operator==(const AccountCatalogueList&) const = default;
    static constexpr auto fields = std::tuple{
        field("status", &AccountCatalogueList::status),
        field("response_message", &AccountCatalogueList::responseMessage),
        field("result", &AccountCatalogueList::result),
    };
};

// The three answers are distinct types, so an operation's answer cannot be mixed up with another's.
struct AllSubjectsResponseModel : AccountCatalogueList {
    bool operator==(const AllSubjectsResponseModel&) const = default;
};
struct PhysicsCourseTopicsResponseModel : AccountCatalogueList {
    bool operator==(const PhysicsCourseTopicsResponseModel&) const = default;
};
struct AllTopicsForSubjectResponseModel : AccountCatalogueList {
    bool operator==(const AllTopicsForSubjectResponseModel&) const = default;
};
