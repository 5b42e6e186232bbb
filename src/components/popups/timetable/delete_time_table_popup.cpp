#include "components/popups/timetable/delete_time_table_popup.h"

#include "apiservices/models/assignment/assignment_models.h"
#include "apiservices/remote_data_source.h"
#include "base/logging.h"
#include "base/overlay.h"
#include "components/busyindicator/busy_indicator.h"
#include "components/popups/confirm/confirm_dialog_shell.h"
#include "utils/toast.h"
#include "utils/user_details.h"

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
    setLoading(true);
    handleDeleteTimeTable(this, m_id, getUserToken(m_store->state().userDataAppState.userData),
                          m_onDeletedUnseen);
}

void DeleteTimeTablePopup::setLoading(bool loading) {
    m_isLoading = loading;
    m_yes->setText(loading ? QString() : QStringLiteral("Yes"));
    m_busy->setVisible(loading);
}

void DeleteTimeTablePopup::finish() {
    setLoading(false);
    const QPointer<QWidget> beneath = m_beneath;
    closeOverlay(this);
    if (beneath)
        closeOverlay(beneath);
}

QCoro::Task<> handleDeleteTimeTable(QPointer<DeleteTimeTablePopup> popup, qint64 id, QString authorization,
                                    std::function<void(qint64)> onDeletedUnseen) {
    QString message;
    ToastKind kind = ToastKind::error;
    try {
        RemoteDataSourceImpl remote;
        const auto answer = co_await remote.deleteTimeTable(id, authorization);
        if (answer.response.statusCode == 200) {
            message = QStringLiteral("Time table Deleted Successfully");
            kind = ToastKind::success;
        } else {
            message = QStringLiteral("Some issue, please try again");
            kind = ToastKind::warning;
        }
    } catch (const std::exception& e) {
        qCDebug(lcSchedule) << "Timetable delete failed:" << e.what();
        message = QStringLiteral("Some issue, please try again");
        kind = ToastKind::error;
    }
    if (!popup) {
        if (onDeletedUnseen && kind == ToastKind::success)
            onDeletedUnseen(id);
        co_return;
    }
    QPointer<QWidget> window = popup->window();
    popup->finish();
    if (window)
        showToast(window, message, kind);
}
