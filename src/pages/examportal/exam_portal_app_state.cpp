#include "pages/examportal/exam_portal_app_state.h"

#include "base/action.h"

namespace examportal {

ExamPortalAppState examPortalStateReducer(const ExamPortalAppState& state, const ExamPortalAction& action) {
    ExamPortalAppState next = state;
    std::visit(Overload{
                   [&](const UpdateToken& a) { next.token = a.value; },
                   [&](const UpdateName& a) { next.name = a.value; },
                   [&](const UpdateContact& a) { next.contact = a.value; },
               },
               action);
    return next;
}

} // namespace examportal
