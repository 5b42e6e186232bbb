/*
 * Turns connection events into the reconnecting flag and countdown: a retry notice sets both, and
 * settling resets the whole state to its defaults.
 */
#include "pages/common/livestream/state/live_connection_app_state.h"

#include "base/action.h"

namespace liveconnection {

LiveConnectionAppState liveConnectionReducer(LiveConnectionAppState state, const LiveConnectionAction& action) {
    std::visit(Overload{
                   [&](const NextTryIn& a) {
                       state.reconnecting = true;
                       // Negative delays are stored as 0, which means a try is under way: -3
                       // becomes 0, 5 stays 5.
                       state.secondsToNextTry = a.seconds < 0 ? 0 : a.seconds;
                   },
                   [&](const Settled&) { state = LiveConnectionAppState{}; },
               },
               action);
    return state;
}

} // namespace liveconnection
