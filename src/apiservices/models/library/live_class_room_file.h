#pragma once

#include "apiservices/json/record.h"

// A stored document of a live class, solo class or assignment. `id` is what the open-file call takes as
// "docId"; the file name shown to users comes from `key`, the file's storage address.
struct LiveClassRoomFile {
    qint64 id = 0;
    QString key;
    bool isDownloadable = false;
    bool isShareable = false;
    QString createdAt;
    QString updatedAt;

    bool operator==(const LiveClassRoomFile&) const = default;
    static constexpr auto fields = std::tuple{
        field("id", &LiveClassRoomFile::id),
        field("key", &LiveClassRoomFile::key),
        field("isDownloadable", &LiveClassRoomFile::isDownloadable),
        field("isShareable", &LiveClassRoomFile::isShareable),
        field("createdAt", &LiveClassRoomFile::createdAt),
        field("updatedAt", &LiveClassRoomFile::updatedAt),
    };
};
