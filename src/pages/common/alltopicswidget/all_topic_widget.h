#pragma once

#include "base/store.h"
#include "components/card/vesk_card.h"
#include "pages/common/lecture/searchable_grid_panel.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

#include <variant>

// The physics topics of the all-topics panel, and those its search shows.
struct AllTopicsWidgetAppState {
    QList<VESKCardModel> allSubjectTopics;
    QList<VESKCardModel> filterSubjectTopics;

    bool operator==(const AllTopicsWidgetAppState&) const = default;
};

namespace alltopics {
struct UpdateAllSubjectTopicItem {
    QList<VESKCardModel> value;
};
struct FilteredSubjectTopicItem {
    QList<VESKCardModel> value;
};
using AllTopicsWidgetAction = std::variant<UpdateAllSubjectTopicItem, FilteredSubjectTopicItem>;
AllTopicsWidgetAppState allTopicsReducer(AllTopicsWidgetAppState state, const AllTopicsWidgetAction& action);
} // namespace alltopics

template <>
struct ActionOf<AllTopicsWidgetAppState> {
    using type = alltopics::AllTopicsWidgetAction;
};
using AllTopicsStore = StoreOf<AllTopicsWidgetAppState>;

// Loads the physics topics; any unexpected answer or failure shows none.
QCoro::Task<> showTopicsForSubject(QPointer<AllTopicsStore> store);
QCoro::Task<> initialFetchSubjectTopic(QPointer<AllTopicsStore> store);
// Shows the topics whose name contains `text` in any case; all of them for "".
void filterWithQueryText(AllTopicsStore& store, const QString& text);

// A titled, searchable grid of every physics topic ("Coming Soon" for a Mathematics or Chemistry title);
// "View Details" calls `onPressed`. It loads the topics when it is first shown.
class AllTopicWidget final : public QWidget {
    Q_OBJECT
public:
    AllTopicWidget(AllTopicsStore& store, const QString& title, VESKCard::OnPressed onPressed,
                   QWidget* parent = nullptr);

    static QWidget* getScreen(const QString& title, VESKCard::OnPressed onPressed);

    SearchableGridPanel* panel() const { return m_panel; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void render(const QList<VESKCardModel>& topics);

    QPointer<AllTopicsStore> m_store;
    QString m_title;
    VESKCard::OnPressed m_onPressed;
    SearchableGridPanel* m_panel;
    CardCache m_cards;
    bool m_fetched = false;
};
