#include "components/navbar/navbar_items.h"

#include "base/navigation.h"
#include "base/platform_services.h"
#include "components/navbar/navbar_destinations.h"
#include "config/settings.h"
#include "pages/common/livestream/state/live_class_actions.h"
#include "pages/login/login_screen.h"
#include "socket/mainsocket/main_socket.h"
#include "store/app_state.h"
#include "utils/toast.h"
#include "utils/user_details.h"

#include <QDebug>
#include <QUrl>

namespace navbar {

namespace {

NavItem item(const char* name, const char* icon, const char* displayName, NavTarget target) {
    return {QString::fromLatin1(name), QString::fromLatin1(icon), QString::fromLatin1(displayName), target};
}

QWidget* destination(NavTarget target, const LoginResponseModelResult& profile, AppStore* store) {
    switch (target) {
    case NavTarget::Home:
        return homeDestination(profile);
    case NavTarget::Calendar:
        if (store)
            return calendarDestination(*store);
        break;
    case NavTarget::MyCourses:
        return myCoursesDestination();
    case NavTarget::Assignments:
        if (store)
            return assignmentsDestination(*store);
        break;
    case NavTarget::Library:
        return libraryDestination();
    case NavTarget::MyUploads:
        if (store)
            return myUploadsDestination(*store);
        break;
    case NavTarget::ExamPortal:
        return examPortalDestination();
    case NavTarget::MainSuggestion:
        return mainSuggestionDestination();
    case NavTarget::StudentSuggestion:
    case NavTarget::Website:
        break;
    }
    return nullptr;
}

} // namespace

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
    const bool staysOnScreen = item.target == NavTarget::Website || item.target == NavTarget::StudentSuggestion;
    if (store && (bar == NavBar::Narrow || !staysOnScreen))
        mainsocket::leaveRoomHandler(*store, mainsocket::LeaveReason::Navigation);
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
        showStudentSuggestion(context);
        return;
    default:
        break;
    }
    if (store)
        store->dispatch(UpdateSelectedButton{item.name});
    pushAndRemoveUntilWithoutAnimation(context, new MainScaffold(destination(item.target, profile, store)));
}

QCoro::Task<> handleLogout(QPointer<QWidget> context) {
    if (!context)
        co_return;
    // The window outlives the bar that asked, and the move to sign-in must happen once the profile is gone.
    QPointer<QWidget> window = context->window();
    if (AppStore* store = appStore(context)) {
        mainsocket::leaveRoomHandler(*store, mainsocket::LeaveReason::Navigation);
        setNavbardefaultbutton(*store);
    }
    bool removed = true;
    try {
        co_await logoutData();
    } catch (const std::exception& e) {
        qDebug() << "Removing the stored profile failed:" << e.what();
        removed = false;
    }
    if (!window)
        co_return;
    if (!removed) {
        // Still signed in at the next start: say so rather than pretend the logout worked.
        showToast(window, QStringLiteral("Some issue, please try again"), ToastKind::error);
        co_return;
    }
    pushAndRemoveUntilWithoutAnimation(window, new LoginScreen);
}

} // namespace navbar
