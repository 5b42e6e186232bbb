/*
 * Four reducers that apply one action to one small live class state. They take the state by value,
 * let std::visit run the lambda for the action's type on that copy, and return it, so the state
 * the caller passed from stays as it was. An action changes its own field and leaves the others
 * alone, apart from the popup flag of the file upload state. std::visit needs a lambda for each
 * alternative, so an action added to a variant without one here does not compile.
 */
#include "pages/common/livestream/state/live_class_app_states.h"

#include "base/action.h"
#include "utils/whole_numbers.h"

namespace polltimer {
// UpdateTimer sets the seconds outright, while TimerShifted is relative to what is stored: from
// 30, a shift of -1 gives 29 and a shift of 10 gives 40. The sum saturates, so an extreme shift
// cannot overflow qint64.
PollTimerAppState pollTimerStateReducer(PollTimerAppState state, const PollTimerAction& action) {
    std::visit(Overload{
                   [&](const UpdateTimer& a) { state.timer = a.value; },
                   [&](const UpdateIsTimerIntialised& a) { state.isTimerInitialized = a.value; },
                   [&](const TimerShifted& a) { state.timer = saturatedSum(state.timer, a.by); },
               },
               action);
    return state;
}
} // namespace polltimer

namespace previewdata {
PreviewDataAppState previewDataStateReducer(PreviewDataAppState state, const PreviewDataAction& action) {
    std::visit(Overload{
                   [&](const UpdatePreviewData& a) { state.previewData = a.value; },
                   [&](const UpdatePreviewDataFiles& a) { state.previewDataFiles = a.value; },
               },
               action);
    return state;
}
} // namespace previewdata

namespace tpstream {
TPStreamAppState tpStreamStateReducer(TPStreamAppState state, const TPStreamAction& action) {
    std::visit(Overload{
                   [&](const UpdateStreamStatusChangeTo& a) { state.streamStatusChangeTo = a.value; },
                   [&](const UpdateAccestId& a) { state.accestId = a.value; },
                   [&](const UpdateVideoResponse& a) { state.videoResponse = a.value; },
               },
               action);
    return state;
}
} // namespace tpstream

namespace uploadliveclassfile {
UploadLiveclassFileAppState uploadLiveclassFileStateReducer(UploadLiveclassFileAppState state,
                                                            const UploadLiveclassFileAction& action) {
    std::visit(Overload{
                   [&](const UpdateLiveClassPickedFiles& a) { state.pickedFiles = a.value; },
                   [&](const UpdateLiveClassPickedFilesName& a) { state.pickedFilesName = a.value; },
               },
               action);
    // Stands outside the visit so that both actions close the popup, whichever of the files or
    // their name is stored first.
    state.isPopupOpen = false;
    return state;
}
} // namespace uploadliveclassfile
