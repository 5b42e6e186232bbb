#include "pages/login/login_app_state.h"

#include "base/action.h"

namespace login {

LoginAppState loginStateReducer(const LoginAppState& state, const LoginAction& action) {
    LoginAppState next = state;
    std::visit(Overload{
                   [&](const UpdateEmailId& a) { next.emailId = a.value; },
                   [&](const UpdatePassword& a) { next.password = a.value; },
                   [&](const UpdatePasswordVisibleStatus& a) { next.isPasswordVisible = a.value; },
                   [&](const UpdateIsLoading& a) { next.isLoading = a.value; },
                   [&](const UpdateForgotPassword& a) { next.forgotPasswordEmailId = a.value; },
                   [&](const UpdateIsForgotPasswordLoading& a) { next.isForgotPasswordLoading = a.value; },
               },
               action);
    return next;
}

} // namespace login
