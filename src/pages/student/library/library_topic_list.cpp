#include "pages/student/library/library_topic_list.h"

#include "apiservices/models/library/lecture_models.h"
#include "apiservices/models/soloclasses/solo_class_models.h"
#include "apiservices/remote_data_source.h"
#include "base/logging.h"
#include "pages/common/courses/course_cards.h"
#include "pages/student/library/library_lecture_widget.h"

#include <QVBoxLayout>

QCoro::Task<QList<LectureCardModel>> fetchLibraryTopicCards(LibraryTopicListKind kind, QString topicId,
                                                            QString authorization) {
    QList<LectureCardModel> cards;
    try {
        RemoteDataSourceImpl remote;
        if (kind == LibraryTopicListKind::lectures) {
            const auto answer = co_await remote.getAllLectureByTopic(topicId, QStringLiteral("both"), authorization);
            if (answer.response.statusCode == 200) {
                for (const auto& lecture : answer.data.data)
                    cards.append(lectureCardOfTopic(lecture));
            }
        } else {
            const auto answer = co_await remote.getAllSoloClassForTopic(topicId, authorization);
            if (answer.response.statusCode == 200) {
                for (const auto& soloClass : answer.data.data)
                    cards.append(lectureCardOfSoloClass(soloClass));
            }
        }
    } catch (const std::exception& e) {
        qCDebug(lcCatalogue) << "The library topic's list could not be loaded:" << e.what();
    }
    co_return cards;
}

QString libraryLecturesTitle(const VESKCardModel& topic) {
    return QStringLiteral("Topic (") + topic.name + QLatin1Char(')');
}

LibraryTopicListPage::LibraryTopicListPage(const QString& name, const QString& accessibleName, QWidget* parent)
    : CataloguePage(parent) {
    setObjectName(name + QStringLiteral("Screen"));
    setAccessibleName(accessibleName);
    m_lectures = new LibraryLectureWidget(QString(), {});
    auto* content = new QWidget;
    content->setObjectName(name + QStringLiteral("Content"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->addWidget(m_lectures);
    column->addStretch(1);
    setContent(content);
}

void LibraryTopicListPage::showTopic(const VESKCardModel& topic, const QList<LectureCardModel>& lectures) {
    m_lectures->setContent(libraryLecturesTitle(topic), lectures);
}
