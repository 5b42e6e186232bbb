#pragma once

// The navigation items of both bars and what pressing one does. The wide bar shows items by label, the
// narrow bar by icon; both dispatch the item's name as the selected button.

#include "apiservices/models/login/login_response_model_result.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace navbar {

// What an item opens.
enum class NavTarget {
    Home,
    Calendar,
    MyCourses,
    Assignments,
    Library,
    MyUploads,
    ExamPortal,
    MainSuggestion,
    StudentSuggestion,
    Website,
};

struct NavItem {
    QString name;        // the selected-button name; the wide bar's label
    QString icon;        // icon file under ":/icons/" (narrow bar)
    QString displayName; // readable name for tooltips and screen readers
    NavTarget target;

    bool operator==(const NavItem&) const = default;
};

// The wide bar's items: the teacher's when `teacher`, otherwise the student's.
QList<NavItem> wideNavItems(bool teacher);
// The narrow bar's items.
QList<NavItem> narrowNavItems(bool teacher);

enum class NavBar { Wide, Narrow };

// Presses `item` from a bar: dispatches its name as the selected button and opens its target. A move to
// another screen first leaves any live class room and then replaces the whole route stack. From the wide
// bar, the student suggestion dialog and the public website leave the current screen (and its class) as it
// is; every item of the narrow bar leaves the class first, the suggestion dialog too.
void openNavItem(QWidget* context, const NavItem& item, const LoginResponseModelResult& profile, NavBar bar);

// Logout from either bar: leaves any live class room, resets the selection to "Home", removes the stored
// profile and then shows the sign-in screen alone.
QCoro::Task<> handleLogout(QPointer<QWidget> context);

} // namespace navbar
