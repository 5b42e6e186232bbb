/*
 * Applies one action to the recording room's state and returns the result. The state comes in by
 * value, so the caller's copy stays as it was; each action replaces one field whole.
 */
#include "pages/teacher/soloclassrecording/solo_class_detail_data_app_state.h"

#include "base/action.h"

namespace soloclassdetail {

SoloClassDetailDataAppState soloClassDetailDataReducer(SoloClassDetailDataAppState state,
                                                       const SoloClassDetailDataAction& action) {
    std::visit(Overload{
                   [&](const UpdateSoloClassDetailData& a) { state.soloData = a.value; },
                   [&](const UpdateSoloAccestId& a) { state.accestId = a.value; },
                   [&](const UpdateSoloVideoResponse& a) { state.videoResponse = a.value; },
               },
               action);
    return state;
}

} // namespace soloclassdetail
