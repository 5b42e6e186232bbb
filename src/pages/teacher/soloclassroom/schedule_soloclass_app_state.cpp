/*
 * Turns the popup's actions into new form state, checks a filled form and converts it into the
 * text fields of the create request. scheduleSoloclassReducer is a function of the old state and
 * one action, while validateSoloClass reads the store and reports a failure by dispatching an
 * error action, which comes back through that reducer. soloClassRoomFields only reads the state
 * and looks up ids, so its nullopt result covers a form that passes validation but has no known
 * topic or subject id.
 */
#include "pages/teacher/soloclassroom/schedule_soloclass_app_state.h"

#include "base/action.h"
#include "utils/formatting.h"

namespace schedulesoloclass {

namespace {

// Takes the first entry whose name matches exactly, case included. A missing name gives nullopt,
// which is different from an entry found with an empty id; soloClassRoomFields tests for both.
std::optional<QString> idOf(const QList<ChapterTopicModel>& table, const QString& name) {
    for (const ChapterTopicModel& entry : table) {
        if (entry.name == name)
            return entry.id;
    }
    return std::nullopt;
}

} // namespace

// The state comes in by value, so the handlers edit the reducer's own copy and the caller's state
// is untouched. The visit has no catch-all handler: a new action type in the variant does not
// compile until it gets a case here.
ScheduleSoloclassAppState scheduleSoloclassReducer(ScheduleSoloclassAppState state,
                                                   const ScheduleSoloclassAction& action) {
    std::visit(Overload{
                   [&](const UpdateSoloClassSelectedSubject& a) {
                       state.selectedSubject = a.value;
                       // A new value clears only its own field's error; errors on other fields
                       // stay until those fields change.
                       state.selectedSubjectError.clear();
                   },
                   [&](const UpdateSoloClassSelectedSubjectError&) {
                       state.selectedSubjectError = QString::fromLatin1(subjectErrorMessage);
                       // An error also ends the loading state, so the form does not stay busy
                       // after a failed check.
                       state.isClassLoading = false;
                   },
                   [&](const UpdateSelectedTopic& a) {
                       state.selectedTopic = a.value;
                       state.selectedTopicError.clear();
                   },
                   [&](const UpdateSelectedTopicError&) {
                       state.selectedTopicError = QString::fromLatin1(topicErrorMessage);
                       state.isClassLoading = false;
                   },
                   [&](const UpdateSoloClassAgenda& a) {
                       state.agenda = a.value;
                       state.agendaError.clear();
                   },
                   [&](const UpdateSoloClassAgendaError&) {
                       state.agendaError = QString::fromLatin1(agendaErrorMessage);
                       state.isClassLoading = false;
                   },
                   [&](const UpdateSoloClassDescription& a) {
                       state.description = a.value;
                       state.descriptionError.clear();
                   },
                   [&](const UpdateSoloClassDescriptionError&) {
                       state.descriptionError = QString::fromLatin1(descriptionErrorMessage);
                       state.isClassLoading = false;
                   },
                   [&](const UpdateSoloClassLectureNo& a) { state.lectureNo = a.value; },
                   [&](const UpdateAllTopics& a) { state.allTopics = a.value; },
                   [&](const UpdateSoloClassPickedFiles& a) { state.pickedFiles = a.value; },
                   [&](const UpdateSoloClassPickedFilesName& a) { state.pickedFilesName = a.value; },
                   [&](const RemoveSoloClassFile& a) {
                       // Both lists are filtered by the same name, which keeps the shown names and
                       // the files to upload in step. If two picked files are both called
                       // "notes.pdf", removing that name drops both.
                       state.pickedFilesName.removeAll(a.value);
                       state.pickedFiles.removeIf(
                           [&a](const UploadFile& file) { return file.name == a.value; });
                   },
                   [&](const RemovePreviousSoloClassFile& a) {
                       state.deletedFileId.push_back(a.value);
                       state.previousFiles.removeIf(
                           [&a](const LiveClassRoomFile& file) { return file.id == a.value; });
                   },
                   [&](const UpdateIsClassLoading& a) { state.isClassLoading = a.value; },
               },
               action);
    return state;
}

std::optional<SoloClassRoomFormFields> soloClassRoomFields(const ScheduleSoloclassAppState& state) {
    // The built-in table has priority: a label found in both tables gets the built-in id, and
    // allTopics is searched only when the built-in table lacks the label.
    std::optional<QString> topicId = idOf(hardcoded::topicList(), state.selectedTopic);
    if (!topicId)
        topicId = idOf(state.allTopics, state.selectedTopic);
    const std::optional<QString> subjectId = idOf(hardcoded::soloClassSubjectList(), state.selectedSubject);
    // An empty topic id counts as unknown, so no request fields are built from it.
    if (!topicId || topicId->isEmpty() || !subjectId)
        return std::nullopt;
    return SoloClassRoomFormFields{.topic = state.selectedTopic,
                                   .topicId = *topicId,
                                   .subjectId = *subjectId,
                                   .agenda = withCrlfLineBreaks(state.agenda),
                                   .lectureNo = state.lectureNo,
                                   .description = state.description};
}

bool validateSoloClass(ScheduleSoloclassStore& store) {
    // This refers to the store's own state, so each branch returns right after its dispatch and
    // nothing is read through the reference once the state has changed.
    const ScheduleSoloclassAppState& state = store.state();
    if (state.selectedSubject.isEmpty()) {
        store.dispatch(UpdateSoloClassSelectedSubjectError{QString::fromLatin1(subjectErrorMessage)});
        return false;
    }
    // The topic field is disabled for the other subjects, so a topic picked before the subject changed
    // does not count.
    if (state.selectedTopic.isEmpty() || state.selectedSubject != QLatin1String(topicSubject)) {
        store.dispatch(UpdateSelectedTopicError{QString::fromLatin1(topicErrorMessage)});
        return false;
    }
    if (state.agenda.isEmpty()) {
        store.dispatch(UpdateSoloClassAgendaError{QString::fromLatin1(agendaErrorMessage)});
        return false;
    }
    if (state.description.isEmpty()) {
        store.dispatch(UpdateSoloClassDescriptionError{QString::fromLatin1(descriptionErrorMessage)});
        return false;
    }
    return true;
}

} // namespace schedulesoloclass
