#pragma once

#include "pages/common/lecture/catalogue_page.h"
#include "pages/student/assignment/assignment_app_state.h"
#include "store/app_state.h"

#include <QPointer>

class AssignmentCourseWidgets;
class QVBoxLayout;

// The assignments page: the course strip, then the chosen course's topics under "Assignments (<course>)";
// choosing a topic opens its assignments.
class AssignmentScreen final : public CataloguePage {
    Q_OBJECT
public:
    AssignmentScreen(AppStore& appStore, AssignmentScreenStore& store, QWidget* parent = nullptr);

    static QWidget* getScreen(AppStore& appStore);

    AssignmentCourseWidgets* courseStrip() const { return m_courses; }
    // The all-topics panel of the chosen course.
    QWidget* topicsPanel() const { return m_topics; }

protected:
    // The topics panel loads itself when shown.
    void firstShown() override {}

private:
    AppStore& m_appStore;
    QPointer<AssignmentScreenStore> m_store;
    AssignmentCourseWidgets* m_courses;
    QVBoxLayout* m_column;
    QPointer<QWidget> m_topics;
};
