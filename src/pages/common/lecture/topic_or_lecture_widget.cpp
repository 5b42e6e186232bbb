/*
 * Turns a title and two lists into a searchable grid, where the title alone decides whether
 * topics, lectures or a placeholder appear. setContent stores the full lists and copies them into
 * m_state, filterWithQueryText cuts those copies down, and render hands the result to the panel
 * through the card cache. The full lists stay as given until the next setContent, so an empty
 * search can restore them.
 */
#include "pages/common/lecture/topic_or_lecture_widget.h"

#include "base/routes.h"
#include "components/card/vesk_card.h"
#include "pages/common/lecture/searchable_grid_panel.h"
#include "store/app_state.h"

#include <QVBoxLayout>

TopicOrLectureWidget::TopicOrLectureWidget(QString title, QList<LectureCardModel> lectures,
                                           QList<VESKCardModel> topics, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("topicOrLectureWidget"));
    m_panel = new SearchableGridPanel(
        title, [this](const QString& text) { filterWithQueryText(text); }, this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_panel);
    // Comes last because setContent uses m_panel at once, and because title may be moved from only
    // after the panel's constructor has read it.
    setContent(std::move(title), std::move(lectures), std::move(topics));
}

void TopicOrLectureWidget::setContent(QString title, QList<LectureCardModel> lectures,
                                      QList<VESKCardModel> topics) {
    m_title = std::move(title);
    m_lectures = std::move(lectures);
    m_topics = std::move(topics);
    // The values follow the field order of the struct: the empty second one is
    // allLectureForSelectedCourse, and the lectures go into the filtered list.
    m_state = {m_topics, {}, QString(), m_lectures};
    setAccessibleName(m_title);
    m_panel->setTitle(m_title);
    m_panel->clearSearch();
    m_panel->showCards({});
    m_cards.clear();
    render();
}

void TopicOrLectureWidget::filterWithQueryText(const QString& text) {
    const QString needle = text.toLower();
    if (text.isEmpty()) {
        m_state.allTopicsForSelectedCourse = m_topics;
        m_state.filteredLectureForSelectedCourse = m_lectures;
    } else if (m_title.contains(QLatin1String("Physics"))) {
        QList<VESKCardModel> kept;
        // Starts from the list already narrowed, so searches add up: of "Waves" and "Optics",
        // "wav" keeps "Waves", and "opt" straight after it keeps nothing until an empty text
        // brings both back.
        for (const auto& topic : std::as_const(m_state.allTopicsForSelectedCourse)) {
            if (topic.name.toLower().contains(needle))
                kept.append(topic);
        }
        m_state.allTopicsForSelectedCourse = kept;
    } else {
        QList<LectureCardModel> kept;
        for (const auto& lecture : std::as_const(m_state.filteredLectureForSelectedCourse)) {
            // A lecture stays if either its own name or its topic's name matches, so searching for
            // a topic finds its lectures.
            if (lecture.name.toLower().contains(needle) || lecture.topicName.toLower().contains(needle))
                kept.append(lecture);
        }
        m_state.filteredLectureForSelectedCourse = kept;
    }
    m_state.query = text;
    render();
}

void TopicOrLectureWidget::render() {
    // Tested before the subject, so a coming-soon title shows the placeholder whatever lists were
    // given.
    if (isComingSoonTitle(m_title)) {
        m_panel->showComingSoon(comingSoonImage(m_title));
        return;
    }
    if (m_title.contains(QLatin1String("Physics"))) {
        m_panel->showCards(m_cards.cardsFor(m_state.allTopicsForSelectedCourse,
                                            [this](const VESKCardModel& topic) { return cardFor(topic); }));
    } else {
        m_panel->showCards(
            m_cards.cardsFor(m_state.filteredLectureForSelectedCourse,
                             [this](const LectureCardModel& lecture) { return cardFor(lecture); }));
    }
}

QWidget* TopicOrLectureWidget::cardFor(const VESKCardModel& topic) {
    return new VESKCard(topic, [this](QWidget*, const VESKCardModel& pressed) {
        // m_state is read when the card is pressed, not when it is made, so a card kept through a
        // search passes on the list as it then stands.
        navigate(this, route::ChapterDetail{pressed, m_state.allTopicsForSelectedCourse});
    });
}

QWidget* TopicOrLectureWidget::cardFor(const LectureCardModel& lecture) {
    // Olympiad (solo) lectures open the solo class detail, every other lecture the library's lecture detail.
    return new VESKLectureCard(lecture, [this](QWidget*, const LectureCardModel& pressed) {
        // Lower-casing the title makes "InPhO" match too, unlike the "Physics" tests, which are
        // case-sensitive.
        if (m_title.toLower().contains(QLatin1String("inpho"))) {
            navigate(this, route::SoloClassDetails{pressed, false, m_state.filteredLectureForSelectedCourse});
            return;
        }
        navigate(this, route::LibraryLectureDetails{pressed, m_state.filteredLectureForSelectedCourse});
    });
}
