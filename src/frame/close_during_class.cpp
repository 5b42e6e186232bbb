/*
 * Builds the confirmation popup and wires its "Yes" button; the dialog shell supplies both buttons
 * and the busy indicator. A click disables "Yes", shows progress, then hands `close` to the
 * session's leave, or runs it directly when the session is already gone.
 */
#include "frame/close_during_class.h"

#include "components/busyindicator/busy_indicator.h"
#include "components/popups/confirm/confirm_dialog_shell.h"
#include "socket/mainsocket/live_class_session.h"

#include <QPointer>
#include <QPushButton>

CloseDuringClassPopup::CloseDuringClassPopup(LiveClassSession& session, std::function<void()> close,
                                             QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("closeDuringClassPopup"));
    setAccessibleName(QStringLiteral("Close during the class"));
    setProperty("edgeToEdgeWhenNarrow", true);
    const ConfirmDialogShell shell =
        buildConfirmDialog(this, QStringLiteral("You are in a live class. Leave the class and close VESK?"),
                           QStringLiteral("closeDuringClass"));
    m_no = shell.no;
    m_yes = shell.yes;
    // The session may be destroyed while the question is still open; the guarded pointer then
    // turns null instead of dangling.
    QPointer<LiveClassSession> target = &session;
    connect(m_yes, &QPushButton::clicked, this, [this, target, busy = shell.busy, close = std::move(close)] {
        // The leave may take the server's acknowledgement; meanwhile "Yes" shows that it works.
        m_yes->setEnabled(false);
        m_yes->setText(QString());
        busy->show();
        if (target)
            target->leaveThen(close);
        else
            close();
    });
}
