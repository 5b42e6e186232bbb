/*
 * Builds the class cards of the upcoming-classes panels and carries out what their buttons do. A
 * list picks the lectures of its category and creates one card for each, and the card decides from
 * category and role which buttons it has. Clicks lead to the navigation functions here, which open
 * a recording, a preview or the schedule form. After a save the form's callback reloads the store,
 * and fresh data comes back to the lists through setWeeklyData.
 */
#include "pages/common/upcomingclasses/schedule_class_box.h"

#include "base/routes.h"
#include "components/button/join_class_btn.h"
#include "components/card/elided_label.h"
#include "components/filebox/file_box_component.h"
#include "pages/common/upcomingclasses/upcoming_actions.h"
#include "utils/formatting.h"

#include <QBoxLayout>
#include <QDate>
#include <QLabel>
#include <QPointer>
#include <QTime>
#include <QToolButton>

namespace {

// Matches the category keys exactly, including case. Both button rules below rest on it, and a key
// other than these two counts as a scheduled group.
bool isOngoingOrCompleted(const QString& categoryKey) {
    return categoryKey == QLatin1String("Ongoing") || categoryKey == QLatin1String("Completed");
}

// Plain text format keeps QLabel from interpreting markup in server texts such as topics and
// descriptions.
QLabel* plainLabel(const QString& text, const char* objectName, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(objectName));
    label->setTextFormat(Qt::PlainText);
    return label;
}

// At most `lines` lines of wrapped text; what does not fit is cut off, and the whole text is the tooltip.
QLabel* clampedLabel(const QString& text, int lines, const char* objectName, QWidget* parent) {
    QLabel* label = plainLabel(text, objectName, parent);
    label->setWordWrap(true);
    label->setToolTip(text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Polishing first applies any style sheet font, which the height calculation depends on. With
    // a line spacing of 18 and 3 lines, the limit becomes 18 * 3 + 2 = 56 pixels.
    label->ensurePolished();
    label->setMaximumHeight(label->fontMetrics().lineSpacing() * lines + 2);
    return label;
}

} // namespace

void openUpcomingClass(QWidget* context, const AllLecturesForCourseResponseModelData& lecture) {
    if (lecture.classStatus == QLatin1String("FINISHED")) {
        // The recording is looked up by the class id, passed as decimal text, while the preview
        // below is opened by the room id.
        navigate(context, route::RecordingPlayer{QString::number(lecture.id)});
        return;
    }
    navigate(context, route::LiveClassPreview{lecture.roomId});
}

namespace {

void showScheduleClassForm(QWidget* context, const ScheduleLiveClassParams& params) {
    QPointer<AppStore> store = appStore(context);
    if (!store)
        return;
    // The card that opened the form may be rebuilt or deleted while the dialog is open. The
    // guarded pointer then becomes null, and the reload still runs because it depends only on the
    // store.
    QPointer<QObject> opener = context;
    navigate(context,
             route::ScheduleLiveClassForm{params, [store, opener] { getAllUpcomingClass(store, opener); }},
             RouteMode::Dialog);
}

// The server's date and time texts in the form's own shapes: "2026-12-15T00:00:00.000Z" becomes
// "2026-12-15" and "14:05:00" becomes "14:05"; a text of another shape is kept as it is.
QString formDate(const QString& scheduledDate) {
    // The day is cut from the text without any time zone conversion. An impossible day such as
    // "2026-02-30" fails the check, and the whole original text is returned.
    const QString day = scheduledDate.left(10);
    return QDate::fromString(day, QStringLiteral("yyyy-MM-dd")).isValid() ? day : scheduledDate;
}

// Hours need two digits: "9:05:00" is cut to "9:05:", which is not a valid time, so the form
// receives "9:05:00" unchanged.
QString formTime(const QString& scheduledTime) {
    const QString minutes = scheduledTime.left(5);
    return QTime::fromString(minutes, QStringLiteral("HH:mm")).isValid() ? minutes : scheduledTime;
}

} // namespace

void openScheduleClassForm(QWidget* context) {
    showScheduleClassForm(context, ScheduleLiveClassParams{});
}

// Copies the lecture into the form's parameters, so the open form does not depend on the card.
// Chapter, topic, agenda and description come from the nested room detail, the rest from the
// lecture itself.
void openScheduleClassForm(QWidget* context, const AllLecturesForCourseResponseModelData& lecture) {
    const LiveClassRoomDetail& detail = lecture.liveClassRoomDetail;
    ScheduleLiveClassParams params;
    // The id names the class being edited, and the flag below puts the form in edit mode; the two
    // belong together.
    params.classroomId = lecture.id;
    params.isEditScreen = true;
    params.subject = lecture.subjectName;
    params.date = formDate(lecture.scheduledDate);
    params.startTime = formTime(lecture.scheduledStartTime);
    params.endTime = formTime(lecture.scheduledEndTime);
    params.chapter = detail.chapterName;
    params.topic = detail.topicName;
    params.classLevel = lecture.classLevel;
    params.courseType = lecture.classType;
    params.lectureNo = QString::number(detail.lectureNo);
    params.agenda = detail.agenda;
    params.description = detail.description;
    params.isStudentMuted = lecture.muteAllStudents;
    params.previousFiles = lecture.liveClassRoomFiles;
    // The ids travel with the chapter and topic names set above, so keep each pair from the same
    // detail.
    params.chapterId = detail.chapterId;
    params.topicId = detail.topicId;
    showScheduleClassForm(context, params);
}

QString ScheduleClassCard::titleOf(const AllLecturesForCourseResponseModelData& lecture) {
    const QString& topic = lecture.liveClassRoomDetail.topicName;
    return topic.isEmpty() ? QStringLiteral("General") : capitalizeFirstLetter(topic);
}

QString ScheduleClassCard::timesOf(const AllLecturesForCourseResponseModelData& lecture) {
    return convertTime(lecture.scheduledStartTime) + QStringLiteral(" - ") +
           convertTime(lecture.scheduledEndTime);
}

// A student sees the button on "Completed" but not on "Today"; a teacher sees it on both.
bool ScheduleClassCard::showsJoinButton(const QString& categoryKey, bool isTeacher) {
    return isTeacher || isOngoingOrCompleted(categoryKey);
}

// For a teacher, "Week" gives true and "Ongoing" gives false; for a student the answer is false
// whatever the key.
bool ScheduleClassCard::showsEditButton(const QString& categoryKey, bool isTeacher) {
    return isTeacher && !isOngoingOrCompleted(categoryKey);
}

// The lecture is copied into the card because the click handlers read it long after the
// constructor's reference may have ended. The optional buttons keep their null pointers when their
// rule says no.
ScheduleClassCard::ScheduleClassCard(AppStore& store, const AllLecturesForCourseResponseModelData& lecture,
                                     const QString& categoryKey, bool isTeacher, Kind kind, QWidget* parent)
    : QFrame(parent), m_lecture(lecture) {
    setObjectName(QStringLiteral("scheduleClassCard"));
    setAccessibleName(titleOf(lecture));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 12);
    column->setSpacing(6);

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    auto* title = new ElidedLabel(titleOf(lecture), this);
    title->setObjectName(QStringLiteral("classCardTitle"));
    // The title takes the spare width and is shortened when space is tight, so the times and the
    // edit icon keep their place.
    titleRow->addWidget(title, 1);
    auto* times = plainLabel(timesOf(lecture), "classCardTime", this);
    titleRow->addWidget(times);
    if (showsEditButton(categoryKey, isTeacher)) {
        m_edit = new QToolButton(this);
        m_edit->setObjectName(QStringLiteral("classCardEdit"));
        m_edit->setIcon(QIcon(QStringLiteral(":/icons/edit.svg")));
        m_edit->setIconSize(QSize(18, 18));
        m_edit->setToolTip(QStringLiteral("Edit class"));
        m_edit->setAccessibleName(QStringLiteral("Edit class"));
        m_edit->setCursor(Qt::PointingHandCursor);
        connect(m_edit, &QToolButton::clicked, this, [this] { openScheduleClassForm(this, m_lecture); });
        titleRow->addWidget(m_edit, 0, Qt::AlignTop);
    }
    column->addLayout(titleRow);

    auto* mentorRow = new QHBoxLayout;
    mentorRow->setSpacing(8);
    auto* mentor = new ElidedLabel(lecture.mentorName, this);
    mentor->setObjectName(QStringLiteral("classCardMentor"));
    mentorRow->addWidget(mentor, 1);
    mentorRow->addWidget(plainLabel(formatDate(lecture.scheduledDate), "classCardDate", this));
    column->addLayout(mentorRow);

    column->addWidget(plainLabel(lecture.classLevel, "classCardLevel", this));

    // Attached files and the description belong to the full card only; a class without files gets
    // a "No Files" line instead of an empty box.
    if (kind == Kind::Full) {
        if (lecture.liveClassRoomFiles.isEmpty())
            column->addWidget(plainLabel(QStringLiteral("No Files"), "classCardNoFiles", this));
        else
            column->addWidget(new FileBoxComponent(store, lecture.liveClassRoomFiles, QStringLiteral("live"),
                                                   QStringLiteral("vertical"), isTeacher, false, this));
        column->addWidget(plainLabel(QStringLiteral("Description"), "classCardDescriptionTitle", this));
        column->addWidget(
            clampedLabel(lecture.liveClassRoomDetail.description, 3, "classCardDescription", this));
    }

    if (showsJoinButton(categoryKey, isTeacher)) {
        // The button receives the class status for its own display, while the click goes through
        // openUpcomingClass, which reads the status from the stored copy.
        m_join = new JoinClassBtn(
            lecture.classStatus, isTeacher, [this] { openUpcomingClass(this, m_lecture); }, this);
        if (kind == Kind::Compact) {
            m_join->setMinimumHeight(compactButtonHeight);
            m_join->setFixedHeight(compactButtonHeight);
        }
        column->addSpacing(4);
        column->addWidget(m_join);
    }
}

// The column is created with this widget as parent, which also installs it as the widget's layout.
// The list stays blank until setWeeklyData is called.
ScheduleClassList::ScheduleClassList(AppStore& store, QString categoryKey, ScheduleClassCard::Kind kind,
                                     QWidget* parent)
    : QWidget(parent), m_store(store), m_categoryKey(std::move(categoryKey)), m_kind(kind),
      m_column(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("scheduleClassList"));
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(10);
}

void ScheduleClassList::setWeeklyData(const UpcomingLectureCardModel& weeklyData, bool isTeacher) {
    // Taking an item out of the layout does not delete its widget, so both are deleted here. This
    // also removes a "No items" label left from an earlier call.
    while (QLayoutItem* item = m_column->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The old card pointers are dangling after the loop, so the list is cleared before the early
    // return for an empty group.
    m_cards.clear();
    // A reference into the caller's data, used only during this call; each card makes its own
    // copy.
    const auto& lectures = lecturesOfCategory(weeklyData, m_categoryKey);
    if (lectures.isEmpty()) {
        m_column->addWidget(plainLabel(QStringLiteral("No items"), "scheduleClassEmpty", this));
        return;
    }
    for (const auto& lecture : lectures) {
        auto* card = new ScheduleClassCard(m_store, lecture, m_categoryKey, isTeacher, m_kind, this);
        m_cards.append(card);
        m_column->addWidget(card);
    }
}

ScheduleClassBox::ScheduleClassBox(AppStore& store, const QString& categoryKey,
                                   const UpcomingLectureCardModel& weeklyData, bool isTeacher,
                                   QWidget* parent)
    : ScheduleClassList(store, categoryKey, ScheduleClassCard::Kind::Full, parent) {
    // Fills the list at once, so a new box shows its cards or "No items" without a further call.
    setWeeklyData(weeklyData, isTeacher);
}
