#include "pages/teacher/assignment/delete_assignemnt.h"

#include "apiservices/models/assignment/assignment_models.h"
#include "base/base_screen.h"
#include "base/logging.h"
#include "base/overlay.h"
#include "components/navbar/nav_icon.h"
#include "store/services.h"
#include "utils/toast.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace deleteassignment {
DeleteAssignmentAppState deleteAssignmentReducer(DeleteAssignmentAppState state,
                                                 const DeleteAssignmentAction&) {
    return state;
}
} // namespace deleteassignment

DeleteAssignemnt::DeleteAssignemnt(DeleteAssignmentStore& store, std::function<void()> onDeleted, QWidget* parent)
    : QFrame(parent), m_store(&store), m_onDeleted(std::move(onDeleted)) {
    setObjectName(QStringLiteral("deleteAssignment"));
    setAccessibleName(QStringLiteral("Delete Assignment"));

    auto* title = new QLabel(QStringLiteral("Delete Assignment"), this);
    title->setObjectName(QStringLiteral("dialogTitle"));
    m_close = new QToolButton(this);
    m_close->setObjectName(QStringLiteral("dialogClose"));
    m_close->setAccessibleName(QStringLiteral("Close"));
    m_close->setToolTip(QStringLiteral("Close"));
    m_close->setIcon(navIcon(QStringLiteral("close"), QColor(darkTextRgb), 20, devicePixelRatioF()));
    m_close->setIconSize(QSize(20, 20));
    m_close->setCursor(Qt::PointingHandCursor);
    connect(m_close, &QToolButton::clicked, this, [this] { closeOverlay(this); });
    auto* header = new QHBoxLayout;
    header->addWidget(title, 1);
    header->addWidget(m_close);

    auto* message = new QLabel(QStringLiteral("Are you sure? You want to delete this assignment."), this);
    message->setObjectName(QStringLiteral("deleteAssignmentMessage"));
    message->setWordWrap(true);

    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("deleteAssignmentCancel"));
    m_cancel->setAccessibleName(QStringLiteral("Cancel"));
    m_cancel->setCursor(Qt::PointingHandCursor);
    connect(m_cancel, &QPushButton::clicked, this, [this] { closeOverlay(this); });

    m_delete = new QPushButton(QStringLiteral("Delete"), this);
    m_delete->setObjectName(QStringLiteral("deleteAssignmentDelete"));
    m_delete->setAccessibleName(QStringLiteral("Delete"));
    m_delete->setCursor(Qt::PointingHandCursor);
    connect(m_delete, &QPushButton::clicked, this, [this] {
        // A second press while the request is out would send a second delete.
        if (!m_store || m_isDeleting)
            return;
        m_isDeleting = true;
        deleteAssignment(m_store->state().assignmentId, this, m_onDeleted);
    });

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_delete);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 12, 12, 20);
    column->setSpacing(20);
    column->addLayout(header);
    column->addWidget(message);
    column->addLayout(buttons);
    setMinimumWidth(380);
}

QWidget* DeleteAssignemnt::getScreen(qint64 assignmentId, std::function<void()> onDeleted) {
    return getBaseScreen<DeleteAssignmentAppState>(
        deleteassignment::deleteAssignmentReducer, DeleteAssignmentAppState{assignmentId},
        [done = std::move(onDeleted)](QWidget* holder) {
            return new DeleteAssignemnt(*findStore<DeleteAssignmentAppState>(holder), done, holder);
        });
}

QCoro::Task<> deleteAssignment(qint64 assignmentId, QPointer<QWidget> context, std::function<void()> onDeleted) {
    if (!context)
        co_return;
    RemoteDataSource& remote = services(context).remote();
    const auto answer = co_await attempt(remote.deleteAssignment(assignmentId), nullptr, lcAssignment,
                                         "Assignment delete failed");
    if (answer.answered() && onDeleted)
        onDeleted();
    if (!context)
        co_return;
    QPointer<QWidget> window = context->window();
    closeOverlay(context);
    if (answer.answered())
        showToast(window, QStringLiteral("Assignment Deleted Succesfully"), ToastKind::success);
    else
        showCallFailure(answer.outcome, window, QStringLiteral("Some issue, please try again"));
}
