/*
 * Lays out two titled strips of course cards, one for courses and one for assignments. Both
 * widgets hand themselves to the same helper, which gives them their layout and accessible name
 * and returns the strip they keep.
 */
#include "pages/common/courses/my_courses_widget.h"

#include "components/heading/vesk_heading.h"
#include "data/hardcoded/hardcoded_data.h"

#include <QVBoxLayout>

namespace {

// `owner` must not have a layout yet, since this installs one on it. With no courses the heading
// still appears, over an empty strip.
CardStrip* courseStrip(QWidget* owner, const QString& title, int height, const QList<VESKCardModel>& courses,
                       const VESKCard::OnPressed& onPressed) {
    auto* strip = new CardStrip(height, owner);
    QList<QWidget*> cards;
    for (const auto& course : courses)
        cards.append(new VESKCard(course, onPressed));
    strip->setCards(cards);
    auto* column = new QVBoxLayout(owner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(new VESKHeading(title, owner));
    column->addWidget(strip);
    owner->setAccessibleName(title);
    return strip;
}

} // namespace

MyCoursesWidget::MyCoursesWidget(VESKCard::OnPressed onPressed, QWidget* parent)
    : MyCoursesWidget(hardcoded::courseStripCards(), std::move(onPressed), parent) {}

MyCoursesWidget::MyCoursesWidget(QList<VESKCardModel> courses, VESKCard::OnPressed onPressed, QWidget* parent)
    : QWidget(parent), m_state{std::move(courses)} {
    setObjectName(QStringLiteral("myCoursesWidget"));
    // Reads the list from m_state because the `courses` parameter has already been moved from.
    m_strip = courseStrip(this, QStringLiteral("My Courses"), stripHeight, m_state.myCoursesVeskCardModels,
                          onPressed);
}

AssignmentCourseWidgets::AssignmentCourseWidgets(VESKCard::OnPressed onPressed, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("assignmentCourseWidgets"));
    // mid(0, 3) keeps the first three subject cards, so their order in the built-in list decides
    // which ones appear; a shorter list would simply give fewer.
    m_strip = courseStrip(this, QStringLiteral("My Assignments"), stripHeight, hardcoded::subjectCards().mid(0, 3),
                          onPressed);
}
