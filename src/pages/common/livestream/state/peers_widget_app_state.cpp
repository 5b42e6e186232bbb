/*
 * Keeps the list of people in the class and the list the panels show. The Update actions replace
 * one field as given, so a search has to send its keyword and its filtered result separately.
 * Arrivals and departures edit allPeers and then copy it over filteredPeers, which drops a
 * filtered result but leaves searchKeyword in place.
 */
#include "pages/common/livestream/state/peers_widget_app_state.h"

#include "base/action.h"

#include <algorithm>

namespace peers {

PeersWidgetAppState peersMessageStateReducer(PeersWidgetAppState state, const PeersWidgetAction& action) {
    std::visit(Overload{
                   [&](const UpdateAllPeers& a) { state.allPeers = a.value; },
                   [&](const UpdateSearchKeyword& a) { state.searchKeyword = a.value; },
                   [&](const UpdateFilteredPeers& a) { state.filteredPeers = a.value; },
                   [&](const PeerJoined& a) {
                       const bool present =
                           std::any_of(state.allPeers.cbegin(), state.allPeers.cend(),
                                       [&](const PeersDataModel& p) { return p.id == a.peer.id; });
                       // A repeated join leaves both lists untouched, so a filtered result on show
                       // survives it.
                       if (present)
                           return;
                       state.allPeers.push_back(a.peer);
                       state.filteredPeers = state.allPeers;
                   },
                   [&](const PeerLeft& a) {
                       // Matches by id, so an unknown id removes nobody, yet filteredPeers is
                       // still reset to everybody.
                       state.allPeers.removeIf([&](const PeersDataModel& p) { return p.id == a.id; });
                       state.filteredPeers = state.allPeers;
                   },
               },
               action);
    return state;
}

} // namespace peers
