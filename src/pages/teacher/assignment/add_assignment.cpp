/*
 * The teacher's popup for creating or editing an assignment, with subject, topic, description and
 * PDF files. Each input dispatches its change to the store, and render copies the store's state
 * back into the widgets, so the store holds the form's truth. Submitting goes to the create or the
 * update handler, which validates, resolves the topic, checks the files and then shares one upload
 * routine. That routine marks the form as loading, waits for the server and reports the outcome.
 */
#include "pages/teacher/assignment/add_assignment.h"

#include "base/base_screen.h"
#include "components/inputField/dropdown.h"
#include "components/inputField/text_field_without_suffix.h"
#include "data/hardcoded/hardcoded_data.h"
#include "utils/file_names.h"
#include "utils/filebox/pick_pdf_files.h"
#include "components/filebox/picked_file.h"
#include "utils/toast.h"
#include "utils/upload_outcome.h"
#include "utils/user_details.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The name fills both parts of an entry, so what a dropdown reports and what the store keeps is
// the name itself, not an id.
QList<DropdownEntry> entriesOf(const QList<ChapterTopicModel>& table) {
    QList<DropdownEntry> entries;
    for (const ChapterTopicModel& entry : table)
        entries.push_back({entry.name, entry.name});
    return entries;
}

// The state marks "nothing chosen" with an empty string, the dropdown with nullopt; this converts
// the first to the second.
std::optional<QString> selection(const QString& label) {
    return label.isEmpty() ? std::nullopt : std::optional<QString>(label);
}

} // namespace

AddAssignment::AddAssignment(AddAssignmentStore& store, std::function<void()> updateCallback,
                             std::function<void()> createCallback, QWidget* parent)
    : FormDialog(QStringLiteral("addAssignment"), QStringLiteral("Assignment"), {}, parent), m_store(&store),
      m_updateCallback(std::move(updateCallback)), m_createCallback(std::move(createCallback)) {
    const AddAssignmentAppState& initial = store.state();
    QVBoxLayout* form = addScrollingForm(QStringLiteral("addAssignment"), QSize(500, 400));
    QWidget* content = form->parentWidget();

    m_subject = new Dropdown(
        entriesOf(hardcoded::subjectList()), selection(initial.selectedSubject), initial.selectedSubjectError,
        [this](const QString& value) {
            if (m_store)
                m_store->dispatch(addassignment::UpdateSelectedSubject{value});
        },
        QStringLiteral("Select Subject..."), content);
    m_topic = new Dropdown(
        entriesOf(hardcoded::topicList()), selection(initial.selectedTopic), initial.selectedTopicError,
        [this](const QString& value) {
            if (m_store)
                m_store->dispatch(addassignment::UpdateSelectedTopic{value});
        },
        QStringLiteral("Select topic..."), content);
    m_description = new TextFieldWithoutSuffix(
        initial.descriptionError,
        [this](const QString& text) {
            if (m_store)
                m_store->dispatch(addassignment::UpdateDescription{text});
        },
        QStringLiteral("Description"), initial.description, content);
    // The first callback opens the file picker, the second removes a picked file by its name, so
    // the name is the key that the reducer gets.
    m_picked = new PickedFile(
        [this] {
            if (m_store)
                addassignment::pickFiles(*m_store, this);
        },
        [this](const QString& name) {
            if (m_store)
                m_store->dispatch(addassignment::RemoveFileAction{name});
        },
        initial.pickedFilesName, content);
    m_fileError = new QLabel(content);
    m_fileError->setObjectName(QStringLiteral("addAssignmentFileError"));
    // Made without a parent; adding it to the form below gives it one. It sits under the file
    // error and is refilled by renderPreviousFiles.
    m_previousLayout = new QVBoxLayout;
    m_previousLayout->setSpacing(6);

    form->addWidget(m_subject);
    form->addWidget(m_topic);
    form->addWidget(m_description);
    form->addWidget(m_picked);
    form->addWidget(m_fileError);
    form->addLayout(m_previousLayout);
    form->addStretch(1);

    connect(addPrimaryButton(QStringLiteral("addAssignmentSubmit"), PrimaryButton::Form), &QPushButton::clicked,
            this, &AddAssignment::submit);
    // Must stay last: render writes to every widget made above.
    renderFrom(store, &AddAssignment::render);
}

QWidget* AddAssignment::getScreen(qint64 assignmentId, bool isEditScreen, const QString& subject,
                                  const QString& topic, const QString& description,
                                  const QList<LiveClassRoomFile>& previousFiles, std::function<void()> updateCallback,
                                  std::function<void()> createCallback, const QString& serverTopicId) {
    AddAssignmentAppState initial;
    initial.assignmentId = assignmentId;
    initial.isEditScreen = isEditScreen;
    initial.selectedSubject = subject;
    initial.selectedTopic = topic;
    initial.description = description;
    initial.previousFiles = previousFiles;
    initial.serverTopicId = serverTopicId;
    // The callbacks are moved into the factory and copied from there into the dialog, so they
    // outlive this call's arguments.
    return getBaseScreen<AddAssignmentAppState>(
        addassignment::addAssignmentReducer, initial,
        [update = std::move(updateCallback), create = std::move(createCallback)](QWidget* holder) {
            return new AddAssignment(*findStore<AddAssignmentAppState>(holder), update, create, holder);
        });
}

void AddAssignment::submit() {
    // While an upload runs, further clicks are ignored, so one form is not sent twice. The flag is
    // dispatched before the upload's first await.
    if (!m_store || m_store->state().isAssignmentLoading)
        return;
    if (m_store->state().isEditScreen)
        addassignment::handleUpdate(m_store, this, m_updateCallback);
    else
        addassignment::handleCreate(m_store, this, m_createCallback);
}

void AddAssignment::render(const AddAssignmentAppState& state) {
    m_subject->setSelectedValue(selection(state.selectedSubject));
    m_subject->setErrorText(state.selectedSubjectError);
    // A topic the table lacks (an edit of an assignment saved under another label) stays shown and chosen.
    QList<DropdownEntry> topics = entriesOf(hardcoded::topicList());
    // If the table has only "Optics" and the state holds "Waves", "Waves" is added for this
    // render; without it the dropdown would have no entry to match the selection.
    if (!state.selectedTopic.isEmpty() && !topics.contains(DropdownEntry{state.selectedTopic, state.selectedTopic}))
        topics.push_back({state.selectedTopic, state.selectedTopic});
    // Compared first so that a render caused by another field, such as typing in the description,
    // does not rebuild the list.
    if (m_topic->entries() != topics)
        m_topic->setEntries(topics);
    m_topic->setSelectedValue(selection(state.selectedTopic));
    m_topic->setErrorText(state.selectedTopicError);
    // Just the exact label "PHYSICS" enables the topic. Any other subject disables the dropdown
    // but leaves the chosen topic in the state.
    m_topic->setEnabled(state.selectedSubject == QLatin1String("PHYSICS"));
    m_description->setInitialText(state.description);
    m_description->setErrorText(state.descriptionError);
    if (m_picked->names() != state.pickedFilesName)
        m_picked->setNames(state.pickedFilesName);
    m_fileError->setText(state.fileError ? QStringLiteral("Please select file") : QString());
    renderPreviousFiles(state.previousFiles);

    setPrimaryLabel(state.isEditScreen ? QStringLiteral("Update Assignment") : QStringLiteral("Send"));
    setBusy(state.isAssignmentLoading);
}

// Rebuilds all the rows from the state on each render, so pointers to rows or remove buttons must
// not be kept across renders.
void AddAssignment::renderPreviousFiles(const QList<LiveClassRoomFile>& files) {
    qDeleteAll(m_previousRows);
    m_previousRows.clear();
    // The buttons are children of their rows and were deleted with them, so this list is only
    // emptied.
    m_previousRemoveButtons.clear();
    for (const LiveClassRoomFile& file : files) {
        auto* row = new QFrame;
        row->setObjectName(QStringLiteral("addAssignmentPreviousFile"));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(8, 4, 4, 4);
        const QString name = extractFileNameFromS3URL(file.key);
        auto* label = new QLabel(row);
        label->setToolTip(name);
        // Names wider than 400 pixels are cut with an ellipsis; the tooltip keeps the full name.
        label->setText(label->fontMetrics().elidedText(name, Qt::ElideRight, 400));
        auto* remove = closeIconButton(row, QStringLiteral("Remove ") + name);
        // Copied for the click handler, since `file` refers into a list that may be gone by the
        // time of a click.
        const qint64 id = file.id;
        connect(remove, &QToolButton::clicked, this, [this, id] {
            if (m_store)
                m_store->dispatch(addassignment::RemovePreviousAssignmentFile{id});
        });
        line->addWidget(label, 1);
        line->addWidget(remove);
        m_previousLayout->addWidget(row);
        m_previousRows.push_back(row);
        m_previousRemoveButtons.push_back(remove);
    }
}

namespace addassignment {

void pickFiles(AddAssignmentStore& store, QWidget* context) {
    const PickedPdfFiles picked = pickPdfFiles(context, true);
    // Picking nothing keeps the earlier choice and its names.
    if (picked.isEmpty())
        return;
    // Files and names are separate parts of the state: the names are what the form displays, the
    // files are what gets uploaded. Both must be updated together.
    store.dispatch(UpdatePickedFiles{picked.files});
    store.dispatch(UpdatePickedFilesName{picked.names});
}

namespace {

// Sends the form and reports the outcome: a success runs `done`, closes the popup and shows `successText`;
// another 2xx status closes it with the warning `refusedText`; a failure keeps it open with an error.
QCoro::Task<> sendAssignmentForm(QPointer<AddAssignmentStore> store, QPointer<QWidget> context, MultipartForm form,
                                 std::function<void()> done, QString successText, QString refusedText) {
    // Needs a live store and context on entry; both handlers check them and do not suspend before
    // calling. Setting the flag here also makes render show the form as busy.
    store->dispatch(UpdateIsAssignmentLoading{true});
    const QString authorization = getUserToken(context.data());
    QCoro::Task<UploadResult> sending = sendUploadForm(std::move(form), authorization, QStringLiteral("Assignment upload"));
    const UploadResult result = co_await sending;
    // The popup may have closed during the upload. Then no outcome is shown and `done` does not
    // run, even if the server accepted the form.
    if (!store || !context)
        co_return;
    // Cleared before the report, because a success closes the popup, while a failure leaves it
    // open for another try.
    store->dispatch(UpdateIsAssignmentLoading{false});
    const UploadOutcomeTexts texts{QStringLiteral("Assignment upload"), successText, refusedText,
                                   QStringLiteral("Some issue, please try again")};
    reportUploadOutcome(result, context, context->window(), texts, done);
}

// The topic choice for the request, or nullopt after flagging the topic when no id is known for it.
std::optional<Choice> requestTopic(AddAssignmentStore& store) {
    std::optional<Choice> topic = topicChoice(store.state());
    if (!topic)
        store.dispatch(UpdateSelectedTopicError{QString::fromLatin1(topicErrorMessage)});
    return topic;
}

} // namespace

// The parameters are taken by value because the coroutine outlives its caller's arguments; the
// guarded pointers turn null if the store or the popup is destroyed.
QCoro::Task<> handleCreate(QPointer<AddAssignmentStore> store, QPointer<QWidget> context,
                           std::function<void()> createCallback) {
    if (!store || !context || !validateAssignment(*store))
        co_return;
    // A copy, so the dispatches below do not change what is checked and sent.
    const AddAssignmentAppState state = store->state();
    // Clears the file error when at least one file is picked. With none the loop does nothing, and
    // the flag is left to the check below.
    for (qsizetype i = 0; i < state.pickedFiles.size(); ++i)
        store->dispatch(UpdateFileError{false});
    // Comes before the file check, so a topic without a known id is flagged first and a missing
    // file only on a later submit.
    const std::optional<Choice> topic = requestTopic(*store);
    if (!topic)
        co_return;
    if (state.pickedFiles.isEmpty()) {
        store->dispatch(UpdateFileError{true});
        co_return;
    }
    MultipartForm form = assignmentCreateForm(subjectChoice(state), *topic, state.description, state.pickedFiles);
    QString successText = QStringLiteral("Assignment created successfully");
    QString refusedText = QStringLiteral("Failed to upload files");
    QCoro::Task<> sending = sendAssignmentForm(store, context, std::move(form), std::move(createCallback),
                                               std::move(successText), std::move(refusedText));
    // Makes this task finish once the upload has been reported; submit itself does not wait for
    // it.
    co_await sending;
}

QCoro::Task<> handleUpdate(QPointer<AddAssignmentStore> store, QPointer<QWidget> context,
                           std::function<void()> updateCallback) {
    if (!store || !context || !validateAssignment(*store))
        co_return;
    const AddAssignmentAppState state = store->state();
    const std::optional<Choice> topic = requestTopic(*store);
    if (!topic)
        co_return;
    // An edit may rely on files already stored: one previous file and no new pick passes, but
    // removing that file without picking another raises the error.
    if (state.pickedFilesName.isEmpty() && state.previousFiles.isEmpty()) {
        store->dispatch(UpdateFileError{true});
        co_return;
    }
    store->dispatch(UpdateFileError{false});
    // The previous files that remain are not passed on; the form is given `deletedFileId` and the
    // newly picked files.
    MultipartForm form = assignmentUpdateForm(state.assignmentId, subjectChoice(state), *topic, state.description,
                                              state.deletedFileId, state.pickedFiles);
    QString successText = QStringLiteral("Assignment update successfully");
    QString refusedText = QStringLiteral("Failed to update assignment");
    QCoro::Task<> sending = sendAssignmentForm(store, context, std::move(form), std::move(updateCallback),
                                               std::move(successText), std::move(refusedText));
    co_await sending;
}

} // namespace addassignment
