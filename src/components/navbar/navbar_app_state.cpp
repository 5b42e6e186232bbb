/*
 * Replaces the stored selection with the name the dispatched action carries.
 */
#include "components/navbar/navbar_app_state.h"

namespace navbar {

NavbarAppState navbarStateReducer(NavbarAppState, const NavbarAction& action) {
    return NavbarAppState{std::get<UpdateSelectedButton>(action).value};
}

} // namespace navbar
