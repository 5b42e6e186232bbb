/*
 * Lays out one lecture's details as a column of sections and refills them when newer data arrives.
 * The constructor builds the parts that stay, with empty layouts where the replaceable cards go,
 * and ends with `setContent`. That method compares the incoming lecture and assignments separately
 * with the copies kept here, then updates labels in place and rebuilds the leader board,
 * recordings and assignment cards only for the part that changed. Resizing switches the upper
 * section between side by side and stacked.
 */
#include "pages/common/lecture/lecture_detail_widget.h"

#include "components/button/class_file_upload_button.h"
#include "components/card/recording_strip.h"
#include "components/filebox/file_box_component.h"
#include "components/heading/vesk_heading.h"
#include "data/hardcoded/hardcoded_data.h"
#include "pages/common/livestream/mainscreen/poll/lecture_leaderboard_card.h"
#include "pages/common/recordingplayer/agenda_lines_view.h"
#include "utils/party_text.h"
#include "utils/user_details.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QResizeEvent>

namespace {

// Widths strictly above this put the details beside the leader board: 601 gives two columns, 600
// stacks them.
constexpr int wideWidth = 600;
constexpr int pictureSize = 140;

QLabel* textLabel(const QString& text, const char* objectName, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(objectName));
    label->setWordWrap(true);
    return label;
}

} // namespace

// For a topic "Optics" the result is "Details : ( Optics ) :(" followed by the text looked up for
// the class level and a closing bracket.
QString LectureDetailWidget::headingOf(const AllLecturesData& lectureData) {
    const auto& lecture = lectureData.liveClassRoom;
    return QStringLiteral("Details : ( ") + lecture.liveClassRoomDetail.topicName + QStringLiteral(" ) :(") +
           hardcoded::ClassLevel::getValueFromName(lecture.classLevel) + QLatin1Char(')');
}

LectureDetailWidget::LectureDetailWidget(AppStore& store, AllLecturesData lectureData,
                                         QList<LectureAssignmentCardModel> assignments,
                                         std::function<void()> onRefresh, QWidget* parent)
    : QWidget(parent), m_store(store) {
    setObjectName(QStringLiteral("lectureDetailWidget"));
    setAccessibleName(QStringLiteral("Lecture details"));
    m_heading = new VESKHeading(QString(), this);

    auto* about = new QWidget(this);
    auto* aboutColumn = new QVBoxLayout(about);
    aboutColumn->setContentsMargins(0, 0, 0, 0);
    aboutColumn->setSpacing(6);
    m_lectureNo = textLabel(QString(), "lectureDetailNumber", about);
    m_description = textLabel(QString(), "lectureDetailDescription", about);
    m_agenda = new AgendaLinesView(about, 4);
    aboutColumn->addWidget(m_lectureNo);
    aboutColumn->addWidget(textLabel(QStringLiteral("Description"), "lectureDetailSubheading", about));
    aboutColumn->addWidget(m_description);
    aboutColumn->addWidget(textLabel(QStringLiteral("Agenda"), "lectureDetailSubheading", about));
    aboutColumn->addWidget(m_agenda);
    aboutColumn->addStretch(1);

    // Parent of both the fixed picture and the leader board card, so `setContent` can replace the
    // card without touching the subheading or the picture.
    m_leaderboardBox = new QWidget(this);
    auto* leaderColumn = new QVBoxLayout(m_leaderboardBox);
    leaderColumn->setContentsMargins(0, 0, 0, 0);
    leaderColumn->addWidget(
        textLabel(QStringLiteral("Leader Board"), "lectureDetailSubheading", m_leaderboardBox));
    m_leaderboardRow = new QHBoxLayout;
    m_leaderboardRow->setSpacing(12);
    m_picture = new QLabel(m_leaderboardBox);
    m_picture->setObjectName(QStringLiteral("lectureDetailLeaderboardPicture"));
    // The aspect ratio is kept, so the longer side becomes 140 and the other may be shorter.
    m_picture->setPixmap(
        QPixmap(QStringLiteral(":/images/leaderboard.png"))
            .scaled(pictureSize, pictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_picture->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // A label holding a pixmap otherwise refuses to shrink below the pixmap's width; this lets the
    // row narrow further, cutting the picture instead of forcing the window wider.
    m_picture->setMinimumWidth(1);
    // Stretch 4 here against 6 for the card added in `setContent`: with 500 pixels to share after
    // the spacing, about 200 go to the picture and 300 to the card, as far as their size limits
    // allow.
    m_leaderboardRow->addWidget(m_picture, 4);
    leaderColumn->addLayout(m_leaderboardRow);

    m_columns = new QBoxLayout(QBoxLayout::LeftToRight);
    m_columns->setSpacing(24);
    m_columns->addWidget(about, 1);
    m_columns->addWidget(m_leaderboardBox, 1);

    // An empty layout holds the place of the recordings between their subheading and the files, so
    // each replacement card lands there and not at the end of the column. `m_assignmentsSlot` does
    // the same for assignments.
    m_recordingsSlot = new QVBoxLayout;
    m_files = new FileBoxComponent(store, {}, QStringLiteral("live"), QStringLiteral("horizontal"),
                                   isTeacherLogin(store.state().userDataAppState.userData), false, this);
    m_assignmentsSlot = new QVBoxLayout;

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(m_heading);
    column->addLayout(m_columns);
    column->addWidget(textLabel(QStringLiteral("Recordings"), "lectureDetailSubheading", this));
    column->addLayout(m_recordingsSlot);
    // `m_upload` is handed over by address to be filled in here, which has to happen before
    // `setContent` gives the button its class id.
    column->addWidget(classFilesTitle(QStringLiteral("Files/Notes"), "lectureDetailSubheading", QStringLiteral("live"),
                                      isTeacherLogin(store.state().userDataAppState.userData), std::move(onRefresh),
                                      &m_upload, this));
    column->addWidget(m_files);
    column->addWidget(textLabel(QStringLiteral("Assignments"), "lectureDetailSubheading", this));
    column->addLayout(m_assignmentsSlot);

    // Comes last because it writes to the labels, slots and file box created above.
    setContent(lectureData, assignments);
}

void LectureDetailWidget::setContent(const AllLecturesData& lectureData,
                                     const QList<LectureAssignmentCardModel>& assignments) {
    // `m_filled` forces the first fill even when the lecture equals a default-constructed one.
    // Later calls with an equal lecture leave its widgets, and whatever state they hold, alone.
    if (!m_filled || lectureData != m_lectureData) {
        m_filled = true;
        m_lectureData = lectureData;
        const auto& lecture = m_lectureData.liveClassRoom;
        const auto& detail = lecture.liveClassRoomDetail;
        m_heading->setTitle(headingOf(m_lectureData));
        if (m_upload)
            m_upload->setClassId(QString::number(lecture.id));
        m_lectureNo->setText(QStringLiteral("Lecture ") + QString::number(detail.lectureNo));
        m_description->setText(partytext::shown(detail.description));
        m_agenda->setAgenda(detail.agenda);

        // Deleting a widget also takes it out of its layout, and deleting the initial null does
        // nothing, so the first fill needs no special case. Pointers taken earlier from
        // `leaderboard()` or `recordings()` are invalid once a changed lecture arrives; ask for
        // them again.
        delete m_leaderboard;
        m_leaderboard = new LectureLeaderboardCard(lecture.leaderBoards, m_lectureData.questionLogCount,
                                                   m_leaderboardBox);
        m_leaderboardRow->addWidget(m_leaderboard, 6);

        delete m_recordings;
        m_recordings = new LectureRecordingCardWidget(QString::number(lecture.id),
                                                      lecture.liveClassRoomRecordings, this);
        m_recordingsSlot->addWidget(m_recordings);

        // The file box is kept and reloaded only when the file list itself differs, so a change
        // elsewhere in the lecture doesn't disturb it.
        if (lecture.liveClassRoomFiles != m_files->files())
            m_files->setFiles(lecture.liveClassRoomFiles);
    }
    // Here the null pointer plays the part of `m_filled`: an empty assignment list still gets its
    // card the first time. Being outside the block above, new assignments don't rebuild the
    // recordings or the leader board.
    if (!m_assignments || assignments != m_assignmentList) {
        m_assignmentList = assignments;
        delete m_assignments;
        m_assignments = new LectureAssignmentCard(m_store, m_assignmentList, this);
        m_assignmentsSlot->addWidget(m_assignments);
    }
}

QStringList LectureDetailWidget::agendaShown() const {
    return m_agenda->shownLines();
}

void LectureDetailWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const auto direction =
        event->size().width() > wideWidth ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    // Resize events come in long runs while a window is dragged; the direction is set only on
    // crossing the threshold, which spares needless layout work.
    if (m_columns->direction() != direction)
        m_columns->setDirection(direction);
}
