#pragma once

#include "components/card/vesk_card.h"

#include <QWidget>

class CardStrip;
class VESKHeading;

// What the course strip holds: the built-in courses, set once when the strip is created.
struct MyCoursesWidgetAppState {
    QList<VESKCardModel> myCoursesVeskCardModels;

    bool operator==(const MyCoursesWidgetAppState&) const = default;
};

// The course strip: "My Courses" over a scrolling row of course cards; "View Details" calls `onPressed`.
class MyCoursesWidget final : public QWidget {
    Q_OBJECT
public:
    explicit MyCoursesWidget(VESKCard::OnPressed onPressed, QWidget* parent = nullptr);
    // A strip over other courses.
    MyCoursesWidget(QList<VESKCardModel> courses, VESKCard::OnPressed onPressed, QWidget* parent = nullptr);

    static constexpr int stripHeight = 230;

    const MyCoursesWidgetAppState& state() const { return m_state; }
    CardStrip* strip() const { return m_strip; }

private:
    MyCoursesWidgetAppState m_state;
    CardStrip* m_strip;
};

// The assignment course strip: "My Assignments" over the Physics, Mathematics and Chemistry cards.
class AssignmentCourseWidgets final : public QWidget {
    Q_OBJECT
public:
    explicit AssignmentCourseWidgets(VESKCard::OnPressed onPressed, QWidget* parent = nullptr);

    static constexpr int stripHeight = 210;

    CardStrip* strip() const { return m_strip; }

private:
    CardStrip* m_strip;
};
