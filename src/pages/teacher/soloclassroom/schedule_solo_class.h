#pragma once

#include "components/popups/formdialog/form_dialog.h"
#include "pages/teacher/soloclassroom/schedule_soloclass_app_state.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <functional>

class Dropdown;
class PickedFile;
class QPushButton;
class TextFieldDefault;
class TextFieldWithoutSuffix;

// Opens the schedule solo class popup as a dialog over the window of `context`.
void openScheduleSoloClass(QWidget* context);

// The popup with which a teacher creates a solo class room ("Solo record"): subject, topic (only for
// "PHYSICS"), the next lecture number (read only), agenda, description and optional PDF files. "Start"
// sends the room create request; a created room opens its room screen. It renders its own store and
// asks for the lecture number and the topic choices when it is first shown.
class ScheduleSoloClass final : public FormDialog {
    Q_OBJECT
public:
    explicit ScheduleSoloClass(ScheduleSoloclassStore& store, QWidget* parent = nullptr);

    // The popup under a fresh store.
    static QWidget* getScreen();

    Dropdown* subjectDropdown() const { return m_subject; }
    Dropdown* topicDropdown() const { return m_topic; }
    TextFieldDefault* lectureField() const { return m_lecture; }
    TextFieldWithoutSuffix* agendaField() const { return m_agenda; }
    TextFieldWithoutSuffix* descriptionField() const { return m_description; }
    PickedFile* pickedFileList() const { return m_picked; }
    QPushButton* startButton() const { return primaryButton(); }

    // What "Start" does: runs handleCreateSoloClass, or nothing while a create request runs.
    void start();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void render(const ScheduleSoloclassAppState& state);

    QPointer<ScheduleSoloclassStore> m_store;
    Dropdown* m_subject;
    Dropdown* m_topic;
    TextFieldDefault* m_lecture;
    TextFieldWithoutSuffix* m_agenda;
    TextFieldWithoutSuffix* m_description;
    PickedFile* m_picked;
    bool m_opened = false;
};

// Asks for the highest solo lecture number and stores the next one as decimal text; "0" when the answer
// is not a 200 or the request fails.
QCoro::Task<> getLectureNumberAPI(QPointer<ScheduleSoloclassStore> store);

// Loads the topic choices from the account service's full topic list, in the order received; an empty
// list when the answer is not a 201 or the request fails.
QCoro::Task<> showAllTopics(QPointer<ScheduleSoloclassStore> store);

// Opens the PDF picker (several files); a pick replaces the earlier one, a cancel or an error changes
// nothing.
void pickFilesforSoloclass(ScheduleSoloclassStore& store, QWidget* context);

// Checks the form and sends the room create request with the picked files. A 201 closes the popup, runs
// `openRoom` with the new room's id and shows "SoloClass Scheduled successfully"; another 2xx closes it
// with the warning "Failed to create soloclass"; a failed request keeps it open with an error toast.
// `context` is inside the popup; a popup closed before the answer arrives drops the answer.
QCoro::Task<> handleCreateSoloClass(QPointer<ScheduleSoloclassStore> store, QPointer<QWidget> context,
                                    std::function<void(qint64 soloClassRoomId)> openRoom);
