/*
 * Builds the student library page: a strip of subject cards with the topics of the chosen subject
 * under it. Pressing a subject does not touch the topic panel; it dispatches the subject to the
 * page's store, and the selection callback on that store replaces the panel. Pressing a topic
 * reads the subject back from the store to decide which screen to open. The store is therefore the
 * one link between the two halves of the page.
 */
#include "pages/student/library/library_screen.h"

#include "base/base_screen.h"
#include "base/routes.h"
#include "components/heading/vesk_heading.h"
#include "data/hardcoded/hardcoded_data.h"
#include "pages/common/alltopicswidget/all_topic_widget.h"

#include <QVBoxLayout>

namespace library {

LibraryAppState libraryReducer(LibraryAppState state, const LibraryAction& action) {
    std::visit(Overload{
                   [&](const UpdateLibrarySubjects& change) { state.libraryVeskCardModels = change.value; },
                   [&](const UpdateSelectedItem& change) { state.selectedItem = change.value; },
               },
               action);
    return state;
}

} // namespace library

// A QCoro task starts running when called, so the dispatch is done by the time the call returns
// and the caller may drop the task. A store that is already gone makes this a no-op.
QCoro::Task<> initialSelectedTopics(QPointer<LibraryStore> store, VESKCardModel subject) {
    if (store)
        store->dispatch(library::UpdateSelectedItem{std::move(subject)});
    // Nothing is awaited; this statement is what makes the function a coroutine that can return a
    // task.
    co_return;
}

// A subject named "PHYSICS" gives "Library (PHYSICS)".
QString libraryTopicsTitle(const VESKCardModel& subject) {
    return QStringLiteral("Library (") + subject.name + QLatin1Char(')');
}

LibrarySubject::LibrarySubject(VESKCard::OnPressed onPressed, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("librarySubject"));
    setAccessibleName(QStringLiteral("Library"));
    m_strip = new CardStrip(stripHeight, this);
    QList<QWidget*> cards;
    for (const auto& subject : hardcoded::subjectCards())
        cards.append(new VESKCard(subject, onPressed));
    m_strip->setCards(cards);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(new VESKHeading(QStringLiteral("Library"), this));
    column->addWidget(m_strip);
}

LibraryScreen::LibraryScreen(LibraryStore& store, QWidget* parent) : CataloguePage(parent), m_store(&store) {
    setObjectName(QStringLiteral("libraryScreen"));
    setAccessibleName(QStringLiteral("Library"));
    store.dispatch(library::UpdateLibrarySubjects{hardcoded::subjectCards()});
    m_subjects = new LibrarySubject(
        [this](QWidget*, const VESKCardModel& subject) { initialSelectedTopics(m_store, subject); });
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("libraryContent"));
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(20, 20, 20, 20);
    m_column->setSpacing(24);
    m_column->addWidget(m_subjects);
    m_column->addStretch(1);
    setContent(content);

    // A new subject gets a new topic panel, which loads its topics when it is shown.
    store.select(
        this, [](const LibraryAppState& s) { return s.selectedItem; },
        [this](const VESKCardModel& subject) { showTopicsPanel(subject); });
}

void LibraryScreen::showTopicsPanel(const VESKCardModel& subject) {
    // The old panel must go before the new one is inserted, or both would sit in the column. The
    // pointer is null before the first panel, and deleting null does nothing.
    delete m_topics.data();
    m_topics =
        AllTopicWidget::getScreen(libraryTopicsTitle(subject), [this](QWidget*, const VESKCardModel& topic) {
            if (!m_store)
                return;
            // Read at the press, by exact and case-sensitive name: "Topic Based Recording" leads
            // to solo classes, any other subject to lectures.
            const bool solo = m_store->state().selectedItem.name == QLatin1String("Topic Based Recording");
            if (solo)
                navigate(this, route::LibrarySoloClasses{topic});
            else
                navigate(this, route::LibraryLectures{topic});
        });
    // The strip is item 0 and the stretch comes last, so index 1 puts the panel between them.
    m_column->insertWidget(1, m_topics);
}

QWidget* LibraryScreen::getScreen(const VESKCardModel& subject) {
    // The subject list starts empty here and is filled by the constructor's dispatch.
    QWidget* screen = getBaseScreen<LibraryAppState>(
        library::libraryReducer, LibraryAppState{{}, subject},
        [](QWidget* holder) { return new LibraryScreen(*findStore<LibraryAppState>(holder), holder); });
    screen->setAccessibleName(QStringLiteral("Library"));
    return screen;
}

// The topic panel loads by itself when shown.
void LibraryScreen::firstShown() {}
