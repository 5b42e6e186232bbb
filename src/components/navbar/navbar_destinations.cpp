#include "components/navbar/navbar_destinations.h"

#include "base/overlay.h"
#include "components/navbar/nav_icon.h"
#include "components/placeholder_page.h"
#include "data/hardcoded/hardcoded_data.h"
#include "pages/common/calender/calendar_screen.h"
#include "pages/common/courses/my_courses_screen.h"
#include "pages/examportal/exam_portal_player.h"
#include "pages/home/home_screen.h"
#include "pages/student/assignment/assignment_screen.h"
#include "pages/student/library/library_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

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
    return new PlaceholderPage(QStringLiteral("Suggestion"));
}

void showStudentSuggestion(const QWidget* context) {
    auto* dialog = new QFrame;
    dialog->setObjectName(QStringLiteral("suggestionDialog"));
    dialog->setAccessibleName(QStringLiteral("Suggestion"));
    dialog->setMinimumWidth(360);

    auto* title = new QLabel(QStringLiteral("Suggestion"), dialog);
    title->setObjectName(QStringLiteral("dialogTitle"));
    auto* close = new QToolButton(dialog);
    close->setObjectName(QStringLiteral("dialogClose"));
    close->setAccessibleName(QStringLiteral("Close"));
    close->setToolTip(QStringLiteral("Close"));
    close->setIcon(navIcon(QStringLiteral("close"), QColor(darkTextRgb), 20, dialog->devicePixelRatioF()));
    close->setIconSize(QSize(20, 20));
    close->setCursor(Qt::PointingHandCursor);
    QObject::connect(close, &QToolButton::clicked, dialog, [dialog] { closeOverlay(dialog); });

    auto* header = new QHBoxLayout;
    header->addWidget(title, 1);
    header->addWidget(close);

    auto* body = new QLabel(QStringLiteral("Sending suggestions will be available here soon."), dialog);
    body->setObjectName(QStringLiteral("dialogBody"));
    body->setWordWrap(true);

    auto* column = new QVBoxLayout(dialog);
    column->setContentsMargins(24, 20, 24, 28);
    column->setSpacing(16);
    column->addLayout(header);
    column->addWidget(body);
    showDialog(context, dialog);
}

} // namespace navbar
