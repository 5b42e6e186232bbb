#pragma once

#include "apiservices/models/recording/recording_models.h"
#include "store/app_state.h"

#include <QFrame>
#include <QString>

#include <functional>

class AgendaLinesView;
class ClassFileUploadButton;
class FileBoxComponent;
class QLabel;
class QVBoxLayout;
class RecordingStrip;
class VESKHeading;

// The detail column beside a recording player: heading, topic, mentor, "Description", "Agenda" (the first
// agenda lines, or "No Data"), "Files" (the class's file box, or "No Files") and "Recordings" (a strip of
// the class's other recordings: the first one is the one playing). Updated in place when a new record is
// shown.
class RecordedClassDetailColumn : public QFrame {
    Q_OBJECT
public:
    VESKHeading* heading() const { return m_heading; }
    QLabel* topicLabel() const { return m_topic; }
    QLabel* mentorLabel() const { return m_mentor; }
    QLabel* descriptionLabel() const { return m_description; }
    // The agenda lines shown, "No Data" alone for an empty agenda.
    QStringList agendaShown() const;
    FileBoxComponent* fileBox() const { return m_files; }
    QLabel* noFilesLabel() const { return m_noFiles; }
    RecordingStrip* recordingStrip() const { return m_strip; }
    // The teacher's upload button beside the files; null for a student.
    ClassFileUploadButton* uploadButton() const { return m_upload; }

protected:
    RecordedClassDetailColumn(AppStore& store, const QString& title, const QString& docKind,
                              std::function<void()> onUpdate, QWidget* parent);

    struct Shown {
        qint64 classId = 0;
        QString topic;
        QString mentor;
        QString description;
        QString agenda;
        QList<LiveClassRoomFile> files;
    };
    void display(const Shown& shown);
    // Puts `strip` (the column takes ownership) in place of the recordings strip shown.
    void showStrip(RecordingStrip* strip);

private:
    VESKHeading* m_heading;
    QLabel* m_topic;
    QLabel* m_mentor;
    QLabel* m_description;
    AgendaLinesView* m_agenda;
    FileBoxComponent* m_files;
    ClassFileUploadButton* m_upload = nullptr;
    QLabel* m_noFiles;
    QVBoxLayout* m_column;
    RecordingStrip* m_strip = nullptr;
};

// The detail column of a finished live class: "Live Recorded Class", the class's topic name, mentor,
// description, agenda, files (kind "live") and the live recording strip for the class's id.
class RecordingDetailWidget final : public RecordedClassDetailColumn {
    Q_OBJECT
public:
    // `onUpdate` reloads the recording record (the player's fetch); a teacher's upload runs it on success.
    RecordingDetailWidget(AppStore& store, const RecordVideoResponseModelData& recording,
                          std::function<void()> onUpdate, QWidget* parent = nullptr);

    void setRecording(const RecordVideoResponseModelData& recording);

private:
    qint64 m_stripClassId = -1;
    QList<LiveClassRoomRecordings> m_stripRecordings;
};

// The detail column of a solo class: "Solo Recorded Class", the solo class's topic, mentor, description,
// agenda, files (kind "solo") and the solo recording strip.
class SoloRecordingDetailWidget final : public RecordedClassDetailColumn {
    Q_OBJECT
public:
    SoloRecordingDetailWidget(AppStore& store, const RecordSoloVideoResponseModelData& recording,
                              std::function<void()> onUpdate, QWidget* parent = nullptr);

    void setRecording(const RecordSoloVideoResponseModelData& recording);

private:
    bool m_stripShown = false;
    QList<SoloClassRoomRecordings> m_stripRecordings;
};
