/*
 * Turns a login action into the next state: the old state arrives by value, the handler for the
 * action's type overwrites one field, and the changed copy is returned.
 */
#include "pages/login/login_app_state.h"

#include "base/action.h"

namespace login {

// std::visit needs a handler for every alternative, so a new action does not compile until it has
// one here.
LoginAppState loginStateReducer(LoginAppState state, const LoginAction& action) {
    std::visit(Overload{
                   [&](const UpdateEmailId& a) { state.emailId = a.value; },
                   [&](const UpdatePassword& a) { state.password = a.value; },
                   [&](const UpdatePasswordVisibleStatus& a) { state.isPasswordVisible = a.value; },
                   [&](const UpdateIsLoading& a) { state.isLoading = a.value; },
                   [&](const UpdateForgotPassword& a) { state.forgotPasswordEmailId = a.value; },
                   [&](const UpdateIsForgotPasswordLoading& a) { state.isForgotPasswordLoading = a.value; },
               },
               action);
    return state;
}

} // namespace login
