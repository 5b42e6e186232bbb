#pragma once

#include "data/hardcoded/card_models.h"
#include "pages/common/lecture/searchable_grid_panel.h"

#include <QList>
#include <QPointer>
#include <QWidget>

// What the topic-or-lecture panel holds: the topics and lectures it shows and the search text.
struct LecturesWidgetAppState {
    QList<VESKCardModel> allTopicsForSelectedCourse;
    QList<LectureCardModel> allLectureForSelectedCourse; // always empty
    QString query;
    QList<LectureCardModel> filteredLectureForSelectedCourse;

    bool operator==(const LecturesWidgetAppState&) const = default;
};

// A titled, searchable grid of the topic cards (a "Physics" title) or lecture cards (any other title) it
// is given; a title naming Mathematics or Chemistry shows "Coming Soon". A topic card opens the chapter
// screen; a lecture card opens the solo class detail ("inpho" titles) or the library lecture detail.
class TopicOrLectureWidget final : public QWidget {
    Q_OBJECT
public:
    TopicOrLectureWidget(QString title, QList<LectureCardModel> lectures, QList<VESKCardModel> topics,
                         QWidget* parent = nullptr);

    // Shows a new title and lists, as a freshly created panel would: the search starts again.
    void setContent(QString title, QList<LectureCardModel> lectures, QList<VESKCardModel> topics);
    // Narrows the shown list by `text`; an empty text shows every given entry again.
    void filterWithQueryText(const QString& text);

    const LecturesWidgetAppState& state() const { return m_state; }
    const QString& title() const { return m_title; }
    SearchableGridPanel* panel() const { return m_panel; }

private:
    void render();
    // A new card for one entry.
    QWidget* cardFor(const VESKCardModel& topic);
    QWidget* cardFor(const LectureCardModel& lecture);

    QString m_title;
    QList<LectureCardModel> m_lectures;
    QList<VESKCardModel> m_topics;
    LecturesWidgetAppState m_state;
    SearchableGridPanel* m_panel;
    CardCache m_cards;
};
