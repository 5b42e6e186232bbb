#pragma once

#include "base/text_form.h"
#include "pages/common/livestream/models/live_class_socket_models.h"

#include <variant>

// The people present in the live class and the teacher's search over them.
struct PeersWidgetAppState {
    QList<PeersDataModel> allPeers; // in arrival order
    QString searchKeyword;
    QList<PeersDataModel> filteredPeers; // what the peer panels show

    bool operator==(const PeersWidgetAppState&) const = default;

    static constexpr auto textFields = std::tuple{
        field("allPeers", &PeersWidgetAppState::allPeers),
        field("searchKeyword", &PeersWidgetAppState::searchKeyword),
        field("filteredPeers", &PeersWidgetAppState::filteredPeers),
    };
};

namespace peers {

struct UpdateAllPeers {
    QList<PeersDataModel> value;
};
struct UpdateSearchKeyword {
    QString value;
};
struct UpdateFilteredPeers {
    QList<PeersDataModel> value;
};

// Events of the class: a peer came in (once: a peer already present is not added again) or went; the
// panels then show everybody present.
struct PeerJoined {
    PeersDataModel peer;
};
struct PeerLeft {
    QString id;
};

using PeersWidgetAction =
    std::variant<UpdateAllPeers, UpdateSearchKeyword, UpdateFilteredPeers, PeerJoined, PeerLeft>;

PeersWidgetAppState peersMessageStateReducer(PeersWidgetAppState state, const PeersWidgetAction& action);

} // namespace peers
