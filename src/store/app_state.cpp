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
                   [&](const navbar::NavbarAction& a) {
                       next.navbarAppState = navbar::navbarStateReducer(state.navbarAppState, a);
                   },
               },
               action);
    return next;
}

AppStore* appStore(const QObject* context) { return findStore<AppState>(context); }
