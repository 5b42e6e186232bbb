/*
 * Holds the non-template half of the two library topic lists. One function requests the cards for
 * either kind of list, and the page base class frames the searchable list that shows them. The
 * templates in the header join the two through a store.
 */
#include "pages/student/library/library_topic_list.h"

#include "apiservices/models/library/lecture_models.h"
#include "apiservices/models/soloclasses/solo_class_models.h"
#include "base/logging.h"
#include "pages/common/courses/course_cards.h"
#include "pages/student/library/library_lecture_widget.h"
#include "store/services.h"

#include <QVBoxLayout>

QCoro::Task<QList<LectureCardModel>> fetchLibraryTopicCards(LibraryTopicListKind kind, QString topicId,
                                                            const QObject* context) {
    // The raw `context` is used here, before the first await, and must not be touched after one:
    // the screen may close while the request runs.
    RemoteDataSource& remote = services(context).remote();
    QList<LectureCardModel> cards;
    if (kind == LibraryTopicListKind::lectures) {
        const auto answer =
            co_await attempt(remote.getAllLectureByTopic(topicId, QStringLiteral("both")), nullptr,
                             lcCatalogue, "The library topic's list could not be loaded");
        // Without an answer `cards` stays empty, so a caller cannot tell a failed request from a
        // topic with no lectures.
        if (answer.answered()) {
            for (const auto& lecture : answer.data().data)
                cards.append(lectureCardOfTopic(lecture));
        }
    } else {
        const auto answer = co_await attempt(remote.getAllSoloClassForTopic(topicId), nullptr, lcCatalogue,
                                             "The library topic's list could not be loaded");
        if (answer.answered()) {
            for (const auto& soloClass : answer.data().data)
                cards.append(lectureCardOfSoloClass(soloClass));
        }
    }
    co_return cards;
}

// A topic named "Optics" gives "Topic (Optics)".
QString libraryLecturesTitle(const VESKCardModel& topic) {
    return QStringLiteral("Topic (") + topic.name + QLatin1Char(')');
}

LibraryTopicListPage::LibraryTopicListPage(const QString& name, const QString& accessibleName, QWidget* parent)
    : CataloguePage(parent) {
    setObjectName(name + QStringLiteral("Screen"));
    setAccessibleName(accessibleName);
    // Starts with no title and no lectures; both come with the first showTopic.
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
    // The widget keeps the typed search when the title is unchanged, so cards that load after the
    // topic is shown are filtered by it.
    m_lectures->setContent(libraryLecturesTitle(topic), lectures);
}
