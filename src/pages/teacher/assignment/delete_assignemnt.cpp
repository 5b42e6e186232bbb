/*
 * Asks for confirmation, sends the delete request and reports its outcome, closing the popup
 * either way. The button handler takes the assignment id from the popup's store and starts a
 * coroutine that lives on independently of the popup. After the wait, that coroutine first informs
 * the opener and then touches the popup only if it still exists.
 */
#include "pages/teacher/assignment/delete_assignemnt.h"

#include "apiservices/models/assignment/assignment_models.h"
#include "base/base_screen.h"
#include "base/logging.h"
#include "base/overlay.h"
#include "store/services.h"
#include "utils/toast.h"

#include <QLabel>
#include <QPushButton>

namespace deleteassignment {
// The id is fixed when the store is created, so every action returns the state as it came.
DeleteAssignmentAppState deleteAssignmentReducer(DeleteAssignmentAppState state,
                                                 const DeleteAssignmentAction&) {
    return state;
}
} // namespace deleteassignment

DeleteAssignemnt::DeleteAssignemnt(DeleteAssignmentStore& store, std::function<void()> onDeleted, QWidget* parent)
    : FormDialog(QStringLiteral("deleteAssignment"), QStringLiteral("Delete Assignment"),
                 {.margins = {24, 12, 12, 20}, .spacing = 20, .closeIconSize = 20}, parent),
      m_store(&store), m_onDeleted(std::move(onDeleted)) {
    auto* message = new QLabel(QStringLiteral("Are you sure? You want to delete this assignment."), this);
    message->setObjectName(QStringLiteral("deleteAssignmentMessage"));
    message->setWordWrap(true);
    addBody(message);

    m_cancel = addCancelButton(QStringLiteral("deleteAssignmentCancel"));
    QPushButton* remove =
        addPrimaryButton(QStringLiteral("deleteAssignmentDelete"), PrimaryButton::Natural, QStringLiteral("Delete"));
    connect(remove, &QPushButton::clicked, this, [this] {
        // A second press while the request is out would send a second delete.
        if (!m_store || m_isDeleting)
            return;
        // Never set back to false, because success and failure both close the popup.
        m_isDeleting = true;
        // The callback is copied into the coroutine, so it stays usable after this popup is
        // destroyed.
        deleteAssignment(m_store->state().assignmentId, this, m_onDeleted);
    });
    setMinimumWidth(380);
}

QWidget* DeleteAssignemnt::getScreen(qint64 assignmentId, std::function<void()> onDeleted) {
    return getBaseScreen<DeleteAssignmentAppState>(
        deleteassignment::deleteAssignmentReducer, DeleteAssignmentAppState{assignmentId},
        [done = std::move(onDeleted)](QWidget* holder) {
            // The store is looked up from the holder and dereferenced, so the holder must already
            // carry it when this factory runs.
            return new DeleteAssignemnt(*findStore<DeleteAssignmentAppState>(holder), done, holder);
        });
}

QCoro::Task<> deleteAssignment(qint64 assignmentId, QPointer<QWidget> context, std::function<void()> onDeleted) {
    if (!context)
        co_return;
    RemoteDataSource& remote = services(context).remote();
    const auto answer = co_await attempt(remote.deleteAssignment(assignmentId), nullptr, lcAssignment,
                                         "Assignment delete failed");
    // Runs before the popup is checked: the assignment is gone on the server, so the opener must
    // hear of it even if the popup was closed during the wait.
    if (answer.answered() && onDeleted)
        onDeleted();
    // The popup may have vanished during the wait or inside the callback.
    if (!context)
        co_return;
    // Fetched before closing, since the toast needs a window and the popup can no longer be asked
    // for one afterwards.
    QPointer<QWidget> window = context->window();
    closeOverlay(context);
    if (answer.answered())
        showToast(window, QStringLiteral("Assignment Deleted Succesfully"), ToastKind::success);
    else
        showCallFailure(answer.outcome, window, QStringLiteral("Some issue, please try again"));
}
