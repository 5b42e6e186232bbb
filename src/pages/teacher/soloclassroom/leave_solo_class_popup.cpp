#include "pages/teacher/soloclassroom/leave_solo_class_popup.h"

#include "base/navigation.h"
#include "base/overlay.h"
#include "components/busyindicator/busy_indicator.h"
#include "components/navbar/nav_icon.h"
#include "pages/common/recordingplayer/recording_player_actions.h"
#include "pages/home/home_screen.h"
#include "utils/user_details.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The home dashboard of the signed-in user in place of every screen: the ended room is not left behind
// a back step.
void openHomeDashboard(QPointer<QWidget> window) {
    if (!window)
        return;
    pushAndRemoveUntilWithoutAnimation(window, new MainScaffold(new HomeScreen(getUserDataFromStore(window))));
}

} // namespace

LeaveSoloClassPopup::LeaveSoloClassPopup(AppStore& store, std::function<void()> onEnded, QWidget* parent)
    : QFrame(parent), m_store(&store), m_onEnded(std::move(onEnded)) {
    setObjectName(QStringLiteral("leaveSoloClassPopup"));
    setAccessibleName(QStringLiteral("End lecture"));
    setProperty("edgeToEdgeWhenNarrow", true);

    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("dialogClose"));
    close->setAccessibleName(QStringLiteral("Close"));
    close->setToolTip(QStringLiteral("Close"));
    close->setIcon(navIcon(QStringLiteral("close"), QColor(darkTextRgb), 20, devicePixelRatioF()));
    close->setIconSize(QSize(20, 20));
    close->setCursor(Qt::PointingHandCursor);
    connect(close, &QToolButton::clicked, this, [this] { closeOverlay(this); });
    auto* header = new QHBoxLayout;
    header->addStretch(1);
    header->addWidget(close);

    m_message = new QLabel(QStringLiteral("Are you sure you want to end the lecture?"), this);
    m_message->setObjectName(QStringLiteral("leaveSoloClassMessage"));
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);

    m_no = new QPushButton(QStringLiteral("No"), this);
    m_no->setObjectName(QStringLiteral("leaveSoloClassNo"));
    m_no->setAccessibleName(QStringLiteral("No"));
    m_no->setCursor(Qt::PointingHandCursor);
    connect(m_no, &QPushButton::clicked, this, [this] { closeOverlay(this); });

    m_yes = new QPushButton(QStringLiteral("Yes"), this);
    m_yes->setObjectName(QStringLiteral("leaveSoloClassYes"));
    m_yes->setAccessibleName(QStringLiteral("Yes"));
    m_yes->setCursor(Qt::PointingHandCursor);
    m_yes->setMinimumWidth(72);
    m_busy = new BusyIndicator(Qt::white, 16, m_yes);
    auto* inside = new QHBoxLayout(m_yes);
    inside->setContentsMargins(0, 0, 0, 0);
    inside->addWidget(m_busy, 0, Qt::AlignCenter);
    m_busy->hide();
    connect(m_yes, &QPushButton::clicked, this, &LeaveSoloClassPopup::confirm);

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
    content->addWidget(m_message);
    content->addLayout(buttons);
    column->addLayout(content);
    setMinimumWidth(360);

    store.select(
        this, [](const AppState& s) { return s.recordingPlayerAppState.isDeleted; },
        [this](bool deleting) { showBusy(deleting); });
}

bool LeaveSoloClassPopup::isBusy() const { return !m_busy->isHidden(); }

void LeaveSoloClassPopup::showBusy(bool busy) {
    m_yes->setText(busy ? QString() : QStringLiteral("Yes"));
    m_busy->setVisible(busy);
}

void LeaveSoloClassPopup::confirm() {
    if (!m_store || m_store->state().recordingPlayerAppState.isDeleted)
        return;
    std::function<void()> onEnded = m_onEnded;
    if (!onEnded)
        onEnded = [window = QPointer<QWidget>(window())] { openHomeDashboard(window); };
    stopSoloClassLecture(m_store, this, std::move(onEnded));
}

OverlayLayer* showLeaveSoloClassPopup(AppStore& store, const QWidget* context) {
    return showDialog(context, new LeaveSoloClassPopup(store));
}
