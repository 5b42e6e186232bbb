#pragma once

#include "base/store.h"
#include "components/navbar/navbar_app_state.h"
#include "pages/login/login_app_state.h"
#include "store/user_data_app_state.h"

#include <variant>

// The global application state: one sub-state per feature that lives as long as the application.
struct AppState {
    UserDataAppState userDataAppState;
    LoginAppState loginState;
    NavbarAppState navbarAppState;

    bool operator==(const AppState&) const = default;
};

using AppAction = std::variant<user::UserAction, login::LoginAction, navbar::NavbarAction>;

// Hands each action to the reducer of the feature it belongs to; every other sub-state is kept as it is.
AppState appStateReducer(const AppState& state, const AppAction& action);

template <>
struct ActionOf<AppState> {
    using type = AppAction;
};

using AppStore = StoreOf<AppState>;

// The application's store, found from any widget of the main window.
AppStore* appStore(const QObject* context);
