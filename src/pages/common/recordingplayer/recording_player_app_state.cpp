#include "pages/common/recordingplayer/recording_player_app_state.h"

#include "base/action.h"

namespace recordingplayer {

RecordingPlayerAppState recordingPlayerReducer(const RecordingPlayerAppState& state,
                                               const RecordingPlayerAction& action) {
    RecordingPlayerAppState next = state;
    std::visit(Overload{
                   [&](const UpdateRecordVideoData& a) { next.recordedVideoData = a.value; },
                   [&](const UpdateSoloRecordVideoData& a) { next.soloRecordedVideoData = a.value; },
                   [&](const UpdateAccestId& a) { next.accestId = a.value; },
                   [&](const UpdateVideosResponse& a) { next.videoResponse = a.value; },
                   [&](const UpdateIsDeleted& a) { next.isDeleted = a.value; },
                   [](const UpdateSelectedItem&) {},
               },
               action);
    next.selectedItem = RecordingPlayerCard{};
    return next;
}

} // namespace recordingplayer
