/*
 * Shows or hides a strip that follows the connection state in the store. Each state delivered by
 * the subscription sets the message text and then the visibility, while the button asks the class
 * session to leave the room.
 */
#include "pages/common/livestream/mainscreen/reconnecting_banner.h"

#include "socket/mainsocket/live_class_session.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

ReconnectingBanner::ReconnectingBanner(AppStore& store, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("reconnectingBanner"));
    setAccessibleName(QStringLiteral("Reconnecting to the class"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 8, 8, 8);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("reconnectingMessage"));
    row->addWidget(m_message, 1);
    m_leave = new QPushButton(QStringLiteral("Leave"), this);
    m_leave->setObjectName(QStringLiteral("reconnectingLeave"));
    m_leave->setAccessibleName(QStringLiteral("Leave the class"));
    m_leave->setCursor(Qt::PointingHandCursor);
    row->addWidget(m_leave);
    connect(m_leave, &QPushButton::clicked, this, [this] {
        // The session is looked up at the time of the click, and without one the click does
        // nothing.
        if (auto* session = liveClassSession(this))
            session->leaveRoomHandler(LiveClassSession::LeaveReason::InsideClass);
    });
    // Hidden explicitly, so that showing the parent does not bring the banner up with it.
    hide();
    store.select(
        this, [](const AppState& s) { return s.liveConnectionAppState; },
        [this](const LiveConnectionAppState& connection) {
            m_message->setText(messageFor(connection));
            setVisible(connection.reconnecting);
        });
}

QString ReconnectingBanner::messageFor(const LiveConnectionAppState& connection) {
    // Zero or less means there is no countdown to show; 5 gives "Reconnecting… next try in 5 s".
    if (connection.secondsToNextTry <= 0)
        return QStringLiteral("Reconnecting…");
    return QStringLiteral("Reconnecting… next try in %1 s").arg(connection.secondsToNextTry);
}
