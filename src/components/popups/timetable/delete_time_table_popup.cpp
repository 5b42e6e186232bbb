/*
 * Asks for confirmation and deletes one timetable. "Yes" runs deleteTimeTable, which switches to
 * the loading state and starts the coroutine handleDeleteTimeTable. When the answer arrives, the
 * coroutine either closes both dialogs through finish and shows a toast or, if the popup has gone
 * meanwhile, passes the id of a deleted timetable to the callback.
 */
#include "components/popups/timetable/delete_time_table_popup.h"

#include "apiservices/models/assignment/assignment_models.h"
#include "base/logging.h"
#include "base/overlay.h"
#include "components/busyindicator/busy_indicator.h"
#include "components/popups/confirm/confirm_dialog_shell.h"
#include "store/services.h"
#include "utils/toast.h"

#include <QLabel>
#include <QPushButton>

DeleteTimeTablePopup::DeleteTimeTablePopup(AppStore& store, qint64 id, QWidget* beneath,
                                           std::function<void(qint64)> onDeletedUnseen, QWidget* parent)
    : QFrame(parent), m_store(&store), m_id(id), m_beneath(beneath),
      m_onDeletedUnseen(std::move(onDeletedUnseen)) {
    setObjectName(QStringLiteral("deleteTimeTablePopup"));
    setAccessibleName(QStringLiteral("Delete timetable"));

    const ConfirmDialogShell shell = buildConfirmDialog(
        this, QStringLiteral("Are you sure you want to delete timetable?"), QStringLiteral("deleteTimeTable"));
    m_close = shell.close;
    m_no = shell.no;
    m_yes = shell.yes;
    m_busy = shell.busy;
    connect(m_yes, &QPushButton::clicked, this, &DeleteTimeTablePopup::deleteTimeTable);
}

void DeleteTimeTablePopup::deleteTimeTable() {
    if (m_isLoading || !m_store)
        return;
    // Set before the coroutine starts, so a further press during the wait is turned away by the
    // check above.
    setLoading(true);
    handleDeleteTimeTable(this, m_id, m_onDeletedUnseen);
}

void DeleteTimeTablePopup::setLoading(bool loading) {
    m_isLoading = loading;
    m_yes->setText(loading ? QString() : QStringLiteral("Yes"));
    m_busy->setVisible(loading);
}

void DeleteTimeTablePopup::finish() {
    setLoading(false);
    // Copied to a local because closing this popup may destroy it, after which its members must
    // not be read.
    const QPointer<QWidget> beneath = m_beneath;
    closeOverlay(this);
    if (beneath)
        closeOverlay(beneath);
}

QCoro::Task<> handleDeleteTimeTable(QPointer<DeleteTimeTablePopup> popup, qint64 id,
                                    std::function<void(qint64)> onDeletedUnseen) {
    // Looked up through the popup, so it has to happen before the wait, after which the popup may
    // be null.
    RemoteDataSource& remote = services(popup).remote();
    // Not guarded by the popup: a delete that went through is reported to the view even when it has closed.
    const auto answer =
        co_await attempt(remote.deleteTimeTable(id), nullptr, lcSchedule, "Timetable delete failed");
    if (!popup) {
        // The callback is a parameter held by the coroutine itself, so it outlives the popup. It
        // runs only for a successful delete, since otherwise the timetable still belongs in the
        // view.
        if (onDeletedUnseen && answer.answered())
            onDeletedUnseen(id);
        co_return;
    }
    // Taken before finish(), which closes the popup; the toast needs a window that is still there
    // afterwards.
    QPointer<QWidget> window = popup->window();
    popup->finish();
    if (answer.answered())
        showToast(window, QStringLiteral("Time table Deleted Successfully"), ToastKind::success);
    else
        showCallFailure(answer.outcome, window, QStringLiteral("Some issue, please try again"));
}
