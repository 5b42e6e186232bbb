#include "pages/examportal/exam_portal_player.h"

#include "components/webview/webview_window.h"
#include "pages/examportal/exam_portal_actions.h"
#include "store/app_state.h"

#include <QLabel>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {
// Fetches the token for `screen` and tells it when the answer is in the store.
QCoro::Task<> openExamPortal(QPointer<AppStore> store, QPointer<ExamPortalPlayer> screen) {
    const bool stored = co_await getExamTokenApi(store, QPointer<QWidget>(screen.data()));
    if (stored && screen)
        screen->tokenArrived();
}
} // namespace

ExamPortalPlayer::ExamPortalPlayer(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("ExamPortalPlayer"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 16, 16, 0);
    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("examPortalBox"));
    outer->addWidget(box);

    auto* padding = new QVBoxLayout(box);
    padding->setContentsMargins(12, 12, 12, 0);
    auto* content = new QWidget(box);
    padding->addWidget(content);
    m_stack = new QStackedLayout(content);
    m_waiting = new QLabel(QStringLiteral("Please wait to load exam portal..."), content);
    m_waiting->setObjectName(QStringLiteral("examPortalWaiting"));
    m_waiting->setAlignment(Qt::AlignCenter);
    m_stack->addWidget(m_waiting);
}

QWidget* ExamPortalPlayer::getScreen() {
    return new ExamPortalPlayer;
}

// The screen needs the global store above it, which it only has once it is in the main window.
void ExamPortalPlayer::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    if (m_started)
        return;
    AppStore* store = appStore(this);
    if (!store)
        return;
    m_started = true;
    store->select(
        this, [](const AppState& s) { return s.examPortalAppState; },
        [this](const ExamPortalAppState& state) { render(state); });
    openExamPortal(store, this);
}

void ExamPortalPlayer::tokenArrived() {
    m_tokenArrived = true;
    if (AppStore* store = appStore(this))
        render(store->state().examPortalAppState);
}

void ExamPortalPlayer::render(const ExamPortalAppState& state) {
    if (m_webview || !m_tokenArrived || state.token.isEmpty() || state.name.isEmpty())
        return;
    // The panel keeps the page it opened: a later change of the address does not reload it.
    m_webview = new WebviewWindow(examPortalUrl(state.token, state.name, state.contact), QString());
    m_stack->addWidget(m_webview);
    m_stack->setCurrentWidget(m_webview);
}
