#pragma once

#include "base/text_form.h"

#include <QString>

#include <variant>

// What opens the exam portal for the signed-in user: the portal token from the class service and the
// user's name and mobile number. It lives in the global store, so it outlasts the portal screen.
struct ExamPortalAppState {
    QString token;
    QString name;
    QString contact;

    bool operator==(const ExamPortalAppState&) const = default;

    static constexpr auto textFields = std::tuple{
        field("token", &ExamPortalAppState::token),
        field("name", &ExamPortalAppState::name),
        field("contact", &ExamPortalAppState::contact),
    };
};

namespace examportal {

struct UpdateToken {
    QString value;
};
struct UpdateName {
    QString value;
};
struct UpdateContact {
    QString value;
};

using ExamPortalAction = std::variant<UpdateToken, UpdateName, UpdateContact>;

ExamPortalAppState examPortalStateReducer(ExamPortalAppState state, const ExamPortalAction& action);

} // namespace examportal
