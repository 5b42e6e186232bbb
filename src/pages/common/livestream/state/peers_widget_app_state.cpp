#include "pages/common/livestream/state/peers_widget_app_state.h"

#include "base/action.h"

namespace peers {

PeersWidgetAppState peersMessageStateReducer(const PeersWidgetAppState& state, const PeersWidgetAction& action) {
    PeersWidgetAppState next = state;
    std::visit(Overload{
                   [&](const UpdateAllPeers& a) { next.allPeers = a.value; },
                   [&](const UpdateSearchKeyword& a) { next.searchKeyword = a.value; },
                   [&](const UpdateFilteredPeers& a) { next.filteredPeers = a.value; },
               },
               action);
    return next;
}

} // namespace peers
