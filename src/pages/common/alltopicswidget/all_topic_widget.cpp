/*
 * Loads topic cards into a store that belongs to one widget and shows the filtered list in a
 * searchable grid. The loader and the search box both dispatch actions, the reducer writes them
 * into the state, and a selector on the filtered list passes each new value to render(). Searching
 * leaves the full list alone, so a search starts from all the topics and not from the previous
 * result.
 */
#include "pages/common/alltopicswidget/all_topic_widget.h"

#include "apiservices/models/mycourses/my_courses_models.h"
#include "base/base_screen.h"
#include "base/logging.h"
#include "components/searchbox/search_box.h"
#include "pages/common/courses/course_cards.h"
#include "pages/common/lecture/searchable_grid_panel.h"
#include "store/services.h"

#include <QVBoxLayout>

namespace alltopics {

// Works on its own copy of the state and replaces one list per action, leaving the other as it
// was. A new action type needs its own handler here, or std::visit does not compile.
AllTopicsWidgetAppState allTopicsReducer(AllTopicsWidgetAppState state, const AllTopicsWidgetAction& action) {
    std::visit(Overload{
                   [&](const UpdateAllSubjectTopicItem& change) { state.allSubjectTopics = change.value; },
                   [&](const FilteredSubjectTopicItem& change) { state.filterSubjectTopics = change.value; },
               },
               action);
    return state;
}

} // namespace alltopics

QCoro::Task<> showTopicsForSubject(QPointer<AllTopicsStore> store) {
    if (!store)
        co_return;
    RemoteDataSource& remote = services(store).remote();
    const auto answer = co_await attempt(remote.getAllTopicsForSubject({}), store, lcCatalogue,
                                         "The subject's topics could not be loaded");
    // The store can be destroyed while the request is pending. The QPointer is null then, so it is
    // tested again before it is used.
    if (!store)
        co_return;
    QList<VESKCardModel> cards;
    // Without a good answer `cards` stays empty and is still dispatched, so topics loaded earlier
    // are replaced by an empty list.
    if (answer.answered() && answer.data().status)
        cards = topicCards(answer.data().result);
    store->dispatch(alltopics::UpdateAllSubjectTopicItem{cards});
    store->dispatch(alltopics::FilteredSubjectTopicItem{cards});
}

QCoro::Task<> initialFetchSubjectTopic(QPointer<AllTopicsStore> store) {
    co_await showTopicsForSubject(store);
}

void filterWithQueryText(AllTopicsStore& store, const QString& text) {
    const QString needle = text.toLower();
    QList<VESKCardModel> kept;
    for (const auto& topic : store.state().allSubjectTopics) {
        // Both sides are in lower case, so "MO" keeps "Motion". An empty needle is contained in
        // any name, which is how clearing the field brings the whole list back.
        if (topic.name.toLower().contains(needle))
            kept.append(topic);
    }
    store.dispatch(alltopics::FilteredSubjectTopicItem{kept});
}

AllTopicWidget::AllTopicWidget(AllTopicsStore& store, const QString& title, VESKCard::OnPressed onPressed,
                               QWidget* parent)
    : QWidget(parent), m_store(&store), m_title(title), m_onPressed(std::move(onPressed)) {
    setObjectName(QStringLiteral("allTopicWidget"));
    setAccessibleName(title);
    m_panel = new SearchableGridPanel(title,
                                      [this](const QString& text) {
                                          if (m_store)
                                              filterWithQueryText(*m_store, text);
                                      },
                                      this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_panel);
    // Returning before the subscriptions means that no store change reaches render() for such a
    // title.
    if (isComingSoonTitle(title)) {
        m_panel->showComingSoon(comingSoonImage(title));
        return;
    }
    store.select(this, [](const AllTopicsWidgetAppState& s) { return s.filterSubjectTopics; },
                 [this](const QList<VESKCardModel>& topics) { render(topics); });
    // Topics that arrive after the user began typing are narrowed by what was typed.
    store.select(this, [](const AllTopicsWidgetAppState& s) { return s.allSubjectTopics; },
                 [this](const QList<VESKCardModel>&) {
                     // The state does not hold the search text, so it is read from the field
                     // itself.
                     const QString typed = m_panel->searchField()->text();
                     if (m_store && !typed.isEmpty())
                         filterWithQueryText(*m_store, typed);
                 });
}

QWidget* AllTopicWidget::getScreen(const QString& title, VESKCard::OnPressed onPressed) {
    return getBaseScreen<AllTopicsWidgetAppState>(alltopics::allTopicsReducer, {},
                                                  [title, onPressed](QWidget* holder) {
                                                      return new AllTopicWidget(
                                                          *findStore<AllTopicsWidgetAppState>(holder), title,
                                                          onPressed, holder);
                                                  });
}

void AllTopicWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A subject still to come shows its picture and has no topics to ask for.
    if (!m_fetched && !isComingSoonTitle(m_title)) {
        // Set before the request starts and not reset, so hiding and showing the widget again
        // sends no second request, even after a failure.
        m_fetched = true;
        initialFetchSubjectTopic(m_store);
    }
}

void AllTopicWidget::render(const QList<VESKCardModel>& topics) {
    m_panel->showCards(
        m_cards.cardsFor(topics, [this](const VESKCardModel& topic) { return new VESKCard(topic, m_onPressed); }));
}
