#pragma once

#include "apiservices/models/login/login_response_model_result.h"
#include "pages/home/dashboard.h"

// The student's dashboard. At 800 or more wide: a main column (courses; attendance beside assignments;
// library) and, in the wide layout, the upcoming-classes side panel. Narrower: one column of courses,
// upcoming sessions, attendance, assignments and library.
class StudentHomeScreen final : public Dashboard {
    Q_OBJECT
public:
    explicit StudentHomeScreen(const LoginResponseModelResult& profile, QWidget* parent = nullptr);

    static constexpr int wideWidth = 800;

protected:
    int currentKey() const override;
    DashboardNode arrangement(int key) const override;
};
