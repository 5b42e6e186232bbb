#pragma once

#include "pages/common/courses/my_courses_app_state.h"
#include "pages/common/lecture/catalogue_page.h"

#include <QPointer>
#include <QWidget>

class MyCoursesWidget;
class TopicOrLectureWidget;

// The My Courses screen: the course strip and the chosen course's chapters or lectures, with the
// upcoming-classes panel at the right on wide windows. It loads the course when it is first shown.
class MyCoursesScreen final : public CataloguePage {
    Q_OBJECT
public:
    MyCoursesScreen(MyCoursesStore& store, QWidget* parent = nullptr);

    // The screen for `course`, with a store of its own.
    static QWidget* getScreen(const VESKCardModel& course);

    MyCoursesWidget* courseStrip() const { return m_courses; }
    TopicOrLectureWidget* topicsPanel() const { return m_panel; }

protected:
    void firstShown() override;

private:
    QPointer<MyCoursesStore> m_store;
    MyCoursesWidget* m_courses;
    TopicOrLectureWidget* m_panel;
};

// The title of the course's topic-or-lecture panel.
QString myCoursesPanelTitle(const VESKCardModel& course);
