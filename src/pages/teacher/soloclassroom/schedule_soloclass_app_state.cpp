#include "pages/teacher/soloclassroom/schedule_soloclass_app_state.h"

#include "base/action.h"
#include "utils/formatting.h"

namespace schedulesoloclass {

namespace {

std::optional<QString> idOf(const QList<ChapterTopicModel>& table, const QString& name) {
    for (const ChapterTopicModel& entry : table) {
        if (entry.name == name)
            return entry.id;
    }
    return std::nullopt;
}

} // namespace

ScheduleSoloclassAppState scheduleSoloclassReducer(const ScheduleSoloclassAppState& state,
                                                   const ScheduleSoloclassAction& action) {
    ScheduleSoloclassAppState next = state;
    std::visit(Overload{
                   [&](const UpdateSoloClassSelectedSubject& a) {
                       next.selectedSubject = a.value;
                       next.selectedSubjectError.clear();
                   },
                   [&](const UpdateSoloClassSelectedSubjectError&) {
                       next.selectedSubjectError = QString::fromLatin1(subjectErrorMessage);
                       next.isClassLoading = false;
                   },
                   [&](const UpdateSelectedTopic& a) {
                       next.selectedTopic = a.value;
                       next.selectedTopicError.clear();
                   },
                   [&](const UpdateSelectedTopicError&) {
                       next.selectedTopicError = QString::fromLatin1(topicErrorMessage);
                       next.isClassLoading = false;
                   },
                   [&](const UpdateSoloClassAgenda& a) {
                       next.agenda = a.value;
                       next.agendaError.clear();
                   },
                   [&](const UpdateSoloClassAgendaError&) {
                       next.agendaError = QString::fromLatin1(agendaErrorMessage);
                       next.isClassLoading = false;
                   },
                   [&](const UpdateSoloClassDescription& a) {
                       next.description = a.value;
                       next.descriptionError.clear();
                   },
                   [&](const UpdateSoloClassDescriptionError&) {
                       next.descriptionError = QString::fromLatin1(descriptionErrorMessage);
                       next.isClassLoading = false;
                   },
                   [&](const UpdateSoloClassLectureNo& a) { next.lectureNo = a.value; },
                   [&](const UpdateAllTopics& a) { next.allTopics = a.value; },
                   [&](const UpdateSoloClassPickedFiles& a) { next.pickedFiles = a.value; },
                   [&](const UpdateSoloClassPickedFilesName& a) { next.pickedFilesName = a.value; },
                   [&](const RemoveSoloClassFile& a) {
                       next.pickedFilesName.removeAll(a.value);
                       next.pickedFiles.removeIf([&a](const UploadFile& file) { return file.name == a.value; });
                   },
                   [&](const RemovePreviousSoloClassFile& a) {
                       next.deletedFileId.push_back(a.value);
                       next.previousFiles.removeIf(
                           [&a](const LiveClassRoomFile& file) { return file.id == a.value; });
                   },
                   [&](const UpdateIsClassLoading& a) { next.isClassLoading = a.value; },
               },
               action);
    return next;
}

std::optional<SoloClassRoomFormFields> soloClassRoomFields(const ScheduleSoloclassAppState& state) {
    std::optional<QString> topicId = idOf(hardcoded::topicList(), state.selectedTopic);
    if (!topicId)
        topicId = idOf(state.allTopics, state.selectedTopic);
    const std::optional<QString> subjectId = idOf(hardcoded::soloClassSubjectList(), state.selectedSubject);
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
