#pragma once

#include "base/store.h"
#include "pages/common/lecture/catalogue_page.h"
#include "data/hardcoded/card_models.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

#include <variant>

class ChapterDetailWidget;
class ChapterWidget;

// The chapter screen: the chapter shown, the course's chapters, and the shown chapter's topics.
struct ChapterDetailAppState {
    VESKCardModel selectedchapter;
    QList<VESKCardModel> allChapter;
    QList<VESKCardModel> allTopics;

    bool operator==(const ChapterDetailAppState&) const = default;
};

namespace chapterdetail {
struct UpdateSelectedChapter {
    VESKCardModel value;
};
struct UpdateAllTopic {
    QList<VESKCardModel> value;
};
using ChapterDetailAction = std::variant<UpdateSelectedChapter, UpdateAllTopic>;
ChapterDetailAppState chapterDetailReducer(ChapterDetailAppState state, const ChapterDetailAction& action);
} // namespace chapterdetail

template <>
struct ActionOf<ChapterDetailAppState> {
    using type = chapterdetail::ChapterDetailAction;
};
using ChapterDetailStore = StoreOf<ChapterDetailAppState>;

// Shows `chapter` and loads its topics; any unexpected answer or failure shows none.
QCoro::Task<> showTopicsByChapter(QPointer<ChapterDetailStore> store, VESKCardModel chapter);
QCoro::Task<> initialFetchTopics(QPointer<ChapterDetailStore> store);
// Opens the topic screen for `topic` among the shown chapter's topics.
void sendToTopicLectureScreen(QWidget* context, const VESKCardModel& topic);

// The chapters of the physics course in a row, and under them the topics of the chosen chapter, with the
// upcoming-classes panel at the right on wide windows. Loads the topics when first shown.
class ChapterDetailScreen final : public CataloguePage {
    Q_OBJECT
public:
    explicit ChapterDetailScreen(ChapterDetailStore& store, QWidget* parent = nullptr);

    static QWidget* getScreen(const VESKCardModel& chapter, const QList<VESKCardModel>& chapters);

    ChapterWidget* chapters() const { return m_chapters; }
    ChapterDetailWidget* topics() const { return m_topics; }

protected:
    void firstShown() override;

private:
    QPointer<ChapterDetailStore> m_store;
    ChapterWidget* m_chapters;
    ChapterDetailWidget* m_topics;
};
