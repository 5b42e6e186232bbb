#pragma once

#include "apiservices/models/library/live_class_room_file.h"
#include "apiservices/multipart_upload.h"
#include "base/store.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <variant>

// What the assignment create and edit popup holds: the chosen subject and topic, the description, the
// stored files still kept (edit), the ids of stored files removed, and the newly picked local files.
struct AddAssignmentAppState {
    qint64 assignmentId = 0;
    bool isEditScreen = false;
    QString selectedSubject;
    QString selectedSubjectError;
    QString selectedTopic;
    QString selectedTopicError;
    QString description;
    QString descriptionError;
    QList<LiveClassRoomFile> previousFiles;
    bool fileError = false;
    QList<qint64> deletedFileId;
    QStringList pickedFilesName;
    QList<UploadFile> pickedFiles;
    bool isAssignmentLoading = false;
    // The id the server gave for the opening topic; used when the topic's label is not in the built-in
    // topic table. "" when unknown.
    QString serverTopicId;

    bool operator==(const AddAssignmentAppState&) const = default;
};

namespace addassignment {

struct UpdateSelectedSubject {
    QString value;
};
struct UpdateSelectedSubjectError {
    QString value;
};
struct UpdateSelectedTopic {
    QString value;
};
struct UpdateSelectedTopicError {
    QString value;
};
struct UpdateDescription {
    QString value;
};
struct UpdateDescriptionError {
    QString value;
};
struct UpdateFileError {
    bool value;
};
struct UpdatePickedFiles {
    QList<UploadFile> value;
};
struct UpdatePickedFilesName {
    QStringList value;
};
struct RemoveFileAction {
    QString value;
};
struct RemovePreviousAssignmentFile {
    qint64 value;
};
struct UpdateIsAssignmentLoading {
    bool value;
};

using AddAssignmentAction =
    std::variant<UpdateSelectedSubject, UpdateSelectedSubjectError, UpdateSelectedTopic, UpdateSelectedTopicError,
                 UpdateDescription, UpdateDescriptionError, UpdateFileError, UpdatePickedFiles,
                 UpdatePickedFilesName, RemoveFileAction, RemovePreviousAssignmentFile, UpdateIsAssignmentLoading>;

inline constexpr char subjectErrorMessage[] = "Please select a subject";
inline constexpr char topicErrorMessage[] = "Please select a topic";
inline constexpr char descriptionErrorMessage[] = "Please enter an description";

AddAssignmentAppState addAssignmentReducer(AddAssignmentAppState state, const AddAssignmentAction& action);

} // namespace addassignment

template <>
struct ActionOf<AddAssignmentAppState> {
    using type = addassignment::AddAssignmentAction;
};

using AddAssignmentStore = StoreOf<AddAssignmentAppState>;

namespace addassignment {

// The first failed check of the form in the order subject, topic, description, dispatched as its error
// action; true when all pass.
bool validateAssignment(AddAssignmentStore& store);

// The subject and topic choices the requests carry: the built-in table's id for the chosen label. A
// topic missing from the table falls back to the server's id for it; nullopt when there is none.
Choice subjectChoice(const AddAssignmentAppState& state);
std::optional<Choice> topicChoice(const AddAssignmentAppState& state);

} // namespace addassignment
