/*
 * Supplies the student's panels and their three arrangements to the Dashboard base. The
 * constructor registers each panel once, currentKey turns the width and the layout form into a
 * key, and arrangement turns that key into a tree of the registered panels.
 */
#include "pages/home/student_home_screen.h"

#include "base/layout_form.h"
#include "base/routes.h"
#include "pages/common/courses/my_courses_widget.h"
#include "pages/common/upcomingclasses/upcoming_classes_screen.h"
#include "pages/common/upcomingsession/upcoming_session.h"
#include "pages/student/assignment/assignment_widget.h"
#include "pages/student/dashboard/attendance/attendance_widget.h"
#include "pages/student/library/library_screen.h"

namespace {
// No key may be -1, which the base uses for "nothing arranged yet".
enum Key { Narrow, Wide, WideWithSidePanel };
}

StudentHomeScreen::StudentHomeScreen(const LoginResponseModelResult&, QWidget* parent) : Dashboard(parent) {
    setAccessibleName(QStringLiteral("Student dashboard"));
    addPanel(DashboardPanel::MyCourses,
             new MyCoursesWidget([](QWidget* context, const VESKCardModel& course) {
                 navigate(context, route::MyCourses{course});
             }));
    addPanel(DashboardPanel::UpcomingClasses,
             new StorePanel([](AppStore& store) { return new UpcomingClassesScreen(store); }));
    // Both upcoming panels are registered, but no arrangement places both; the one left out stays
    // hidden and is therefore not built.
    addPanel(DashboardPanel::UpcomingSession,
             new StorePanel([](AppStore& store) { return new UpcomingSession(store); }));
    addPanel(DashboardPanel::Attendance, new AttendanceWidget);
    addPanel(DashboardPanel::Assignment,
             new StorePanel([](AppStore& store) { return AssignmentWidget::getScreen(store); }));
    addPanel(DashboardPanel::LibrarySubject,
             new LibrarySubject([](QWidget* context, const VESKCardModel& subject) {
                 navigate(context, route::Library{subject});
             }));
}

// The width available to the dashboard picks the arrangement; the side panel also needs the wide layout.
int StudentHomeScreen::currentKey() const {
    // At 799 the result is Narrow whatever the layout form; from 800 on the form decides between
    // the other two.
    if (width() < wideWidth)
        return Narrow;
    return isWebOrLandScape(this) ? WideWithSidePanel : Wide;
}

// Each kind named here must be registered in the constructor: panel returns null for others, and
// build uses the pointer at once.
DashboardNode StudentHomeScreen::arrangement(int key) const {
    using P = DashboardPanel;
    if (key == Narrow) {
        return columnNode({panelNode(panel(P::MyCourses)), panelNode(panel(P::UpcomingSession)),
                           panelNode(panel(P::Attendance)), panelNode(panel(P::Assignment)),
                           panelNode(panel(P::LibrarySubject))});
    }
    // The 7 and 3 divide the inner row between attendance and assignments. The 9 counts only in
    // the outer row, where beside the side panel's 3 it gives the main column three quarters of
    // the width.
    DashboardNode main =
        columnNode({panelNode(panel(P::MyCourses)),
                    rowNode({panelNode(panel(P::Attendance), 7), panelNode(panel(P::Assignment), 3)}),
                    panelNode(panel(P::LibrarySubject))},
                   9);
    // With no sibling to share with, the main column gets the whole width.
    if (key == Wide)
        return rowNode({std::move(main)});
    return rowNode({std::move(main), panelNode(panel(P::UpcomingClasses), 3)});
}
