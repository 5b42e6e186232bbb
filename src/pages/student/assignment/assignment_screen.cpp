/*
 * Builds the assignments page, where picking a course in the strip swaps the topics panel below
 * it. A pick is dispatched to the page's store, and the subscription to the selected course reacts
 * by deleting the old panel and inserting a new one. The strip and the panel are thus linked only
 * through the store.
 */
#include "pages/student/assignment/assignment_screen.h"

#include "base/base_screen.h"
#include "base/routes.h"
#include "pages/common/alltopicswidget/all_topic_widget.h"
#include "pages/common/courses/my_courses_widget.h"

#include <QVBoxLayout>

AssignmentScreen::AssignmentScreen(AppStore& appStore, AssignmentScreenStore& store, QWidget* parent)
    : CataloguePage(parent), m_appStore(appStore), m_store(&store) {
    setObjectName(QStringLiteral("assignmentScreen"));
    setAccessibleName(QStringLiteral("Assignments"));
    m_courses = new AssignmentCourseWidgets([this](QWidget*, const VESKCardModel& course) {
        // The strip keeps this callback, so the store is checked at each pick in case it has been
        // destroyed.
        if (m_store)
            m_store->dispatch(assignmentscreen::UpdateSelectedItem{course});
    });
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("assignmentContent"));
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(20, 20, 20, 20);
    m_column->setSpacing(24);
    m_column->addWidget(m_courses);
    m_column->addStretch(1);
    setContent(content);

    // Another course brings its own topics panel under its own title.
    store.select(
        this, [](const AssignmentScreenAppState& state) { return state.selectedItem; },
        [this](const VESKCardModel& course) {
            // The QPointer is null before the first panel exists, and deleting null does nothing.
            // A deleted panel also leaves the layout at once.
            delete m_topics;
            m_topics =
                AllTopicWidget::getScreen(QStringLiteral("Assignments (") + course.name + QLatin1Char(')'),
                                          [](QWidget* context, const VESKCardModel& topic) {
                                              navigate(context, route::AssignmentTopic{topic});
                                          });
            // Index 1 lies between the course strip at 0 and the stretch, which stays last and
            // takes the spare height.
            m_column->insertWidget(1, m_topics);
        });
}

QWidget* AssignmentScreen::getScreen(AppStore& appStore) {
    QWidget* screen = getBaseScreen<AssignmentScreenAppState>(
        assignmentscreen::assignmentScreenReducer, AssignmentScreenAppState{}, [&appStore](QWidget* holder) {
            // The screen keeps to the store found from its holder, so that store must exist before
            // this builder runs.
            return new AssignmentScreen(appStore, *findStore<AssignmentScreenAppState>(holder), holder);
        });
    screen->setAccessibleName(QStringLiteral("Assignments"));
    return screen;
}
