/*
 * Supplies the teacher's panels and two arrangements to the Dashboard base. The key rests on the
 * layout form alone, with no width limit of its own, and the base asks for it on each show and
 * resize; while it stays the same, the panels are left where they are.
 */
#include "pages/home/teacher_home_screen.h"

#include "base/layout_form.h"
#include "base/routes.h"
#include "pages/common/courses/my_courses_widget.h"
#include "pages/common/upcomingclasses/upcoming_classes_screen.h"
#include "pages/common/upcomingsession/upcoming_session.h"
#include "pages/teacher/myuploads/my_upload.h"
#include "pages/teacher/ratingfeedback/rating_feedback_screens.h"
#include "pages/teacher/soloclasses/soloclasses_widget.h"

namespace {
enum Key { Narrow, Wide };
}

TeacherHomeScreen::TeacherHomeScreen(const LoginResponseModelResult&, QWidget* parent) : Dashboard(parent) {
    setAccessibleName(QStringLiteral("Teacher dashboard"));
    addPanel(DashboardPanel::MyCourses, new MyCoursesWidget([](QWidget* context, const VESKCardModel& course) {
                 navigate(context, route::MyCourses{course});
             }));
    addPanel(DashboardPanel::UpcomingClasses,
             new StorePanel([](AppStore& store) { return new UpcomingClassesScreen(store); }));
    addPanel(DashboardPanel::UpcomingSession,
             new StorePanel([](AppStore& store) { return new UpcomingSession(store); }));
    addPanel(DashboardPanel::Soloclasses,
             new StorePanel([](AppStore& store) { return Soloclasses::getScreen(store); }));
    addPanel(DashboardPanel::MyUpload, new StorePanel([](AppStore& store) { return MyUpload::getScreen(store); }));
    // Takes no store, so it is created at once rather than wrapped in a StorePanel.
    addPanel(DashboardPanel::RatingFeedback, RatingFeedback::getScreen());
}

int TeacherHomeScreen::currentKey() const {
    return isWebOrLandScape(this) ? Wide : Narrow;
}

DashboardNode TeacherHomeScreen::arrangement(int key) const {
    using P = DashboardPanel;
    if (key == Narrow) {
        // No stretch is given in this column, so no panel claims a share of spare height; the
        // base's closing stretch takes it.
        return columnNode({panelNode(panel(P::MyCourses)), panelNode(panel(P::UpcomingSession)),
                           panelNode(panel(P::Soloclasses)), panelNode(panel(P::MyUpload)),
                           panelNode(panel(P::RatingFeedback))});
    }
    // Solo classes and uploads stay together as one column with share 6 against the ratings' 4: in
    // a row 700 wide, less the gap of 16, that is about 410 and 274, if minimum sizes allow.
    DashboardNode uploads = columnNode({panelNode(panel(P::Soloclasses)), panelNode(panel(P::MyUpload))}, 6);
    DashboardNode main = columnNode({panelNode(panel(P::MyCourses)),
                                     rowNode({std::move(uploads), panelNode(panel(P::RatingFeedback), 4)})},
                                    9);
    // The outer shares are 9 and 3, so the side panel gets a quarter of the width.
    return rowNode({std::move(main), panelNode(panel(P::UpcomingClasses), 3)});
}
