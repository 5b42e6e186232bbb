#include "components/popups/timetable/delete_time_table_popup.h"

#include "apiservices/models/assignment/assignment_models.h"
#include "apiservices/remote_data_source.h"
#include "base/overlay.h"
#include "components/busyindicator/busy_indicator.h"
#include "components/navbar/nav_icon.h"
#include "utils/toast.h"
#include "utils/user_details.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

DeleteTimeTablePopup::DeleteTimeTablePopup(AppStore& store, qint64 id, QWidget* beneath, QWidget* parent)
    : QFrame(parent), m_store(&store), m_id(id), m_beneath(beneath) {
    setObjectName(QStringLiteral("deleteTimeTablePopup"));
    setAccessibleName(QStringLiteral("Delete timetable"));

    m_close = new QToolButton(this);
    m_close->setObjectName(QStringLiteral("dialogClose"));
    m_close->setAccessibleName(QStringLiteral("Close"));
    m_close->setToolTip(QStringLiteral("Close"));
    m_close->setIcon(navIcon(QStringLiteral("close"), QColor(darkTextRgb), 20, devicePixelRatioF()));
    m_close->setIconSize(QSize(20, 20));
    m_close->setCursor(Qt::PointingHandCursor);
    connect(m_close, &QToolButton::clicked, this, [this] { closeOverlay(this); });
    auto* header = new QHBoxLayout;
    header->addStretch(1);
    header->addWidget(m_close);

    auto* message = new QLabel(QStringLiteral("Are you sure you want to delete timetable?"), this);
    message->setObjectName(QStringLiteral("deleteTimeTableMessage"));
    message->setWordWrap(true);

    m_no = new QPushButton(QStringLiteral("No"), this);
    m_no->setObjectName(QStringLiteral("deleteTimeTableNo"));
    m_no->setAccessibleName(QStringLiteral("No"));
    m_no->setCursor(Qt::PointingHandCursor);
    connect(m_no, &QPushButton::clicked, this, [this] { closeOverlay(this); });

    m_yes = new QPushButton(QStringLiteral("Yes"), this);
    m_yes->setObjectName(QStringLiteral("deleteTimeTableYes"));
    m_yes->setAccessibleName(QStringLiteral("Yes"));
    m_yes->setCursor(Qt::PointingHandCursor);
    m_yes->setMinimumWidth(72);
    m_busy = new BusyIndicator(Qt::white, 16, m_yes);
    auto* inside = new QHBoxLayout(m_yes);
    inside->setContentsMargins(0, 0, 0, 0);
    inside->addWidget(m_busy, 0, Qt::AlignCenter);
    m_busy->hide();
    connect(m_yes, &QPushButton::clicked, this, &DeleteTimeTablePopup::deleteTimeTable);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch(1);
    buttons->addWidget(m_no);
    buttons->addWidget(m_yes);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 12, 12, 20);
    column->setSpacing(8);
    column->addLayout(header);
    auto* content = new QVBoxLayout;
    content->setContentsMargins(0, 0, 12, 0);
    content->setSpacing(24);
    content->addWidget(message);
    content->addLayout(buttons);
    column->addLayout(content);
    setMinimumWidth(360);
}

void DeleteTimeTablePopup::deleteTimeTable() {
    if (m_isLoading || !m_store)
        return;
    setLoading(true);
    handleDeleteTimeTable(this, m_id, getUserToken(m_store->state().userDataAppState.userData));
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

QCoro::Task<> handleDeleteTimeTable(QPointer<DeleteTimeTablePopup> popup, qint64 id, QString authorization) {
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
        qDebug() << "Timetable delete failed:" << e.what();
        message = QStringLiteral("Some issue, please try again");
        kind = ToastKind::error;
    }
    if (!popup)
        co_return;
    QPointer<QWidget> window = popup->window();
    popup->finish();
    if (window)
        showToast(window, message, kind);
}
