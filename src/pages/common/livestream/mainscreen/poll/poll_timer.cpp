/*
 * Shows the teacher's running poll on one of two stacked pages, driven by two store subscriptions:
 * one fills the details and picks the page, the other writes the seconds. The widget counts
 * nothing itself; the seconds come ready from pollTimerAppState. A click on the button changes the
 * store first and then tells the server through the live class session.
 */
#include "pages/common/livestream/mainscreen/poll/poll_timer.h"

#include "pages/common/livestream/state/live_class_actions.h"
#include "socket/mainsocket/live_class_session.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

PollDetailItem::PollDetailItem(const QString& label, const QString& value, QWidget* parent)
    : QWidget(parent), m_label(new QLabel(label, this)), m_value(new QLabel(value, this)) {
    setObjectName(QStringLiteral("pollDetailItem"));
    // A QWidget subclass does not paint a style sheet's background by itself; this attribute makes
    // it do so.
    setAttribute(Qt::WA_StyledBackground);
    m_label->setObjectName(QStringLiteral("pollDetailLabel"));
    m_value->setObjectName(QStringLiteral("pollDetailValue"));
    m_value->setWordWrap(true);
    m_value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->setSpacing(2);
    layout->addWidget(m_label);
    layout->addWidget(m_value);
}

void PollDetailItem::setValue(const QString& value) {
    m_value->setText(value);
}

QString PollDetailItem::label() const {
    return m_label->text();
}

QString PollDetailItem::value() const {
    return m_value->text();
}

PollTimer::PollTimer(AppStore& store, QWidget* parent) : QWidget(parent), m_store(&store) {
    setObjectName(QStringLiteral("PollTimer"));
    m_pages = new QStackedLayout(this);

    m_noData = new QLabel(QStringLiteral("No data"), this);
    m_noData->setObjectName(QStringLiteral("pollTimerNoData"));
    m_noData->setAlignment(Qt::AlignCenter);
    // The first page added to a stack becomes the current one, so "No data" stands until a poll
    // arrives.
    m_pages->addWidget(m_noData);

    m_running = new QWidget(this);
    auto* column = new QVBoxLayout(m_running);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(12);
    auto* title = new QLabel(QStringLiteral("Poll/Q&A"), m_running);
    title->setObjectName(QStringLiteral("pollTimerTitle"));
    title->setAlignment(Qt::AlignCenter);
    m_seconds = new QLabel(m_running);
    m_seconds->setObjectName(QStringLiteral("pollTimerSeconds"));
    m_seconds->setAlignment(Qt::AlignCenter);
    // Equal fixed sides keep the circle round whatever number the label holds.
    m_seconds->setFixedSize(96, 96);
    m_seconds->setAccessibleName(QStringLiteral("Seconds left"));
    m_type = new PollDetailItem(QStringLiteral("Question Type"), QString(), m_running);
    m_number = new PollDetailItem(QStringLiteral("Question Number"), QString(), m_running);
    m_options = new PollDetailItem(QStringLiteral("No. of Options"), QString(), m_running);
    m_correct = new PollDetailItem(QStringLiteral("Correct options"), QString(), m_running);
    // Created without a parent; the column takes it over in addLayout below.
    auto* details = new QGridLayout;
    details->setSpacing(8);
    details->addWidget(m_type, 0, 0);
    details->addWidget(m_number, 0, 1);
    details->addWidget(m_options, 1, 0);
    details->addWidget(m_correct, 1, 1);
    m_add = new QPushButton(QStringLiteral("Add 10 seconds"), m_running);
    m_add->setObjectName(QStringLiteral("pollTimerAdd"));
    m_add->setAccessibleName(QStringLiteral("Add 10 seconds"));
    m_add->setCursor(Qt::PointingHandCursor);
    column->addWidget(title);
    column->addWidget(m_seconds, 0, Qt::AlignHCenter);
    column->addLayout(details);
    column->addWidget(m_add);
    column->addStretch(1);
    m_pages->addWidget(m_running);

    connect(m_add, &QPushButton::clicked, this, [this] {
        // The pointer is cleared when the store is destroyed, so a late click does nothing.
        if (!m_store)
            return;
        // The local change does not depend on a session: when none is found, the store is still
        // updated and only the message to the server is left out.
        increase(*m_store);
        if (auto* session = liveClassSession(this))
            session->sendPollTimeIncreaseToServer(m_store->state().chatWidgetAppState.pollData.questionId);
    });

    store.select(this, [](const AppState& state) { return state.chatWidgetAppState.pollData; },
                 [this](const PollDataModel& poll) {
                     // The four details are written for an absent poll too; they are then on the
                     // hidden page and are not seen.
                     m_pages->setCurrentWidget(poll.isPresent() ? m_running : static_cast<QWidget*>(m_noData));
                     m_type->setValue(poll.type);
                     m_number->setValue(QString::number(poll.questionNo));
                     m_options->setValue(QString::number(poll.noOfOptions));
                     // Answers "A" and "C" read "A, C"; an empty list gives empty text.
                     m_correct->setValue(poll.correctAnswers.join(QStringLiteral(", ")));
                 });
    store.select(this, [](const AppState& state) { return state.pollTimerAppState.timer; },
                 [this](qint64 seconds) { m_seconds->setText(QString::number(seconds)); });
}

bool PollTimer::showsNoData() const {
    return m_pages->currentWidget() == m_noData;
}
