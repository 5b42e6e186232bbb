#include "pages/student/library/library_lecture_screen.h"

#include "apiservices/models/library/lecture_models.h"
#include "apiservices/remote_data_source.h"
#include "pages/common/courses/course_cards.h"
#include "pages/student/library/library_lecture_widget.h"
#include "utils/user_details.h"

#include <QDebug>
#include <QVBoxLayout>

namespace librarylecture {

LibraryLectureAppState libraryLectureReducer(const LibraryLectureAppState& state,
                                             const LibraryLectureAction& action) {
    LibraryLectureAppState next = state;
    std::visit(
        [&next](const auto& change) {
            using A = std::decay_t<decltype(change)>;
            if constexpr (std::is_same_v<A, UpdateSelectedItem>)
                next.selectedtopic = change.value;
            else
                next.allLecturesOfTopic = change.value;
        },
        action);
    return next;
}

} // namespace librarylecture

QString libraryLecturesTitle(const VESKCardModel& topic) {
    return QStringLiteral("Topic (") + topic.name + QLatin1Char(')');
}

QCoro::Task<> showLecturesForTopic(QPointer<LibraryLectureStore> store, QPointer<QWidget> context,
                                   VESKCardModel topic) {
    if (!store)
        co_return;
    store->dispatch(librarylecture::UpdateSelectedItem{topic});
    const QString authorization = context ? getUserToken(context.data()) : QString();
    QList<LectureCardModel> cards;
    try {
        RemoteDataSourceImpl remote;
        const auto answer =
            co_await remote.getAllLectureByTopic(topic.id, QStringLiteral("both"), authorization);
        if (answer.response.statusCode == 200) {
            for (const auto& lecture : answer.data.data)
                cards.append(lectureCardOfTopic(lecture));
        }
    } catch (const std::exception& e) {
        qDebug() << "The library topic's lectures could not be loaded:" << e.what();
    }
    if (store && store->state().selectedtopic == topic)
        store->dispatch(librarylecture::UpdateLectureTopicItem{cards});
}

QCoro::Task<> initialFetchLibraryLecture(QPointer<LibraryLectureStore> store, QPointer<QWidget> context) {
    if (!store)
        co_return;
    const VESKCardModel topic = store->state().selectedtopic;
    co_await showLecturesForTopic(store, context, topic);
}

LibraryLectureScreen::LibraryLectureScreen(LibraryLectureStore& store, QWidget* parent)
    : CataloguePage(parent), m_store(&store) {
    setObjectName(QStringLiteral("libraryLectureScreen"));
    setAccessibleName(QStringLiteral("Library lectures"));
    m_lectures = new LibraryLectureWidget(QString(), {});
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("libraryLectureContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->addWidget(m_lectures);
    column->addStretch(1);
    setContent(content);

    store.select(
        this,
        [](const LibraryLectureAppState& s) { return std::make_pair(s.selectedtopic, s.allLecturesOfTopic); },
        [this](const auto& slice) {
            m_lectures->setContent(libraryLecturesTitle(slice.first), slice.second);
        });
}

QWidget* LibraryLectureScreen::getScreen(const VESKCardModel& topic) {
    QWidget* screen = getBaseScreen<LibraryLectureAppState>(
        librarylecture::libraryLectureReducer, LibraryLectureAppState{topic, {}}, [](QWidget* holder) {
            return new LibraryLectureScreen(*findStore<LibraryLectureAppState>(holder), holder);
        });
    screen->setAccessibleName(QStringLiteral("Library lectures"));
    return screen;
}

void LibraryLectureScreen::firstShown() {
    initialFetchLibraryLecture(m_store, this);
}
