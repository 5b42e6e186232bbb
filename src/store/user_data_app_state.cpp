/*
 * Replaces the user data whole, ignoring the old state, as UpdateUserData is the only action.
 */
#include "store/user_data_app_state.h"

namespace user {

UserDataAppState userDataStateReducer(UserDataAppState, const UserAction& action) {
    return UserDataAppState{std::get<UpdateUserData>(action).value};
}

} // namespace user
