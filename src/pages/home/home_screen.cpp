/*
 * Chooses the teacher or student dashboard from the profile and lets it fill the screen. The
 * choice is made once, at construction, and the profile is kept as a copy, so a changed user type
 * needs a new HomeScreen.
 */
#include "pages/home/home_screen.h"

#include "components/popups/versioncontrol/session_checks.h"
#include "pages/home/student_home_screen.h"
#include "pages/home/teacher_home_screen.h"

#include <QVBoxLayout>

HomeScreen::HomeScreen(const LoginResponseModelResult& profile, QWidget* parent)
    : QWidget(parent), m_profile(profile) {
    setObjectName(QStringLiteral("HomeScreen"));
    setAccessibleName(QStringLiteral("Home"));
    if (profile.userType != 0)
        m_dashboard = new TeacherHomeScreen(profile, this);
    else
        m_dashboard = new StudentHomeScreen(profile, this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_dashboard);
    // Version, then token; each shows its blocking dialog over the window when it fails.
    checkVersionThenToken(this);
}
