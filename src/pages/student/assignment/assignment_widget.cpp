/*
 * Shows the recent assignments as a horizontal row of cards in a panel of fixed height. The panel
 * subscribes to its store and then starts the load itself, and each list that arrives replaces all
 * cards. A card takes its width from the window rather than from the panel, so it watches the
 * window for resizes and cuts its topic name to fit. Buttons lead on to the full assignments page
 * and, from a card, to the uploads page.
 */
#include "pages/student/assignment/assignment_widget.h"

#include "base/base_screen.h"
#include "base/layout_form.h"
#include "base/routes.h"
#include "components/heading/vesk_heading.h"
#include "utils/party_text.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

LatestAssignmentCard::LatestAssignmentCard(const LatestAssignmentCardModel& assignment, QWidget* parent)
    : QFrame(parent), m_assignment(assignment) {
    setObjectName(QStringLiteral("latestAssignmentCard"));
    // The label starts without text because the cut depends on the card's width, which is set in
    // updateWidth(); the tooltip carries the full name meanwhile.
    m_topic = new QLabel(this);
    m_topic->setObjectName(QStringLiteral("latestAssignmentTopic"));
    m_topic->setToolTip(assignment.topicName);
    auto* instructor = new QLabel(partytext::oneLine(assignment.instructorName), this);
    instructor->setObjectName(QStringLiteral("latestAssignmentInstructor"));
    auto* caption = new QLabel(QStringLiteral("Description"), this);
    caption->setObjectName(QStringLiteral("assignmentCardCaption"));
    // Two lines of the description show here; "View Details" leads to the whole of it.
    auto* description = new QLabel(partytext::shown(assignment.description), this);
    description->setObjectName(QStringLiteral("latestAssignmentDescription"));
    // Plain text makes Qt show any markup in a description as characters instead of rendering it.
    description->setTextFormat(Qt::PlainText);
    description->setWordWrap(true);
    description->setToolTip(description->text());
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The height is fixed rather than limited, so short and long descriptions take the same room
    // and the cards line up. A line spacing of 16 gives 38 pixels.
    description->setFixedHeight(description->fontMetrics().lineSpacing() * 2 + 6);
    m_view = new QPushButton(QStringLiteral("View Details"), this);
    m_view->setObjectName(QStringLiteral("latestAssignmentView"));
    m_view->setAccessibleName(QStringLiteral("View Details"));
    m_view->setCursor(Qt::PointingHandCursor);
    connect(m_view, &QPushButton::clicked, this,
            [this] { navigate(this, route::MyUploads{}); });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(4);
    column->addWidget(m_topic);
    column->addWidget(instructor);
    column->addWidget(caption);
    column->addWidget(description);
    column->addStretch(1);
    column->addWidget(m_view, 0, Qt::AlignHCenter);
}

// A card built without a parent is its own window, so the real one is known only once the card is
// shown. The filter moves along if the card turns up in another window, and the width is refreshed
// at each show because resizes before it may have been missed.
void LatestAssignmentCard::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    if (window() != m_window) {
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = window();
        m_window->installEventFilter(this);
    }
    updateWidth();
}

// The window's resize is only observed: the event goes on to the base class, whose result is
// returned, so the window still handles it.
bool LatestAssignmentCard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Resize)
        updateWidth();
    return QFrame::eventFilter(watched, event);
}

void LatestAssignmentCard::updateWidth() {
    const int windowWidth = window()->width();
    // A landscape window 1200 wide gives 20 %, or 240 pixels, and a narrow one 400 wide gives 60
    // %, also 240. A narrow window of 200 would give 120, so the minimum of 160 applies.
    setFixedWidth(qMax(160, int(windowWidth * (isWebOrLandScape(this) ? 0.2 : 0.6))));
    // Must follow the width change, as it measures with the new width. The 24 are the layout's
    // left and right margins of 12 each, so a 240 wide card leaves 216 for the name. Cutting
    // starts from the full name each time, so a wider card shows more again.
    m_topic->setText(m_topic->fontMetrics().elidedText(m_assignment.topicName, Qt::ElideRight, width() - 24));
}

AssignmentWidget::AssignmentWidget(AppStore& appStore, AssignmentWidgetStore& store, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("assignmentWidget"));
    setAccessibleName(QStringLiteral("Assignment"));
    setFixedHeight(panelHeight);
    auto* heading = new VESKHeading(QStringLiteral("Assignment"), this);
    m_seeAll = new QPushButton(QStringLiteral("See All"), this);
    m_seeAll->setObjectName(QStringLiteral("seeAllButton"));
    m_seeAll->setAccessibleName(QStringLiteral("See All"));
    m_seeAll->setFlat(true);
    m_seeAll->setCursor(Qt::PointingHandCursor);
    connect(m_seeAll, &QPushButton::clicked, this, [this] { navigate(this, route::Assignments{}); });
    auto* header = new QHBoxLayout;
    header->addWidget(heading, 1);
    header->addWidget(m_seeAll);

    m_empty = new QLabel(QStringLiteral("No Data"), this);
    m_empty->setObjectName(QStringLiteral("assignmentWidgetEmpty"));
    m_empty->setAlignment(Qt::AlignCenter);
    auto* rowHost = new QWidget;
    rowHost->setObjectName(QStringLiteral("assignmentWidgetRow"));
    m_row = new QHBoxLayout(rowHost);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(5);
    // The stretch keeps the cards to the left and must remain the last item for render() to insert
    // before it.
    m_row->addStretch(1);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("assignmentWidgetScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidget(rowHost);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(8);
    column->addLayout(header);
    column->addWidget(m_empty, 1);
    column->addWidget(m_scroll, 1);

    // The subscription is made before the load starts, so the dispatched answer finds its
    // listener.
    store.select(this, [](const AssignmentWidgetAppState& state) { return state.allRecentAssignment; },
                 [this](const QList<LatestAssignmentCardModel>& all) { render(all); });
    showRecentAssignment(&store, &appStore);
}

QWidget* AssignmentWidget::getScreen(AppStore& appStore) {
    return getBaseScreen<AssignmentWidgetAppState>(
        assignmentwidget::assignmentWidgetReducer, AssignmentWidgetAppState{}, [&appStore](QWidget* holder) {
            return new AssignmentWidget(appStore, *findStore<AssignmentWidgetAppState>(holder), holder);
        });
}

// Replaces the whole row, so card pointers held from an earlier list are invalid afterwards.
void AssignmentWidget::render(const QList<LatestAssignmentCardModel>& assignments) {
    qDeleteAll(m_cards);
    m_cards.clear();
    for (const LatestAssignmentCardModel& assignment : assignments) {
        auto* card = new LatestAssignmentCard(assignment);
        // Inserting just before the stretch keeps the order of the list, and it places the
        // parentless card under the row's host.
        m_row->insertWidget(m_row->count() - 1, card);
        m_cards.push_back(card);
    }
    // The notice and the row take turns, so an empty list, including one from a failed load, shows
    // "No Data".
    m_empty->setVisible(m_cards.isEmpty());
    m_scroll->setVisible(!m_cards.isEmpty());
}
