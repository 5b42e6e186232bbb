#pragma once

#include "base/text_form.h"

#include <QString>

#include <variant>

// The navigation item shown as selected; global, so it survives every move and resets only at logout.
struct NavbarAppState {
    QString selectedButton = QStringLiteral("Home");

    bool operator==(const NavbarAppState&) const = default;

    static constexpr auto textFields = std::tuple{
        field("selectedButton", &NavbarAppState::selectedButton),
    };
};

namespace navbar {

struct UpdateSelectedButton {
    QString value;
};

using NavbarAction = std::variant<UpdateSelectedButton>;

NavbarAppState navbarStateReducer(NavbarAppState state, const NavbarAction& action);

} // namespace navbar
