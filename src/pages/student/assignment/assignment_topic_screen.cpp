/*
 * Shows one topic's assignments as searchable cards and lets a teacher open the edit and delete
 * dialogs. The page is created with the topic already in its store and starts the fetch when first
 * shown. The loaded list comes back through a store subscription into the widget, which keeps the
 * full list and rebuilds the cards from it whenever the list or the search text changes. Cards
 * only emit requests; the widget opens the dialogs and gives them a callback that fetches the list
 * again.
 */
#include "pages/student/assignment/assignment_topic_screen.h"

#include "base/base_screen.h"
#include "base/layout_form.h"
#include "base/routes.h"
#include "components/filebox/file_box_component.h"
#include "components/heading/vesk_heading.h"
#include "components/searchbox/search_box.h"
#include "utils/party_text.h"
#include "utils/user_details.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>

namespace {

// A label of at most two lines; longer text is cut.
QLabel* twoLineLabel(const QString& text, const QString& objectName, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    label->setToolTip(text);
    // With a line spacing of 16 the limit is 34 pixels: two lines and 2 spare. The tooltip still
    // holds the whole text.
    label->setMaximumHeight(label->fontMetrics().lineSpacing() * 2 + 2);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The button shows an icon without text, so `name` serves both screen readers and the tooltip.
QToolButton* iconButton(const QString& icon, const QString& name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("assignmentCardAction"));
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(20, 20));
    button->setAccessibleName(name);
    button->setToolTip(name);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

// The card keeps its own copy of the assignment, so its signals can still deliver the data after
// the list it was built from has been replaced.
TopicAssignmentCard::TopicAssignmentCard(AppStore& store, const TopicAssignmentCardModel& assignment, bool isTeacher,
                                         QWidget* parent)
    : QFrame(parent), m_assignment(assignment) {
    setObjectName(QStringLiteral("topicAssignmentCard"));
    auto* topic = new QLabel(partytext::oneLine(assignment.topicName), this);
    topic->setObjectName(QStringLiteral("assignmentCardTopic"));
    auto* top = new QHBoxLayout;
    top->addWidget(topic, 1);
    // For anyone but a teacher both buttons stay null, so callers of editButton() and
    // deleteButton() must expect null.
    if (isTeacher) {
        m_edit = iconButton(QStringLiteral(":/images/edit.svg"), QStringLiteral("Edit assignment"), this);
        m_delete = iconButton(QStringLiteral(":/images/delete.svg"), QStringLiteral("Delete assignment"), this);
        // Editing sends the whole assignment because the form is filled from it, while deleting
        // needs just the id.
        connect(m_edit, &QToolButton::clicked, this, [this] { emit editRequested(m_assignment); });
        connect(m_delete, &QToolButton::clicked, this, [this] { emit deleteRequested(m_assignment.id); });
        top->addWidget(m_edit);
        top->addWidget(m_delete);
    }
    auto* caption = new QLabel(QStringLiteral("Description"), this);
    caption->setObjectName(QStringLiteral("assignmentCardCaption"));
    m_files = new FileBoxComponent(store, assignment.AssignmentFiles, QStringLiteral("assignment"),
                                   QStringLiteral("horizontal"), isTeacher, false, this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(6);
    column->addLayout(top);
    column->addWidget(twoLineLabel(assignment.instructorName, QStringLiteral("assignmentCardInstructor"), this));
    column->addWidget(caption);
    column->addWidget(twoLineLabel(assignment.description, QStringLiteral("assignmentCardDescription"), this));
    column->addWidget(m_files);
}

// Builds the heading, the search box, the empty notice and the scroll area, then subscribes to the
// topic's name and to its list. The two subscriptions are separate, so the heading is handled
// without touching the cards.
AssignmentTopicWidget::AssignmentTopicWidget(AppStore& appStore, AssignmentTopicStore& store, QWidget* parent)
    : QWidget(parent), m_appStore(appStore), m_store(&store) {
    setObjectName(QStringLiteral("assignmentTopicWidget"));
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("assignmentTopicPanel"));
    m_heading = new VESKHeading(QString(), panel);
    m_search = searchBox(this, [this](const QString& text) { setQuery(text); }, panel);
    m_header = new QBoxLayout(QBoxLayout::LeftToRight, panel);
    m_header->setContentsMargins(16, 12, 16, 12);
    m_header->addWidget(m_heading, 1);
    m_header->addWidget(m_search);

    m_empty = new QLabel(QStringLiteral("No assignments for this topic."), this);
    m_empty->setObjectName(QStringLiteral("assignmentTopicEmpty"));
    m_empty->setAlignment(Qt::AlignCenter);

    auto* listHost = new QWidget;
    listHost->setObjectName(QStringLiteral("assignmentTopicList"));
    m_list = new QVBoxLayout(listHost);
    m_list->setContentsMargins(0, 0, 8, 0);
    m_list->setSpacing(12);
    // This stretch keeps a few cards packed at the top instead of spread over the height. It must
    // stay the last item, since rebuild() inserts in front of it.
    m_list->addStretch(1);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("assignmentTopicScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The list host follows the width of the viewport, so the cards fill the row and their labels
    // wrap within it.
    m_scroll->setWidgetResizable(true);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scroll->setWidget(listHost);
    m_scroll->setMinimumHeight(480);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(panel);
    column->addWidget(m_empty);
    column->addWidget(m_scroll, 1);

    store.select(
        this, [](const AssignmentTopicScreenAppState& state) { return state.selectedtopic.name; },
        [this](const QString& name) { m_heading->setTitle(QStringLiteral("Assignments (") + name + QLatin1Char(')')); });
    store.select(
        this, [](const AssignmentTopicScreenAppState& state) { return state.allAssignmentOfTopic; },
        [this](const QList<TopicAssignmentCardModel>& all) {
            // The unfiltered list is kept, so a changed search can be applied without another
            // request.
            m_all = all;
            rebuild();
        });
}

// The search sits beside the heading on a wide window and below it otherwise.
void AssignmentTopicWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The heading and the search box stay in the same layout and only its direction changes, so
    // the typed text survives a change of form.
    m_header->setDirection(isWebOrLandScape(this) ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

void AssignmentTopicWidget::setQuery(const QString& query) {
    m_query = query;
    rebuild();
}

// Throws away all cards and builds new ones for the assignments that pass the search. Pointers
// obtained from cards() are therefore good only until the next search change or list update.
void AssignmentTopicWidget::rebuild() {
    qDeleteAll(m_cards);
    // The deleted cards leave dangling pointers in the list, so it is cleared before new ones are
    // added.
    m_cards.clear();
    // The role is read at each rebuild, so existing cards keep the buttons they were built with
    // until the next one.
    const bool teacher = isTeacherLogin(m_appStore.state().userDataAppState.userData);
    for (const TopicAssignmentCardModel& assignment : std::as_const(m_all)) {
        // Only the topic name is searched, not the description or the teacher. The query "alg"
        // keeps "Algebra", and an empty query keeps every assignment.
        if (!assignment.topicName.contains(m_query, Qt::CaseInsensitive))
            continue;
        auto* card = new TopicAssignmentCard(m_appStore, assignment, teacher);
        connect(card, &TopicAssignmentCard::editRequested, this, [this](const TopicAssignmentCardModel& a) {
            // The topic id for the form is read from the store below, so without a store no form
            // is opened.
            if (!m_store)
                return;
            // The dialog holds the callback and may outlive this widget; the QPointer turns null
            // then and the callback does nothing.
            QPointer<AssignmentTopicWidget> self = this;
            auto reloadView = [self] {
                if (self)
                    self->reload();
            };
            navigate(this,
                     route::AssignmentForm{a.id,
                                           true,
                                           QStringLiteral("PHYSICS"),
                                           a.topicName,
                                           a.description,
                                           a.AssignmentFiles,
                                           reloadView,
                                           {},
                                           m_store->state().selectedtopic.id},
                     RouteMode::Dialog);
        });
        connect(card, &TopicAssignmentCard::deleteRequested, this, [this](qint64 id) {
            // Guarded like the edit callback, as the widget may be gone when the dialog calls
            // back.
            QPointer<AssignmentTopicWidget> self = this;
            navigate(this,
                     route::DeleteAssignment{id,
                                             [self] {
                                                 if (self)
                                                     self->reload();
                                             }},
                     RouteMode::Dialog);
        });
        // With no cards yet the layout holds only the stretch, so count() - 1 is 0; after two
        // cards it is 2, again just before the stretch. This keeps the order of the list. The
        // insertion also gives the card its parent, the list host.
        m_list->insertWidget(m_list->count() - 1, card);
        m_cards.push_back(card);
    }
    // Exactly one of the notice and the list is shown. The notice also appears when assignments
    // exist but none matches the search.
    m_empty->setVisible(m_cards.isEmpty());
    m_scroll->setVisible(!m_cards.isEmpty());
}

void AssignmentTopicWidget::reload() {
    // The task is not kept, since a QCoro coroutine runs on without it. A store that is already
    // gone ends the fetch at once, and new data arrives through the list subscription.
    initialFetchAssignment(m_store);
}

AssignmentTopicScreen::AssignmentTopicScreen(AppStore& appStore, AssignmentTopicStore& store, QWidget* parent)
    : CataloguePage(parent), m_appStore(appStore), m_store(&store) {
    setObjectName(QStringLiteral("assignmentTopicScreen"));
    setAccessibleName(QStringLiteral("Assignments"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    // Page and widget share one store, so the page's fetch reaches the widget without a direct
    // call. The layout gives the widget its parent.
    m_widget = new AssignmentTopicWidget(appStore, store);
    column->addWidget(m_widget);
    setContent(content);
}

QWidget* AssignmentTopicScreen::getScreen(AppStore& appStore, const VESKCardModel& topic) {
    AssignmentTopicScreenAppState initial;
    // The topic must be in the state from the start: the first fetch takes the topic id from
    // there, and the heading its name.
    initial.selectedtopic = topic;
    QWidget* screen = getBaseScreen<AssignmentTopicScreenAppState>(
        assignmenttopic::assignmentTopicReducer, initial, [&appStore](QWidget* holder) {
            return new AssignmentTopicScreen(appStore, *findStore<AssignmentTopicScreenAppState>(holder), holder);
        });
    screen->setAccessibleName(QStringLiteral("Assignments"));
    return screen;
}

// Loads the topic that getScreen placed in the store; the result goes to the widget's
// subscription.
void AssignmentTopicScreen::firstShown() {
    initialFetchAssignment(m_store);
}
