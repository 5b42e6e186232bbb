#pragma once

#include "base/store.h"
#include "data/hardcoded/card_models.h"
#include "pages/common/lecture/catalogue_page.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <variant>

class ChapterWidget;
class TopicOrLectureWidget;

// The topic screen: the topic shown, the chapter's topics, and the shown topic's lectures.
struct TopicLectureAppState {
    VESKCardModel selectedTopic;
    QList<VESKCardModel> allTopics;
    QList<LectureCardModel> allTopicBasedLecture;

    bool operator==(const TopicLectureAppState&) const = default;
};

namespace topiclecture {
struct UpdateSelectedTopic {
    VESKCardModel value;
};
struct UpdateAllTopic {
    QList<LectureCardModel> value;
};
using TopicLectureAction = std::variant<UpdateSelectedTopic, UpdateAllTopic>;
TopicLectureAppState topicLectureReducer(TopicLectureAppState state, const TopicLectureAction& action);
} // namespace topiclecture

template <>
struct ActionOf<TopicLectureAppState> {
    using type = topiclecture::TopicLectureAction;
};
using TopicLectureStore = StoreOf<TopicLectureAppState>;

// Shows `topic` and loads its recorded lectures; any status but 200, or a failure, shows none.
QCoro::Task<> showLecturesForTopic(QPointer<TopicLectureStore> store, QPointer<QWidget> context,
                                   VESKCardModel topic);
QCoro::Task<> initialFetchLecture(QPointer<TopicLectureStore> store, QPointer<QWidget> context);

// The chapter's topics in a row, and under them the lectures of the chosen topic.
class TopicLectureScreen final : public CataloguePage {
    Q_OBJECT
public:
    explicit TopicLectureScreen(TopicLectureStore& store, QWidget* parent = nullptr);

    static QWidget* getScreen(const VESKCardModel& topic, const QList<VESKCardModel>& topics);

    ChapterWidget* topics() const { return m_topics; }
    TopicOrLectureWidget* lectures() const { return m_lectures; }

protected:
    void firstShown() override;

private:
    QPointer<TopicLectureStore> m_store;
    ChapterWidget* m_topics;
    TopicOrLectureWidget* m_lectures;
};

// The title of the topic screen's lecture panel.
QString topicLecturePanelTitle(const VESKCardModel& topic);
