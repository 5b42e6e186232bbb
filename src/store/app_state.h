/*
 * Gathers the features' separate states and actions into one state struct and one action variant,
 * and ties the two together as the type of the global store. An action enters as an AppAction,
 * appStateReducer picks the sub-state by the alternative held, and the result is a whole new
 * AppState. A new feature therefore needs a member, an entry in textFields, an alternative in
 * AppAction and a branch in the reducer.
 */
#pragma once

#include "base/store.h"
#include "base/text_form.h"
#include "components/navbar/navbar_app_state.h"
#include "pages/common/livestream/state/chat_widget_app_state.h"
#include "pages/common/livestream/state/live_class_app_states.h"
#include "pages/common/livestream/state/live_connection_app_state.h"
#include "pages/common/livestream/state/peers_widget_app_state.h"
#include "pages/common/recordingplayer/recording_player_app_state.h"
#include "pages/common/upcomingclasses/upcoming_widget_app_state.h"
#include "pages/examportal/exam_portal_app_state.h"
#include "pages/login/login_app_state.h"
#include "pages/teacher/soloclassrecording/solo_class_detail_data_app_state.h"
#include "store/user_data_app_state.h"

#include <variant>

// The global application state: one sub-state per feature that lives as long as the application.
struct AppState {
    // remoteFor reads the session token from here at each call, so replacing this sub-state
    // changes what later requests send.
    UserDataAppState userDataAppState;
    LoginAppState loginState;
    UpcomingWidgetAppState upcomingWidgetAppState;
    ChatWidgetAppState chatWidgetAppState;
    PeersWidgetAppState peersWidgetAppState;
    UploadLiveclassFileAppState uploadLiveclassFileAppState;
    NavbarAppState navbarAppState;
    TPStreamAppState tpStreamAppState;
    PreviewDataAppState previewDataAppState;
    RecordingPlayerAppState recordingPlayerAppState;
    PollTimerAppState pollTimerAppState;
    ExamPortalAppState examPortalAppState;
    SoloClassDetailDataAppState soloClassDetailDataAppState;
    LiveConnectionAppState liveConnectionAppState;

    // Compares the sub-states one by one in declaration order. Each sub-state must have its own
    // operator==, since without one this defaulted operator is deleted and comparing two AppStates
    // no longer compiles.
    bool operator==(const AppState&) const = default;

    // Pairs each member with its name as text. The list is kept by hand in the order of the
    // members above; the compiler does not notice a member left out or a name that differs from
    // its member.
    static constexpr auto textFields = std::tuple{
        field("userDataAppState", &AppState::userDataAppState),
        field("loginState", &AppState::loginState),
        field("upcomingWidgetAppState", &AppState::upcomingWidgetAppState),
        field("chatWidgetAppState", &AppState::chatWidgetAppState),
        field("peersWidgetAppState", &AppState::peersWidgetAppState),
        field("uploadLiveclassFileAppState", &AppState::uploadLiveclassFileAppState),
        field("navbarAppState", &AppState::navbarAppState),
        field("tpStreamAppState", &AppState::tpStreamAppState),
        field("previewDataAppState", &AppState::previewDataAppState),
        field("recordingPlayerAppState", &AppState::recordingPlayerAppState),
        field("pollTimerAppState", &AppState::pollTimerAppState),
        field("examPortalAppState", &AppState::examPortalAppState),
        field("soloClassDetailDataAppState", &AppState::soloClassDetailDataAppState),
        field("liveConnectionAppState", &AppState::liveConnectionAppState),
    };
};

using AppAction =
    std::variant<user::UserAction, login::LoginAction, upcoming::UpcomingWidgetAction, chat::ChatAction, peers::PeersWidgetAction,
                 uploadliveclassfile::UploadLiveclassFileAction, navbar::NavbarAction, tpstream::TPStreamAction,
                 previewdata::PreviewDataAction, recordingplayer::RecordingPlayerAction,
                 polltimer::PollTimerAction, examportal::ExamPortalAction,
                 soloclassdetail::SoloClassDetailDataAction, liveconnection::LiveConnectionAction>;

// Hands each action to the reducer of the feature it belongs to; every other sub-state is kept as it is.
AppState appStateReducer(AppState state, const AppAction& action);

// Names AppAction as the action type that belongs to AppState. It has to stand before anything
// that uses ActionOf<AppState>, because a template may not be specialized after it has been
// instantiated.
template <>
struct ActionOf<AppState> {
    using type = AppAction;
};

using AppStore = StoreOf<AppState>;

// The application's store, found from any widget of the main window.
AppStore* appStore(const QObject* context);

// Selects the "Home" navigation item again.
void setNavbardefaultbutton(AppStore& store);
