/*
 * Shows a strip of topic cards above the details of one chosen topic. The two panels never call
 * one another: a press on a card starts a fetch that writes to the page's store, and the lower
 * panel follows the selected topic and its details through its own subscriptions. The page builds
 * both panels first and starts the initial fetch last, so they are already subscribed when the
 * results come in. The lower panel also watches its window's width to choose between two
 * arrangements.
 */
#include "pages/teacher/soloclasses/soloclass_topic_detail_screen.h"

#include "base/base_screen.h"
#include "base/routes.h"
#include "components/card/recording_strip.h"
#include "components/card/vesk_card.h"
#include "components/filebox/file_box_component.h"
#include "components/heading/vesk_heading.h"
#include "data/hardcoded/topic_descriptions.h"
#include "utils/user_details.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// Plain text format keeps names and descriptions from being read as rich text: a text such as
// "<b>x</b>" is shown with its tags. The object name must be Latin-1.
QLabel* textLabel(const QString& text, const char* objectName, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(objectName));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setIndent(0);
    return label;
}

// The description and the agenda stand side by side from this window width on.
constexpr int sideBySideWidth = 600;

} // namespace

SoloclassroomTopicsWidgets::SoloclassroomTopicsWidgets(AppStore& appStore, SoloclassTopicDetailStore& store,
                                                       QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("soloclassroomTopicsWidgets"));
    setAccessibleName(QStringLiteral("Solo Recording"));
    m_soloRecord = new QPushButton(QStringLiteral("Solo record"), this);
    m_soloRecord->setObjectName(QStringLiteral("soloRecordButton"));
    m_soloRecord->setAccessibleName(QStringLiteral("Solo record"));
    m_soloRecord->setCursor(Qt::PointingHandCursor);
    connect(m_soloRecord, &QPushButton::clicked, this, &SoloclassroomTopicsWidgets::soloRecordRequested);
    auto* header = new QHBoxLayout;
    header->addWidget(new VESKHeading(QStringLiteral("Solo Recording"), this), 1);
    header->addWidget(m_soloRecord);

    m_strip = new CardStrip(stripHeight, this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(8);
    column->addLayout(header);
    column->addWidget(m_strip);

    // The card handlers keep both pointers for later presses. The page's store is held by a
    // QPointer, which turns null when the store is destroyed and makes the fetch return at once;
    // the app store is first held as a plain pointer, so it must outlive the cards.
    AppStore* app = &appStore;
    QPointer<SoloclassTopicDetailStore> own = &store;
    store.select(
        this, [](const SoloclassTopicDetailAppState& state) { return state.allTopics; },
        [this, app, own](const QList<VESKCardModel>& topics) {
            // A changed list rebuilds the whole row with new cards. The pressed handler uses the
            // model the card passes to it, not the loop variable, which is gone by then. The
            // returned task is not kept: the fetch runs on by itself and reports through the
            // store.
            QList<QWidget*> cards;
            for (const VESKCardModel& topic : topics) {
                cards.append(new VESKCard(topic, [app, own](QWidget*, const VESKCardModel& pressed) {
                    fetchTopicsDetailForSoloClassRoom(own, pressed, app);
                }));
            }
            m_strip->setCards(cards);
        });
}

QList<VESKCard*> SoloclassroomTopicsWidgets::cards() const {
    QList<VESKCard*> shown;
    // The cast is unchecked and relies on the strip being filled with VESKCard objects alone, as
    // the constructor does. Putting another kind of widget in the strip would break it.
    for (QWidget* card : m_strip->cards())
        shown.append(static_cast<VESKCard*>(card));
    return shown;
}

SoloclassroomDescriptionWidgets::SoloclassroomDescriptionWidgets(AppStore& appStore,
                                                                 SoloclassTopicDetailStore& store,
                                                                 QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("soloclassroomDescriptionWidgets"));
    m_heading = new VESKHeading(QString(), this);

    auto* descriptionBlock = new QWidget(this);
    auto* descriptionColumn = new QVBoxLayout(descriptionBlock);
    descriptionColumn->setContentsMargins(0, 0, 0, 0);
    descriptionColumn->setSpacing(6);
    descriptionColumn->addWidget(
        textLabel(QStringLiteral("Description"), "soloTopicSection", descriptionBlock));
    m_description = textLabel(QString(), "soloTopicText", descriptionBlock);
    descriptionColumn->addWidget(m_description);
    descriptionColumn->addStretch(1);

    auto* agendaBlock = new QWidget(this);
    auto* agendaColumn = new QVBoxLayout(agendaBlock);
    agendaColumn->setContentsMargins(0, 0, 0, 0);
    agendaColumn->setSpacing(6);
    agendaColumn->addWidget(textLabel(QStringLiteral("Agenda"), "soloTopicSection", agendaBlock));
    // The agenda is built once and does not depend on the topic, so neither showTopic nor
    // showDetails touches these rows.
    for (const QString& line : agendaLines()) {
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        auto* dot = new QLabel(agendaBlock);
        dot->setObjectName(QStringLiteral("soloTopicAgendaDot"));
        dot->setFixedSize(6, 6);
        // The dot sits level with the middle of the line's first row of text.
        auto* dotColumn = new QVBoxLayout;
        dotColumn->setContentsMargins(0, 6, 0, 0);
        dotColumn->addWidget(dot);
        dotColumn->addStretch(1);
        QLabel* text = textLabel(line, "soloTopicText", agendaBlock);
        row->addLayout(dotColumn);
        row->addWidget(text, 1);
        agendaColumn->addLayout(row);
        m_agenda.append(text);
    }
    agendaColumn->addStretch(1);

    m_about = new QBoxLayout(QBoxLayout::LeftToRight);
    m_about->setSpacing(24);
    // Equal stretch factors share the width evenly between the two blocks when they stand side by
    // side.
    m_about->addWidget(descriptionBlock, 1);
    m_about->addWidget(agendaBlock, 1);

    // An empty strip holds the place in the column until showDetails swaps in one with recordings.
    m_recordings = new SoloRecordingCardWidget({}, this);
    // The role is read once here, so a later change of the user data does not alter this file box.
    const bool isTeacher = isTeacherLogin(appStore.state().userDataAppState.userData);
    m_files = new FileBoxComponent(appStore, {}, QStringLiteral("solo"), QStringLiteral("horizontal"),
                                   isTeacher, false, this);

    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(16, 12, 16, 16);
    m_column->setSpacing(10);
    m_column->addWidget(m_heading);
    m_column->addLayout(m_about);
    m_column->addWidget(textLabel(QStringLiteral("Recordings"), "soloTopicSection", this));
    m_column->addWidget(m_recordings);
    m_column->addWidget(textLabel(QStringLiteral("Files/Notes"), "soloTopicSection", this));
    m_column->addWidget(m_files);

    // The subscriptions come after all the widgets and the column exist, because their handlers
    // use the heading, the description, the recordings, the file box and the column.
    store.select(
        this, [](const SoloclassTopicDetailAppState& state) { return state.selectedTopic; },
        [this](const VESKCardModel& topic) { showTopic(topic); });
    store.select(
        this,
        [](const SoloclassTopicDetailAppState& state) { return state.soloclasstopicdetail.transformedData; },
        [this](const TransformedModelData& details) { showDetails(details); });
}

const QStringList& SoloclassroomDescriptionWidgets::agendaLines() {
    static const QStringList lines{
        QStringLiteral("Fundamental Concepts: Brief overview of key principles and laws in physics."),
        QStringLiteral("Recent Discoveries: Discussion on groundbreaking discoveries in the field."),
        QStringLiteral(
            "Applications in Daily Life: Exploring how physics concepts apply to everyday scenarios."),
        QStringLiteral("Experimental Techniques: Overview of modern experimental methods and tools."),
        QStringLiteral(
            "Cutting-edge Research: Delving into ongoing research areas and innovative projects shaping "
            "the future of physics."),
    };
    return lines;
}

bool SoloclassroomDescriptionWidgets::sideBySide() const {
    // Reads the direction last applied to the layout, so before the first show it gives the
    // constructor's left-to-right value whatever the window's width.
    return m_about->direction() == QBoxLayout::LeftToRight;
}

void SoloclassroomDescriptionWidgets::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    // The top-level window is settled only once the panel has been placed in it, and it can change
    // if the panel is moved. The filter therefore goes on here, and leaves the former window first
    // so that its resizes no longer count. The QPointer is null if that window has been destroyed.
    if (window() != m_window) {
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = window();
        m_window->installEventFilter(this);
    }
    // The window may already have its final size, with no resize to follow, so the arrangement is
    // also set on show.
    updateArrangement();
}

bool SoloclassroomDescriptionWidgets::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Resize)
        updateArrangement();
    // The event is only observed; the base result lets the window go on to handle its own resize.
    return QFrame::eventFilter(watched, event);
}

void SoloclassroomDescriptionWidgets::updateArrangement() {
    // The width of the whole window decides, not that of this panel: at 600 the blocks stand side
    // by side, at 599 one above the other.
    m_about->setDirection(window()->width() >= sideBySideWidth ? QBoxLayout::LeftToRight
                                                               : QBoxLayout::TopToBottom);
}

// The selection is dispatched before the details are requested, so the name and description change
// first while the previous topic's recordings and files stay until showDetails runs.
void SoloclassroomDescriptionWidgets::showTopic(const VESKCardModel& topic) {
    m_heading->setTitle(topic.name);
    setAccessibleName(topic.name);
    // "" and ids that are no topic number read as 0, which has no description.
    m_description->setText(hardcoded::topicDescription(topic.id.toInt()));
}

void SoloclassroomDescriptionWidgets::showDetails(const TransformedModelData& details) {
    auto* strip = new SoloRecordingCardWidget(details.soloClassRoomRecordings, this);
    // replaceWidget puts the new strip at the old one's place in the column and returns the old
    // layout item, which the caller must delete. That does not delete the old widget, so it is
    // deleted separately. A pointer taken earlier from recordings() is invalid after this.
    delete m_column->replaceWidget(m_recordings, strip);
    delete m_recordings;
    m_recordings = strip;
    m_files->setFiles(details.soloClassRoomFiles);
}

SoloclassTopicDetailScreen::SoloclassTopicDetailScreen(AppStore& appStore, SoloclassTopicDetailStore& store,
                                                       QWidget* parent)
    : CataloguePage(parent) {
    setObjectName(QStringLiteral("soloclassTopicDetailScreen"));
    setAccessibleName(QStringLiteral("Solo Recording"));
    // The panels and the content widget start without a parent; adding the panels to the column
    // gives them to the content widget.
    m_topics = new SoloclassroomTopicsWidgets(appStore, store);
    connect(m_topics, &SoloclassroomTopicsWidgets::soloRecordRequested, this,
            [this] { navigate(this, route::ScheduleSoloClassForm{}, RouteMode::Dialog); });
    m_description = new SoloclassroomDescriptionWidgets(appStore, store);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("soloclassTopicDetailContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(16);
    column->addWidget(m_topics);
    column->addWidget(m_description);
    column->addStretch(1);
    setContent(content);
    // The task runs at once up to its first wait, so this stays last, after both panels have
    // subscribed. The app store serves as the context for finding the services.
    initialFetchTopics(&store, &appStore);
}

QWidget* SoloclassTopicDetailScreen::getScreen(AppStore& appStore, const VESKCardModel& topic) {
    SoloclassTopicDetailAppState initial;
    // Seeding the store with the topic is what opens the page on it: showAllTopics looks for a
    // selected id and takes the first topic only when that id is empty.
    initial.selectedTopic = topic;
    QWidget* screen = getBaseScreen<SoloclassTopicDetailAppState>(
        soloclasstopicdetail::soloclassTopicDetailReducer, initial, [&appStore](QWidget* holder) {
            // The page's store is looked up from the holder and dereferenced unchecked, so it must
            // be in place before this factory runs. The app store is captured by reference and
            // must still exist then.
            return new SoloclassTopicDetailScreen(appStore, *findStore<SoloclassTopicDetailAppState>(holder),
                                                  holder);
        });
    screen->setAccessibleName(QStringLiteral("Solo Recording"));
    return screen;
}
