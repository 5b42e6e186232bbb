/*
 * Applies one portal action to a copy of the state: each action overwrites its own field and
 * leaves the other two as they were.
 */
#include "pages/examportal/exam_portal_app_state.h"

#include "base/action.h"

namespace examportal {

ExamPortalAppState examPortalStateReducer(ExamPortalAppState state, const ExamPortalAction& action) {
    std::visit(Overload{
                   [&](const UpdateToken& a) { state.token = a.value; },
                   [&](const UpdateName& a) { state.name = a.value; },
                   [&](const UpdateContact& a) { state.contact = a.value; },
               },
               action);
    return state;
}

} // namespace examportal
