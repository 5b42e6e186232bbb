#pragma once

#include "apiservices/json/record.h"
#include "apiservices/models/library/live_class_room_file.h"

// One solo class (a lecture a teacher recorded alone) in the solo class lists.
struct AllSoloClassesModelData {
    qint64 id = 0;
    QString subjectId;
    QString mentorName;
    QString topicId;
    QString topic; // the topic's name
    QString agenda;
    QString description;
    QString createdAt;
    QString updatedAt;
    qint64 lectureNo = 0; // the lecture's number within its topic

    bool operator==(const AllSoloClassesModelData&) const = default;
    static constexpr auto fields = std::tuple{
        field("id", &AllSoloClassesModelData::id),
        field("subjectId", &AllSoloClassesModelData::subjectId),
        field("mentorName", &AllSoloClassesModelData::mentorName),
        field("topicId", &AllSoloClassesModelData::topicId),
        field("topic", &AllSoloClassesModelData::topic),
        field("agenda", &AllSoloClassesModelData::agenda),
        field("description", &AllSoloClassesModelData::description),
        field("createdAt", &AllSoloClassesModelData::createdAt),
        field("updatedAt", &AllSoloClassesModelData::updatedAt),
        field("lectureNo", &AllSoloClassesModelData::lectureNo),
    };
};

// All solo classes, or those of one topic.
struct AllSoloClassesResponseModel {
    QList<AllSoloClassesModelData> data;

    bool operator==(const AllSoloClassesResponseModel&) const = default;
    static constexpr auto fields = std::tuple{
        field("data", &AllSoloClassesResponseModel::data),
    };
};

// The newest solo classes, for the teacher's dashboard.
struct LatestSoloClassesResponseModel {
    QList<AllSoloClassesModelData> data;

    bool operator==(const LatestSoloClassesResponseModel&) const = default;
    static constexpr auto fields = std::tuple{
        field("data", &LatestSoloClassesResponseModel::data),
    };
};

// A solo class as its detail and recording answers carry it: the list entry's keys, with the lecture
// number written before the time stamps.
struct SoloResponseModelData {
    qint64 id = 0;
    QString subjectId;
    QString mentorName;
    QString topicId;
    QString topic;
    QString agenda;
    QString description;
    qint64 lectureNo = 0;
    QString createdAt;
    QString updatedAt;

    bool operator==(const SoloResponseModelData&) const = default;
    static constexpr auto fields = std::tuple{
        field("id", &SoloResponseModelData::id),
        field("subjectId", &SoloResponseModelData::subjectId),
        field("mentorName", &SoloResponseModelData::mentorName),
        field("topicId", &SoloResponseModelData::topicId),
        field("topic", &SoloResponseModelData::topic),
        field("agenda", &SoloResponseModelData::agenda),
        field("description", &SoloResponseModelData::description),
        field("lectureNo", &SoloResponseModelData::lectureNo),
        field("createdAt", &SoloResponseModelData::createdAt),
        field("updatedAt", &SoloResponseModelData::updatedAt),
    };
};

// One recording of a solo class: its video service asset and the ingest address and key the server
// issued for it.
struct SoloClassRoomRecordings {
    qint64 id = 0;
    QString key;
    qint64 soloClassRoomId = 0;
    QString tpStreamId;
    QString rtmpUrl;
    QString streamKey;
    QString status;
    QString createdAt;
    QString updatedAt;

    bool operator==(const SoloClassRoomRecordings&) const = default;
    static constexpr auto fields = std::tuple{
        field("id", &SoloClassRoomRecordings::id),
        field("key", &SoloClassRoomRecordings::key),
        field("soloClassRoomId", &SoloClassRoomRecordings::soloClassRoomId),
        field("tpStreamId", &SoloClassRoomRecordings::tpStreamId),
        field("rtmp_url", &SoloClassRoomRecordings::rtmpUrl),
        field("stream_key", &SoloClassRoomRecordings::streamKey),
        field("status", &SoloClassRoomRecordings::status),
        field("createdAt", &SoloClassRoomRecordings::createdAt),
        field("updatedAt", &SoloClassRoomRecordings::updatedAt),
    };
};

// A solo class with its files and recordings. The file list's key is singular and begins in lower case.
struct SoloClassDetail {
    SoloResponseModelData soloClassroomDetails;
    QList<LiveClassRoomFile> soloClassRoomFile;
    QList<SoloClassRoomRecordings> soloClassRoomRecordings;

    bool operator==(const SoloClassDetail&) const = default;
    static constexpr auto fields = std::tuple{
        field("soloClassroomDetails", &SoloClassDetail::soloClassroomDetails),
        field("soloClassRoomFile", &SoloClassDetail::soloClassRoomFile),
        field("soloClassRoomRecordings", &SoloClassDetail::soloClassRoomRecordings),
    };
};

struct SoloClassDetailResponseModel {
    bool status = false;
    SoloClassDetail data;

    bool operator==(const SoloClassDetailResponseModel&) const = default;
    static constexpr auto fields = std::tuple{
        required("status", &SoloClassDetailResponseModel::status),
        required("data", &SoloClassDetailResponseModel::data),
    };
};

// Every recording and file of the solo classes of one topic. The two list keys begin with a capital.
struct TransformedModelData {
    QString subjectId;
    QString topicId;
    QString topic;
    QList<SoloClassRoomRecordings> soloClassRoomRecordings;
    QList<LiveClassRoomFile> soloClassRoomFiles;

    bool operator==(const TransformedModelData&) const = default;
    static constexpr auto fields = std::tuple{
        field("subjectId", &TransformedModelData::subjectId),
        field("topicId", &TransformedModelData::topicId),
        field("topic", &TransformedModelData::topic),
        field("SoloClassRoomRecordings", &TransformedModelData::soloClassRoomRecordings),
        field("SoloClassRoomFiles", &TransformedModelData::soloClassRoomFiles),
    };
};

struct SoloclassTopicwiseDetailsResponseModel {
    TransformedModelData transformedData;
    qint64 totalLectures = 0;

    bool operator==(const SoloclassTopicwiseDetailsResponseModel&) const = default;
    static constexpr auto fields = std::tuple{
        field("transformedData", &SoloclassTopicwiseDetailsResponseModel::transformedData),
        field("totalLectures", &SoloclassTopicwiseDetailsResponseModel::totalLectures),
    };
};
