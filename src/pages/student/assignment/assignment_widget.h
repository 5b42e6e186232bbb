#pragma once

#include "pages/student/assignment/assignment_app_state.h"
#include "store/app_state.h"

#include <QFrame>
#include <QPointer>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;

// A recent assignment: topic name, teacher, description (two lines) and "View Details", which opens the
// uploads page. Its width follows the window: a fifth of it when wide, 60% otherwise.
class LatestAssignmentCard final : public QFrame {
    Q_OBJECT
public:
    explicit LatestAssignmentCard(const LatestAssignmentCardModel& assignment, QWidget* parent = nullptr);

    const LatestAssignmentCardModel& assignment() const { return m_assignment; }
    QPushButton* viewDetailsButton() const { return m_view; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateWidth();

    LatestAssignmentCardModel m_assignment;
    QLabel* m_topic;
    QPushButton* m_view;
    QPointer<QWidget> m_window;
};

// The student dashboard's "Assignment" panel: the recent assignments in a row, or "No Data"; "See All"
// opens the assignments page. It loads the list when created.
class AssignmentWidget final : public QFrame {
    Q_OBJECT
public:
    AssignmentWidget(AppStore& appStore, AssignmentWidgetStore& store, QWidget* parent = nullptr);

    static QWidget* getScreen(AppStore& appStore);

    QList<LatestAssignmentCard*> cards() const { return m_cards; }
    QLabel* emptyLabel() const { return m_empty; }
    QPushButton* seeAllButton() const { return m_seeAll; }

    static constexpr int panelHeight = 281;

private:
    void render(const QList<LatestAssignmentCardModel>& assignments);

    QPushButton* m_seeAll;
    QLabel* m_empty;
    QScrollArea* m_scroll;
    QHBoxLayout* m_row;
    QList<LatestAssignmentCard*> m_cards;
};
