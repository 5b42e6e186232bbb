#pragma once

#include "apiservices/models/login/login_response_model_result.h"

#include <QWidget>

class Dashboard;

// The home dashboard for the given profile: the teacher's when its user type is not 0, the student's
// otherwise.
class HomeScreen final : public QWidget {
    Q_OBJECT
public:
    explicit HomeScreen(const LoginResponseModelResult& profile, QWidget* parent = nullptr);

    const LoginResponseModelResult& profile() const { return m_profile; }
    // The StudentHomeScreen or TeacherHomeScreen shown.
    Dashboard* dashboard() const { return m_dashboard; }

private:
    LoginResponseModelResult m_profile;
    Dashboard* m_dashboard;
};
