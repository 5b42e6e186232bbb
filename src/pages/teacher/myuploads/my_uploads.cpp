#include "pages/teacher/myuploads/my_uploads.h"

#include "base/navigation.h"
#include "pages/common/alltopicswidget/all_topic_widget.h"
#include "pages/student/assignment/assignment_topic_screen.h"

#include <QVBoxLayout>

MyUploads::MyUploads(AppStore& appStore, QWidget* parent) : CataloguePage(parent) {
    setObjectName(QStringLiteral("myUploads"));
    setAccessibleName(QStringLiteral("My Uploads"));
    AppStore* app = &appStore;
    m_topics = AllTopicWidget::getScreen(
        QStringLiteral("My Uploads"), [app](QWidget* context, const VESKCardModel& topic) {
            pushWithoutAnimation(context, AssignmentTopicScreen::getScreen(*app, topic));
        });
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("myUploadsContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->addWidget(m_topics);
    column->addStretch(1);
    setContent(content);
}
