#include "pages/teacher/soloclassrecording/solo_class_detail_data_app_state.h"

#include "base/action.h"

namespace soloclassdetail {

SoloClassDetailDataAppState soloClassDetailDataReducer(const SoloClassDetailDataAppState& state,
                                                       const SoloClassDetailDataAction& action) {
    SoloClassDetailDataAppState next = state;
    std::visit(Overload{
                   [&](const UpdateSoloClassDetailData& a) { next.soloData = a.value; },
                   [&](const UpdateSoloAccestId& a) { next.accestId = a.value; },
                   [&](const UpdateSoloVideoResponse& a) { next.videoResponse = a.value; },
               },
               action);
    return next;
}

} // namespace soloclassdetail
