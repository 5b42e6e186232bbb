/*
 * Runs the topic screen: a row of topics above the lectures of the chosen one. Pressing a topic,
 * or showing the screen for the first time, starts a coroutine that records the topic in the
 * store, fetches its lectures and dispatches the resulting cards. The reducer applies each action
 * to the state, and the screen's store selection passes title and lectures on to the lower panel.
 * The widgets thus never receive an answer directly.
 */
#include "pages/common/lecture/topic_lecture_screen.h"

#include "apiservices/models/library/lecture_models.h"
#include "base/base_screen.h"
#include "base/logging.h"
#include "pages/common/courses/course_cards.h"
#include "pages/common/lecture/chapter_widgets.h"
#include "pages/common/lecture/topic_or_lecture_widget.h"
#include "store/services.h"

#include <QVBoxLayout>

namespace topiclecture {

// Works on its own copy of the state and replaces one field per action. No action touches
// `allTopics`, which stays as the screen was opened with.
TopicLectureAppState topicLectureReducer(TopicLectureAppState state, const TopicLectureAction& action) {
    std::visit(Overload{
                   [&](const UpdateSelectedTopic& change) { state.selectedTopic = change.value; },
                   [&](const UpdateAllTopic& change) { state.allTopicBasedLecture = change.value; },
               },
               action);
    return state;
}

} // namespace topiclecture

QString topicLecturePanelTitle(const VESKCardModel& topic) {
    return QStringLiteral("Topic (") + topic.name + QLatin1Char(')');
}

// The parameters are taken by value because the coroutine outlives the caller's expression:
// references could dangle after the wait, while the guarded pointers turn null if their objects
// are destroyed.
QCoro::Task<> showLecturesForTopic(QPointer<TopicLectureStore> store, QPointer<QWidget> context,
                                   VESKCardModel topic) {
    if (!store)
        co_return;
    // Must precede the request, since the answer is accepted only if this topic is still the
    // selected one. If A is pressed and then B, A's answer finds B selected and is discarded.
    // Until the answer comes, the state keeps the previous lectures.
    store->dispatch(topiclecture::UpdateSelectedTopic{topic});
    // `context` is needed only here, before the wait; after it only `store` is used, and checked
    // again.
    RemoteDataSource& remote = services(context).remote();
    const auto answer = co_await attempt(remote.getAllLectureByTopic(topic.id, QStringLiteral("regular")),
                                         store, lcCatalogue, "The topic's lectures could not be loaded");
    // Stays empty when the request fails, so the dispatch below clears the previous topic's
    // lectures.
    QList<LectureCardModel> cards;
    if (answer.answered()) {
        for (const auto& lecture : answer.data().data)
            cards.append(lectureCardOfTopic(lecture));
    }
    // A late answer for a topic the user has since left is dropped.
    if (store && store->state().selectedTopic == topic)
        store->dispatch(topiclecture::UpdateAllTopic{cards});
}

QCoro::Task<> initialFetchLecture(QPointer<TopicLectureStore> store, QPointer<QWidget> context) {
    if (!store)
        co_return;
    const VESKCardModel topic = store->state().selectedTopic;
    co_await showLecturesForTopic(store, context, topic);
}

TopicLectureScreen::TopicLectureScreen(TopicLectureStore& store, QWidget* parent)
    : CataloguePage(parent), m_store(&store) {
    setObjectName(QStringLiteral("topicLectureScreen"));
    setAccessibleName(QStringLiteral("Topics"));
    // The row is filled once from the initial state; the selection below doesn't watch
    // `allTopics`.
    m_topics = new ChapterWidget(QStringLiteral("Physics"), store.state().allTopics,
                                 [this](QWidget*, const VESKCardModel& topic) {
                                     // The returned task is not awaited: it runs up to the request
                                     // at once and finishes later from the event loop.
                                     showLecturesForTopic(m_store, this, topic);
                                 });
    m_lectures = new TopicOrLectureWidget(QString(), {}, {});
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("topicLectureContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(24);
    column->addWidget(m_topics);
    column->addWidget(m_lectures);
    column->addStretch(1);
    setContent(content);

    // Title and lectures are selected as a pair, so a change in either one refreshes the panel
    // with both values taken from the same state.
    store.select(
        this,
        [](const TopicLectureAppState& s) { return std::make_pair(s.selectedTopic, s.allTopicBasedLecture); },
        [this](const auto& slice) { m_lectures->setContent(topicLecturePanelTitle(slice.first), slice.second, {}); });
}

QWidget* TopicLectureScreen::getScreen(const VESKCardModel& topic, const QList<VESKCardModel>& topics) {
    // The state starts without lectures, which `firstShown` fetches. The screen is built by a
    // callback because it needs the store, which is looked up from the holder widget.
    return getBaseScreen<TopicLectureAppState>(topiclecture::topicLectureReducer,
                                               TopicLectureAppState{topic, topics, {}}, [](QWidget* holder) {
                                                   return new TopicLectureScreen(
                                                       *findStore<TopicLectureAppState>(holder), holder);
                                               });
}

void TopicLectureScreen::firstShown() {
    initialFetchLecture(m_store, this);
}
