#pragma once

#include "apiservices/multipart_upload.h"
#include "base/store.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <variant>

// What the class file upload popup holds: the class it uploads to ("live" or "solo" and the class id in
// decimal), the picked PDF with its name, and whether an upload is in flight.
struct UploadClassFileAppState {
    QString classtype;
    QString classroomId;
    QStringList pickedFilesName;
    QList<UploadFile> pickedFiles;
    bool isLoading = false;

    bool operator==(const UploadClassFileAppState&) const = default;
};

namespace uploadclassfile {

struct UpdateLiveClassPickedFiles {
    QList<UploadFile> value;
};
struct UpdateLiveClassPickedFilesName {
    QStringList value;
};
struct RemoveLiveClassFile {
    QString value;
};
struct UpdateIsLoading {
    bool value;
};

using UploadClassFileAction =
    std::variant<UpdateLiveClassPickedFiles, UpdateLiveClassPickedFilesName, RemoveLiveClassFile, UpdateIsLoading>;

UploadClassFileAppState uploadClassFileReducer(UploadClassFileAppState state,
                                               const UploadClassFileAction& action);

} // namespace uploadclassfile

template <>
struct ActionOf<UploadClassFileAppState> {
    using type = uploadclassfile::UploadClassFileAction;
};

using UploadClassFileStore = StoreOf<UploadClassFileAppState>;
