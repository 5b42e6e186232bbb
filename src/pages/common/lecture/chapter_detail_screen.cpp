/*
 * Shows a chapter's topics under a strip of chapters and opens the lectures of a pressed topic. A
 * press on a chapter runs showTopicsByChapter, which selects it, waits for the answer and
 * dispatches the topic cards; the store selections in the constructor then refresh the widgets. A
 * press on a topic loads nothing here: it navigates on with the topics already in the store.
 */
#include "pages/common/lecture/chapter_detail_screen.h"

#include "apiservices/models/mycourses/my_courses_models.h"
#include "base/base_screen.h"
#include "base/logging.h"
#include "base/routes.h"
#include "pages/common/courses/course_cards.h"
#include "pages/common/lecture/chapter_widgets.h"
#include "store/services.h"

#include <QVBoxLayout>

namespace chapterdetail {

// Neither action touches allChapter, so the strip keeps the chapters the screen was opened with.
ChapterDetailAppState chapterDetailReducer(ChapterDetailAppState state, const ChapterDetailAction& action) {
    std::visit(Overload{
                   [&](const UpdateSelectedChapter& change) { state.selectedchapter = change.value; },
                   [&](const UpdateAllTopic& change) { state.allTopics = change.value; },
               },
               action);
    return state;
}

} // namespace chapterdetail

QCoro::Task<> showTopicsByChapter(QPointer<ChapterDetailStore> store, VESKCardModel chapter) {
    if (!store)
        co_return;
    // The selection comes before the wait because the check after it compares selectedchapter with
    // the chapter asked for.
    store->dispatch(chapterdetail::UpdateSelectedChapter{chapter});
    AllTopicsForChapterRequestModel request;
    request.chapterId = chapter.id;
    // Fetched before the wait, while the store is known to exist; afterwards the pointer may be
    // null.
    RemoteDataSource& remote = services(store).remote();
    const auto answer = co_await attempt(remote.getAllTopicsByChapter(request), store, lcCatalogue,
                                         "The chapter's topics could not be loaded");
    // Stays empty when the call fails, the answer is unexpected or its status is false. The empty
    // list is dispatched all the same, so the topics of an earlier chapter do not remain under
    // this one.
    QList<VESKCardModel> cards;
    if (answer.answered() && answer.data().status)
        cards = topicCards(answer.data().result);
    // A late answer for a chapter the user has since left is dropped.
    if (store && store->state().selectedchapter == chapter)
        store->dispatch(chapterdetail::UpdateAllTopic{cards});
}

QCoro::Task<> initialFetchTopics(QPointer<ChapterDetailStore> store) {
    if (!store)
        co_return;
    // Copies the chapter out of the state, as the load dispatches into that same state.
    const VESKCardModel chapter = store->state().selectedchapter;
    co_await showTopicsByChapter(store, chapter);
}

// Finds the store through the pressed widget, so `context` has to lie within the screen; without a
// store nothing is opened.
void sendToTopicLectureScreen(QWidget* context, const VESKCardModel& topic) {
    auto* store = findStore<ChapterDetailAppState>(context);
    if (!store)
        return;
    // The whole topic list goes along with the pressed topic, so the next screen receives its
    // neighbours without taking them from this store.
    navigate(context, route::TopicLectures{topic, store->state().allTopics});
}

ChapterDetailScreen::ChapterDetailScreen(ChapterDetailStore& store, QWidget* parent)
    : CataloguePage(parent), m_store(&store) {
    setObjectName(QStringLiteral("chapterDetailScreen"));
    setAccessibleName(QStringLiteral("Chapters"));
    const ChapterDetailAppState& state = store.state();
    // Both widgets start from the state the store holds now; later changes reach them through the
    // selections below.
    m_chapters = new ChapterWidget(QStringLiteral("Physics"), state.allChapter,
                                   [this](QWidget*, const VESKCardModel& chapter) {
                                       showTopicsByChapter(m_store, chapter);
                                   });
    m_topics = new ChapterDetailWidget(state.allTopics, state.selectedchapter,
                                       [](QWidget* context, const VESKCardModel& topic) {
                                           sendToTopicLectureScreen(context, topic);
                                       });
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("chapterDetailContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(24);
    column->addWidget(m_chapters);
    column->addWidget(m_topics);
    column->addStretch(1);
    setContent(content);

    // Chapter and topics are watched as a pair because setContent takes both at once. The pair
    // holds the chapter first, while setContent wants the topics first, hence the swapped order.
    store.select(
        this, [](const ChapterDetailAppState& s) { return std::make_pair(s.selectedchapter, s.allTopics); },
        [this](const auto& slice) { m_topics->setContent(slice.second, slice.first); });
    // Watched separately from the topics, so loading a chapter does not make the strip rebuild its
    // cards.
    store.select(this, [](const ChapterDetailAppState& s) { return s.allChapter; },
                 [this](const QList<VESKCardModel>& chapters) { m_chapters->setCards(chapters); });
}

// The initial state holds the chosen chapter, the chapters for the strip and, as the empty braces,
// no topics yet.
QWidget* ChapterDetailScreen::getScreen(const VESKCardModel& chapter, const QList<VESKCardModel>& chapters) {
    return getBaseScreen<ChapterDetailAppState>(chapterdetail::chapterDetailReducer,
                                                ChapterDetailAppState{chapter, chapters, {}}, [](QWidget* holder) {
                                                    return new ChapterDetailScreen(
                                                        *findStore<ChapterDetailAppState>(holder), holder);
                                                });
}

void ChapterDetailScreen::firstShown() {
    // Loads the topics of the chapter given to getScreen; the task is not awaited, so showing the
    // page does not wait for the answer.
    initialFetchTopics(m_store);
}
