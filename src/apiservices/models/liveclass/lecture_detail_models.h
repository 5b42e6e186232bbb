#pragma once

// One scheduled live class in full, as the room preview and the lecture detail return it.

#include "apiservices/json/record.h"
#include "apiservices/models/library/live_class_room_file.h"
#include "apiservices/models/library/scheduled_class_fields.h"
#include "apiservices/models/liveclass/live_class_records.h"

// One student's result over all polls of a class. Written in its own order, not the declaration order.
struct LeaderBoards {
    qint64 id = 0;
    QString peerId;
    QString peerName;
    QString peerEmail;
    qint64 correctAnswers = 0;
    qint64 combinedResponseTime = 0; // seconds
    qint64 classRoomId = 0;
    QString createdAt;
    QString updatedAt;

    bool operator==(const LeaderBoards&) const = default;
    static constexpr auto fields = std::tuple{
        field("id", &LeaderBoards::id),
        field("classRoomId", &LeaderBoards::classRoomId),
        field("correctAnswers", &LeaderBoards::correctAnswers),
        field("combinedResponseTime", &LeaderBoards::combinedResponseTime),
        field("peerId", &LeaderBoards::peerId),
        field("peerName", &LeaderBoards::peerName),
        field("peerEmail", &LeaderBoards::peerEmail),
        field("createdAt", &LeaderBoards::createdAt),
        field("updatedAt", &LeaderBoards::updatedAt),
    };
};

// One scheduled live class with its topic details, shared files, stream records and stored leaderboard.
// The files are written before the detail.
struct LecturesDetailResponseModelData : ScheduledClassFields {
    LiveClassRoomDetail liveClassRoomDetail;
    QList<LiveClassRoomFile> liveClassRoomFiles;
    QList<LiveClassRoomRecordings> liveClassRoomRecordings; // the first one is the class stream
    QList<LeaderBoards> leaderBoards;

    bool operator==(const LecturesDetailResponseModelData&) const = default;
    static constexpr auto fields = std::tuple_cat(
        ScheduledClassFields::fields,
        std::tuple{
            field("LiveClassRoomFiles", &LecturesDetailResponseModelData::liveClassRoomFiles),
            field("LiveClassRoomDetail", &LecturesDetailResponseModelData::liveClassRoomDetail),
            field("LiveClassRoomRecordings", &LecturesDetailResponseModelData::liveClassRoomRecordings),
            field("LeaderBoards", &LecturesDetailResponseModelData::leaderBoards),
        });
};

// Answer of the room preview.
struct LiveClassPreviewResponseModel {
    LecturesDetailResponseModelData data;

    bool operator==(const LiveClassPreviewResponseModel&) const = default;
    static constexpr auto fields = std::tuple{required("data", &LiveClassPreviewResponseModel::data)};
};

// The class of a lecture detail and how many poll questions were asked in it.
struct AllLecturesData {
    LecturesDetailResponseModelData liveClassRoom;
    qint64 questionLogCount = 0;

    bool operator==(const AllLecturesData&) const = default;
    static constexpr auto fields = std::tuple{
        required("liveClassRoom", &AllLecturesData::liveClassRoom),
        required("questionLogCount", &AllLecturesData::questionLogCount),
    };
};

// Answer of the lecture detail.
struct LectureDetailByRoomIdResponseModel {
    QString message;
    AllLecturesData data;

    bool operator==(const LectureDetailByRoomIdResponseModel&) const = default;
    static constexpr auto fields = std::tuple{
        required("message", &LectureDetailByRoomIdResponseModel::message),
        required("data", &LectureDetailByRoomIdResponseModel::data),
    };
};
