#pragma once

#include "apiservices/models/library/live_class_room_file.h"
#include "apiservices/multipart_upload.h"
#include "base/store.h"
#include "data/hardcoded/card_models.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// What the popup opens with: empty for a new class, the class's own values when editing one.
struct ScheduleLiveClassParams {
    qint64 classroomId = 0;
    bool isEditScreen = false;
    QString subject;
    QString date;      // "yyyy-MM-dd"
    QString startTime; // "HH:mm"
    QString endTime;   // "HH:mm"
    QString chapter;
    QString topic;
    QString classLevel;
    QString courseType;
    QString lectureNo;
    QString agenda;
    QString description;
    bool isStudentMuted = false;
    QList<LiveClassRoomFile> previousFiles;
    // The ids the server gave for `chapter` and `topic` ("" when unknown).
    QString chapterId;
    QString topicId;
};

// What the schedule-live-class popup holds: the chosen subject, date, times, chapter, topic, class level
// and course type, the lecture number, agenda and description, each with the error shown under its input;
// the topics fetched for the chosen chapter, the stored files still kept (edit) with the ids of those
// removed, and the newly picked local files.
struct ScheduleLiveclassAppState {
    qint64 classroomId = 0;
    bool isEditScreen = false;
    QString selectedSubject;
    QString selectedSubjectError;
    QString selectedDate; // "yyyy-MM-dd"
    QString selectedDateError;
    QString selectedStartTime; // "HH:mm"
    QString selectedStartTimeError;
    QString selectedEndTime; // "HH:mm"
    QString selectedEndTimeError;
    QString selectedChapter;
    QString selectedChapterError;
    QString selectedTopic;
    QString selectedTopicError;
    QString selectedClassLevel;
    QString selectedClassLevelError;
    QString selectedCourseType;
    QString selectedCourseTypeError;
    QString lectureNo;
    QString agenda;
    QString agendaError;
    QString description;
    QString descriptionError;
    QList<ChapterTopicModel> allTopics;
    QStringList pickedFilesName;
    QList<LiveClassRoomFile> previousFiles;
    QList<qint64> deletedFileId;
    QList<UploadFile> pickedFiles;
    bool isStudentMuted = false;
    bool isClassLoading = false;
    // The ids the server gave for the chapter and topic of the class being edited ("" when unknown). They
    // are sent only for those same labels, and only when the built-in tables lack the label.
    ChapterTopicModel serverChapter;
    ChapterTopicModel serverTopic;

    bool operator==(const ScheduleLiveclassAppState&) const = default;
};

namespace scheduleliveclass {

struct UpdateLiveClassSelectedSubject {
    QString value;
};
struct UpdateLiveClassSelectedSubjectError {
    QString value;
};
struct UpdateLiveClassSelectedDate {
    QString value;
};
struct UpdateLiveClassSelectedDateError {
    QString value;
};
struct UpdateLiveClassSelectedStartTime {
    QString value;
};
struct UpdateLiveClassSelectedStartTimeError {
    QString value;
};
struct UpdateLiveClassSelectedEndTime {
    QString value;
};
struct UpdateLiveClassSelectedEndTimeError {
    QString value;
};
struct UpdateLiveClassSelectedChapter {
    QString value;
};
struct UpdateLiveClassSelectedChapterError {
    QString value;
};
struct UpdateSelectedTopic {
    QString value;
};
struct UpdateSelectedTopicError {
    QString value;
};
struct UpdateLiveClassSelectedClassLevel {
    QString value;
};
struct UpdateLiveClassSelectedClassLevelError {
    QString value;
};
struct UpdateLiveClassSelectedCourseType {
    QString value;
};
struct UpdateLiveClassSelectedCourseTypeError {
    QString value;
};
struct UpdateLiveClassAgenda {
    QString value;
};
struct UpdateLiveClassAgendaError {
    QString value;
};
struct UpdateLiveClassDescription {
    QString value;
};
struct UpdateLiveClassDescriptionError {
    QString value;
};
struct UpdateLiveClassLectureNo {
    QString value;
};
struct UpdateAllTopics {
    QList<ChapterTopicModel> value;
};
struct UpdateLiveClassPickedFiles {
    QList<UploadFile> value;
};
struct UpdateLiveClassPickedFilesName {
    QStringList value;
};
struct RemoveLiveClassFile {
    QString value;
};
struct RemovePreviousLiveClassFile {
    qint64 value;
};
struct UpdateIsClassLoading {
    bool value;
};

using ScheduleLiveclassAction = std::variant<
    UpdateLiveClassSelectedSubject, UpdateLiveClassSelectedSubjectError, UpdateLiveClassSelectedDate,
    UpdateLiveClassSelectedDateError, UpdateLiveClassSelectedStartTime, UpdateLiveClassSelectedStartTimeError,
    UpdateLiveClassSelectedEndTime, UpdateLiveClassSelectedEndTimeError, UpdateLiveClassSelectedChapter,
    UpdateLiveClassSelectedChapterError, UpdateSelectedTopic, UpdateSelectedTopicError,
    UpdateLiveClassSelectedClassLevel, UpdateLiveClassSelectedClassLevelError,
    UpdateLiveClassSelectedCourseType, UpdateLiveClassSelectedCourseTypeError, UpdateLiveClassAgenda,
    UpdateLiveClassAgendaError, UpdateLiveClassDescription, UpdateLiveClassDescriptionError,
    UpdateLiveClassLectureNo, UpdateAllTopics, UpdateLiveClassPickedFiles, UpdateLiveClassPickedFilesName,
    RemoveLiveClassFile, RemovePreviousLiveClassFile, UpdateIsClassLoading>;

inline constexpr char subjectErrorMessage[] = "Please select a subject";
inline constexpr char dateErrorMessage[] = "Please select a date";
inline constexpr char startTimeErrorMessage[] = "Please select a start time";
inline constexpr char endTimeErrorMessage[] = "Please select a end time";
inline constexpr char chapterErrorMessage[] = "Please select a chapter";
inline constexpr char topicErrorMessage[] = "Please select a topic";
inline constexpr char classLevelErrorMessage[] = "Please select a classlevel";
inline constexpr char courseTypeErrorMessage[] = "Please select a classtype";
inline constexpr char agendaErrorMessage[] = "Please enter an agenda";
inline constexpr char descriptionErrorMessage[] = "Please enter an description";

inline constexpr char generalSubject[] = "GENERAL";
inline constexpr char physicsSubject[] = "PHYSICS";

// A value action stores its value and clears its field's error; an error action shows its field's message
// (the texts above) and ends loading.
ScheduleLiveclassAppState scheduleLiveclassReducer(ScheduleLiveclassAppState state,
                                                   const ScheduleLiveclassAction& action);

} // namespace scheduleliveclass

template <> struct ActionOf<ScheduleLiveclassAppState> {
    using type = scheduleliveclass::ScheduleLiveclassAction;
};

using ScheduleLiveclassStore = StoreOf<ScheduleLiveclassAppState>;

namespace scheduleliveclass {

// The first failed check of the form, dispatched as its error action; true when all pass. Create checks
// subject, then (not for "GENERAL") course type, chapter and topic, then date, start and end time, class
// level, agenda and description. Update checks subject, class level, course type, date, start and end
// time, chapter, topic, agenda and description; "GENERAL" skips course type, chapter and topic there too,
// since the form hides those inputs for it.
bool validateCreate(ScheduleLiveclassStore& store);
bool validateUpdate(ScheduleLiveclassStore& store);

// Whether the current choices name a kind of class whose next lecture number can be asked for: a subject,
// and a class level with, unless the subject is "GENERAL", a course type.
bool canFetchLectureNumber(const ScheduleLiveclassAppState& state);

// The text fields of the create and update requests. Each choice carries the built-in table's id for its
// label; a topic the table lacks takes the id of the fetched topic of that name, and a chapter or topic
// of the class being edited the id the server gave it. A "GENERAL" class sends empty chapter and topic
// choices and an empty course type, since the form collects none. When a label has no known id its
// field's error is dispatched and nullopt returned: nothing may be sent under a made-up id.
std::optional<LiveClassFormFields> requestFields(ScheduleLiveclassStore& store);

} // namespace scheduleliveclass
