#include "pages/common/recordingplayer/recording_detail_widget.h"

#include "components/heading/vesk_heading.h"
#include "pages/common/livestream/preview/live_class_previow_widget.h"
#include "utils/filebox/file_box_component.h"
#include "utils/user_details.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

QLabel* textLabel(const QString& text, const char* objectName, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(objectName));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setIndent(0);
    return label;
}

} // namespace

RecordedClassDetailColumn::RecordedClassDetailColumn(AppStore& store, const QString& title, const QString& docKind,
                                                     QWidget* parent)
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
    m_agenda = new QWidget(this);
    m_agendaColumn = new QVBoxLayout(m_agenda);
    m_agendaColumn->setContentsMargins(0, 0, 0, 0);
    m_agendaColumn->setSpacing(6);
    column->addWidget(m_agenda);

    column->addWidget(textLabel(QStringLiteral("Files"), "recordedClassSection", this));
    const bool isTeacher = isTeacherLogin(store.state().userDataAppState.userData);
    m_files = new FileBoxComponent(store, {}, docKind, QStringLiteral("vertical"), isTeacher, true, this);
    column->addWidget(m_files);
    m_noFiles = textLabel(QStringLiteral("No Files"), "recordedClassText", this);
    column->addWidget(m_noFiles);
    column->addStretch(1);
}

void RecordedClassDetailColumn::display(const Shown& shown) {
    m_topic->setText(shown.topic);
    m_mentor->setText(shown.mentor);
    m_description->setText(shown.description);
    showAgenda(shown.agenda);
    if (shown.files != m_files->files())
        m_files->setFiles(shown.files);
    m_files->setVisible(!shown.files.isEmpty());
    m_noFiles->setVisible(shown.files.isEmpty());
}

QStringList RecordedClassDetailColumn::agendaShown() const {
    QStringList lines;
    for (const QLabel* label : m_agenda->findChildren<QLabel*>()) {
        if (label->objectName() != QLatin1String("previewAgendaDot"))
            lines << label->text();
    }
    return lines;
}

// Drawn as the agenda of the class preview: a dot before each of the first lines.
void RecordedClassDetailColumn::showAgenda(const QString& agenda) {
    if (m_agendaDrawn && agenda == m_agendaText)
        return;
    m_agendaDrawn = true;
    m_agendaText = agenda;
    while (QLayoutItem* item = m_agendaColumn->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QStringList lines = LiveClassPreviowWidget::agendaLines(agenda);
    if (lines.isEmpty()) {
        m_agendaColumn->addWidget(textLabel(QStringLiteral("No Data"), "previewAgendaEmpty", m_agenda));
        return;
    }
    for (const QString& line : lines) {
        auto* row = new QWidget(m_agenda);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(8);
        auto* dot = new QLabel(row);
        dot->setObjectName(QStringLiteral("previewAgendaDot"));
        dot->setFixedSize(6, 6);
        rowLayout->addWidget(dot, 0, Qt::AlignTop);
        rowLayout->addWidget(textLabel(line, "previewAgendaLine", row), 1);
        m_agendaColumn->addWidget(row);
    }
}

RecordingDetailWidget::RecordingDetailWidget(AppStore& store, const RecordVideoResponseModelData& recording,
                                             QWidget* parent)
    : RecordedClassDetailColumn(store, QStringLiteral("Live Recorded Class"), QStringLiteral("live"), parent) {
    setObjectName(QStringLiteral("RecordingDetailWidget"));
    setRecording(recording);
}

void RecordingDetailWidget::setRecording(const RecordVideoResponseModelData& recording) {
    const LiveClassRoomDetail& detail = recording.liveClassRoomDetail;
    display({detail.topicName, recording.mentorName, detail.description, detail.agenda, recording.liveClassRoomFiles});
}

SoloRecordingDetailWidget::SoloRecordingDetailWidget(AppStore& store, const RecordSoloVideoResponseModelData& recording,
                                                     QWidget* parent)
    : RecordedClassDetailColumn(store, QStringLiteral("Solo Recorded Class"), QStringLiteral("solo"), parent) {
    setObjectName(QStringLiteral("SoloRecordingDetailWidget"));
    setRecording(recording);
}

void SoloRecordingDetailWidget::setRecording(const RecordSoloVideoResponseModelData& recording) {
    display({recording.topic, recording.mentorName, recording.description, recording.agenda,
             recording.soloClassRoomFiles});
}
