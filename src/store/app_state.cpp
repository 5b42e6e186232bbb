/*
 * Routes an application-wide action to one feature's reducer and puts the result back into the
 * global state. An AppAction is a variant of the features' own actions, so the alternative it
 * holds decides which branch runs, and the other sub-states pass through unchanged. The remaining
 * functions are small helpers around the store: one looks it up from an object of the window, the
 * other dispatches a navbar action to it.
 */
#include "store/app_state.h"

AppState appStateReducer(AppState state, const AppAction& action) {
    // std::visit needs a branch for each alternative of AppAction, so an action type added there
    // without a matching lambda here fails to compile.
    std::visit(
        Overload{
            [&](const user::UserAction& a) {
                // Moving the sub-state out lets a reducer that takes it by value work without a
                // copy. The member is left moved-from until the assignment fills it again, so
                // nothing may read it in between. The other branches follow the same pattern.
                state.userDataAppState = user::userDataStateReducer(std::move(state.userDataAppState), a);
            },
            [&](const login::LoginAction& a) {
                state.loginState = login::loginStateReducer(std::move(state.loginState), a);
            },
            [&](const upcoming::UpcomingWidgetAction& a) {
                state.upcomingWidgetAppState =
                    upcoming::upcomingWidgetStateReducer(std::move(state.upcomingWidgetAppState), a);
            },
            [&](const chat::ChatAction& a) {
                state.chatWidgetAppState =
                    chat::chatMessageStateReducer(std::move(state.chatWidgetAppState), a);
            },
            [&](const peers::PeersWidgetAction& a) {
                state.peersWidgetAppState =
                    peers::peersMessageStateReducer(std::move(state.peersWidgetAppState), a);
            },
            [&](const uploadliveclassfile::UploadLiveclassFileAction& a) {
                state.uploadLiveclassFileAppState = uploadliveclassfile::uploadLiveclassFileStateReducer(
                    std::move(state.uploadLiveclassFileAppState), a);
            },
            [&](const navbar::NavbarAction& a) {
                state.navbarAppState = navbar::navbarStateReducer(std::move(state.navbarAppState), a);
            },
            [&](const tpstream::TPStreamAction& a) {
                state.tpStreamAppState = tpstream::tpStreamStateReducer(std::move(state.tpStreamAppState), a);
            },
            [&](const previewdata::PreviewDataAction& a) {
                state.previewDataAppState =
                    previewdata::previewDataStateReducer(std::move(state.previewDataAppState), a);
            },
            [&](const recordingplayer::RecordingPlayerAction& a) {
                state.recordingPlayerAppState =
                    recordingplayer::recordingPlayerReducer(std::move(state.recordingPlayerAppState), a);
            },
            [&](const polltimer::PollTimerAction& a) {
                state.pollTimerAppState =
                    polltimer::pollTimerStateReducer(std::move(state.pollTimerAppState), a);
            },
            [&](const examportal::ExamPortalAction& a) {
                state.examPortalAppState =
                    examportal::examPortalStateReducer(std::move(state.examPortalAppState), a);
            },
            [&](const soloclassdetail::SoloClassDetailDataAction& a) {
                state.soloClassDetailDataAppState = soloclassdetail::soloClassDetailDataReducer(
                    std::move(state.soloClassDetailDataAppState), a);
            },
            [&](const liveconnection::LiveConnectionAction& a) {
                state.liveConnectionAppState =
                    liveconnection::liveConnectionReducer(std::move(state.liveConnectionAppState), a);
            },
        },
        action);
    // `state` is a by-value parameter, so the return moves it out, and the caller's object is
    // affected only if it was moved in.
    return state;
}

AppStore* appStore(const QObject* context) { return findStore<AppState>(context); }

void setNavbardefaultbutton(AppStore& store) {
    // This action ends in the navbar branch of appStateReducer, so navbarAppState is the only
    // sub-state it can replace.
    store.dispatch(navbar::UpdateSelectedButton{QStringLiteral("Home")});
}
