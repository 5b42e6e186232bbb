#pragma once

#include "apiservices/json/record.h"
#include "apiservices/models/library/live_class_room_file.h"
#include "apiservices/models/library/scheduled_class_fields.h"
#include "apiservices/models/liveclass/live_class_records.h"
#include "apiservices/models/soloclasses/solo_class_models.h"

// A finished live class with its recordings: the lecture's keys, then the recordings, whose "tpStreamId"
// is the video service asset to play.
struct RecordVideoResponseModelData : ScheduledClassFields {
    LiveClassRoomDetail liveClassRoomDetail;
    QList<LiveClassRoomFile> liveClassRoomFiles;
    QList<LiveClassRoomRecordings> liveClassRoomRecordings;

    bool operator==(const RecordVideoResponseModelData&) const = default;
    static constexpr auto fields = std::tuple_cat(
        ScheduledClassFields::fields,
        std::tuple{
            field("LiveClassRoomDetail", &RecordVideoResponseModelData::liveClassRoomDetail),
            field("LiveClassRoomFiles", &RecordVideoResponseModelData::liveClassRoomFiles),
            field("LiveClassRoomRecordings", &RecordVideoResponseModelData::liveClassRoomRecordings),
        });
};

struct ViewRecordingResponseModel {
    bool status = false;
    RecordVideoResponseModelData data;

    bool operator==(const ViewRecordingResponseModel&) const = default;
    static constexpr auto fields = std::tuple{
        field("status", &ViewRecordingResponseModel::status),
        field("data", &ViewRecordingResponseModel::data),
    };
};

// A solo class with its files and recordings, as the solo recording player reads it. Unlike the solo
// detail answer, both list keys begin with a capital and the file list's key is plural.
struct RecordSoloVideoResponseModelData : SoloResponseModelData {
    QList<LiveClassRoomFile> soloClassRoomFiles;
    QList<SoloClassRoomRecordings> soloClassRoomRecordings;

    bool operator==(const RecordSoloVideoResponseModelData&) const = default;
    static constexpr auto fields = std::tuple_cat(
        SoloResponseModelData::fields,
        std::tuple{
            field("SoloClassRoomFiles", &RecordSoloVideoResponseModelData::soloClassRoomFiles),
            field("SoloClassRoomRecordings", &RecordSoloVideoResponseModelData::soloClassRoomRecordings),
        });
};

struct ViewSoloRecordingResponseModel {
    bool status = false;
    RecordSoloVideoResponseModelData data;

    bool operator==(const ViewSoloRecordingResponseModel&) const = default;
    static constexpr auto fields = std::tuple{
        field("status", &ViewSoloRecordingResponseModel::status),
        field("data", &ViewSoloRecordingResponseModel::data),
    };
};
