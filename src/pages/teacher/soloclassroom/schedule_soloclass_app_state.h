#pragma once

#include "apiservices/models/library/live_class_room_file.h"
#include "apiservices/multipart_upload.h"
#include "base/store.h"
#include "data/hardcoded/hardcoded_data.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// What the schedule solo class popup holds: subject, topic (chosen among the server's topics), agenda,
// description, the next lecture number, the picked local files and whether the create request runs.
// The popup only creates, so the edit fields keep their initial values.
struct ScheduleSoloclassAppState {
    QString selectedSubject;
    QString selectedSubjectError;
    QString selectedTopic;
    QString selectedTopicError;
    QString lectureNo;
    QString agenda;
    QString agendaError;
    QString description;
    QString descriptionError;
    QList<ChapterTopicModel> allTopics;
    QStringList pickedFilesName;
    QList<UploadFile> pickedFiles;
    bool isClassLoading = false;
    qint64 soloClassRoomId = 0;
    bool isEditScreen = false;
    QList<LiveClassRoomFile> previousFiles;
    QList<qint64> deletedFileId;

    bool operator==(const ScheduleSoloclassAppState&) const = default;
};

namespace schedulesoloclass {

struct UpdateSoloClassSelectedSubject {
    QString value;
};
struct UpdateSoloClassSelectedSubjectError {
    QString value;
};
struct UpdateSelectedTopic {
    QString value;
};
struct UpdateSelectedTopicError {
    QString value;
};
struct UpdateSoloClassAgenda {
    QString value;
};
struct UpdateSoloClassAgendaError {
    QString value;
};
struct UpdateSoloClassDescription {
    QString value;
};
struct UpdateSoloClassDescriptionError {
    QString value;
};
struct UpdateSoloClassLectureNo {
    QString value;
};
struct UpdateAllTopics {
    QList<ChapterTopicModel> value;
};
struct UpdateSoloClassPickedFiles {
    QList<UploadFile> value;
};
struct UpdateSoloClassPickedFilesName {
    QStringList value;
};
struct RemoveSoloClassFile {
    QString value;
};
struct RemovePreviousSoloClassFile {
    qint64 value;
};
struct UpdateIsClassLoading {
    bool value;
};

using ScheduleSoloclassAction =
    std::variant<UpdateSoloClassSelectedSubject, UpdateSoloClassSelectedSubjectError, UpdateSelectedTopic,
                 UpdateSelectedTopicError, UpdateSoloClassAgenda, UpdateSoloClassAgendaError,
                 UpdateSoloClassDescription, UpdateSoloClassDescriptionError, UpdateSoloClassLectureNo,
                 UpdateAllTopics, UpdateSoloClassPickedFiles, UpdateSoloClassPickedFilesName, RemoveSoloClassFile,
                 RemovePreviousSoloClassFile, UpdateIsClassLoading>;

inline constexpr char subjectErrorMessage[] = "Please select a subject";
inline constexpr char topicErrorMessage[] = "Please select a topic";
inline constexpr char agendaErrorMessage[] = "Please enter an agenda";
inline constexpr char descriptionErrorMessage[] = "Please enter an description";

// The subject whose solo classes have topics; the topic field is usable only for it.
inline constexpr char topicSubject[] = "PHYSICS";

ScheduleSoloclassAppState scheduleSoloclassReducer(ScheduleSoloclassAppState state,
                                                   const ScheduleSoloclassAction& action);

// The text fields of the create request for a completed form: the topic's id is its entry in the built-in
// topic table, or, for a label the table lacks, the id the server gave it in `allTopics`; the subject's id
// comes from the built-in solo subject table. nullopt when no id is known for the topic or the subject.
std::optional<SoloClassRoomFormFields> soloClassRoomFields(const ScheduleSoloclassAppState& state);

} // namespace schedulesoloclass

template <>
struct ActionOf<ScheduleSoloclassAppState> {
    using type = schedulesoloclass::ScheduleSoloclassAction;
};

using ScheduleSoloclassStore = StoreOf<ScheduleSoloclassAppState>;

namespace schedulesoloclass {

// Checks the form in the order subject, topic (only counted while the subject is "PHYSICS"), agenda,
// description and dispatches the error action of the first that fails; true when all pass.
bool validateSoloClass(ScheduleSoloclassStore& store);

} // namespace schedulesoloclass
