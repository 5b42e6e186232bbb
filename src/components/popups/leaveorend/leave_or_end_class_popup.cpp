/*
 * Builds the yes/no confirmation for leaving or ending a class and carries out a "Yes". The press
 * goes to leaveOrEnd, which hands the work to the live class session found from the popup and then
 * closes the popup. The store's isClassEnded flag links the two halves: it stops leaveOrEnd from
 * running again, and through the selector it switches the progress indicator on "Yes".
 */
#include "components/popups/leaveorend/leave_or_end_class_popup.h"

#include "base/overlay.h"
#include "components/busyindicator/busy_indicator.h"
#include "components/popups/confirm/confirm_dialog_shell.h"
#include "socket/mainsocket/live_class_session.h"

#include <QLabel>
#include <QPushButton>

LeaveOrEndClassPopup::LeaveOrEndClassPopup(AppStore& store, bool isTeacher, QWidget* parent)
    : QFrame(parent), m_store(&store), m_isTeacher(isTeacher) {
    setObjectName(QStringLiteral("leaveOrEndClassPopup"));
    const QString verb = isTeacher ? QStringLiteral("end") : QStringLiteral("leave");
    setAccessibleName(isTeacher ? QStringLiteral("End class") : QStringLiteral("Leave class"));
    setProperty("edgeToEdgeWhenNarrow", true);

    const ConfirmDialogShell shell = buildConfirmDialog(
        this, QStringLiteral("Are you sure you want ") + verb + QStringLiteral(" the class?"),
        QStringLiteral("leaveOrEnd"));
    m_message = shell.message;
    m_no = shell.no;
    m_yes = shell.yes;
    m_busy = shell.busy;
    connect(m_yes, &QPushButton::clicked, this, [this] {
        if (m_store)
            leaveOrEnd(*m_store, this, m_isTeacher);
    });

    store.select(
        this, [](const AppState& s) { return s.chatWidgetAppState.isClassEnded; },
        [this](bool ended) { showBusy(ended); });
}

bool LeaveOrEndClassPopup::isBusy() const {
    // isHidden() reads the indicator's own hide flag, so the answer holds even while the popup is
    // not on screen; isVisible() would be false then.
    return !m_busy->isHidden();
}

void LeaveOrEndClassPopup::showBusy(bool busy) {
    m_yes->setText(busy ? QString() : QStringLiteral("Yes"));
    m_busy->setVisible(busy);
}

void leaveOrEnd(AppStore& store, QWidget* popup, bool isTeacher) {
    if (store.state().chatWidgetAppState.isClassEnded)
        return;
    // The popup may be closed by what follows (leaving closes the window's dialogs), so it is held.
    QPointer<QWidget> dialog = popup;
    // Without a session nothing is left or ended, but the popup still closes below.
    if (auto* session = liveClassSession(popup)) {
        if (isTeacher)
            session->endMeetHandler(popup);
        else
            session->leaveRoomHandler(LiveClassSession::LeaveReason::InsideClass);
    }
    if (dialog)
        closeOverlay(dialog);
}

OverlayLayer* showLeaveOrEndClassPopup(AppStore& store, const QWidget* context, bool isTeacher) {
    return showDialog(context, new LeaveOrEndClassPopup(store, isTeacher));
}
