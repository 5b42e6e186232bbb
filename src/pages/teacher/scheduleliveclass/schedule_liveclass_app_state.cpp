/*
 * Reduces the popup's actions to a new state, checks the form and turns the chosen labels into the
 * ids and fields of a request. The reducer works on its own copy of the state, while the checks
 * and requestFields read the store and report a problem by dispatching an error action, which
 * shows a message and ends loading. The general subject runs through all of it: course type,
 * chapter and topic are then neither demanded nor sent. requestFields tests only that ids can be
 * found, so validateCreate or validateUpdate has to pass first for the remaining fields to be
 * filled.
 */
#include "pages/teacher/scheduleliveclass/schedule_liveclass_app_state.h"

#include "data/hardcoded/hardcoded_data.h"
#include "utils/formatting.h"

namespace scheduleliveclass {

namespace {

// Inherits the call operator of every lambda given, so std::visit picks the handler by the
// action's type. An action type that no handler accepts is a compile error, which guards against
// adding one and forgetting it here.
template <class... Fs> struct Overloaded : Fs... { using Fs::operator()...; };
// Lets Overloaded{...} deduce its base types from the lambdas, whose types cannot be written out.
template <class... Fs> Overloaded(Fs...) -> Overloaded<Fs...>;

using State = ScheduleLiveclassAppState;

// A value action: the value into its field, and the field's error cleared.
template <class Action> auto setValue(State& next, QString State::*field, QString State::*error) {
    // The state is captured by reference, so the handler must not outlive it; the reducer uses it
    // up within one std::visit call. The member pointers are copied.
    return [&next, field, error](const Action& a) {
        next.*field = a.value;
        (next.*error).clear();
    };
}

// An error action: its field's own message shown, and loading ended.
template <class Action> auto setError(State& next, QString State::*error, const char* message) {
    // The action's own text is ignored: the message fixed in the reducer's table is what appears.
    // Loading ends here because submit() does nothing while it is on, and the teacher must be able
    // to try again after correcting the field.
    return [&next, error, message](const Action&) {
        next.*error = QString::fromLatin1(message);
        next.isClassLoading = false;
    };
}

// An exact comparison. An empty subject therefore counts as not general, and the fields that
// depend on it stay required.
bool isGeneral(const State& state) {
    return state.selectedSubject == QLatin1String(generalSubject);
}

// The first entry with exactly this name wins if names repeat. No match gives nullopt, which
// callers can tell apart from an entry whose id is empty.
std::optional<QString> idOf(const QList<ChapterTopicModel>& table, const QString& name) {
    for (const ChapterTopicModel& entry : table) {
        if (entry.name == name)
            return entry.id;
    }
    return std::nullopt;
}

// One check of the form: whether it fails, and the error action that reports it.
struct Check {
    // A plain function pointer, so the lambdas below must capture nothing and judge by the state
    // they are passed.
    bool (*fails)(const State&);
    ScheduleLiveclassAction error;
};

const Check subjectCheck{[](const State& s) { return s.selectedSubject.isEmpty(); },
                         UpdateLiveClassSelectedSubjectError{QString::fromLatin1(subjectErrorMessage)}};
const Check dateCheck{[](const State& s) { return s.selectedDate.isEmpty(); },
                      UpdateLiveClassSelectedDateError{QString::fromLatin1(dateErrorMessage)}};
const Check startTimeCheck{[](const State& s) { return s.selectedStartTime.isEmpty(); },
                           UpdateLiveClassSelectedStartTimeError{QString::fromLatin1(startTimeErrorMessage)}};
const Check endTimeCheck{[](const State& s) { return s.selectedEndTime.isEmpty(); },
                         UpdateLiveClassSelectedEndTimeError{QString::fromLatin1(endTimeErrorMessage)}};
const Check classLevelCheck{
    [](const State& s) { return s.selectedClassLevel.isEmpty(); },
    UpdateLiveClassSelectedClassLevelError{QString::fromLatin1(classLevelErrorMessage)}};
// Passes for the general subject, as do the chapter and topic checks: those fields are hidden
// then, and an error on one would block the form with nothing on screen to correct.
const Check courseTypeCheck{
    [](const State& s) { return !isGeneral(s) && s.selectedCourseType.isEmpty(); },
    UpdateLiveClassSelectedCourseTypeError{QString::fromLatin1(courseTypeErrorMessage)}};
const Check chapterCheck{[](const State& s) { return !isGeneral(s) && s.selectedChapter.isEmpty(); },
                         UpdateLiveClassSelectedChapterError{QString::fromLatin1(chapterErrorMessage)}};
const Check topicCheck{[](const State& s) { return !isGeneral(s) && s.selectedTopic.isEmpty(); },
                       UpdateSelectedTopicError{QString::fromLatin1(topicErrorMessage)}};
const Check agendaCheck{[](const State& s) { return s.agenda.isEmpty(); },
                        UpdateLiveClassAgendaError{QString::fromLatin1(agendaErrorMessage)}};
const Check descriptionCheck{[](const State& s) { return s.description.isEmpty(); },
                             UpdateLiveClassDescriptionError{QString::fromLatin1(descriptionErrorMessage)}};

// Stops at the first failure, so one error is reported per attempt and the order of the list
// decides which.
bool runChecks(ScheduleLiveclassStore& store, std::initializer_list<const Check*> checks) {
    for (const Check* check : checks) {
        if (check->fails(store.state())) {
            store.dispatch(check->error);
            return false;
        }
    }
    return true;
}

// The id for a chapter or topic label: the built-in table's, else a fetched entry's, else the server's id
// for the class's own label.
std::optional<QString> choiceId(const QList<ChapterTopicModel>& table,
                                const QList<ChapterTopicModel>& fetched, const ChapterTopicModel& server,
                                const QString& label) {
    if (auto id = idOf(table, label))
        return id;
    if (auto id = idOf(fetched, label))
        return id;
    // Covers a class whose stored chapter or topic is in neither list. With a server entry of id
    // "7" and name "Waves", the label "Waves" yields "7", but any other unlisted label yields
    // nothing. An empty server id means there is no such entry.
    if (!server.id.isEmpty() && server.name == label)
        return server.id;
    return std::nullopt;
}

} // namespace

// The state is taken by value, so the handlers change this copy and the caller's state stays as it
// was. Choosing a chapter does not touch the topic here; clearing it takes a separate action.
ScheduleLiveclassAppState scheduleLiveclassReducer(ScheduleLiveclassAppState state,
                                                   const ScheduleLiveclassAction& action) {
    std::visit(
        Overloaded{
            setValue<UpdateLiveClassSelectedSubject>(state, &State::selectedSubject,
                                                     &State::selectedSubjectError),
            setError<UpdateLiveClassSelectedSubjectError>(state, &State::selectedSubjectError,
                                                          subjectErrorMessage),
            setValue<UpdateLiveClassSelectedDate>(state, &State::selectedDate, &State::selectedDateError),
            setError<UpdateLiveClassSelectedDateError>(state, &State::selectedDateError, dateErrorMessage),
            setValue<UpdateLiveClassSelectedStartTime>(state, &State::selectedStartTime,
                                                       &State::selectedStartTimeError),
            setError<UpdateLiveClassSelectedStartTimeError>(state, &State::selectedStartTimeError,
                                                            startTimeErrorMessage),
            setValue<UpdateLiveClassSelectedEndTime>(state, &State::selectedEndTime,
                                                     &State::selectedEndTimeError),
            setError<UpdateLiveClassSelectedEndTimeError>(state, &State::selectedEndTimeError,
                                                          endTimeErrorMessage),
            setValue<UpdateLiveClassSelectedChapter>(state, &State::selectedChapter,
                                                     &State::selectedChapterError),
            setError<UpdateLiveClassSelectedChapterError>(state, &State::selectedChapterError,
                                                          chapterErrorMessage),
            setValue<UpdateSelectedTopic>(state, &State::selectedTopic, &State::selectedTopicError),
            setError<UpdateSelectedTopicError>(state, &State::selectedTopicError, topicErrorMessage),
            setValue<UpdateLiveClassSelectedClassLevel>(state, &State::selectedClassLevel,
                                                        &State::selectedClassLevelError),
            setError<UpdateLiveClassSelectedClassLevelError>(state, &State::selectedClassLevelError,
                                                             classLevelErrorMessage),
            setValue<UpdateLiveClassSelectedCourseType>(state, &State::selectedCourseType,
                                                        &State::selectedCourseTypeError),
            setError<UpdateLiveClassSelectedCourseTypeError>(state, &State::selectedCourseTypeError,
                                                             courseTypeErrorMessage),
            setValue<UpdateLiveClassAgenda>(state, &State::agenda, &State::agendaError),
            setError<UpdateLiveClassAgendaError>(state, &State::agendaError, agendaErrorMessage),
            setValue<UpdateLiveClassDescription>(state, &State::description, &State::descriptionError),
            setError<UpdateLiveClassDescriptionError>(state, &State::descriptionError,
                                                      descriptionErrorMessage),
            [&](const UpdateLiveClassLectureNo& a) { state.lectureNo = a.value; },
            [&](const UpdateAllTopics& a) { state.allTopics = a.value; },
            [&](const UpdateLiveClassPickedFiles& a) { state.pickedFiles = a.value; },
            [&](const UpdateLiveClassPickedFilesName& a) { state.pickedFilesName = a.value; },
            [&](const RemoveLiveClassFile& a) {
                // Both lists are filtered by file name to keep them in step, so two picked files
                // with the same name are removed together.
                state.pickedFilesName.removeAll(a.value);
                state.pickedFiles.removeIf([&a](const UploadFile& file) { return file.name == a.value; });
            },
            [&](const RemovePreviousLiveClassFile& a) {
                // The entry leaves previousFiles below, so its id is kept here as the record of
                // what was removed.
                state.deletedFileId.push_back(a.value);
                state.previousFiles.removeIf(
                    [&a](const LiveClassRoomFile& file) { return file.id == a.value; });
            },
            [&](const UpdateIsClassLoading& a) { state.isClassLoading = a.value; },
        },
        action);
    return state;
}

// Runs the same ten checks as validateUpdate in another order. With date and chapter both missing
// for a non-general subject, this one reports the chapter and validateUpdate the date.
bool validateCreate(ScheduleLiveclassStore& store) {
    return runChecks(store,
                     {&subjectCheck, &courseTypeCheck, &chapterCheck, &topicCheck, &dateCheck,
                      &startTimeCheck, &endTimeCheck, &classLevelCheck, &agendaCheck, &descriptionCheck});
}

bool validateUpdate(ScheduleLiveclassStore& store) {
    return runChecks(store, {&subjectCheck, &classLevelCheck, &courseTypeCheck, &dateCheck, &startTimeCheck,
                             &endTimeCheck, &chapterCheck, &topicCheck, &agendaCheck, &descriptionCheck});
}

// Chapter and topic play no part. The general subject needs only a class level besides; any other
// subject also needs a course type.
bool canFetchLectureNumber(const ScheduleLiveclassAppState& state) {
    if (state.selectedSubject.isEmpty() || state.selectedClassLevel.isEmpty())
        return false;
    return isGeneral(state) || !state.selectedCourseType.isEmpty();
}

std::optional<LiveClassFormFields> requestFields(ScheduleLiveclassStore& store) {
    // A copy, so all fields come from one moment even if a dispatch below changes the store.
    const State state = store.state();
    // The subject has no server fallback, unlike chapter and topic: a label outside the built-in
    // list is refused with the subject error.
    const std::optional<QString> subjectId = idOf(hardcoded::subjectList(), state.selectedSubject);
    if (!subjectId) {
        store.dispatch(UpdateLiveClassSelectedSubjectError{QString::fromLatin1(subjectErrorMessage)});
        return std::nullopt;
    }
    LiveClassFormFields fields;
    fields.subject = {*subjectId, state.selectedSubject};
    // For the general subject these three fields keep their defaults, even if the state still
    // holds choices made under an earlier subject.
    if (!isGeneral(state)) {
        // The empty list stands for fetched entries, which only topics have; a chapter comes from
        // the built-in table or from the class being edited.
        const std::optional<QString> chapterId =
            choiceId(hardcoded::chapter(), {}, state.serverChapter, state.selectedChapter);
        if (!chapterId) {
            store.dispatch(UpdateLiveClassSelectedChapterError{QString::fromLatin1(chapterErrorMessage)});
            return std::nullopt;
        }
        // Fetched topics are searched after the built-in ones, so a name found in both takes the
        // built-in id.
        const std::optional<QString> topicId =
            choiceId(hardcoded::topicList(), state.allTopics, state.serverTopic, state.selectedTopic);
        if (!topicId) {
            store.dispatch(UpdateSelectedTopicError{QString::fromLatin1(topicErrorMessage)});
            return std::nullopt;
        }
        fields.classType = state.selectedCourseType;
        fields.chapter = {*chapterId, state.selectedChapter};
        fields.topic = {*topicId, state.selectedTopic};
    }
    fields.classLevel = state.selectedClassLevel;
    fields.scheduledDate = state.selectedDate;
    fields.scheduledStartTime = state.selectedStartTime;
    fields.scheduledEndTime = state.selectedEndTime;
    fields.agenda = withCrlfLineBreaks(state.agenda);
    // No check covers the lecture number, so it goes out as the state holds it.
    fields.lectureNo = state.lectureNo;
    fields.description = state.description;
    return fields;
}

} // namespace scheduleliveclass
