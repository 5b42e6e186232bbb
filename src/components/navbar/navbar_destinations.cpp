#include "components/navbar/navbar_destinations.h"

#include "base/overlay.h"
#include "components/placeholder_page.h"
#include "data/hardcoded/hardcoded_data.h"
#include "pages/common/calender/calendar_screen.h"
#include "pages/common/courses/my_courses_screen.h"
#include "pages/examportal/exam_portal_player.h"
#include "pages/home/home_screen.h"
#include "pages/student/assignment/assignment_screen.h"
#include "pages/student/library/library_screen.h"
#include "pages/teacher/suggestion/main_suggestion_page.h"
#include "pages/teacher/suggestion/student_suggestion.h"

namespace navbar {

// Screens that are not built yet open as titled placeholder pages.

QWidget* homeDestination(const LoginResponseModelResult& profile) {
    return new HomeScreen(profile);
}

QWidget* calendarDestination(AppStore& store) {
    return new CalendarScreen(store);
}

QWidget* myCoursesDestination() {
    return MyCoursesScreen::getScreen(hardcoded::subjectCards().front());
}

QWidget* assignmentsDestination(AppStore& store) {
    return AssignmentScreen::getScreen(store);
}

QWidget* libraryDestination() {
    return LibraryScreen::getScreen(hardcoded::subjectCards().front());
}

QWidget* myUploadsDestination() {
    return new PlaceholderPage(QStringLiteral("Uploads"));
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
