/*
 * Builds the list of a topic's assignments once, in the constructor: either a single placeholder
 * label or a column of framed cards, each with a heading, a two-line description and the
 * assignment's files. Nothing here refreshes the column afterwards, so a changed list needs a new
 * widget. The store is read for the user's data and then handed on to each file box.
 */
#include "pages/student/assignment/lecture_assignment_card.h"

#include "components/card/vesk_card.h"
#include "components/filebox/file_box_component.h"
#include "utils/user_details.h"

#include <QLabel>
#include <QVBoxLayout>

LectureAssignmentCard::LectureAssignmentCard(AppStore& store, QList<LectureAssignmentCardModel> assignments,
                                             QWidget* parent)
    : QWidget(parent), m_assignments(std::move(assignments)) {
    setObjectName(QStringLiteral("lectureAssignmentCard"));
    setAccessibleName(QStringLiteral("Assignments"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // The parameter was moved into the member, so from here on only m_assignments may be read.
    if (m_assignments.isEmpty()) {
        auto* none = new QLabel(QStringLiteral("No assignments for this topic."), this);
        none->setObjectName(QStringLiteral("noItems"));
        none->setAlignment(Qt::AlignCenter);
        none->setFixedHeight(100);
        column->addWidget(none);
        return;
    }
    // Read once for the whole list; a later change of the user data does not alter the flag
    // already given to the file boxes.
    const bool teacher = isTeacherLogin(store.state().userDataAppState.userData);
    for (const auto& assignment : std::as_const(m_assignments)) {
        auto* card = new QFrame(this);
        card->setObjectName(QStringLiteral("lectureAssignmentItem"));
        card->setMinimumHeight(200);
        auto* heading = new QLabel(QStringLiteral("Description"), card);
        heading->setObjectName(QStringLiteral("cardDescriptionTitle"));
        auto* description = new LinesLabel(2, card);
        description->setObjectName(QStringLiteral("cardDescription"));
        description->setFullText(assignment.description);
        auto* files = new FileBoxComponent(store, assignment.AssignmentFiles, QStringLiteral("assignment"),
                                           QStringLiteral("horizontal"), teacher, false, card);
        auto* inner = new QVBoxLayout(card);
        inner->setContentsMargins(16, 12, 16, 12);
        inner->setSpacing(6);
        inner->addWidget(heading);
        inner->addWidget(description);
        inner->addWidget(files);
        // Takes up the slack when the content is shorter than the 200 minimum, which keeps it at
        // the top of the card.
        inner->addStretch(1);
        column->addWidget(card);
    }
}
