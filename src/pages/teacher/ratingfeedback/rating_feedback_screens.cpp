/*
 * Builds the ratings panel of the dashboard, the page of all topics and the detail page of one
 * topic. The panel and the detail page read from a store found through their holder widget: their
 * constructors subscribe with select, and a change in the selected part of the state updates the
 * widgets that show it. These two start loading when they are first shown, not when they are
 * built. See All leads to the topic page and a topic there leads to its detail page, both by
 * route, while a topic chosen on the detail page is handled in place.
 */
#include "pages/teacher/ratingfeedback/rating_feedback_screens.h"

#include "base/base_screen.h"
#include "base/routes.h"
#include "components/heading/vesk_heading.h"
#include "pages/common/alltopicswidget/all_topic_widget.h"
#include "pages/common/lecture/chapter_widgets.h"
#include "pages/teacher/ratingfeedback/rating_feedback_actions.h"
#include "pages/teacher/ratingfeedback/rating_feedback_widgets.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

RatingFeedback::RatingFeedback(RatingFeedbackWidgetStore& store, QWidget* parent) : QFrame(parent), m_store(&store) {
    setObjectName(QStringLiteral("ratingFeedbackPanel"));
    setAccessibleName(QStringLiteral("Rating & Feedback"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 16);
    column->setSpacing(12);
    auto* header = new QHBoxLayout;
    header->addWidget(new VESKHeading(QStringLiteral("Rating & Feedback"), this), 1);
    m_seeAll = new QPushButton(QStringLiteral("See All"), this);
    m_seeAll->setObjectName(QStringLiteral("ratingFeedbackSeeAll"));
    m_seeAll->setAccessibleName(QStringLiteral("See All"));
    m_seeAll->setFlat(true);
    m_seeAll->setCursor(Qt::PointingHandCursor);
    connect(m_seeAll, &QPushButton::clicked, this, [this] { navigate(this, route::RatingAndFeedback{}); });
    header->addWidget(m_seeAll);
    column->addLayout(header);

    // The list and the "No item" label share one grid cell inside a region of fixed height, so
    // when render swaps one for the other the panel keeps its size.
    auto* region = new QWidget(this);
    region->setFixedHeight(regionHeight);
    auto* stack = new QGridLayout(region);
    stack->setContentsMargins(0, 0, 0, 0);
    m_region = new QScrollArea(region);
    m_region->setObjectName(QStringLiteral("latestCompletedList"));
    m_region->setWidgetResizable(true);
    m_region->setFrameShape(QFrame::NoFrame);
    m_region->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Created without a parent because setWidget below hands it to the scroll area, which owns it
    // from then on.
    m_list = new QWidget;
    m_list->setObjectName(QStringLiteral("latestCompletedListContent"));
    m_listColumn = new QVBoxLayout(m_list);
    m_listColumn->setContentsMargins(0, 0, 8, 0);
    m_listColumn->setSpacing(12);
    m_region->setWidget(m_list);
    m_empty = new QLabel(QStringLiteral("No item"), region);
    m_empty->setObjectName(QStringLiteral("ratingFeedbackEmpty"));
    m_empty->setAlignment(Qt::AlignCenter);
    stack->addWidget(m_region, 0, 0);
    stack->addWidget(m_empty, 0, 0);
    column->addWidget(region);
    setMinimumWidth(120);

    // Subscribing comes last because render works on the list column, the scroll area and the
    // empty label, which must exist before a list of classes can arrive.
    store.select(this, [](const RatingFeedbackWidgetAppState& s) { return s.latestCompletedClassData; },
                 [this](const QList<LatestCompletedClassCardModel>& classes) { render(classes); });
}

QWidget* RatingFeedback::getScreen() {
    return getBaseScreen<RatingFeedbackWidgetAppState>(
        ratingfeedback::ratingFeedbackWidgetReducer, {}, [](QWidget* holder) {
            return new RatingFeedback(*findStore<RatingFeedbackWidgetAppState>(holder), holder);
        });
}

// Looks at direct children only, so the result is the cards that render put into the list content,
// in the order of the classes.
QList<LatestCompletedClassCard*> RatingFeedback::cards() const {
    return m_list->findChildren<LatestCompletedClassCard*>(Qt::FindDirectChildrenOnly);
}

// Rebuilds the whole list for each new value instead of comparing it with the old one. An empty
// list leaves just the stretch in the column and shows "No item".
void RatingFeedback::render(const QList<LatestCompletedClassCardModel>& classes) {
    // takeAt gives up ownership of the item, so both the item and its widget are deleted here. The
    // trailing stretch has no widget, and deleting null does nothing. Deleting at once also keeps
    // cards() from finding old cards further down.
    while (auto* item = m_listColumn->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The panel serves as the card's context, from which it navigates and measures its width,
    // while the list content is its parent.
    for (const auto& model : classes)
        m_listColumn->addWidget(new LatestCompletedClassCard(model, this, m_list), 0, Qt::AlignHCenter);
    m_listColumn->addStretch(1);
    m_region->setVisible(!classes.isEmpty());
    m_empty->setVisible(classes.isEmpty());
    // The cards are new and have not been fitted yet, and no resize may follow to do it.
    fitCards();
}

void RatingFeedback::fitCards() {
    for (auto* card : cards())
        card->fitWidth();
}

// Runs on each showing: it attaches to the window, fits the cards, and on the first showing asks
// for the classes.
void RatingFeedback::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    // Card widths follow the top-level window, not this panel, so the panel listens to that
    // window's resizes. The window can change when the panel is moved to another parent, so the
    // filter moves along with it. m_window turns null by itself if the old window is destroyed,
    // and then there is nothing to detach from.
    if (m_window != window()) {
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = window();
        m_window->installEventFilter(this);
    }
    fitCards();
    // The flag is raised before the call and is not lowered again, so hiding and showing the panel
    // does not send a second request.
    if (!m_fetched) {
        m_fetched = true;
        getLatestCompletedClass(m_store, this);
    }
}

// Only observes the resize. Returning the base class's answer lets the window go on to handle the
// event itself.
bool RatingFeedback::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Resize)
        fitCards();
    return QFrame::eventFilter(watched, event);
}

RatingAndFeedback::RatingAndFeedback(QWidget* parent) : CataloguePage(parent) {
    setObjectName(QStringLiteral("ratingAndFeedback"));
    setAccessibleName(QStringLiteral("Rating and Feedback"));
    m_topics = AllTopicWidget::getScreen(QStringLiteral("Rating and Feedback"),
                                         [](QWidget* context, const VESKCardModel& topic) {
                                             navigate(context, route::RatingFeedbackDetail{topic});
                                         });
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("ratingAndFeedbackContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->addWidget(m_topics);
    column->addStretch(1);
    setContent(content);
}

RatingFeedbackDetail::RatingFeedbackDetail(RatingFeedbackDetailStore& store, QWidget* parent)
    : CataloguePage(parent), m_store(&store) {
    setObjectName(QStringLiteral("ratingFeedbackDetail"));
    setAccessibleName(QStringLiteral("Rating & Feedback"));
    // Starts from what the store holds now; the subscriptions below bring later changes.
    m_topics = new ChapterWidget(QStringLiteral("Rating & Feedback"), store.state().allTopic,
                                 [this](QWidget*, const VESKCardModel& topic) {
                                     // Unlike on the page of all topics, no route is opened here.
                                     // The store, this page and the topic go to one call, and
                                     // changes to the state reach the widgets through the
                                     // subscriptions.
                                     showRatingFeedbackDetail(m_store, this, topic);
                                 });
    m_bottom = new RatingFeedbackBottomWidgets(store.state().selectedItem.name, store.state().ratingFeedbackCard);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("ratingFeedbackDetailContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(24);
    column->addWidget(m_topics);
    column->addWidget(m_bottom);
    column->addStretch(1);
    setContent(content);

    store.select(this, [](const RatingFeedbackDetailAppState& s) { return s.allTopic; },
                 [this](const QList<VESKCardModel>& topics) { m_topics->setCards(topics); });
    // Name and ratings are selected as one pair, so a change in either refreshes heading, chart
    // and list in a single setContent call.
    store.select(
        this,
        [](const RatingFeedbackDetailAppState& s) { return std::make_pair(s.selectedItem.name, s.ratingFeedbackCard); },
        [this](const auto& slice) { m_bottom->setContent(slice.first, slice.second); });
}

QWidget* RatingFeedbackDetail::getScreen(const VESKCardModel& card) {
    // The given card becomes the selected item of the initial state, so the heading can show its
    // name before anything has loaded. The topics and the ratings start empty.
    return getBaseScreen<RatingFeedbackDetailAppState>(
        ratingfeedbackdetail::ratingFeedbackDetailStateReducer, RatingFeedbackDetailAppState{card, {}, {}},
        [](QWidget* holder) {
            return new RatingFeedbackDetail(*findStore<RatingFeedbackDetailAppState>(holder), holder);
        });
}

void RatingFeedbackDetail::firstShown() {
    initialFetchSubjectTopic(m_store);
    initialRatingDetail(m_store, this);
}
