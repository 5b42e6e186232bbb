/*
 * Builds the detail column beside a recording player and refills it when a record changes. The
 * base class creates the widgets once, with empty texts; the live and solo subclasses map their
 * own record types to the common Shown structure and pass it to display(). Each subclass then
 * compares the remaining recordings with those it last drew and, if needed, hands a new strip to
 * showStrip(). Strips are thus replaced as a whole, while the other widgets are updated in place.
 */
#include "pages/common/recordingplayer/recording_detail_widget.h"

#include "components/button/class_file_upload_button.h"
#include "components/card/recording_strip.h"
#include "components/filebox/file_box_component.h"
#include "components/heading/vesk_heading.h"
#include "pages/common/recordingplayer/agenda_lines_view.h"
#include "utils/party_text.h"
#include "utils/user_details.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

QLabel* textLabel(const QString& text, const char* objectName, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(objectName));
    // Record texts are shown literally, so markup in a topic or description is not rendered.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setIndent(0);
    return label;
}

} // namespace

RecordedClassDetailColumn::RecordedClassDetailColumn(AppStore& store, const QString& title, const QString& docKind,
                                                     std::function<void()> onUpdate, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("RecordedClassDetail"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 16);
    column->setSpacing(8);

    m_heading = new VESKHeading(title, this);
    column->addWidget(m_heading);
    m_topic = textLabel(QString(), "recordedClassTopic", this);
    column->addWidget(m_topic);
    m_mentor = textLabel(QString(), "recordedClassMentor", this);
    column->addWidget(m_mentor);

    column->addWidget(textLabel(QStringLiteral("Description"), "recordedClassSection", this));
    m_description = textLabel(QString(), "recordedClassText", this);
    column->addWidget(m_description);

    column->addWidget(textLabel(QStringLiteral("Agenda"), "recordedClassSection", this));
    m_agenda = new AgendaLinesView(this);
    column->addWidget(m_agenda);

    // Read once while building: the upload button and the file box keep this role for the life of
    // the column, even if the profile in the store changes.
    const bool isTeacher = isTeacherLogin(store.state().userDataAppState.userData);
    // The title row sets m_upload through the pointer for a teacher. It stays null for a student,
    // which display() has to check.
    column->addWidget(
        classFilesTitle(QStringLiteral("Files"), "recordedClassSection", docKind, isTeacher, std::move(onUpdate),
                        &m_upload, this));
    m_files = new FileBoxComponent(store, {}, docKind, QStringLiteral("vertical"), isTeacher, true, this);
    column->addWidget(m_files);
    m_noFiles = textLabel(QStringLiteral("No Files"), "recordedClassText", this);
    column->addWidget(m_noFiles);

    column->addWidget(textLabel(QStringLiteral("Recordings"), "recordedClassSection", this));
    // The stretch must remain the last item: it pushes the sections to the top, and showStrip()
    // finds the place for the first strip by counting back from it.
    column->addStretch(1);
    m_column = column;
}

void RecordedClassDetailColumn::display(const Shown& shown) {
    // Set again for each record shown, so an upload goes to the class on display rather than the
    // one the column was built with.
    if (m_upload)
        m_upload->setClassId(QString::number(shown.classId));
    m_topic->setText(partytext::shown(shown.topic));
    m_mentor->setText(partytext::oneLine(shown.mentor));
    m_description->setText(partytext::shown(shown.description));
    m_agenda->setAgenda(shown.agenda);
    // An unchanged list is not set again, which spares the file box an update when only other
    // details changed.
    if (shown.files != m_files->files())
        m_files->setFiles(shown.files);
    // Exactly one of the two is visible: the file box when there are files, "No Files" when there
    // are none.
    m_files->setVisible(!shown.files.isEmpty());
    m_noFiles->setVisible(shown.files.isEmpty());
}

QStringList RecordedClassDetailColumn::agendaShown() const {
    return m_agenda->shownLines();
}

// The old strip must still be in the layout when replaceWidget looks for it, so it is deleted
// afterwards. The new strip takes the same position, which keeps the stretch last. m_strip is
// updated at the end, ready for the next replacement.
void RecordedClassDetailColumn::showStrip(RecordingStrip* strip) {
    if (m_strip) {
        // The layout hands back the old strip's item, which is the caller's to delete.
        delete m_column->replaceWidget(m_strip, strip);
        delete m_strip;
    } else {
        // Inserts before the stretch, directly under the "Recordings" title: with 12 items in the
        // column the strip goes to index 11 and the stretch moves to 12.
        m_column->insertWidget(m_column->count() - 1, strip);
    }
    m_strip = strip;
}

RecordingDetailWidget::RecordingDetailWidget(AppStore& store, const RecordVideoResponseModelData& recording,
                                             std::function<void()> onUpdate, QWidget* parent)
    : RecordedClassDetailColumn(store, QStringLiteral("Live Recorded Class"), QStringLiteral("live"),
                                std::move(onUpdate), parent) {
    setObjectName(QStringLiteral("RecordingDetailWidget"));
    // Runs after the base constructor has made the labels, file box and layout that display() and
    // showStrip() use.
    setRecording(recording);
}

void RecordingDetailWidget::setRecording(const RecordVideoResponseModelData& recording) {
    const LiveClassRoomDetail& detail = recording.liveClassRoomDetail;
    display({recording.id, detail.topicName, recording.mentorName, detail.description, detail.agenda, recording.liveClassRoomFiles});
    // The first recording is the one playing; the strip offers the others.
    const QList<LiveClassRoomRecordings> others = recording.liveClassRoomRecordings.mid(1);
    // The class id is compared as well because the strip is built with it: two classes with equal
    // lists still need different strips. Its start value of -1 makes the first record with a
    // non-negative id draw a strip even when it has no other recordings, since an empty list would
    // equal the initial one.
    if (recording.id != m_stripClassId || others != m_stripRecordings) {
        m_stripClassId = recording.id;
        m_stripRecordings = others;
        showStrip(new LectureRecordingCardWidget(QString::number(recording.id), others, this));
    }
}

SoloRecordingDetailWidget::SoloRecordingDetailWidget(AppStore& store, const RecordSoloVideoResponseModelData& recording,
                                                     std::function<void()> onUpdate, QWidget* parent)
    : RecordedClassDetailColumn(store, QStringLiteral("Solo Recorded Class"), QStringLiteral("solo"),
                                std::move(onUpdate), parent) {
    setObjectName(QStringLiteral("SoloRecordingDetailWidget"));
    setRecording(recording);
}

void SoloRecordingDetailWidget::setRecording(const RecordSoloVideoResponseModelData& recording) {
    display({recording.id, recording.topic, recording.mentorName, recording.description, recording.agenda,
             recording.soloClassRoomFiles});
    // Skips the recording being played: three recordings leave the second and third, while one or
    // none leaves an empty list.
    const QList<SoloClassRoomRecordings> others = recording.soloClassRoomRecordings.mid(1);
    // The solo strip takes no class id, so equal lists can share a strip across records.
    // m_stripShown forces the first one, which an empty list would otherwise prevent.
    if (!m_stripShown || others != m_stripRecordings) {
        m_stripShown = true;
        m_stripRecordings = others;
        showStrip(new SoloRecordingCardWidget(others, this));
    }
}
