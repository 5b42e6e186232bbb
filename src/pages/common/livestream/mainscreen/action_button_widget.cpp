/*
 * Builds the row of live class controls and connects each button to its action. The role given at
 * construction fixes which buttons exist and what the leave button says, while the full-screen
 * button can be redrawn later through setFullScreen. Polls and leaving open popups from here, but
 * switching full screen is left to the callback the creator supplies.
 */
#include "pages/common/livestream/mainscreen/action_button_widget.h"

#include "base/overlay.h"
#include "components/popups/leaveorend/leave_or_end_class_popup.h"
#include "pages/common/livestream/mainscreen/poll/question_generate.h"
#include "socket/mainsocket/live_class_session.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QToolButton>

ActionButtonWidget::ActionButtonWidget(AppStore& store, bool isTeacher, bool isFullScreen,
                                       std::function<void()> toggleFullScreen, QWidget* parent)
    : QFrame(parent), m_store(store), m_isTeacher(isTeacher) {
    setObjectName(QStringLiteral("ActionButtonWidget"));
    // With margins of 6 above and below, 38 of the 50 pixels remain for the buttons.
    setFixedHeight(50);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 6, 12, 6);
    row->setSpacing(12);

    if (isTeacher) {
        auto* polls = new QToolButton(this);
        polls->setObjectName(QStringLiteral("liveActionPolls"));
        polls->setIcon(QIcon(QStringLiteral(":/images/liveclass/poll.svg")));
        polls->setIconSize(QSize(24, 24));
        polls->setToolTip(QStringLiteral("Polls"));
        polls->setAccessibleName(QStringLiteral("Polls"));
        polls->setCursor(Qt::PointingHandCursor);
        connect(polls, &QToolButton::clicked, this, &ActionButtonWidget::openPollPopup);
        row->addWidget(polls);
    }

    m_leaveOrEnd = new QPushButton(isTeacher ? QStringLiteral("End") : QStringLiteral("Leave"), this);
    m_leaveOrEnd->setObjectName(QStringLiteral("liveActionLeave"));
    m_leaveOrEnd->setAccessibleName(m_leaveOrEnd->text());
    // A fixed width keeps the button the same size whether it reads "End" or "Leave".
    m_leaveOrEnd->setFixedWidth(100);
    m_leaveOrEnd->setCursor(Qt::PointingHandCursor);
    connect(m_leaveOrEnd, &QPushButton::clicked, this,
            [this] { showLeaveOrEndClassPopup(m_store, this, m_isTeacher); });
    row->addWidget(m_leaveOrEnd);
    // The stretch takes all spare width, which pushes the full-screen button added after it to the
    // right edge.
    row->addStretch(1);

    m_fullScreen = new QToolButton(this);
    m_fullScreen->setObjectName(QStringLiteral("liveActionFullScreen"));
    m_fullScreen->setIconSize(QSize(24, 24));
    m_fullScreen->setCursor(Qt::PointingHandCursor);
    // The lambda keeps its own copy of the callback, which must not be empty, since calling an
    // empty std::function throws. A click does not change the icon by itself; that takes a call to
    // setFullScreen.
    connect(m_fullScreen, &QToolButton::clicked, this, [toggleFullScreen] { toggleFullScreen(); });
    row->addWidget(m_fullScreen);
    // Needs m_fullScreen to exist already; it gives the button its first icon, tooltip and
    // accessible name.
    setFullScreen(isFullScreen);
}

void ActionButtonWidget::setFullScreen(bool isFullScreen) {
    const QString tip = isFullScreen ? QStringLiteral("Exit FullScreen") : QStringLiteral("FullScreen");
    m_fullScreen->setIcon(QIcon(isFullScreen ? QStringLiteral(":/images/liveclass/fullscreen_exit.svg")
                                             : QStringLiteral(":/images/liveclass/fullscreen.svg")));
    m_fullScreen->setToolTip(tip);
    m_fullScreen->setAccessibleName(tip);
}

// The popup hands the finished poll back; it goes to the class through the global store.
void ActionButtonWidget::openPollPopup() {
    // The popup may outlive the session. QPointer turns null when the session is destroyed, so a
    // poll finished after that is dropped instead of reaching a dangling pointer.
    QPointer<LiveClassSession> session = liveClassSession(this);
    QWidget* popup = QuestionGenerate::getScreen([session](PollDataModel poll) {
        if (session)
            session->sendQuestionHandler(std::move(poll));
    });
    showDialog(this, popup);
}
