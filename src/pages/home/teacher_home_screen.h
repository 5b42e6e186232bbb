#pragma once

#include "apiservices/models/login/login_response_model_result.h"
#include "pages/home/dashboard.h"

// The teacher's dashboard. In the wide layout: a main column (courses; solo classes over uploads beside
// ratings) and the upcoming-classes side panel. In the narrow layout: one column of courses, upcoming
// sessions, solo classes, uploads and ratings.
class TeacherHomeScreen final : public Dashboard {
    Q_OBJECT
public:
    explicit TeacherHomeScreen(const LoginResponseModelResult& profile, QWidget* parent = nullptr);

protected:
    int currentKey() const override;
    DashboardNode arrangement(int key) const override;
};
