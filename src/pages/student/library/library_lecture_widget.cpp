#include "pages/student/library/library_lecture_widget.h"

#include "base/routes.h"
#include "components/card/vesk_card.h"
#include "components/searchbox/search_box.h"
#include "store/app_state.h"

#include <QLabel>
#include <QVBoxLayout>

LibraryLectureWidget::LibraryLectureWidget(QString title, QList<LectureCardModel> lectures, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("libraryLectureWidget"));
    m_panel = new SearchableGridPanel(
        title, [this](const QString& text) { filterWithQueryText(text); }, this);
    m_panel->emptyLabel()->setText(QStringLiteral("No lectures for this topic."));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_panel);
    setContent(std::move(title), std::move(lectures));
}

void LibraryLectureWidget::setContent(QString title, QList<LectureCardModel> lectures) {
    // New lectures under the same title (a list that has loaded) keep what the user typed in the search.
    const bool sameTitle = title == m_title;
    m_title = std::move(title);
    m_lectures = std::move(lectures);
    setAccessibleName(m_title);
    m_panel->setTitle(m_title);
    if (!sameTitle)
        m_panel->clearSearch();
    m_panel->showCards({});
    m_cards.clear();
    filterWithQueryText(m_panel->searchField()->text());
}

void LibraryLectureWidget::filterWithQueryText(const QString& text) {
    const QString needle = text.toLower();
    m_shown.clear();
    for (const auto& lecture : std::as_const(m_lectures)) {
        if (needle.isEmpty() || lecture.name.toLower().contains(needle) ||
            lecture.topicName.toLower().contains(needle))
            m_shown.append(lecture);
    }
    render();
}

void LibraryLectureWidget::render() {
    m_panel->showCards(m_cards.cardsFor(m_shown, [this](const LectureCardModel& lecture) -> QWidget* {
        return new VESKLectureCard(lecture, [this](QWidget*, const LectureCardModel& pressed) {
            // A live-class lecture (it has a room) opens its lecture detail; a solo class its solo class
            // detail, by topic, with the list as its siblings.
            if (pressed.roomId.isEmpty()) {
                navigate(this, route::SoloClassDetails{pressed, true, m_lectures});
                return;
            }
            navigate(this, route::LibraryLectureDetails{pressed, m_lectures});
        });
    }));
}
