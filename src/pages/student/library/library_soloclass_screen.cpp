#include "pages/student/library/library_soloclass_screen.h"

#include "apiservices/models/soloclasses/solo_class_models.h"
#include "apiservices/remote_data_source.h"
#include "pages/common/courses/course_cards.h"
#include "pages/student/library/library_lecture_screen.h"
#include "pages/student/library/library_lecture_widget.h"
#include "utils/user_details.h"

#include <QDebug>
#include <QVBoxLayout>

namespace librarysoloclass {

LibrarySoloClassAppState librarySoloClassReducer(const LibrarySoloClassAppState& state,
                                                 const LibrarySoloClassAction& action) {
    LibrarySoloClassAppState next = state;
    std::visit(
        [&next](const auto& change) {
            using A = std::decay_t<decltype(change)>;
            if constexpr (std::is_same_v<A, UpdateSelectedItem>)
                next.selectedtopic = change.value;
            else
                next.allLecturesOfSoloClass = change.value;
        },
        action);
    return next;
}

} // namespace librarysoloclass

QCoro::Task<> showLecturesForTopic(QPointer<LibrarySoloClassStore> store, QPointer<QWidget> context,
                                   VESKCardModel topic) {
    if (!store)
        co_return;
    store->dispatch(librarysoloclass::UpdateSelectedItem{topic});
    const QString authorization = context ? getUserToken(context.data()) : QString();
    QList<LectureCardModel> cards;
    try {
        RemoteDataSourceImpl remote;
        const auto answer = co_await remote.getAllSoloClassForTopic(topic.id, authorization);
        if (answer.response.statusCode == 200) {
            for (const auto& lecture : answer.data.data)
                cards.append(lectureCardOfSoloClass(lecture));
        }
    } catch (const std::exception& e) {
        qDebug() << "The library topic's solo classes could not be loaded:" << e.what();
    }
    if (store && store->state().selectedtopic == topic)
        store->dispatch(librarysoloclass::UpdateLectureTopicItem{cards});
}

QCoro::Task<> initialFetchLibrarySoloClass(QPointer<LibrarySoloClassStore> store, QPointer<QWidget> context) {
    if (!store)
        co_return;
    const VESKCardModel topic = store->state().selectedtopic;
    co_await showLecturesForTopic(store, context, topic);
}

LibrarySoloclassScreen::LibrarySoloclassScreen(LibrarySoloClassStore& store, QWidget* parent)
    : CataloguePage(parent), m_store(&store) {
    setObjectName(QStringLiteral("librarySoloclassScreen"));
    setAccessibleName(QStringLiteral("Library solo classes"));
    m_lectures = new LibraryLectureWidget(QString(), {});
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("librarySoloclassContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->addWidget(m_lectures);
    column->addStretch(1);
    setContent(content);

    store.select(
        this,
        [](const LibrarySoloClassAppState& s) {
            return std::make_pair(s.selectedtopic, s.allLecturesOfSoloClass);
        },
        [this](const auto& slice) {
            m_lectures->setContent(libraryLecturesTitle(slice.first), slice.second);
        });
}

QWidget* LibrarySoloclassScreen::getScreen(const VESKCardModel& topic) {
    QWidget* screen = getBaseScreen<LibrarySoloClassAppState>(
        librarysoloclass::librarySoloClassReducer, LibrarySoloClassAppState{topic, {}}, [](QWidget* holder) {
            return new LibrarySoloclassScreen(*findStore<LibrarySoloClassAppState>(holder), holder);
        });
    screen->setAccessibleName(QStringLiteral("Library solo classes"));
    return screen;
}

void LibrarySoloclassScreen::firstShown() {
    initialFetchLibrarySoloClass(m_store, this);
}
