/*
 * Builds a page around the all-topics panel, where choosing a topic navigates to that topic's
 * assignments.
 */
#include "pages/teacher/myuploads/my_uploads.h"

#include "base/routes.h"
#include "pages/common/alltopicswidget/all_topic_widget.h"

#include <QVBoxLayout>

MyUploads::MyUploads(QWidget* parent) : CataloguePage(parent) {
    setObjectName(QStringLiteral("myUploads"));
    setAccessibleName(QStringLiteral("My Uploads"));
    // The handler captures nothing and navigates from the widget it is handed, so it does not
    // depend on this page's lifetime.
    m_topics = AllTopicWidget::getScreen(QStringLiteral("My Uploads"),
                                         [](QWidget* context, const VESKCardModel& topic) {
                                             navigate(context, route::AssignmentTopic{topic});
                                         });
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("myUploadsContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    // The layout makes the panel a child of the content widget; the stretch below keeps it at the
    // top when there is spare height.
    column->addWidget(m_topics);
    column->addStretch(1);
    setContent(content);
}
