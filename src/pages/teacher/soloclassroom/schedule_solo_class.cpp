/*
 * Runs the form that creates a solo class room and opens it. Input goes one way: a field
 * dispatches to the popup's store, and `render` writes the new state back to the fields. The first
 * showing starts two independent lookups, for the lecture number and the topics, whose results
 * also arrive through the store. "Start" leads to `handleCreateSoloClass`, which validates,
 * uploads the form, closes the popup and then opens the room through a callback.
 */
#include "pages/teacher/soloclassroom/schedule_solo_class.h"

#include "base/base_screen.h"
#include "apiservices/models/liveclass/lecture_number_models.h"
#include "apiservices/models/mycourses/my_courses_models.h"
#include "base/logging.h"
#include "base/routes.h"
#include "base/overlay.h"
#include "components/inputField/dropdown.h"
#include "components/inputField/text_field_default.h"
#include "components/inputField/text_field_without_suffix.h"
#include "store/services.h"
#include "utils/filebox/pick_pdf_files.h"
#include "components/filebox/picked_file.h"
#include "utils/toast.h"
#include "utils/upload_outcome.h"
#include "utils/user_details.h"

#include <QPushButton>
#include <QVBoxLayout>

using namespace schedulesoloclass;

namespace {

const QString someIssue = QStringLiteral("Some issue, please try again");

// Both halves of an entry are the name, so what a dropdown reports and the store keeps is a name;
// the id stays behind in the table.
QList<DropdownEntry> entriesOf(const QList<ChapterTopicModel>& table) {
    QList<DropdownEntry> entries;
    for (const ChapterTopicModel& entry : table)
        entries.push_back({entry.name, entry.name});
    return entries;
}

// The store marks "nothing chosen" with an empty string, while the dropdown expects no value at
// all.
std::optional<QString> selection(const QString& label) {
    return label.isEmpty() ? std::nullopt : std::optional<QString>(label);
}

// Opens the room screen of a created room over the current screen.
void openSoloClassRoom(QPointer<QWidget> context, qint64 soloClassRoomId) {
    // The route takes the id as decimal text: 42 becomes "42".
    navigate(context, route::SoloClassRoom{QString::number(soloClassRoomId)});
}

} // namespace

void openScheduleSoloClass(QWidget* context) {
    // Each opening gets a new screen with a new store, so nothing typed into an earlier popup
    // comes back.
    if (context)
        showDialog(context, ScheduleSoloClass::getScreen());
}

ScheduleSoloClass::ScheduleSoloClass(ScheduleSoloclassStore& store, QWidget* parent)
    : FormDialog(QStringLiteral("scheduleSoloClass"), QStringLiteral("Solo record"), {}, parent), m_store(&store) {
    const ScheduleSoloclassAppState& initial = store.state();
    QVBoxLayout* form = addScrollingForm(QStringLiteral("scheduleSoloClass"), QSize(500, 460));
    // The layout's parent is the scrolling content widget, which becomes the parent of the fields.
    QWidget* content = form->parentWidget();

    m_subject = new Dropdown(
        entriesOf(hardcoded::soloClassSubjectList()), selection(initial.selectedSubject),
        initial.selectedSubjectError,
        [this](const QString& value) {
            // The field handlers check the store because `m_store` is a guarded pointer and does
            // not keep it alive.
            if (m_store)
                m_store->dispatch(UpdateSoloClassSelectedSubject{value});
        },
        QStringLiteral("Select Subject..."), content);
    m_topic = new Dropdown(
        entriesOf(initial.allTopics), selection(initial.selectedTopic), initial.selectedTopicError,
        [this](const QString& value) {
            if (m_store)
                m_store->dispatch(UpdateSelectedTopic{value});
        },
        QStringLiteral("Select topic..."), content);
    // The callback is empty because the number comes from the lookup through `render`; text typed
    // here would not reach the store.
    m_lecture = new TextFieldDefault(initial.lectureNo, QString(), [](const QString&) {}, QStringLiteral("Lecture"),
                                     false, content);
    m_agenda = new TextFieldWithoutSuffix(
        initial.agendaError,
        [this](const QString& text) {
            if (m_store)
                m_store->dispatch(UpdateSoloClassAgenda{text});
        },
        QStringLiteral("Agenda"), initial.agenda, content);
    m_description = new TextFieldWithoutSuffix(
        initial.descriptionError,
        [this](const QString& text) {
            if (m_store)
                m_store->dispatch(UpdateSoloClassDescription{text});
        },
        QStringLiteral("Description"), initial.description, content);
    m_picked = new PickedFile(
        [this] {
            if (m_store)
                pickFilesforSoloclass(*m_store, this);
        },
        [this](const QString& name) {
            if (m_store)
                m_store->dispatch(RemoveSoloClassFile{name});
        },
        initial.pickedFilesName, content);

    form->addWidget(m_subject);
    form->addWidget(m_topic);
    form->addWidget(m_lecture);
    form->addWidget(m_agenda);
    form->addWidget(m_description);
    form->addWidget(m_picked);
    form->addStretch(1);

    connect(addPrimaryButton(QStringLiteral("scheduleSoloClassStart"), PrimaryButton::Form, QStringLiteral("Start")),
            &QPushButton::clicked, this, &ScheduleSoloClass::start);
    // Rendering is connected last, since `render` uses all the fields created above.
    renderFrom(store, &ScheduleSoloClass::render);
}

QWidget* ScheduleSoloClass::getScreen() {
    return getBaseScreen<ScheduleSoloclassAppState>(scheduleSoloclassReducer, ScheduleSoloclassAppState{},
                                                    [](QWidget* holder) {
                                                        return new ScheduleSoloClass(
                                                            *findStore<ScheduleSoloclassAppState>(holder), holder);
                                                    });
}

void ScheduleSoloClass::start() {
    if (!m_store || m_store->state().isClassLoading)
        return;
    // The callback holds the window and not the popup, because the popup's layer is closed before
    // the room is opened and the navigation needs a widget that is still there.
    handleCreateSoloClass(m_store, this, [window = QPointer<QWidget>(window())](qint64 soloClassRoomId) {
        openSoloClassRoom(window, soloClassRoomId);
    });
}

// The lookups run once the popup is in the window, where the signed-in user's token is found.
void ScheduleSoloClass::showEvent(QShowEvent* event) {
    FormDialog::showEvent(event);
    // A widget can be shown more than once, for instance when its window is restored after being
    // minimized. The flag keeps the lookups to the first time.
    if (m_opened)
        return;
    m_opened = true;
    // Neither task is awaited: a QCoro task starts running at once and goes on after its handle is
    // dropped. The two can finish in either order, and each updates a different part of the state.
    getLectureNumberAPI(m_store);
    showAllTopics(m_store);
}

// Copies the whole state into the fields after a change. The topic entries and file names are
// compared first, so typing in a text field does not set those lists again.
void ScheduleSoloClass::render(const ScheduleSoloclassAppState& state) {
    m_subject->setSelectedValue(selection(state.selectedSubject));
    m_subject->setErrorText(state.selectedSubjectError);
    const QList<DropdownEntry> topics = entriesOf(state.allTopics);
    if (m_topic->entries() != topics)
        m_topic->setEntries(topics);
    m_topic->setSelectedValue(selection(state.selectedTopic));
    m_topic->setErrorText(state.selectedTopicError);
    // A topic can be chosen for one subject only; for any other, or none, the dropdown is
    // disabled.
    m_topic->setEnabled(state.selectedSubject == QLatin1String(topicSubject));
    m_lecture->setText(state.lectureNo);
    m_agenda->setInitialText(state.agenda);
    m_agenda->setErrorText(state.agendaError);
    m_description->setInitialText(state.description);
    m_description->setErrorText(state.descriptionError);
    if (m_picked->names() != state.pickedFilesName)
        m_picked->setNames(state.pickedFilesName);
    setBusy(state.isClassLoading);
}

QCoro::Task<> getLectureNumberAPI(QPointer<ScheduleSoloclassStore> store) {
    if (!store)
        co_return;
    RemoteDataSource& remote = services(store).remote();
    const GetLectureNoRequestModel request{.classLevel = {}, .classType = {}, .subjectName = {}, .isSoloClass = true};
    const auto answer = co_await attempt(remote.getLectureNumber(request), store, lcSoloClass, "Solo lecture number failed");
    // The store is itself the context of the call, so this check is enough before the dispatch; no
    // separate widget is involved.
    if (answer.outcome == CallOutcome::Abandoned)
        co_return;
    // The form shows the number after the one returned: an answer of 7 gives "8", and 0 gives "1".
    // A failed lookup gives "0" without a message and does not block the form.
    const QString lectureNo = answer.answered() ? QString::number(answer.data().data + 1) : QStringLiteral("0");
    store->dispatch(UpdateSoloClassLectureNo{lectureNo});
}

QCoro::Task<> showAllTopics(QPointer<ScheduleSoloclassStore> store) {
    if (!store)
        co_return;
    RemoteDataSource& remote = services(store).remote();
    PhysicsCourseTopicsRequestModel request;
    const auto answer =
        co_await attempt(remote.getAllTopics(std::move(request)), store, lcSoloClass, "Solo class topics failed");
    if (answer.outcome == CallOutcome::Abandoned)
        co_return;
    // A failed lookup stores an empty list, so the dropdown has no topics and no warning is shown.
    QList<ChapterTopicModel> topics;
    if (answer.answered()) {
        for (const AccountCatalogueEntry& item : answer.data().result)
            topics.push_back({item.id, item.name});
    }
    store->dispatch(UpdateAllTopics{topics});
}

void pickFilesforSoloclass(ScheduleSoloclassStore& store, QWidget* context) {
    const PickedPdfFiles picked = pickPdfFiles(context, true);
    // Cancelling the picker leaves the files picked earlier in place.
    if (picked.isEmpty())
        return;
    // Files and names are kept separately: the upload reads the files, while the form shows the
    // names. Both have to be dispatched for the two to match.
    store.dispatch(UpdateSoloClassPickedFiles{picked.files});
    store.dispatch(UpdateSoloClassPickedFilesName{picked.names});
}

QCoro::Task<> handleCreateSoloClass(QPointer<ScheduleSoloclassStore> store, QPointer<QWidget> context,
                                    std::function<void(qint64 soloClassRoomId)> openRoom) {
    if (!store || !context || store->state().isClassLoading)
        co_return;
    // The flag goes up before the first suspension, so another press during the upload stops at
    // the check above and cannot create a second room.
    store->dispatch(UpdateIsClassLoading{true});
    if (!validateSoloClass(*store))
        co_return;
    const std::optional<SoloClassRoomFormFields> fields = soloClassRoomFields(store->state());
    if (!fields) {
        store->dispatch(UpdateSelectedTopicError{QString::fromLatin1(topicErrorMessage)});
        co_return;
    }
    // Everything the request needs is collected before the wait: the form from the current state
    // and the token through the popup, which may be gone afterwards.
    MultipartForm form = soloClassRoomCreateForm(*fields, store->state().pickedFiles);
    const QString authorization = getUserToken(context.data());
    // Toasts go to the window: a success or a refusal closes the popup.
    QPointer<QWidget> window = context->window();
    QCoro::Task<UploadResult> sending = sendUploadForm(std::move(form), authorization, QStringLiteral("Solo class room create"));
    const UploadResult result = co_await sending;
    // If the popup or its store went away during the upload, nothing is shown or opened, whatever
    // the result was.
    if (!store || !context)
        co_return;
    // The form is released before the result is examined, so it can be used again after a failure.
    store->dispatch(UpdateIsClassLoading{false});
    if (result.outcome != UploadResult::Outcome::Success) {
        const UploadOutcomeTexts texts{QStringLiteral("Solo class room create"), QString(),
                                       QStringLiteral("Failed to create soloclass"), someIssue};
        reportUploadFailure(result, context, window, texts);
        co_return;
    }
    // A successful upload can still come without a room id. There is no room to open then, so the
    // popup stays and an error is shown.
    const std::optional<qint64> soloClassRoomId = result.soloClassRoomId();
    if (!soloClassRoomId) {
        qCDebug(lcSoloClass) << "The created solo class room answer has no soloClassRoomId";
        showToast(window, someIssue, ToastKind::error);
        co_return;
    }
    // The dialog layer lies over every screen, so it closes before the room screen opens.
    closeOverlay(context);
    // The callback and `window` belong to this coroutine, so both are still usable after the popup
    // has closed. An empty callback skips only the navigation; the success message appears either
    // way.
    if (openRoom)
        openRoom(*soloClassRoomId);
    showToast(window, QStringLiteral("SoloClass Scheduled successfully"), ToastKind::success);
}
