/*
 * Builds the widgets behind the navigation items and keeps the screen classes out of the bars'
 * includes. The factories hand back a widget for the caller to place; home, calendar and uploads
 * are created without a parent, so the caller must take them over. The student suggestion differs:
 * it is shown at once as a dialog and nothing is returned.
 */
#include "components/navbar/navbar_destinations.h"

#include "base/overlay.h"
#include "data/hardcoded/hardcoded_data.h"
#include "pages/common/calender/calendar_screen.h"
#include "pages/common/courses/my_courses_screen.h"
#include "pages/examportal/exam_portal_player.h"
#include "pages/home/home_screen.h"
#include "pages/student/assignment/assignment_screen.h"
#include "pages/student/library/library_screen.h"
#include "pages/teacher/myuploads/my_uploads.h"
#include "pages/teacher/suggestion/main_suggestion_page.h"
#include "pages/teacher/suggestion/student_suggestion.h"

namespace navbar {

QWidget* homeDestination(const LoginResponseModelResult& profile) {
    return new HomeScreen(profile);
}

QWidget* calendarDestination(AppStore& store) {
    return new CalendarScreen(store);
}

QWidget* myCoursesDestination() {
    // front() needs a non-empty list, so the hardcoded subject cards must keep at least one entry.
    return MyCoursesScreen::getScreen(hardcoded::subjectCards().front());
}

QWidget* assignmentsDestination(AppStore& store) {
    return AssignmentScreen::getScreen(store);
}

QWidget* libraryDestination() {
    return LibraryScreen::getScreen(hardcoded::subjectCards().front());
}

QWidget* myUploadsDestination(AppStore& store) {
    return new MyUploads(store);
}

QWidget* examPortalDestination() {
    return ExamPortalPlayer::getScreen();
}

QWidget* mainSuggestionDestination() {
    return MainSuggestionPage::getScreen();
}

void showStudentSuggestion(const QWidget* context) {
    showDialog(context, StudentSuggestion::getScreen());
}

} // namespace navbar
