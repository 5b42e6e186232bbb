/*
 * Maps assignment answers between JSON and plain structs. Each struct pairs its members with wire
 * keys in a fields tuple, which makes it a Record that fromJson can fill and toJson can write. The
 * list wrappers read their data array into one of two element types, the detailed one extending
 * the short one. Every key here is optional to the reader, so a missing one leaves the default,
 * while a wrong JSON kind throws.
 */
#pragma once

// Assignments as the lists return them, and the answer of the delete operations.

#include "apiservices/json/record.h"
#include "apiservices/models/library/live_class_room_file.h"

// One assignment of the latest list, which carries no files.
struct LatestUploadedAssignmentModelData {
    qint64 id = 0;
    QString subjectId;
    QString subjectName;
    QString createdAt;
    QString updatedAt;
    QString topicId;
    QString topicName;
    QString instructorName;
    QString description;

    bool operator==(const LatestUploadedAssignmentModelData&) const = default;
    static constexpr auto fields = std::tuple{
        field("id", &LatestUploadedAssignmentModelData::id),
        field("subjectId", &LatestUploadedAssignmentModelData::subjectId),
        field("subjectName", &LatestUploadedAssignmentModelData::subjectName),
        field("createdAt", &LatestUploadedAssignmentModelData::createdAt),
        field("updatedAt", &LatestUploadedAssignmentModelData::updatedAt),
        field("topicId", &LatestUploadedAssignmentModelData::topicId),
        field("topicName", &LatestUploadedAssignmentModelData::topicName),
        field("instructorName", &LatestUploadedAssignmentModelData::instructorName),
        field("description", &LatestUploadedAssignmentModelData::description),
    };
};

// One assignment with its stored files.
struct AllAssignmentModelData : LatestUploadedAssignmentModelData {
    QList<LiveClassRoomFile> assignmentFiles;

    bool operator==(const AllAssignmentModelData&) const = default;
    // Hides the inherited tuple. Without it this struct would still count as a Record through its
    // base, and the files would be silently dropped on reading and writing. The base keys come
    // first, so the files are written last.
    static constexpr auto fields =
        std::tuple_cat(LatestUploadedAssignmentModelData::fields,
                       std::tuple{field("AssignmentFiles", &AllAssignmentModelData::assignmentFiles)});
};

struct AllAssignmentResponseModel {
    QList<AllAssignmentModelData> data;

    bool operator==(const AllAssignmentResponseModel&) const = default;
    // An absent data key reads as an empty list, while a null element becomes a default assignment
    // instead of being skipped.
    static constexpr auto fields = std::tuple{field("data", &AllAssignmentResponseModel::data)};
};

struct LatestUploadedAssignmentResponseModel {
    QList<LatestUploadedAssignmentModelData> data;

    bool operator==(const LatestUploadedAssignmentResponseModel&) const = default;
    static constexpr auto fields = std::tuple{field("data", &LatestUploadedAssignmentResponseModel::data)};
};

// Answer of the assignment, timetable and suggestion deletes.
struct DeleteAssignmentResponseModel {
    QString message;

    bool operator==(const DeleteAssignmentResponseModel&) const = default;
    static constexpr auto fields = std::tuple{field("message", &DeleteAssignmentResponseModel::message)};
};
