/*
 * Holds the texts, files and recordings of one played recording, with a compile-time table that
 * ties a key to each member.
 */
#pragma once

#include "apiservices/models/library/live_class_room_file.h"
#include "apiservices/models/liveclass/live_class_records.h"

// A summary of a played recording.
struct RecordingPlayerCard {
    QString topicName;
    QString mentorName;
    QString description;
    QString agenda;
    QList<LiveClassRoomFile> liveClassRoomFiles;
    QList<LiveClassRoomRecordings> liveClassRoomRecordings;

    bool operator==(const RecordingPlayerCard&) const = default;

    // Pairs each key with a member pointer. A new member must be added here by hand, whereas the
    // defaulted comparison above includes it by itself.
    static constexpr auto textFields = std::tuple{
        field("topicName", &RecordingPlayerCard::topicName),
        field("mentorName", &RecordingPlayerCard::mentorName),
        field("description", &RecordingPlayerCard::description),
        field("agenda", &RecordingPlayerCard::agenda),
        field("liveClassRoomFiles", &RecordingPlayerCard::liveClassRoomFiles),
        field("liveClassRoomRecordings", &RecordingPlayerCard::liveClassRoomRecordings),
    };
};
