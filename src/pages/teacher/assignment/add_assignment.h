#pragma once

#include "components/popups/formdialog/form_dialog.h"
#include "pages/teacher/assignment/add_assignment_app_state.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <functional>

class Dropdown;
class PickedFile;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class TextFieldWithoutSuffix;

// The popup with which a teacher creates an assignment ("Send") or edits one ("Update Assignment"):
// subject, topic (only for "PHYSICS"), description, newly picked PDF files and, when editing, the stored
// files, each of which can be removed. It renders its own store; the callbacks reload the opener's list.
class AddAssignment final : public FormDialog {
    Q_OBJECT
public:
    AddAssignment(AddAssignmentStore& store, std::function<void()> updateCallback,
                  std::function<void()> createCallback, QWidget* parent = nullptr);

    // The popup under a fresh store. `serverTopicId` is the id the server gave for `topic` ("" when
    // creating); it is sent only when the topic is not in the built-in table.
    static QWidget* getScreen(qint64 assignmentId, bool isEditScreen, const QString& subject, const QString& topic,
                              const QString& description, const QList<LiveClassRoomFile>& previousFiles,
                              std::function<void()> updateCallback, std::function<void()> createCallback,
                              const QString& serverTopicId = {});

    Dropdown* subjectDropdown() const { return m_subject; }
    Dropdown* topicDropdown() const { return m_topic; }
    TextFieldWithoutSuffix* descriptionField() const { return m_description; }
    PickedFile* pickedFileList() const { return m_picked; }
    QLabel* fileErrorLabel() const { return m_fileError; }
    // The close buttons of the stored files, in the order of previousFiles.
    QList<QToolButton*> previousFileRemoveButtons() const { return m_previousRemoveButtons; }
    QPushButton* submitButton() const { return primaryButton(); }

    // What the button does: handleUpdate in edit mode, handleCreate otherwise; nothing while loading.
    void submit();

private:
    void render(const AddAssignmentAppState& state);
    void renderPreviousFiles(const QList<LiveClassRoomFile>& files);

    QPointer<AddAssignmentStore> m_store;
    std::function<void()> m_updateCallback;
    std::function<void()> m_createCallback;
    Dropdown* m_subject;
    Dropdown* m_topic;
    TextFieldWithoutSuffix* m_description;
    PickedFile* m_picked;
    QLabel* m_fileError;
    QVBoxLayout* m_previousLayout;
    QList<QWidget*> m_previousRows;
    QList<QToolButton*> m_previousRemoveButtons;
};

namespace addassignment {

// Opens the PDF picker (several files); a pick replaces the earlier one, a cancel changes nothing.
void pickFiles(AddAssignmentStore& store, QWidget* context);
QCoro::Task<> handleCreate(QPointer<AddAssignmentStore> store, QPointer<QWidget> context,
                           std::function<void()> createCallback);
QCoro::Task<> handleUpdate(QPointer<AddAssignmentStore> store, QPointer<QWidget> context,
                           std::function<void()> updateCallback);

} // namespace addassignment
