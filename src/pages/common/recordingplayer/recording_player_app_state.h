#pragma once

#include "apiservices/models/recording/recording_models.h"
#include "apiservices/models/tpstream/video_models.h"
#include "base/text_form.h"
#include "components/card/recording_player_card.h"

#include <variant>

// The recording being played (a finished live class or a solo class) and its playback grant.
struct RecordingPlayerAppState {
    RecordVideoResponseModelData recordedVideoData;
    RecordSoloVideoResponseModelData soloRecordedVideoData;
    RecordingPlayerCard selectedItem; // always the empty card
    QString accestId;
    bool isDeleted = false; // a solo class recording is being stopped
    VideoResponseModel videoResponse;

    bool operator==(const RecordingPlayerAppState&) const = default;

    static constexpr auto textFields = std::tuple{
        field("recordedVideoData", &RecordingPlayerAppState::recordedVideoData),
        field("soloRecordedVideoData", &RecordingPlayerAppState::soloRecordedVideoData),
        field("selectedItem", &RecordingPlayerAppState::selectedItem),
        field("accestId", &RecordingPlayerAppState::accestId),
        field("isDeleted", &RecordingPlayerAppState::isDeleted),
        field("videoResponse", &RecordingPlayerAppState::videoResponse),
    };
};

namespace recordingplayer {

struct UpdateRecordVideoData {
    RecordVideoResponseModelData value;
};
struct UpdateSoloRecordVideoData {
    RecordSoloVideoResponseModelData value;
};
struct UpdateAccestId {
    QString value;
};
struct UpdateVideosResponse {
    VideoResponseModel value;
};
struct UpdateIsDeleted {
    bool value;
};
struct UpdateSelectedItem {
    RecordingPlayerCard value;
};

using RecordingPlayerAction = std::variant<UpdateRecordVideoData, UpdateSoloRecordVideoData, UpdateAccestId,
                                           UpdateVideosResponse, UpdateIsDeleted, UpdateSelectedItem>;

// Every action also resets `selectedItem` to the empty card.
RecordingPlayerAppState recordingPlayerReducer(RecordingPlayerAppState state,
                                               const RecordingPlayerAction& action);

} // namespace recordingplayer
