#pragma once

#include "apiservices/json/record.h"

// What a scheduled live class is about: chapter, topic, agenda, description and lecture number.
struct LiveClassRoomDetail {
    qint64 id = 0;
    QString chapterId;
    QString chapterName;
    QString topicId;
    QString topicName;
    QString agenda; // one item per line, lines separated by "\r\n"
    QString description;
    qint64 classRoomId = 0;
    qint64 lectureNo = 0;
    QString createdAt;
    QString updatedAt;

    bool operator==(const LiveClassRoomDetail&) const = default;
    static constexpr auto fields = std::tuple{
        field("id", &LiveClassRoomDetail::id),
        field("chapterId", &LiveClassRoomDetail::chapterId),
        field("chapterName", &LiveClassRoomDetail::chapterName),
        field("topicId", &LiveClassRoomDetail::topicId),
        field("topicName", &LiveClassRoomDetail::topicName),
        field("agenda", &LiveClassRoomDetail::agenda),
        field("description", &LiveClassRoomDetail::description),
        field("classRoomId", &LiveClassRoomDetail::classRoomId),
        field("lectureNo", &LiveClassRoomDetail::lectureNo),
        field("createdAt", &LiveClassRoomDetail::createdAt),
        field("updatedAt", &LiveClassRoomDetail::updatedAt),
    };
};

// The live stream of a class at the video service: its asset id and the ingest address and key the
// teacher's encoder sends to. Written with the ingest pair last.
struct LiveClassRoomRecordings {
    qint64 id = 0;
    QString key;
    QString tpStreamId;
    QString rtmpUrl;
    QString streamKey;
    QString status;
    QString createdAt;
    QString updatedAt;

    bool operator==(const LiveClassRoomRecordings&) const = default;
    static constexpr auto fields = std::tuple{
        field("id", &LiveClassRoomRecordings::id),
        field("key", &LiveClassRoomRecordings::key),
        field("tpStreamId", &LiveClassRoomRecordings::tpStreamId),
        field("status", &LiveClassRoomRecordings::status),
        field("createdAt", &LiveClassRoomRecordings::createdAt),
        field("updatedAt", &LiveClassRoomRecordings::updatedAt),
        field("rtmp_url", &LiveClassRoomRecordings::rtmpUrl),
        field("stream_key", &LiveClassRoomRecordings::streamKey),
    };
};
