/*
 * Creates, reuses or deletes the answer box as questionFromServer changes, and keeps it in the
 * lower right corner of the video column by watching that column's events. It sets its own
 * geometry rather than relying on a layout of the column.
 */
#include "pages/common/livestream/mainscreen/poll/poll_view_widget.h"

#include "pages/common/livestream/mainscreen/poll/live_question_answer.h"

#include <QEvent>
#include <QVBoxLayout>

PollViewWidget::PollViewWidget(AppStore& store, QWidget* videoColumn) : QWidget(videoColumn), m_store(&store) {
    setObjectName(QStringLiteral("PollViewWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    videoColumn->installEventFilter(this);
    hide();
    store.select(this, [](const AppState& state) { return state.chatWidgetAppState.questionFromServer; },
                 [this](const PollDataModel& poll) { showPoll(poll); });
}

void PollViewWidget::showPoll(const PollDataModel& poll) {
    if (!poll.isPresent()) {
        // Deleting null does nothing, and the QPointer clears itself, so the next poll gets a new
        // box.
        delete m_box.data();
        hide();
        return;
    }
    if (m_box) {
        // The same poll arriving again must not wipe what the student has chosen.
        if (m_box->poll() != poll)
            m_box->setPoll(poll);
    } else if (m_store) {
        m_box = new LiveQuestionAnswer(*m_store, poll, this);
        layout()->addWidget(m_box);
    }
    place();
    show();
    raise();
}

void PollViewWidget::place() {
    const QWidget* column = parentWidget();
    const QSize size(300, 300);
    // In a column of 800 × 600 the box's top left corner is at 490, 290.
    setGeometry(column->width() - edgeGap - size.width(), column->height() - edgeGap - size.height(), size.width(),
                size.height());
}

bool PollViewWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    // Whatever the column gains later (the video once it loads) stays beneath the box.
    if (watched == parentWidget() && event->type() == QEvent::ChildAdded)
        raise();
    return QWidget::eventFilter(watched, event);
}
