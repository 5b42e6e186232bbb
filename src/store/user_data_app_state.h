#pragma once

#include "apiservices/models/login/login_response_model_result.h"
#include "base/text_form.h"

#include <variant>

// The signed-in user's profile as the rest of the client sees it.
struct UserDataAppState {
    LoginResponseModelResult userData;

    bool operator==(const UserDataAppState&) const = default;

    static constexpr auto textFields = std::tuple{
        field("userData", &UserDataAppState::userData),
    };
};

namespace user {

struct UpdateUserData {
    LoginResponseModelResult value;
};

using UserAction = std::variant<UpdateUserData>;

UserDataAppState userDataStateReducer(UserDataAppState state, const UserAction& action);

} // namespace user
