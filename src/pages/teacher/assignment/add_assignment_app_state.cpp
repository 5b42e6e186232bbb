/*
 * Turns each user action in the assignment popup into a new state, checks the form before it is
 * sent, and works out the ids that go with the chosen labels. Choosing a value goes through the
 * reducer, which also drops that field's error; validation reads the store and dispatches an error
 * action back into the same reducer. The choice functions only read the state, so they can be
 * called at any time, but an empty label gives a meaningful choice only after validation has
 * passed.
 */
#include "pages/teacher/assignment/add_assignment_app_state.h"

#include "data/hardcoded/hardcoded_data.h"

namespace addassignment {

namespace {

// Joins the lambdas into one visitor for std::visit; an action type without a matching lambda
// fails to compile.
template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

// The match is exact and case-sensitive, and the first entry wins. A missing name gives nullopt,
// which stays distinct from an entry whose id is empty.
std::optional<QString> idOf(const QList<ChapterTopicModel>& table, const QString& name) {
    for (const ChapterTopicModel& entry : table) {
        if (entry.name == name)
            return entry.id;
    }
    return std::nullopt;
}

} // namespace

AddAssignmentAppState addAssignmentReducer(AddAssignmentAppState state, const AddAssignmentAction& action) {
    std::visit(
        Overloaded{
            [&](const UpdateSelectedSubject& a) {
                // A new choice clears the old message at once, without running validation again.
                state.selectedSubject = a.value;
                state.selectedSubjectError.clear();
            },
            [&](const UpdateSelectedSubjectError&) { state.selectedSubjectError = subjectErrorMessage; },
            [&](const UpdateSelectedTopic& a) {
                state.selectedTopic = a.value;
                state.selectedTopicError.clear();
            },
            [&](const UpdateSelectedTopicError&) { state.selectedTopicError = topicErrorMessage; },
            [&](const UpdateDescription& a) {
                state.description = a.value;
                state.descriptionError.clear();
            },
            [&](const UpdateDescriptionError&) { state.descriptionError = descriptionErrorMessage; },
            [&](const UpdateFileError& a) { state.fileError = a.value; },
            [&](const UpdatePickedFiles& a) { state.pickedFiles = a.value; },
            [&](const UpdatePickedFilesName& a) { state.pickedFilesName = a.value; },
            [&](const RemoveFileAction& a) {
                // Both lists are matched by file name and must shrink together: removing "a.pdf"
                // from a.pdf and b.pdf leaves b.pdf in each. Files sharing a name go together.
                state.pickedFilesName.removeAll(a.value);
                state.pickedFiles.removeIf([&a](const UploadFile& file) { return file.name == a.value; });
            },
            [&](const RemovePreviousAssignmentFile& a) {
                // The id is kept for the update request while the row disappears: with stored
                // files 4 and 7, removing 7 leaves 4 shown and 7 in deletedFileId.
                state.deletedFileId.push_back(a.value);
                state.previousFiles.removeIf(
                    [&a](const LiveClassRoomFile& file) { return file.id == a.value; });
            },
            [&](const UpdateIsAssignmentLoading& a) { state.isAssignmentLoading = a.value; },
        },
        action);
    return state;
}

bool validateAssignment(AddAssignmentStore& store) {
    const AddAssignmentAppState& state = store.state();
    // Each failure returns right after its dispatch, so one call reports one field at most.
    if (state.selectedSubject.isEmpty()) {
        store.dispatch(UpdateSelectedSubjectError{QString::fromLatin1(subjectErrorMessage)});
        return false;
    }
    if (state.selectedTopic.isEmpty()) {
        store.dispatch(UpdateSelectedTopicError{QString::fromLatin1(topicErrorMessage)});
        return false;
    }
    if (state.description.isEmpty()) {
        store.dispatch(UpdateDescriptionError{QString::fromLatin1(descriptionErrorMessage)});
        return false;
    }
    return true;
}

Choice subjectChoice(const AddAssignmentAppState& state) {
    // A subject missing from the table keeps its label and gets an empty id.
    return {idOf(hardcoded::subjectList(), state.selectedSubject).value_or(QString()), state.selectedSubject};
}

std::optional<Choice> topicChoice(const AddAssignmentAppState& state) {
    // The table wins even when the server also gave an id.
    if (const auto id = idOf(hardcoded::topicList(), state.selectedTopic))
        return Choice{*id, state.selectedTopic};
    if (!state.serverTopicId.isEmpty())
        return Choice{state.serverTopicId, state.selectedTopic};
    return std::nullopt;
}

} // namespace addassignment
