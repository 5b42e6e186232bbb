#pragma once

#include "pages/common/upcomingclasses/schedule_class_box.h"
#include "store/app_state.h"

#include <QFrame>
#include <QList>

class QPushButton;
class QScrollArea;

// What the two upcoming-classes panels share: a light-blue frame with, for a teacher, the "Schedule Class"
// button, then a scrolling list of the four groups, each under its heading. The panel loads the lists
// once, when it is created; the cards are rebuilt only when the lists or the role change.
class UpcomingClassesPanel : public QFrame {
    Q_OBJECT
public:
    QPushButton* scheduleButton() const { return m_schedule; }
    QScrollArea* scrollArea() const { return m_scroll; }
    // One per class category, in the order of `classCategories`.
    QList<ScheduleClassList*> lists() const { return m_lists; }

    static constexpr int scheduleButtonHeight = 39;

protected:
    UpcomingClassesPanel(AppStore& store, ScheduleClassCard::Kind kind, QWidget* parent);

private:
    QPushButton* m_schedule;
    QScrollArea* m_scroll;
    QList<ScheduleClassList*> m_lists;
};

// The side panel beside the catalogue, library and calendar screens, as tall as the space it is given.
class UpcomingClassesScreen final : public UpcomingClassesPanel {
    Q_OBJECT
public:
    explicit UpcomingClassesScreen(AppStore& store, QWidget* parent = nullptr);

    static constexpr int minimumPanelHeight = 500;
};
