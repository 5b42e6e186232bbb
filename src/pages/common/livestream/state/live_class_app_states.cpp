#include "pages/common/livestream/state/live_class_app_states.h"

#include "base/action.h"

namespace polltimer {
PollTimerAppState pollTimerStateReducer(const PollTimerAppState& state, const PollTimerAction& action) {
    PollTimerAppState next = state;
    std::visit(Overload{
                   [&](const UpdateTimer& a) { next.timer = a.value; },
                   [&](const UpdateIsTimerIntialised& a) { next.isTimerInitialized = a.value; },
               },
               action);
    return next;
}
} // namespace polltimer

namespace previewdata {
PreviewDataAppState previewDataStateReducer(const PreviewDataAppState& state, const PreviewDataAction& action) {
    PreviewDataAppState next = state;
    std::visit(Overload{
                   [&](const UpdatePreviewData& a) { next.previewData = a.value; },
                   [&](const UpdatePreviewDataFiles& a) { next.previewDataFiles = a.value; },
               },
               action);
    return next;
}
} // namespace previewdata

namespace tpstream {
TPStreamAppState tpStreamStateReducer(const TPStreamAppState& state, const TPStreamAction& action) {
    TPStreamAppState next = state;
    std::visit(Overload{
                   [&](const UpdateStreamStatusChangeTo& a) { next.streamStatusChangeTo = a.value; },
                   [&](const UpdateAccestId& a) { next.accestId = a.value; },
                   [&](const UpdateVideoResponse& a) { next.videoResponse = a.value; },
               },
               action);
    return next;
}
} // namespace tpstream

namespace uploadliveclassfile {
UploadLiveclassFileAppState uploadLiveclassFileStateReducer(const UploadLiveclassFileAppState& state,
                                                            const UploadLiveclassFileAction& action) {
    UploadLiveclassFileAppState next = state;
    std::visit(Overload{
                   [&](const UpdateLiveClassPickedFiles& a) { next.pickedFiles = a.value; },
                   [&](const UpdateLiveClassPickedFilesName& a) { next.pickedFilesName = a.value; },
               },
               action);
    next.isPopupOpen = false;
    return next;
}
} // namespace uploadliveclassfile
