#pragma once

#include "apiservices/models/library/live_class_room_file.h"
#include "store/app_state.h"

#include <QList>
#include <QWidget>

// One assignment of a lecture's topic.
struct LectureAssignmentCardModel {
    QString description;
    qint64 id = 0;
    QList<LiveClassRoomFile> AssignmentFiles;

    bool operator==(const LectureAssignmentCardModel&) const = default;
};

// The assignments of a lecture's topic: one white card per assignment with its description (two lines)
// and its files, or "No assignments for this topic." when there are none.
class LectureAssignmentCard final : public QWidget {
    Q_OBJECT
public:
    LectureAssignmentCard(AppStore& store, QList<LectureAssignmentCardModel> assignments,
                          QWidget* parent = nullptr);

    const QList<LectureAssignmentCardModel>& assignments() const { return m_assignments; }

private:
    QList<LectureAssignmentCardModel> m_assignments;
};
