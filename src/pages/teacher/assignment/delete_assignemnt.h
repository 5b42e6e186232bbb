#pragma once

#include "base/store.h"
#include "components/popups/formdialog/form_dialog.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <functional>

class QPushButton;

struct DeleteAssignmentAppState {
    qint64 assignmentId = 0;

    bool operator==(const DeleteAssignmentAppState&) const = default;
};

namespace deleteassignment {
// The popup changes nothing in its state; the variant only gives the store its action type.
struct NoChange {};
using DeleteAssignmentAction = std::variant<NoChange>;
DeleteAssignmentAppState deleteAssignmentReducer(DeleteAssignmentAppState state,
                                                 const DeleteAssignmentAction& action);
} // namespace deleteassignment

template <>
struct ActionOf<DeleteAssignmentAppState> {
    using type = deleteassignment::DeleteAssignmentAction;
};

using DeleteAssignmentStore = StoreOf<DeleteAssignmentAppState>;

// Asks "Are you sure? You want to delete this assignment." with "Cancel" and "Delete"; "Delete" deletes the
// assignment and, on success, calls the completion callback. Presses while the delete is out are ignored.
class DeleteAssignemnt final : public FormDialog {
    Q_OBJECT
public:
    DeleteAssignemnt(DeleteAssignmentStore& store, std::function<void()> onDeleted, QWidget* parent = nullptr);

    static QWidget* getScreen(qint64 assignmentId, std::function<void()> onDeleted);

    QPushButton* deleteButton() const { return primaryButton(); }
    QPushButton* cancelButton() const { return m_cancel; }

private:
    QPointer<DeleteAssignmentStore> m_store;
    std::function<void()> m_onDeleted;
    bool m_isDeleting = false;
    QPushButton* m_cancel;
};

// Deletes the assignment; on status 200 calls `onDeleted`, then closes the popup of `context` and shows
// the outcome.
QCoro::Task<> deleteAssignment(qint64 assignmentId, QPointer<QWidget> context, std::function<void()> onDeleted);
