/*
 * Supplies the item lists of both bars and carries out a press or a logout. A press first settles
 * the live class room, then stores the item's name as the selection and finally navigates, with
 * the target translated into a route by a local helper. Logout does the same clean-up, then waits
 * for the stored profile to be removed before it moves to sign-in. The store and the session are
 * looked up from the context widget, and either may be absent.
 */
#include "components/navbar/navbar_items.h"

#include "base/logging.h"
#include "base/platform_services.h"
#include "base/routes.h"
#include "config/settings.h"
#include "data/hardcoded/hardcoded_data.h"
#include "socket/mainsocket/live_class_session.h"
#include "store/app_state.h"
#include "utils/toast.h"
#include "utils/user_details.h"

#include <QUrl>

namespace navbar {

namespace {

NavItem item(const char* name, const char* icon, const char* displayName, NavTarget target) {
    return {QString::fromLatin1(name), QString::fromLatin1(icon), QString::fromLatin1(displayName), target};
}

// The screen an item opens; the student suggestion dialog and the website are no screen.
std::optional<Destination> destination(NavTarget target, const LoginResponseModelResult& profile) {
    // There is no default case, so a compiler that checks enum switches can point out a NavTarget
    // added without a route.
    switch (target) {
    case NavTarget::Home:
        return route::Home{profile};
    case NavTarget::Calendar:
        return route::Calendar{};
    case NavTarget::MyCourses:
        // Opens with the first subject card; the list must not be empty, here and for the library.
        return route::MyCourses{hardcoded::subjectCards().front()};
    case NavTarget::Assignments:
        return route::Assignments{};
    case NavTarget::Library:
        return route::Library{hardcoded::subjectCards().front()};
    case NavTarget::MyUploads:
        return route::MyUploads{};
    case NavTarget::ExamPortal:
        return route::ExamPortal{};
    case NavTarget::MainSuggestion:
        return route::MainSuggestion{};
    case NavTarget::StudentSuggestion:
    case NavTarget::Website:
        break;
    }
    return std::nullopt;
}

} // namespace

// The website items have an empty icon name because this bar shows labels. The order of the list
// is the order of the buttons.
QList<NavItem> wideNavItems(bool teacher) {
    if (teacher) {
        return {
            item("Home", "home", "Home", NavTarget::Home),
            item("Calendar", "calendar_month", "Calendar", NavTarget::Calendar),
            item("Courses", "books", "Courses", NavTarget::MyCourses),
            item("Uploads", "add_assignment", "Uploads", NavTarget::MyUploads),
            item("Exam Portal", "laptop", "Exam Portal", NavTarget::ExamPortal),
            item("Suggestion", "lightbulb", "Suggestion", NavTarget::MainSuggestion),
            item("VESK Portal", "", "VESK Portal", NavTarget::Website),
        };
    }
    return {
        item("Home", "home", "Home", NavTarget::Home),
        item("Calendar", "calendar_month", "Calendar", NavTarget::Calendar),
        item("Assignments", "school", "Assignments", NavTarget::Assignments),
        item("Library", "books", "Library", NavTarget::Library),
        item("Exam Portal", "laptop", "Exam Portal", NavTarget::ExamPortal),
        item("Suggestion", "lightbulb", "Suggestion", NavTarget::StudentSuggestion),
        item("VESK Portal", "", "VESK Portal", NavTarget::Website),
    };
}

// Names act as keys that the narrow bar compares exactly with the stored selection, so they need
// not match the target: the teacher's "Library" opens MyCourses and "Assignments" opens MyUploads.
// Changing a name changes which button lights up, while the text for tooltips comes from
// displayName.
QList<NavItem> narrowNavItems(bool teacher) {
    if (teacher) {
        return {
            item("Home", "home_rounded", "Home", NavTarget::Home),
            item("Calendar", "calendar_month", "Calendar", NavTarget::Calendar),
            item("Library", "books", "Library", NavTarget::MyCourses),
            item("Assignments", "add_assignment", "Assignments", NavTarget::MyUploads),
            item("ExamPortal", "laptop", "Exam Portal", NavTarget::ExamPortal),
            item("Suggestion", "lightbulb", "Suggestion", NavTarget::MainSuggestion),
        };
    }
    return {
        item("Home", "home", "Home", NavTarget::Home),
        item("Calendar", "calendar_month", "Calendar", NavTarget::Calendar),
        item("Assignments", "school", "Assignments", NavTarget::Assignments),
        item("Library", "books", "Library", NavTarget::Library),
        item("ExamPortal", "laptop", "Exam Portal", NavTarget::ExamPortal),
        item("StudentSuggestion", "lightbulb", "Suggestion", NavTarget::StudentSuggestion),
    };
}

void openNavItem(QWidget* context, const NavItem& item, const LoginResponseModelResult& profile, NavBar bar) {
    AppStore* store = appStore(context);
    LiveClassSession* session = liveClassSession(context);
    const bool staysOnScreen = item.target == NavTarget::Website || item.target == NavTarget::StudentSuggestion;
    // Home from the wide bar leaves the room, since it is a move to another screen.
    // StudentSuggestion keeps the room from the wide bar but leaves it from the narrow one, where
    // the first half of the test is already true.
    if (session && (bar == NavBar::Narrow || !staysOnScreen))
        session->leaveRoomHandler(LiveClassSession::LeaveReason::Navigation);
    switch (item.target) {
    case NavTarget::Website:
        if (store)
            store->dispatch(UpdateSelectedButton{item.name});
        // When the system cannot open the address nothing is shown.
        platform().openWebAddress(QUrl(settings().publicWebsiteUrl));
        return;
    case NavTarget::StudentSuggestion:
        if (store)
            store->dispatch(UpdateSelectedButton{item.name});
        navigate(context, route::StudentSuggestion{}, RouteMode::Dialog);
        return;
    default:
        break;
    }
    // The selection is stored before the move because replacing the stack may take the pressed bar
    // with it; nothing here uses the context or the item after navigate().
    if (store)
        store->dispatch(UpdateSelectedButton{item.name});
    if (const auto to = destination(item.target, profile))
        navigate(context, *to, RouteMode::ReplaceAll);
}

QCoro::Task<> handleLogout(QPointer<QWidget> context) {
    // The widget may already be gone when the logout starts; then nothing is changed.
    if (!context)
        co_return;
    // The window outlives the bar that asked, and the move to sign-in must happen once the profile is gone.
    QPointer<QWidget> window = context->window();
    // Leaving the room and resetting the selection both need the context, so they run before the
    // first suspension, after which the bar may no longer exist.
    if (auto* session = liveClassSession(context))
        session->leaveRoomHandler(LiveClassSession::LeaveReason::Navigation);
    if (AppStore* store = appStore(context))
        setNavbardefaultbutton(*store);
    // Cleared when logoutData() throws. The room has been left and the selection reset by then,
    // and a failure does not undo either.
    bool removed = true;
    try {
        co_await logoutData();
    } catch (const std::exception& e) {
        qCDebug(lcSession) << "Removing the stored profile failed:" << e.what();
        removed = false;
    }
    // The window can be destroyed during the wait; the QPointer is then null and there is nowhere
    // to show a message or a screen.
    if (!window)
        co_return;
    if (!removed) {
        // Still signed in at the next start: say so rather than pretend the logout worked.
        showToast(window, QStringLiteral("Some issue, please try again"), ToastKind::error);
        co_return;
    }
    navigate(window, route::SignIn{}, RouteMode::ReplaceAll);
}

} // namespace navbar
