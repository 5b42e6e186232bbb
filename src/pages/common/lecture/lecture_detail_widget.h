#pragma once

#include "apiservices/models/liveclass/lecture_detail_models.h"
#include "pages/student/assignment/lecture_assignment_card.h"
#include "store/app_state.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class AgendaLinesView;
class ClassFileUploadButton;
class FileBoxComponent;
class LectureAssignmentCard;
class LectureLeaderboardCard;
class LectureRecordingCardWidget;
class QBoxLayout;
class QLabel;
class VESKHeading;

// Everything known about one past lecture: the heading with topic and class level, the lecture number,
// description and agenda beside the leader board (stacked on narrow windows), the recordings, the files
// and the assignments of its topic. `setContent` replaces what it shows when a fetch returns.
class LectureDetailWidget final : public QWidget {
    Q_OBJECT
public:
    // `onRefresh` reloads the lecture (its owner's fetch); a teacher's upload runs it on success.
    LectureDetailWidget(AppStore& store, AllLecturesData lectureData,
                        QList<LectureAssignmentCardModel> assignments, std::function<void()> onRefresh,
                        QWidget* parent = nullptr);

    void setContent(const AllLecturesData& lectureData, const QList<LectureAssignmentCardModel>& assignments);

    // The heading of a lecture's detail.
    static QString headingOf(const AllLecturesData& lectureData);

    const AllLecturesData& lectureData() const { return m_lectureData; }
    VESKHeading* heading() const { return m_heading; }
    QLabel* lectureNumberLabel() const { return m_lectureNo; }
    QLabel* descriptionLabel() const { return m_description; }
    QStringList agendaShown() const;
    LectureLeaderboardCard* leaderboard() const { return m_leaderboard; }
    QLabel* leaderboardPicture() const { return m_picture; }
    LectureRecordingCardWidget* recordings() const { return m_recordings; }
    FileBoxComponent* files() const { return m_files; }
    // The teacher's upload button beside the files; null for a student.
    ClassFileUploadButton* uploadButton() const { return m_upload; }
    LectureAssignmentCard* assignmentsCard() const { return m_assignments; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    AppStore& m_store;
    AllLecturesData m_lectureData;
    QList<LectureAssignmentCardModel> m_assignmentList;
    bool m_filled = false;
    VESKHeading* m_heading;
    QBoxLayout* m_columns;
    QLabel* m_lectureNo;
    QLabel* m_description;
    AgendaLinesView* m_agenda;
    QWidget* m_leaderboardBox;
    QBoxLayout* m_leaderboardRow;
    QLabel* m_picture;
    LectureLeaderboardCard* m_leaderboard = nullptr;
    QBoxLayout* m_recordingsSlot;
    LectureRecordingCardWidget* m_recordings = nullptr;
    FileBoxComponent* m_files;
    ClassFileUploadButton* m_upload = nullptr;
    QBoxLayout* m_assignmentsSlot;
    LectureAssignmentCard* m_assignments = nullptr;
};
