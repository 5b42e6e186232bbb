#pragma once

#include "apiservices/json/record.h"

#include <utility>

// The cards the catalogue, library, assignment, upload and rating screens pass between them, and the
// entries of the built-in choice tables.

// An entry of a built-in choice table: `id` is the value sent to the servers, `name` the label shown.
struct ChapterTopicModel {
    QString id;
    QString name;

    bool operator==(const ChapterTopicModel&) const = default;
    static constexpr auto fields = std::tuple{
        field("id", &ChapterTopicModel::id),
        field("name", &ChapterTopicModel::name),
    };
};

// The card of a course, chapter or topic. A course's status is "In Progress" or "Upcoming"; a chapter or
// topic card carries the default mentor's name there.
struct VESKCardModel {
    QString id;
    QString name;
    QString status;
    QString description;

    bool operator==(const VESKCardModel&) const = default;
    static constexpr auto fields = std::tuple{
        field("id", &VESKCardModel::id),
        field("name", &VESKCardModel::name),
        field("status", &VESKCardModel::status),
        field("description", &VESKCardModel::description),
    };
};

// The card of one lecture or solo class. Its id, name, status and description are the card's own, held
// once in the base, so a lecture card shown as a plain card shows the same values.
struct LectureCardModel : VESKCardModel {
    QString roomId;
    QString topicName;
    QString scheduledDate; // "dd/MM/yyyy", or "" for a solo class
    QString classLevel;    // the class level's label, not its code

    LectureCardModel() = default;
    // Takes the fields in the order the record writes them.
    LectureCardModel(QString id, QString roomId, QString name, QString status, QString description,
                     QString topicName, QString scheduledDate, QString classLevel)
        : VESKCardModel{std::move(id), std::move(name), std::move(status), std::move(description)},
          roomId(std::move(roomId)), topicName(std::move(topicName)), scheduledDate(std::move(scheduledDate)),
          classLevel(std::move(classLevel)) {}

    bool operator==(const LectureCardModel&) const = default;
    static constexpr auto fields = std::tuple{
        field("id", &LectureCardModel::id),
        field("roomId", &LectureCardModel::roomId),
        field("name", &LectureCardModel::name),
        field("status", &LectureCardModel::status),
        field("description", &LectureCardModel::description),
        field("topicName", &LectureCardModel::topicName),
        field("scheduledDate", &LectureCardModel::scheduledDate),
        field("classLevel", &LectureCardModel::classLevel),
    };
};

// The card of a recently recorded solo class on the teacher's dashboard.
struct LatestSoloClassCardModel {
    QString id;
    QString topicId;
    QString topic;
    QString mentorName;
    QString description;

    bool operator==(const LatestSoloClassCardModel&) const = default;
    static constexpr auto fields = std::tuple{
        field("id", &LatestSoloClassCardModel::id),
        field("topicId", &LatestSoloClassCardModel::topicId),
        field("topic", &LatestSoloClassCardModel::topic),
        field("mentorName", &LatestSoloClassCardModel::mentorName),
        field("description", &LatestSoloClassCardModel::description),
    };
};
