#pragma once

// The screens the navigation items open, one factory each, so the bars do not depend on how a screen is
// built.

#include "apiservices/models/login/login_response_model_result.h"
#include "store/app_state.h"

class QWidget;

namespace navbar {

QWidget* homeDestination(const LoginResponseModelResult& profile);
QWidget* calendarDestination(AppStore& store);
QWidget* myCoursesDestination();
QWidget* assignmentsDestination(AppStore& store);
QWidget* libraryDestination();
QWidget* myUploadsDestination(AppStore& store);
QWidget* examPortalDestination();
QWidget* mainSuggestionDestination();
// The student suggestion popup, as a dialog over the window of `context`.
void showStudentSuggestion(const QWidget* context);

} // namespace navbar
