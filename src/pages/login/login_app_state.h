/*
 * Defines the state behind sign-in and password recovery, and the actions that change it. An
 * action travels as one alternative of `LoginAction` to the reducer, which returns the changed
 * state. Each action carries the full new value of one field, so applying it twice gives the same
 * result as once.
 */
#pragma once

#include "base/text_form.h"

#include <QString>

#include <variant>

// What the sign-in and password recovery screens hold in the global store, so typed text survives
// leaving and re-opening them.
struct LoginAppState {
    QString emailId;
    QString password;
    bool isPasswordVisible = false;
    bool isLoading = false;
    QString forgotPasswordEmailId;
    bool isForgotPasswordLoading = false;

    // Compares all members, so a newly added one takes part without further code.
    bool operator==(const LoginAppState&) const = default;

    // Unlike the comparison, this list does not follow the members by itself: a new field has to
    // be entered here by hand.
    static constexpr auto textFields = std::tuple{
        field("emailId", &LoginAppState::emailId),
        field("password", &LoginAppState::password),
        field("isPasswordVisible", &LoginAppState::isPasswordVisible),
        field("isLoading", &LoginAppState::isLoading),
        field("forgotPasswordEmailId", &LoginAppState::forgotPasswordEmailId),
        field("isForgotPasswordLoading", &LoginAppState::isForgotPasswordLoading),
    };
};

namespace login {

struct UpdateEmailId {
    QString value;
};
struct UpdatePassword {
    QString value;
};
struct UpdatePasswordVisibleStatus {
    bool value;
};
struct UpdateIsLoading {
    bool value;
};
struct UpdateForgotPassword {
    QString value;
};
struct UpdateIsForgotPasswordLoading {
    bool value;
};

using LoginAction = std::variant<UpdateEmailId, UpdatePassword, UpdatePasswordVisibleStatus, UpdateIsLoading,
                                 UpdateForgotPassword, UpdateIsForgotPasswordLoading>;

LoginAppState loginStateReducer(LoginAppState state, const LoginAction& action);

} // namespace login
