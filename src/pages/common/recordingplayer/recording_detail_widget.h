#pragma once

#include "apiservices/models/recording/recording_models.h"
#include "store/app_state.h"

#include <QFrame>
#include <QString>

class FileBoxComponent;
class QLabel;
class QVBoxLayout;
class VESKHeading;

// The detail column beside a recording player: heading, topic, mentor, "Description", "Agenda" (the first
// agenda lines, or "No Data") and "Files" (the class's file box, or "No Files"). Updated in place when a
// new record is shown.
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

protected:
    RecordedClassDetailColumn(AppStore& store, const QString& title, const QString& docKind, QWidget* parent);

    struct Shown {
        QString topic;
        QString mentor;
        QString description;
        QString agenda;
        QList<LiveClassRoomFile> files;
    };
    void display(const Shown& shown);

private:
    void showAgenda(const QString& agenda);

    VESKHeading* m_heading;
    QLabel* m_topic;
    QLabel* m_mentor;
    QLabel* m_description;
    QWidget* m_agenda;
    QVBoxLayout* m_agendaColumn;
    QString m_agendaText;
    bool m_agendaDrawn = false;
    FileBoxComponent* m_files;
    QLabel* m_noFiles;
};

// The detail column of a finished live class: "Live Recorded Class", the class's topic name, mentor,
// description, agenda and files (kind "live").
class RecordingDetailWidget final : public RecordedClassDetailColumn {
    Q_OBJECT
public:
    RecordingDetailWidget(AppStore& store, const RecordVideoResponseModelData& recording, QWidget* parent = nullptr);

    void setRecording(const RecordVideoResponseModelData& recording);
};

// The detail column of a solo class: "Solo Recorded Class", the solo class's topic, mentor, description,
// agenda and files (kind "solo").
class SoloRecordingDetailWidget final : public RecordedClassDetailColumn {
    Q_OBJECT
public:
    SoloRecordingDetailWidget(AppStore& store, const RecordSoloVideoResponseModelData& recording,
                              QWidget* parent = nullptr);

    void setRecording(const RecordSoloVideoResponseModelData& recording);
};
