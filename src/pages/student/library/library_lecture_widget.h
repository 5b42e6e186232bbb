#pragma once

#include "data/hardcoded/card_models.h"
#include "pages/common/lecture/searchable_grid_panel.h"

#include <QList>
#include <QWidget>

// A titled, searchable grid of lecture cards, or "No lectures for this topic." when none is shown. The
// search keeps the lectures whose name or topic name contains its text in any case. "View Details" opens
// the lecture as a solo class detail with all the given lectures as its siblings.
class LibraryLectureWidget final : public QWidget {
    Q_OBJECT
public:
    LibraryLectureWidget(QString title, QList<LectureCardModel> lectures, QWidget* parent = nullptr);

    // Shows a new title and lectures; the search starts again under a new title and narrows the new
    // lectures under the same one.
    void setContent(QString title, QList<LectureCardModel> lectures);
    void filterWithQueryText(const QString& text);

    const QString& title() const { return m_title; }
    const QList<LectureCardModel>& shownLectures() const { return m_shown; }
    SearchableGridPanel* panel() const { return m_panel; }

private:
    void render();

    QString m_title;
    QList<LectureCardModel> m_lectures;
    QList<LectureCardModel> m_shown;
    SearchableGridPanel* m_panel;
    CardCache m_cards;
};
