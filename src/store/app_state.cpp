#include "store/app_state.h"

AppState appStateReducer(const AppState& state, const AppAction& action) {
    AppState next = state;
    std::visit(Overload{
                   [&](const user::UserAction& a) {
                       next.userDataAppState = user::userDataStateReducer(state.userDataAppState, a);
                   },
                   [&](const login::LoginAction& a) {
                       next.loginState = login::loginStateReducer(state.loginState, a);
                   },
                   [&](const upcoming::UpcomingWidgetAction& a) {
                       next.upcomingWidgetAppState =
                           upcoming::upcomingWidgetStateReducer(state.upcomingWidgetAppState, a);
                   },
                   [&](const chat::ChatAction& a) {
                       next.chatWidgetAppState = chat::chatMessageStateReducer(state.chatWidgetAppState, a);
                   },
                   [&](const peers::PeersWidgetAction& a) {
                       next.peersWidgetAppState = peers::peersMessageStateReducer(state.peersWidgetAppState, a);
                   },
                   [&](const uploadliveclassfile::UploadLiveclassFileAction& a) {
                       next.uploadLiveclassFileAppState = uploadliveclassfile::uploadLiveclassFileStateReducer(
                           state.uploadLiveclassFileAppState, a);
                   },
                   [&](const navbar::NavbarAction& a) {
                       next.navbarAppState = navbar::navbarStateReducer(state.navbarAppState, a);
                   },
                   [&](const tpstream::TPStreamAction& a) {
                       next.tpStreamAppState = tpstream::tpStreamStateReducer(state.tpStreamAppState, a);
                   },
                   [&](const previewdata::PreviewDataAction& a) {
                       next.previewDataAppState = previewdata::previewDataStateReducer(state.previewDataAppState, a);
                   },
                   [&](const recordingplayer::RecordingPlayerAction& a) {
                       next.recordingPlayerAppState =
                           recordingplayer::recordingPlayerReducer(state.recordingPlayerAppState, a);
                   },
                   [&](const polltimer::PollTimerAction& a) {
                       next.pollTimerAppState = polltimer::pollTimerStateReducer(state.pollTimerAppState, a);
                   },
                   [&](const examportal::ExamPortalAction& a) {
                       next.examPortalAppState = examportal::examPortalStateReducer(state.examPortalAppState, a);
                   },
                   [&](const soloclassdetail::SoloClassDetailDataAction& a) {
                       next.soloClassDetailDataAppState =
                           soloclassdetail::soloClassDetailDataReducer(state.soloClassDetailDataAppState, a);
                   },
               },
               action);
    return next;
}

AppStore* appStore(const QObject* context) { return findStore<AppState>(context); }

void setNavbardefaultbutton(AppStore& store) { store.dispatch(navbar::UpdateSelectedButton{QStringLiteral("Home")}); }
