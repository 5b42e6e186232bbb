/*
 * Runs the popup form that schedules a live class or updates an existing one. Field callbacks
 * dispatch actions to the store, and render copies the resulting state back into the widgets, so
 * the state is what holds the form. getScreen fills that state from its parameters, and
 * isEditScreen then decides the title, the button's text and which request submit sends.
 * Coroutines load the lecture number and the topics and send the form. The popup can close and the
 * selection can change while they wait, so they hold guarded pointers and check them again before
 * they touch the store.
 */
#include "pages/teacher/scheduleliveclass/schedule_live_class.h"

#include "base/base_screen.h"
#include "apiservices/models/liveclass/lecture_number_models.h"
#include "apiservices/models/mycourses/my_courses_models.h"
#include "base/logging.h"
#include "base/overlay.h"
#include "components/inputField/dropdown.h"
#include "components/inputField/text_field_default.h"
#include "components/inputField/text_field_suffix.h"
#include "components/inputField/text_field_without_suffix.h"
#include "components/navbar/nav_icon.h"
#include "data/hardcoded/hardcoded_data.h"
#include "pages/teacher/scheduleliveclass/schedule_pickers.h"
#include "store/services.h"
#include "utils/file_names.h"
#include "utils/filebox/pick_pdf_files.h"
#include "components/filebox/picked_file.h"
#include "utils/toast.h"
#include "utils/upload_outcome.h"
#include "utils/user_details.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace scheduleliveclass;

namespace {

// The preferred size of the form's scrolling area; showEvent goes below it when the window is too
// small.
constexpr int contentWidth = 500;
constexpr int contentHeight = 700;

// The name serves as both value and label, so the dropdowns and the state deal in names. An id has
// to be looked up again by name, as showTopicsforLiveClassByChapter does for the chapter.
QList<DropdownEntry> entriesOf(const QList<ChapterTopicModel>& table) {
    QList<DropdownEntry> entries;
    for (const ChapterTopicModel& entry : table)
        entries.push_back({entry.name, entry.name});
    return entries;
}

// The state marks "nothing chosen" with an empty string, while the dropdown wants an empty
// optional for it.
std::optional<QString> selection(const QString& label) {
    return label.isEmpty() ? std::nullopt : std::optional<QString>(label);
}

// Shows `entries` with `selected` among them: a value the table lacks (a class saved under another label)
// stays shown and chosen.
void showChoices(Dropdown* dropdown, QList<DropdownEntry> entries, const QString& selected) {
    // entries is a copy, so the added value does not end up in the caller's table.
    if (!selected.isEmpty() && !entries.contains(DropdownEntry{selected, selected}))
        entries.push_back({selected, selected});
    // render calls this on each state change, so the list is replaced only when it differs. It
    // goes in before the selection, so that the value to select is already among the entries.
    if (dropdown->entries() != entries)
        dropdown->setEntries(entries);
    dropdown->setSelectedValue(selection(selected));
}

// The pixel ratio of the widget's screen is passed on so that the icon is drawn at the resolution
// that screen needs.
QIcon lineIcon(const QString& name, const QWidget* widget) {
    return QIcon(navIcon(name, QColor(brandBlueRgb), 20, widget->devicePixelRatioF()));
}

QString dialogTitle(const ScheduleLiveclassAppState& state) {
    return state.isEditScreen ? QStringLiteral("Update Schedule Class") : QStringLiteral("Schedule Class");
}

} // namespace

ScheduleLiveClass::ScheduleLiveClass(ScheduleLiveclassStore& store, std::function<void()> callback,
                                     QWidget* parent)
    : FormDialog(QStringLiteral("scheduleLiveClass"), dialogTitle(store.state()), {}, parent), m_store(&store),
      m_callback(std::move(callback)), m_builtAt(QTime::currentTime()) {
    // The fields are built with the values the store holds at this moment, which in an update are
    // those of the saved class.
    const ScheduleLiveclassAppState& initial = store.state();
    QVBoxLayout* form = addScrollingForm(QStringLiteral("scheduleLiveClass"), QSize(contentWidth, contentHeight));
    scrollArea()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QWidget* content = form->parentWidget();

    m_subject = new Dropdown(
        entriesOf(hardcoded::subjectList()), selection(initial.selectedSubject), initial.selectedSubjectError,
        [this](const QString& value) {
            // The class level has to be cleared with the subject, because the general subject has
            // its own table of levels. A level left over from the other table would be added to
            // the new choices by showChoices and stay selected. The lecture number is refreshed
            // last, as it reads the selections from the store.
            dispatch(UpdateLiveClassSelectedSubject{value});
            dispatch(UpdateLiveClassSelectedClassLevel{QString()});
            refreshLectureNumber();
        },
        QStringLiteral("Select Subject..."), content);

    m_date = new TextFieldSuffix(
        initial.selectedDate, initial.selectedDateError, [this] { openDatePicker(); },
        QStringLiteral("dd/mm/yyyy"), lineIcon(QStringLiteral("calendar_month"), this), content);
    m_date->setIconToolTip(QStringLiteral("Select date"));
    m_startTime = new TextFieldSuffix(
        initial.selectedStartTime, initial.selectedStartTimeError, [this] { openStartTimePicker(); },
        QStringLiteral("--:--"), lineIcon(QStringLiteral("schedule"), this), content);
    m_startTime->setIconToolTip(QStringLiteral("Select start time"));
    m_endTime = new TextFieldSuffix(
        initial.selectedEndTime, initial.selectedEndTimeError, [this] { openEndTimePicker(); },
        QStringLiteral("--:--"), lineIcon(QStringLiteral("schedule"), this), content);
    m_endTime->setIconToolTip(QStringLiteral("Select end time"));
    auto* times = new QHBoxLayout;
    times->setSpacing(8);
    times->addWidget(m_date, 1, Qt::AlignTop);
    times->addWidget(m_startTime, 1, Qt::AlignTop);
    times->addWidget(m_endTime, 1, Qt::AlignTop);

    // This dropdown and the three after it start without choices. render supplies them, along with
    // the selection and the error text, because they depend on the subject and on the loaded
    // topics.
    m_classLevel = new Dropdown(
        {}, std::nullopt, QString(),
        [this](const QString& value) {
            dispatch(UpdateLiveClassSelectedClassLevel{value});
            refreshLectureNumber();
        },
        QStringLiteral("Select class level..."), content);
    // Goes through a coroutine instead of a plain dispatch, since a new chapter also resets the
    // topic and loads another list of topics.
    m_chapter = new Dropdown(
        {}, std::nullopt, QString(),
        [this](const QString& value) { showTopicsforLiveClassByChapter(m_store, value); },
        QStringLiteral("Select chapter..."), content);
    m_topic = new Dropdown(
        {}, std::nullopt, QString(), [this](const QString& value) { dispatch(UpdateSelectedTopic{value}); },
        QStringLiteral("Select topic..."), content);
    m_courseType = new Dropdown(
        {}, std::nullopt, QString(),
        [this](const QString& value) {
            dispatch(UpdateLiveClassSelectedCourseType{value});
            refreshLectureNumber();
        },
        QStringLiteral("Select course type..."), content);
    // The form dispatches nothing for this field; its text comes from the state, where
    // getLectureNumberAPI puts the number.
    m_lectureNo =
        new TextFieldDefault(initial.lectureNo, QString(), {}, QStringLiteral("Lecture"), false, content);
    m_agenda = new TextFieldWithoutSuffix(
        initial.agendaError, [this](const QString& text) { dispatch(UpdateLiveClassAgenda{text}); },
        QStringLiteral("Agenda"), initial.agenda, content);
    m_description = new TextFieldWithoutSuffix(
        initial.descriptionError, [this](const QString& text) { dispatch(UpdateLiveClassDescription{text}); },
        QStringLiteral("Description"), initial.description, content);
    m_picked = new PickedFile(
        [this] {
            // The picker function takes the store by reference, so the guarded pointer is tested
            // before it is dereferenced.
            if (m_store)
                pickFilesforliveclass(*m_store, this);
        },
        [this](const QString& name) { dispatch(RemoveLiveClassFile{name}); }, initial.pickedFilesName,
        content);
    // Stays empty until renderPreviousFiles adds a row for each file the class already has.
    m_previousLayout = new QVBoxLayout;
    m_previousLayout->setSpacing(6);

    form->addWidget(m_subject);
    form->addLayout(times);
    form->addWidget(m_classLevel);
    form->addWidget(m_chapter);
    form->addWidget(m_topic);
    form->addWidget(m_courseType);
    form->addWidget(m_lectureNo);
    form->addWidget(m_agenda);
    form->addWidget(m_description);
    form->addWidget(m_picked);
    form->addLayout(m_previousLayout);
    form->addStretch(1);

    connect(addPrimaryButton(QStringLiteral("scheduleLiveClassSubmit"), PrimaryButton::Form),
            &QPushButton::clicked, this, &ScheduleLiveClass::submit);
    // Must follow the building of the form, because render writes to all of the fields created
    // above.
    renderFrom(store, &ScheduleLiveClass::render);
}

// Turns the parameters into the initial state of a new store, so creating and updating share one
// form and differ only in the values it starts from.
QWidget* ScheduleLiveClass::getScreen(const ScheduleLiveClassParams& params, std::function<void()> callback) {
    ScheduleLiveclassAppState initial;
    initial.classroomId = params.classroomId;
    initial.isEditScreen = params.isEditScreen;
    initial.selectedSubject = params.subject;
    initial.selectedDate = params.date;
    initial.selectedStartTime = params.startTime;
    initial.selectedEndTime = params.endTime;
    initial.selectedChapter = params.chapter;
    initial.selectedTopic = params.topic;
    initial.selectedClassLevel = params.classLevel;
    initial.selectedCourseType = params.courseType;
    initial.lectureNo = params.lectureNo;
    initial.agenda = params.agenda;
    initial.description = params.description;
    initial.isStudentMuted = params.isStudentMuted;
    initial.previousFiles = params.previousFiles;
    // Keeps the saved ids next to their names, since the selected chapter and topic are held as
    // names only.
    initial.serverChapter = {params.chapterId, params.chapter};
    initial.serverTopic = {params.topicId, params.topic};
    return getBaseScreen<ScheduleLiveclassAppState>(
        scheduleLiveclassReducer, initial, [callback = std::move(callback)](QWidget* holder) {
            return new ScheduleLiveClass(*findStore<ScheduleLiveclassAppState>(holder), callback, holder);
        });
}

// Once the store is gone, late input from the widgets is dropped here without effect.
void ScheduleLiveClass::dispatch(const ScheduleLiveclassAction& action) {
    if (m_store)
        m_store->dispatch(action);
}

// A QCoro task starts at once and keeps running when the returned object is dropped, so nothing
// here waits for the answer. The number arrives later through the store and render.
void ScheduleLiveClass::refreshLectureNumber() {
    getLectureNumber(m_store, this);
}

// A click while a request is under way is ignored. Both handlers set isClassLoading before their
// first wait, so a quick second click already finds it set and the class is not sent twice.
void ScheduleLiveClass::submit() {
    if (!m_store || m_store->state().isClassLoading)
        return;
    if (m_store->state().isEditScreen)
        handleUpdateLiveClass(m_store, this, m_callback);
    else
        handleCreateLiveClass(m_store, this, m_callback);
}

void ScheduleLiveClass::openDatePicker() {
    // The callback captures the guarded store and not this form, so a date chosen after the store
    // is gone is dropped.
    showDialog(this, new DatePickerPopup(QDate::currentDate(), [store = m_store](const QDate& date) {
                   if (store)
                       store->dispatch(
                           UpdateLiveClassSelectedDate{date.toString(QStringLiteral("yyyy-MM-dd"))});
               }));
}

void ScheduleLiveClass::openStartTimePicker() {
    openTimePicker(QStringLiteral("Start time"), true);
}

void ScheduleLiveClass::openEndTimePicker() {
    openTimePicker(QStringLiteral("End time"), false);
}

// Serves both time fields; start selects the action that is dispatched. Both pickers are given the
// time at which the form was built, not the time at which they are opened.
void ScheduleLiveClass::openTimePicker(const QString& title, bool start) {
    showDialog(this, new TimePickerPopup(title, m_builtAt, [store = m_store, start](const QTime& time) {
                   if (!store)
                       return;
                   // Uses the 24-hour clock with leading zeros, so five past nine in the evening
                   // becomes "21:05".
                   const QString text = time.toString(QStringLiteral("HH:mm"));
                   if (start)
                       store->dispatch(UpdateLiveClassSelectedStartTime{text});
                   else
                       store->dispatch(UpdateLiveClassSelectedEndTime{text});
               }));
}

// In a window of 800 by 600 the width stays 500, as 800 - 80 leaves enough room, while the height
// becomes 600 - 190 = 410. The lower limits of 240 and 200 hold even in a smaller window. The size
// is set before the base class handles the event, so that it finds the final size.
void ScheduleLiveClass::showEvent(QShowEvent* event) {
    // The content keeps its size unless the window leaves less room than that.
    scrollArea()->setFixedSize(qBound(240, window()->width() - 80, contentWidth),
                               qBound(200, window()->height() - 190, contentHeight));
    FormDialog::showEvent(event);
}

// Writes the whole state into the widgets on each change, so it has to give the same result when
// it runs again with the same state.
void ScheduleLiveClass::render(const ScheduleLiveclassAppState& state) {
    // The subject steers the dropdowns below. The general subject has its own class levels and
    // hides chapter, topic and course type; physics enables all four. With any other subject, or
    // none, they are visible but disabled.
    const bool general = state.selectedSubject == QLatin1String(generalSubject);
    const bool physics = state.selectedSubject == QLatin1String(physicsSubject);

    m_subject->setSelectedValue(selection(state.selectedSubject));
    m_subject->setErrorText(state.selectedSubjectError);
    m_date->setText(state.selectedDate);
    m_date->setErrorText(state.selectedDateError);
    m_startTime->setText(state.selectedStartTime);
    m_startTime->setErrorText(state.selectedStartTimeError);
    m_endTime->setText(state.selectedEndTime);
    m_endTime->setErrorText(state.selectedEndTimeError);

    showChoices(m_classLevel, entriesOf(general ? hardcoded::classLevelGeneral() : hardcoded::classLevel()),
                state.selectedClassLevel);
    m_classLevel->setErrorText(state.selectedClassLevelError);
    m_classLevel->setEnabled(physics || general);

    showChoices(m_chapter, entriesOf(hardcoded::chapter()), state.selectedChapter);
    m_chapter->setErrorText(state.selectedChapterError);
    // The built-in topics stand in until a chapter's topics have been loaded, and also when
    // loading them yields none.
    showChoices(m_topic, entriesOf(state.allTopics.isEmpty() ? hardcoded::topicList() : state.allTopics),
                state.selectedTopic);
    m_topic->setErrorText(state.selectedTopicError);
    showChoices(m_courseType, entriesOf(hardcoded::classType()), state.selectedCourseType);
    m_courseType->setErrorText(state.selectedCourseTypeError);
    for (Dropdown* dropdown : {m_chapter, m_topic, m_courseType}) {
        dropdown->setVisible(!general);
        dropdown->setEnabled(physics);
    }

    m_lectureNo->setText(state.lectureNo);
    m_agenda->setInitialText(state.agenda);
    m_agenda->setErrorText(state.agendaError);
    m_description->setInitialText(state.description);
    m_description->setErrorText(state.descriptionError);
    // The picked names and the previous files are compared first, so typing in a text field does
    // not rebuild their rows.
    if (m_picked->names() != state.pickedFilesName)
        m_picked->setNames(state.pickedFilesName);
    if (m_shownPreviousFiles != state.previousFiles)
        renderPreviousFiles(state.previousFiles);

    setPrimaryLabel(state.isEditScreen ? QStringLiteral("Update Class") : QStringLiteral("Schedule Class"));
    setBusy(state.isClassLoading);
}

// Makes one row per file with its name and a remove button. Removing dispatches the file's id, and
// the changed list comes back through render, which calls this again.
void ScheduleLiveClass::renderPreviousFiles(const QList<LiveClassRoomFile>& files) {
    // Remembers the list on show, which render compares with the state to decide whether to call
    // this at all.
    m_shownPreviousFiles = files;
    qDeleteAll(m_previousRows);
    m_previousRows.clear();
    // Labels and buttons are children of the deleted rows, so these lists have to be emptied
    // together with the rows or they would keep pointers to widgets that no longer exist.
    m_previousLabels.clear();
    m_previousRemoveButtons.clear();
    for (const LiveClassRoomFile& file : files) {
        auto* row = new QFrame;
        row->setObjectName(QStringLiteral("scheduleLiveClassPreviousFile"));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(8, 4, 4, 4);
        const QString name = extractFileNameFromS3URL(file.key);
        auto* label = new QLabel(row);
        label->setTextFormat(Qt::PlainText);
        label->setToolTip(name);
        // The text is cut to 400 pixels with an ellipsis so that a long name does not widen the
        // form; the tooltip keeps the full name.
        label->setText(label->fontMetrics().elidedText(name, Qt::ElideRight, 400));
        auto* remove = closeIconButton(row, QStringLiteral("Remove ") + name);
        // The id is copied out so that the click handler does not depend on the loop's reference
        // to the file.
        const qint64 id = file.id;
        connect(remove, &QToolButton::clicked, this,
                [this, id] { dispatch(RemovePreviousLiveClassFile{id}); });
        line->addWidget(label, 1);
        line->addWidget(remove);
        m_previousLayout->addWidget(row);
        m_previousRows.push_back(row);
        m_previousLabels.push_back(label);
        m_previousRemoveButtons.push_back(remove);
    }
}

namespace scheduleliveclass {

// Asks for a number only if the state passes canFetchLectureNumber. It also catches exceptions,
// because refreshLectureNumber drops the task and nobody else would see them; they are logged and
// the number stays as it was.
QCoro::Task<> getLectureNumber(QPointer<ScheduleLiveclassStore> store, QPointer<QWidget> context) {
    try {
        if (!store || !canFetchLectureNumber(store->state()))
            co_return;
        co_await getLectureNumberAPI(store, context);
    } catch (const std::exception& e) {
        qCDebug(lcSchedule) << "ERROR" << e.what();
    }
}

// The request doubles as a record of the selections it was made for, which are compared with the
// state once the answer is there.
QCoro::Task<> getLectureNumberAPI(QPointer<ScheduleLiveclassStore> store, QPointer<QWidget> context) {
    if (!store)
        co_return;
    GetLectureNoRequestModel request;
    request.classLevel = store->state().selectedClassLevel;
    request.classType = store->state().selectedCourseType;
    request.subjectName = store->state().selectedSubject;
    request.isSoloClass = false;
    RemoteDataSource& remote = services(context).remote();
    const auto answer = co_await attempt(remote.getLectureNumber(request), store, lcSchedule, "The lecture number could not be loaded");
    // The new class comes one after the number in the answer, so 4 becomes "5". A request that was
    // not answered gives "0".
    const QString lectureNo = answer.answered() ? QString::number(answer.data().data + 1) : QStringLiteral("0");
    if (!store)
        co_return;
    // The selections may have changed during the wait. If level A is replaced by level B, a late
    // answer for A must not overwrite the number for B, so it is dropped here.
    const ScheduleLiveclassAppState& now = store->state();
    if (now.selectedClassLevel != request.classLevel || now.selectedCourseType != request.classType ||
        now.selectedSubject != request.subjectName)
        co_return;
    store->dispatch(UpdateLiveClassLectureNo{lectureNo});
}

// The chapter is taken by value because the coroutine still needs it after the wait, when the
// caller's string may be gone.
QCoro::Task<> showTopicsforLiveClassByChapter(QPointer<ScheduleLiveclassStore> store, QString chapter) {
    if (!store)
        co_return;
    // The topic is cleared before the chapter changes, so the state at no point pairs the new
    // chapter with a topic of the old one.
    store->dispatch(UpdateSelectedTopic{QString()});
    store->dispatch(UpdateLiveClassSelectedChapter{chapter});
    QList<ChapterTopicModel> topics;
    std::optional<QString> chapterId;
    // The dropdown delivers only a name, so the id comes from the same table that filled it. A
    // name outside the table, such as one kept from a saved class, has no id: then no request is
    // sent and the topics stay empty.
    for (const ChapterTopicModel& entry : hardcoded::chapter()) {
        if (entry.name == chapter)
            chapterId = entry.id;
    }
    if (chapterId) {
        AllTopicsForChapterRequestModel request;
        request.chapterId = *chapterId;
        RemoteDataSource& remote = services(store).remote();
        const auto answer = co_await attempt(remote.getAllTopicsByChapter(std::move(request)), store, lcSchedule,
                                             "The chapter's topics could not be loaded");
        if (answer.answered() && answer.data().status) {
            for (const AccountCatalogueEntry& item : answer.data().result)
                topics.push_back({item.id, item.name});
        }
    }
    // An answer for a chapter that has since been replaced is dropped. An empty list is dispatched
    // too, for instance after a failed request, which takes away the previous chapter's topics and
    // makes render fall back to the built-in ones.
    if (store && store->state().selectedChapter == chapter)
        store->dispatch(UpdateAllTopics{topics});
}

void pickFilesforliveclass(ScheduleLiveclassStore& store, QWidget* context) {
    const PickedPdfFiles picked = pickPdfFiles(context, true);
    // Closing the file dialog without a choice keeps the files picked earlier.
    if (picked.isEmpty())
        return;
    // The files are what the request sends and the names are what the form lists, so both have to
    // be updated from the same pick.
    store.dispatch(UpdateLiveClassPickedFiles{picked.files});
    store.dispatch(UpdateLiveClassPickedFilesName{picked.names});
}

namespace {

// Sends the form and reports the outcome: a success runs `callback`, closes the popup and shows
// `successText`; another 2xx status closes it with "Please try again"; a failure keeps it open with an
// error toast (`otherFailureText` when the request could not even be sent).
QCoro::Task<> sendLiveClassForm(QPointer<ScheduleLiveclassStore> store, QPointer<QWidget> context,
                                MultipartForm form, std::function<void()> callback, QString successText,
                                QString otherFailureText) {
    // The token is read before the wait, while the context is known to be there.
    const QString authorization = getUserToken(context.data());
    QCoro::Task<UploadResult> sending = sendUploadForm(std::move(form), authorization, QStringLiteral("Live class upload"));
    const UploadResult result = co_await sending;
    // If the form was closed during the upload, the result is not reported: neither the callback
    // nor a toast follows, although the server may have accepted the class.
    if (!store || !context)
        co_return;
    // Lowered before the outcome is reported, so that a form left open after a failure accepts
    // another submit.
    store->dispatch(UpdateIsClassLoading{false});
    const UploadOutcomeTexts texts{QStringLiteral("Live class upload"), successText, QStringLiteral("Please try again"),
                                   otherFailureText};
    reportUploadOutcome(result, context, context->window(), texts, callback);
}

} // namespace

// Marks the form as busy, validates it, builds the request from the state and passes it on to be
// sent. Without a store or a context it does nothing.
QCoro::Task<> handleCreateLiveClass(QPointer<ScheduleLiveclassStore> store, QPointer<QWidget> context,
                                    std::function<void()> callback) {
    if (!store || !context)
        co_return;
    store->dispatch(UpdateIsClassLoading{true});
    if (!validateCreate(*store))
        co_return;
    const std::optional<LiveClassFormFields> fields = requestFields(*store);
    if (!fields)
        co_return;
    // The form is put together completely before the first wait, so later changes to the state do
    // not affect what is sent.
    MultipartForm form = liveClassCreateForm(*fields, store->state().pickedFiles);
    QString successText = QStringLiteral("Class Scheduled successfully");
    QString otherFailureText = QStringLiteral("Please try again");
    QCoro::Task<> sending = sendLiveClassForm(store, context, std::move(form), std::move(callback),
                                              std::move(successText), std::move(otherFailureText));
    co_await sending;
}

// Follows the same steps as creating a class, with its own validation and messages. The request
// also names the classroom and the saved files that were removed in the form.
QCoro::Task<> handleUpdateLiveClass(QPointer<ScheduleLiveclassStore> store, QPointer<QWidget> context,
                                    std::function<void()> callback) {
    if (!store || !context)
        co_return;
    store->dispatch(UpdateIsClassLoading{true});
    if (!validateUpdate(*store))
        co_return;
    const std::optional<LiveClassFormFields> fields = requestFields(*store);
    if (!fields)
        co_return;
    // This reference points into the store, so it is used only to build the form and not after the
    // wait below, when the store may be gone.
    const ScheduleLiveclassAppState& state = store->state();
    MultipartForm form =
        liveClassUpdateForm(state.classroomId, *fields, state.deletedFileId, state.pickedFiles);
    QString successText = QStringLiteral("Class updated successfully");
    QString otherFailureText = QStringLiteral("Some issue, please try again");
    QCoro::Task<> sending = sendLiveClassForm(store, context, std::move(form), std::move(callback),
                                              std::move(successText), std::move(otherFailureText));
    co_await sending;
}

} // namespace scheduleliveclass
