/*
 * Asks for confirmation and then stops the solo class recording. A press on "Yes" goes to
 * `confirm`, which starts the stop request; the busy look is driven by the `isDeleted` flag in the
 * application store, not by the press itself. That same flag blocks a second request.
 */
#include "pages/teacher/soloclassroom/leave_solo_class_popup.h"

#include "base/routes.h"
#include "base/overlay.h"
#include "components/busyindicator/busy_indicator.h"
#include "components/popups/confirm/confirm_dialog_shell.h"
#include "pages/common/recordingplayer/recording_player_actions.h"
#include "utils/user_details.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The home dashboard of the signed-in user in place of every screen: the ended room is not left behind
// a back step.
void openHomeDashboard(QPointer<QWidget> window) {
    if (window)
        navigate(window, route::Home{getUserDataFromStore(window)}, RouteMode::ReplaceAll);
}

} // namespace

LeaveSoloClassPopup::LeaveSoloClassPopup(AppStore& store, std::function<void()> onEnded, QWidget* parent)
    : QFrame(parent), m_store(&store), m_onEnded(std::move(onEnded)) {
    setObjectName(QStringLiteral("leaveSoloClassPopup"));
    setAccessibleName(QStringLiteral("End lecture"));
    setProperty("edgeToEdgeWhenNarrow", true);

    const ConfirmDialogShell shell =
        buildConfirmDialog(this, QStringLiteral("Are you sure you want to end the lecture?"),
                           QStringLiteral("leaveSoloClass"));
    m_message = shell.message;
    m_no = shell.no;
    m_yes = shell.yes;
    m_busy = shell.busy;
    connect(m_yes, &QPushButton::clicked, this, &LeaveSoloClassPopup::confirm);

    store.select(
        this, [](const AppState& s) { return s.recordingPlayerAppState.isDeleted; },
        [this](bool deleting) { showBusy(deleting); });
}

// `isHidden` tells whether the indicator itself was hidden, so the answer is right even while the
// popup is not on screen; `isVisible` would be false then.
bool LeaveSoloClassPopup::isBusy() const { return !m_busy->isHidden(); }

void LeaveSoloClassPopup::showBusy(bool busy) {
    m_yes->setText(busy ? QString() : QStringLiteral("Yes"));
    m_busy->setVisible(busy);
}

void LeaveSoloClassPopup::confirm() {
    if (!m_store || m_store->state().recordingPlayerAppState.isDeleted)
        return;
    // A copy is passed on, so `m_onEnded` is still there if the stop fails and "Yes" is pressed
    // again.
    std::function<void()> onEnded = m_onEnded;
    if (!onEnded)
        onEnded = [window = QPointer<QWidget>(window())] { openHomeDashboard(window); };
    stopSoloClassLecture(m_store, this, std::move(onEnded));
}

OverlayLayer* showLeaveSoloClassPopup(AppStore& store, const QWidget* context) {
    return showDialog(context, new LeaveSoloClassPopup(store));
}
