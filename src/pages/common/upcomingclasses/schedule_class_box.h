#pragma once

#include "pages/common/upcomingclasses/upcoming_widget_app_state.h"
#include "store/app_state.h"

#include <QFrame>
#include <QList>
#include <QWidget>

class JoinClassBtn;
class QToolButton;
class QVBoxLayout;

// Opens a class from its card: a finished class its recording, any other its live class preview. Does
// nothing when `context` is not inside the application window.
void openUpcomingClass(QWidget* context, const AllLecturesForCourseResponseModelData& lecture);
// Opens the form that schedules a new live class; a save reloads the upcoming classes.
void openScheduleClassForm(QWidget* context);
// Opens the form filled from `lecture` to edit it; a save reloads the upcoming classes.
void openScheduleClassForm(QWidget* context, const AllLecturesForCourseResponseModelData& lecture);

// One class as a white card. The full card shows the title and times, mentor and date, class level, the
// description and the status button; the compact card (the dashboard block's) leaves out the description
// and has a 25-high button. The status button shows on the "Ongoing" and "Completed" groups, and on every
// group for a teacher; a teacher also gets an edit icon on the two scheduled groups.
class ScheduleClassCard final : public QFrame {
    Q_OBJECT
public:
    enum class Kind { Full, Compact };

    ScheduleClassCard(AppStore& store, const AllLecturesForCourseResponseModelData& lecture,
                      const QString& categoryKey, bool isTeacher, Kind kind, QWidget* parent = nullptr);

    const AllLecturesForCourseResponseModelData& lecture() const { return m_lecture; }
    // Null when the card has none.
    JoinClassBtn* joinButton() const { return m_join; }
    QToolButton* editButton() const { return m_edit; }

    // The title: the topic with its first letter upper case, or "General" when there is no topic.
    static QString titleOf(const AllLecturesForCourseResponseModelData& lecture);
    // Start and end time in the 12-hour form, joined by " - ".
    static QString timesOf(const AllLecturesForCourseResponseModelData& lecture);
    static bool showsJoinButton(const QString& categoryKey, bool isTeacher);
    static bool showsEditButton(const QString& categoryKey, bool isTeacher);

    static constexpr int compactButtonHeight = 25;

private:
    AllLecturesForCourseResponseModelData m_lecture;
    JoinClassBtn* m_join = nullptr;
    QToolButton* m_edit = nullptr;
};

// The cards of one group of classes, one under the other, or "No items" when the group is empty. The cards
// are rebuilt when the lists or the role change.
class ScheduleClassList : public QWidget {
    Q_OBJECT
public:
    ScheduleClassList(AppStore& store, QString categoryKey, ScheduleClassCard::Kind kind,
                      QWidget* parent = nullptr);

    void setWeeklyData(const UpcomingLectureCardModel& weeklyData, bool isTeacher);
    const QString& categoryKey() const { return m_categoryKey; }
    QList<ScheduleClassCard*> cards() const { return m_cards; }

private:
    AppStore& m_store;
    QString m_categoryKey;
    ScheduleClassCard::Kind m_kind;
    QVBoxLayout* m_column;
    QList<ScheduleClassCard*> m_cards;
};

// The full cards of one group, for the side panel.
class ScheduleClassBox final : public ScheduleClassList {
    Q_OBJECT
public:
    ScheduleClassBox(AppStore& store, const QString& categoryKey, const UpcomingLectureCardModel& weeklyData,
                     bool isTeacher, QWidget* parent = nullptr);
};
