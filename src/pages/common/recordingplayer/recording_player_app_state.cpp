/*
 * Applies one action to a by-value copy of the recording player state: the visitor writes the
 * single field that the action carries, and the changed copy is returned for the caller to keep.
 */
#include "pages/common/recordingplayer/recording_player_app_state.h"

#include "base/action.h"

namespace recordingplayer {

RecordingPlayerAppState recordingPlayerReducer(RecordingPlayerAppState state,
                                               const RecordingPlayerAction& action) {
    // The visitor has no catch-all handler, so a new action type added to the variant does not
    // compile until it is handled here.
    std::visit(Overload{
                   [&](const UpdateRecordVideoData& a) { state.recordedVideoData = a.value; },
                   [&](const UpdateSoloRecordVideoData& a) { state.soloRecordedVideoData = a.value; },
                   [&](const UpdateAccestId& a) { state.accestId = a.value; },
                   [&](const UpdateVideosResponse& a) { state.videoResponse = a.value; },
                   [&](const UpdateIsDeleted& a) { state.isDeleted = a.value; },
                   [](const UpdateSelectedItem&) {},
               },
               action);
    state.selectedItem = RecordingPlayerCard{};
    return state;
}

} // namespace recordingplayer
