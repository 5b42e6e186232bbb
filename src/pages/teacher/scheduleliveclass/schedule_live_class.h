#pragma once

#include "components/popups/formdialog/form_dialog.h"
#include "pages/teacher/scheduleliveclass/schedule_liveclass_app_state.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QTime>

#include <functional>

class Dropdown;
class PickedFile;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class TextFieldDefault;
class TextFieldSuffix;
class TextFieldWithoutSuffix;

// The popup with which a teacher schedules a live class ("Schedule Class") or edits a scheduled one
// ("Update Class"): subject, date and times, class level, chapter, topic and course type (the last three
// hidden for "GENERAL"), the next lecture number, agenda, description, newly picked PDF files and, when
// editing, the stored files, each of which can be removed. It renders its own store; the callback reloads
// the opener's list after a successful save.
class ScheduleLiveClass final : public FormDialog {
    Q_OBJECT
public:
    ScheduleLiveClass(ScheduleLiveclassStore& store, std::function<void()> callback,
                      QWidget* parent = nullptr);

    // The popup under a fresh store built from `params`.
    static QWidget* getScreen(const ScheduleLiveClassParams& params, std::function<void()> callback);

    Dropdown* subjectDropdown() const { return m_subject; }
    TextFieldSuffix* dateField() const { return m_date; }
    TextFieldSuffix* startTimeField() const { return m_startTime; }
    TextFieldSuffix* endTimeField() const { return m_endTime; }
    Dropdown* classLevelDropdown() const { return m_classLevel; }
    Dropdown* chapterDropdown() const { return m_chapter; }
    Dropdown* topicDropdown() const { return m_topic; }
    Dropdown* courseTypeDropdown() const { return m_courseType; }
    TextFieldDefault* lectureNoField() const { return m_lectureNo; }
    TextFieldWithoutSuffix* agendaField() const { return m_agenda; }
    TextFieldWithoutSuffix* descriptionField() const { return m_description; }
    PickedFile* pickedFileList() const { return m_picked; }
    // The names shown for the stored files and their close buttons, in the order of previousFiles.
    QList<QLabel*> previousFileLabels() const { return m_previousLabels; }
    QList<QToolButton*> previousFileRemoveButtons() const { return m_previousRemoveButtons; }
    QPushButton* submitButton() const { return primaryButton(); }
    // The time the popup was built, on which the time pickers open.
    QTime builtAt() const { return m_builtAt; }

    // What the button does: handleUpdateLiveClass in edit mode, handleCreateLiveClass otherwise; nothing
    // while loading.
    void submit();
    // Open the pickers of the date, start time and end time fields.
    void openDatePicker();
    void openStartTimePicker();
    void openEndTimePicker();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void render(const ScheduleLiveclassAppState& state);
    void renderPreviousFiles(const QList<LiveClassRoomFile>& files);
    void dispatch(const scheduleliveclass::ScheduleLiveclassAction& action);
    void refreshLectureNumber();
    void openTimePicker(const QString& title, bool start);

    QPointer<ScheduleLiveclassStore> m_store;
    std::function<void()> m_callback;
    QTime m_builtAt;
    Dropdown* m_subject;
    TextFieldSuffix* m_date;
    TextFieldSuffix* m_startTime;
    TextFieldSuffix* m_endTime;
    Dropdown* m_classLevel;
    Dropdown* m_chapter;
    Dropdown* m_topic;
    Dropdown* m_courseType;
    TextFieldDefault* m_lectureNo;
    TextFieldWithoutSuffix* m_agenda;
    TextFieldWithoutSuffix* m_description;
    PickedFile* m_picked;
    QVBoxLayout* m_previousLayout;
    QList<QWidget*> m_previousRows;
    QList<QLabel*> m_previousLabels;
    QList<QToolButton*> m_previousRemoveButtons;
    QList<LiveClassRoomFile> m_shownPreviousFiles;
};

namespace scheduleliveclass {

// Asks for the next lecture number when the choices name a kind of class (canFetchLectureNumber).
QCoro::Task<> getLectureNumber(QPointer<ScheduleLiveclassStore> store, QPointer<QWidget> context);
// Stores the highest lecture number so far plus one, or "0" when the lookup fails. An answer for choices
// that have changed since is dropped.
QCoro::Task<> getLectureNumberAPI(QPointer<ScheduleLiveclassStore> store, QPointer<QWidget> context);
// Chooses the chapter, clears the topic and fetches the chapter's topics; a failed lookup leaves the
// fetched list empty (the built-in topics are offered). An answer for a chapter no longer chosen is dropped.
QCoro::Task<> showTopicsforLiveClassByChapter(QPointer<ScheduleLiveclassStore> store, QString chapter);
// Opens the PDF picker (several files); a pick replaces the earlier one, a cancel changes nothing.
void pickFilesforliveclass(ScheduleLiveclassStore& store, QWidget* context);
// Check, send, and report: a success runs `callback`, closes the popup and shows a success toast; another
// 2xx status closes it with "Please try again"; a failure keeps it open with an error toast.
QCoro::Task<> handleCreateLiveClass(QPointer<ScheduleLiveclassStore> store, QPointer<QWidget> context,
                                    std::function<void()> callback);
QCoro::Task<> handleUpdateLiveClass(QPointer<ScheduleLiveclassStore> store, QPointer<QWidget> context,
                                    std::function<void()> callback);

} // namespace scheduleliveclass
