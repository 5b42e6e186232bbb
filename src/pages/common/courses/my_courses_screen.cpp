/*
 * Builds the My Courses screen and connects it to its store. A press on a course card starts a
 * load, the load dispatches into the store, and the selection set up in the constructor passes the
 * changed title and lists on to the panel. The widgets never hand data to each other directly.
 */
#include "pages/common/courses/my_courses_screen.h"

#include "base/base_screen.h"
#include "pages/common/courses/my_courses_actions.h"
#include "pages/common/courses/my_courses_widget.h"
#include "pages/common/lecture/topic_or_lecture_widget.h"

#include <QVBoxLayout>

#include <tuple>

QString myCoursesPanelTitle(const VESKCardModel& course) {
    return QStringLiteral("My Courses (") + course.name + QLatin1Char(')');
}

MyCoursesScreen::MyCoursesScreen(MyCoursesStore& store, QWidget* parent) : CataloguePage(parent), m_store(&store) {
    setObjectName(QStringLiteral("myCoursesScreen"));
    setAccessibleName(QStringLiteral("My Courses"));

    m_courses = new MyCoursesWidget([this](QWidget*, const VESKCardModel& course) {
        // The returned task is not awaited: the coroutine runs until its first wait and later
        // carries on by itself, guarded by the pointers it was given.
        showTopicsForCourse(m_store, this, course);
    });
    m_panel = new TopicOrLectureWidget(QString(), {}, {});

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("myCoursesContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(24);
    column->addWidget(m_courses);
    column->addWidget(m_panel);
    column->addStretch(1);
    setContent(content);

    // The panel takes new lists (and starts its search again) only when the course or its lists change.
    store.select(
        this,
        [](const MyCoursesAppState& state) {
            // The filtered topics are left out of the slice, so an action that changes only them
            // does not reset the panel.
            return std::make_tuple(state.selectedItem.name, state.allLectures, state.allTopicsForSelectedCourse);
        },
        [this](const auto& slice) {
            const auto& [name, lectures, topics] = slice;
            // The title needs nothing but the name, so a card with its other fields empty is
            // enough.
            m_panel->setContent(myCoursesPanelTitle(VESKCardModel{{}, name, {}, {}}), lectures, topics);
        });
}

QWidget* MyCoursesScreen::getScreen(const VESKCardModel& course) {
    MyCoursesAppState initial;
    // Only the course is set here; its lists stay empty until firstShown starts the load.
    initial.selectedItem = course;
    QWidget* screen = getBaseScreen<MyCoursesAppState>(mycourses::myCoursesReducer, initial, [](QWidget* holder) {
        return new MyCoursesScreen(*findStore<MyCoursesAppState>(holder), holder);
    });
    screen->setAccessibleName(QStringLiteral("My Courses"));
    return screen;
}

void MyCoursesScreen::firstShown() {
    initialFetchTopics(m_store, this);
}
