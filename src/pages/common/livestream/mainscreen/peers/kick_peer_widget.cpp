/*
 * Builds the menu button that lets a teacher remove a peer from the live class, and the
 * confirmation shown before that happens. A click opens the button's menu, whose entry shows a
 * KickPeerPopup with the ids the button was built with. "No" and the close icon only close the
 * popup, while "Yes" goes through kickStudent, which hands the ids to the live class session and
 * then closes it.
 */
#include "pages/common/livestream/mainscreen/peers/kick_peer_widget.h"

#include "base/overlay.h"
#include "components/navbar/nav_icon.h"
#include "socket/mainsocket/live_class_session.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

KickPeerWidget::KickPeerWidget(QString peerId, QString peerSocketId, bool peerIsTeacher, QWidget* parent)
    : QToolButton(parent), m_peerId(std::move(peerId)), m_peerSocketId(std::move(peerSocketId)) {
    setObjectName(QStringLiteral("kickPeerWidget"));
    setAccessibleName(QStringLiteral("More"));
    setToolTip(QStringLiteral("More"));
    setIcon(navIcon(QStringLiteral("more_vert"), QColor(darkTextRgb), 20, devicePixelRatioF()));
    setIconSize(QSize(20, 20));
    setCursor(Qt::PointingHandCursor);

    m_menu = new MenuPanel(QStringLiteral("Peer actions"), this);
    m_menu->setObjectName(QStringLiteral("kickPeerMenu"));
    // A teacher cannot be removed: the entry is greyed out and does nothing.
    const QColor tint = peerIsTeacher ? QColor(0x9E, 0x9E, 0x9E) : QColor(Qt::black);
    // A new popup is created for each activation and gets copies of the two ids, so it does not
    // read them from this button again.
    m_kick = m_menu->addEntry(QIcon(navIcon(QStringLiteral("person_remove"), tint, 20, devicePixelRatioF())),
                              QStringLiteral("Kick from class"),
                              [this] { showDialog(this, new KickPeerPopup(m_peerId, m_peerSocketId)); });
    // The grey tint only affects the icon; disabling the entry is what keeps a click from opening
    // the popup.
    m_kick->setEnabled(!peerIsTeacher);
    connect(this, &QToolButton::clicked, this, [this] { m_menu->popup(this); });
}

// Key_Return is the main key and Key_Enter the one on the keypad. Both become click(), so they
// take the same path through the clicked signal as the mouse; other keys go to the base class,
// which keeps Space working.
void KickPeerWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QToolButton::keyPressEvent(event);
}

KickPeerPopup::KickPeerPopup(QString peerId, QString peerSocketId, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("kickPeerPopup"));
    setAccessibleName(QStringLiteral("Kick Student"));
    setProperty("edgeToEdgeWhenNarrow", true);
    setMinimumWidth(380);

    auto* title = new QLabel(QStringLiteral("Kick Student"), this);
    title->setObjectName(QStringLiteral("dialogTitle"));
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("dialogClose"));
    close->setAccessibleName(QStringLiteral("Close"));
    close->setToolTip(QStringLiteral("Close"));
    close->setIcon(navIcon(QStringLiteral("close"), QColor(darkTextRgb), 20, devicePixelRatioF()));
    close->setIconSize(QSize(20, 20));
    close->setCursor(Qt::PointingHandCursor);
    connect(close, &QToolButton::clicked, this, [this] { closeOverlay(this); });
    auto* header = new QHBoxLayout;
    header->addWidget(title, 1);
    header->addWidget(close);

    auto* text =
        new QLabel(QStringLiteral("Are you sure you want to kick this student out of the class?"), this);
    text->setObjectName(QStringLiteral("dialogBody"));
    text->setWordWrap(true);

    m_no = new QPushButton(QStringLiteral("No"), this);
    m_no->setObjectName(QStringLiteral("kickPeerNo"));
    m_no->setAccessibleName(QStringLiteral("No"));
    m_no->setCursor(Qt::PointingHandCursor);
    connect(m_no, &QPushButton::clicked, this, [this] { closeOverlay(this); });
    m_yes = new QPushButton(QStringLiteral("Yes"), this);
    m_yes->setObjectName(QStringLiteral("kickPeerYes"));
    m_yes->setAccessibleName(QStringLiteral("Yes"));
    m_yes->setCursor(Qt::PointingHandCursor);
    // The ids are captured by value because the constructor's parameters are gone when the click
    // comes. kickStudent takes the socket id first, the reverse of this constructor; both are
    // QString, so the compiler would not notice a swap.
    connect(m_yes, &QPushButton::clicked, this,
            [this, peerId, peerSocketId] { kickStudent(this, peerSocketId, peerId); });
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch(1);
    buttons->addWidget(m_no);
    buttons->addWidget(m_yes);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 20);
    column->setSpacing(20);
    column->addLayout(header);
    column->addWidget(text);
    column->addLayout(buttons);
}

// The popup is both the starting point for finding the session and the thing to close, so the
// lookup comes before the closing.
void kickStudent(QWidget* popup, QString peerSocketId, QString peerId) {
    if (auto* session = liveClassSession(popup))
        session->kickOutFromClass(peerSocketId, peerId);
    closeOverlay(popup);
}
