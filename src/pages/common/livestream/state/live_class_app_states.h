#pragma once

// The smaller sub-states of the live class: the teacher's poll countdown, the class being previewed or
// attended with its shared files, the live video's status and playback grant, and the files a teacher
// picked for sharing.

#include "apiservices/models/library/live_class_room_file.h"
#include "apiservices/models/liveclass/lecture_detail_models.h"
#include "apiservices/models/tpstream/video_models.h"
#include "apiservices/multipart_upload.h"
#include "base/text_form.h"

#include <variant>

struct PollTimerAppState {
    qint64 timer = 0; // seconds left of the teacher's running poll
    bool isTimerInitialized = false;

    bool operator==(const PollTimerAppState&) const = default;

    static constexpr auto textFields = std::tuple{
        field("timer", &PollTimerAppState::timer),
        field("isTimerInitialized", &PollTimerAppState::isTimerInitialized),
    };
};

namespace polltimer {
struct UpdateTimer {
    qint64 value;
};
struct UpdateIsTimerIntialised {
    bool value;
};
// The teacher's countdown moves by `by` seconds (a step of -1, an extension of 10), stopping at the ends of
// the range.
struct TimerShifted {
    qint64 by = 0;
};
using PollTimerAction = std::variant<UpdateTimer, UpdateIsTimerIntialised, TimerShifted>;
PollTimerAppState pollTimerStateReducer(PollTimerAppState state, const PollTimerAction& action);
} // namespace polltimer

struct PreviewDataAppState {
    LecturesDetailResponseModelData previewData;
    // The class record's files, then those shared during the class.
    QList<LiveClassRoomFile> previewDataFiles;

    bool operator==(const PreviewDataAppState&) const = default;

    static constexpr auto textFields = std::tuple{
        field("previewData", &PreviewDataAppState::previewData),
        field("previewDataFiles", &PreviewDataAppState::previewDataFiles),
    };
};

namespace previewdata {
struct UpdatePreviewData {
    LecturesDetailResponseModelData value;
};
struct UpdatePreviewDataFiles {
    QList<LiveClassRoomFile> value;
};
using PreviewDataAction = std::variant<UpdatePreviewData, UpdatePreviewDataFiles>;
PreviewDataAppState previewDataStateReducer(PreviewDataAppState state, const PreviewDataAction& action);
} // namespace previewdata

struct TPStreamAppState {
    // The last stream status the live class server sent; only its changes matter.
    QString streamStatusChangeTo = QStringLiteral("Not Started");
    QString accestId;
    VideoResponseModel videoResponse;

    bool operator==(const TPStreamAppState&) const = default;

    static constexpr auto textFields = std::tuple{
        field("streamStatusChangeTo", &TPStreamAppState::streamStatusChangeTo),
        field("accestId", &TPStreamAppState::accestId),
        field("videoResponse", &TPStreamAppState::videoResponse),
    };
};

namespace tpstream {
struct UpdateStreamStatusChangeTo {
    QString value;
};
struct UpdateAccestId {
    QString value;
};
struct UpdateVideoResponse {
    VideoResponseModel value;
};
using TPStreamAction = std::variant<UpdateStreamStatusChangeTo, UpdateAccestId, UpdateVideoResponse>;
TPStreamAppState tpStreamStateReducer(TPStreamAppState state, const TPStreamAction& action);
} // namespace tpstream

struct UploadLiveclassFileAppState {
    QString pickedFilesName;
    QList<UploadFile> pickedFiles;
    bool isPopupOpen = false;

    bool operator==(const UploadLiveclassFileAppState&) const = default;

    static constexpr auto textFields = std::tuple{
        field("pickedFilesName", &UploadLiveclassFileAppState::pickedFilesName),
        field("pickedFiles", &UploadLiveclassFileAppState::pickedFiles),
        field("isPopupOpen", &UploadLiveclassFileAppState::isPopupOpen),
    };
};

namespace uploadliveclassfile {
struct UpdateLiveClassPickedFiles {
    QList<UploadFile> value;
};
struct UpdateLiveClassPickedFilesName {
    QString value;
};
using UploadLiveclassFileAction = std::variant<UpdateLiveClassPickedFiles, UpdateLiveClassPickedFilesName>;
UploadLiveclassFileAppState uploadLiveclassFileStateReducer(UploadLiveclassFileAppState state,
                                                            const UploadLiveclassFileAction& action);
} // namespace uploadliveclassfile
