#include "components/popups/leaveorend/leave_or_end_class_popup.h"

#include "base/overlay.h"
#include "components/busyindicator/busy_indicator.h"
#include "components/navbar/nav_icon.h"
#include "socket/mainsocket/main_socket.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

LeaveOrEndClassPopup::LeaveOrEndClassPopup(AppStore& store, bool isTeacher, QWidget* parent)
    : QFrame(parent), m_store(&store), m_isTeacher(isTeacher) {
    setObjectName(QStringLiteral("leaveOrEndClassPopup"));
    const QString verb = isTeacher ? QStringLiteral("end") : QStringLiteral("leave");
    setAccessibleName(isTeacher ? QStringLiteral("End class") : QStringLiteral("Leave class"));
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

    m_message =
        new QLabel(QStringLiteral("Are you sure you want ") + verb + QStringLiteral(" the class?"), this);
    m_message->setObjectName(QStringLiteral("leaveOrEndMessage"));
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);

    m_no = new QPushButton(QStringLiteral("No"), this);
    m_no->setObjectName(QStringLiteral("leaveOrEndNo"));
    m_no->setAccessibleName(QStringLiteral("No"));
    m_no->setCursor(Qt::PointingHandCursor);
    connect(m_no, &QPushButton::clicked, this, [this] { closeOverlay(this); });

    m_yes = new QPushButton(QStringLiteral("Yes"), this);
    m_yes->setObjectName(QStringLiteral("leaveOrEndYes"));
    m_yes->setAccessibleName(QStringLiteral("Yes"));
    m_yes->setCursor(Qt::PointingHandCursor);
    m_yes->setMinimumWidth(72);
    m_busy = new BusyIndicator(Qt::white, 16, m_yes);
    auto* inside = new QHBoxLayout(m_yes);
    inside->setContentsMargins(0, 0, 0, 0);
    inside->addWidget(m_busy, 0, Qt::AlignCenter);
    m_busy->hide();
    connect(m_yes, &QPushButton::clicked, this, [this] {
        if (m_store)
            leaveOrEnd(*m_store, this, m_isTeacher);
    });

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
        this, [](const AppState& s) { return s.chatWidgetAppState.isClassEnded; },
        [this](bool ended) { showBusy(ended); });
}

bool LeaveOrEndClassPopup::isBusy() const {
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
    if (isTeacher)
        mainsocket::endMeetHandler(store, popup);
    else
        mainsocket::leaveRoomHandler(store, mainsocket::LeaveReason::InsideClass);
    if (dialog)
        closeOverlay(dialog);
}

OverlayLayer* showLeaveOrEndClassPopup(AppStore& store, const QWidget* context, bool isTeacher) {
    return showDialog(context, new LeaveOrEndClassPopup(store, isTeacher));
}
