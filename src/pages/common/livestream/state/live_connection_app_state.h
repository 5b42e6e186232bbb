#pragma once

// The live class connection as the screens see it: up, or dropped and being tried again.

#include "base/text_form.h"

#include <variant>

struct LiveConnectionAppState {
    // The connection dropped by itself and the session is trying to rejoin.
    bool reconnecting = false;
    // Seconds until the next try while reconnecting (0: a try is under way).
    qint64 secondsToNextTry = 0;

    bool operator==(const LiveConnectionAppState&) const = default;

    static constexpr auto textFields = std::tuple{
        field("reconnecting", &LiveConnectionAppState::reconnecting),
        field("secondsToNextTry", &LiveConnectionAppState::secondsToNextTry),
    };
};

namespace liveconnection {
// The next try is `seconds` away; the connection is down until it succeeds.
struct NextTryIn {
    qint64 seconds = 0;
};
// The connection is up again, or the session stopped trying (given up, left): no banner.
struct Settled {};
using LiveConnectionAction = std::variant<NextTryIn, Settled>;
LiveConnectionAppState liveConnectionReducer(LiveConnectionAppState state, const LiveConnectionAction& action);
} // namespace liveconnection
