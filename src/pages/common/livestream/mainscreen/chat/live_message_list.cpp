#include "pages/common/livestream/mainscreen/chat/live_message_list.h"

#include "pages/common/livestream/mainscreen/chat/live_chat_card.h"

#include <QEasingCurve>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The number of entries at the front of `shown` that are gone from `next`: the smallest shift after which
// the rest of `shown` is the start of `next`. Lists only grow at the end and lose entries at the front,
// so this finds the cards to keep; any other change replaces every card, which is still correct.
qsizetype droppedFromFront(const QList<LiveMessageList::Entry>& shown, const QList<LiveMessageList::Entry>& next) {
    const qsizetype count = shown.size();
    for (qsizetype shift = std::max<qsizetype>(0, count - next.size()); shift < count; ++shift) {
        if (std::equal(shown.cbegin() + shift, shown.cend(), next.cbegin()))
            return shift;
    }
    return count;
}

QEasingCurve easeInOut() {
    // The common ease-in-out cubic Bézier (0.42, 0) (0.58, 1).
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.42, 0.0), QPointF(0.58, 1.0), QPointF(1.0, 1.0));
    return curve;
}

} // namespace

LiveMessageList::LiveMessageList(const QString& emptyText, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("liveMessageList"));

    m_empty = new QLabel(emptyText, this);
    m_empty->setObjectName(QStringLiteral("liveMessageListEmpty"));
    m_empty->setAlignment(Qt::AlignCenter);

    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("liveMessageListContent"));
    m_cards = new QVBoxLayout(m_content);
    m_cards->setContentsMargins(12, 12, 12, 12);
    m_cards->setSpacing(entrySpacing);
    m_cards->addStretch();

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("liveMessageListScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidgetResizable(true);
    m_scroll->setWidget(m_content);

    m_stack = new QStackedLayout(this);
    m_stack->addWidget(m_empty);
    m_stack->addWidget(m_scroll);

    QScrollBar* bar = m_scroll->verticalScrollBar();
    m_follow = new QPropertyAnimation(bar, "value", this);
    m_follow->setDuration(followDurationMs);
    m_follow->setEasingCurve(easeInOut());
    // More entries laid out while the list is scrolling to its end: it scrolls on to the new end.
    connect(bar, &QScrollBar::rangeChanged, this, [this](int, int maximum) {
        if (m_follow->state() == QAbstractAnimation::Running)
            m_follow->setEndValue(maximum);
    });
}

QList<LiveChatCard*> LiveMessageList::cards() const {
    QList<LiveChatCard*> result;
    for (int i = 0; i < m_cards->count(); ++i) {
        if (auto* card = qobject_cast<LiveChatCard*>(m_cards->itemAt(i)->widget()))
            result.push_back(card);
    }
    return result;
}

void LiveMessageList::setEntries(const QList<Entry>& entries) {
    const qsizetype dropped = droppedFromFront(m_entries, entries);
    const qsizetype kept = m_entries.size() - dropped;
    if (dropped == 0 && kept == entries.size())
        return;

    for (qsizetype i = 0; i < dropped; ++i) {
        QLayoutItem* item = m_cards->takeAt(0);
        delete item->widget();
        delete item;
    }
    // The stretch stays last, under the cards.
    for (qsizetype i = kept; i < entries.size(); ++i)
        m_cards->insertWidget(m_cards->count() - 1, new LiveChatCard(entries[i].message, entries[i].senderName));
    m_entries = entries;
    m_stack->setCurrentWidget(m_entries.isEmpty() ? static_cast<QWidget*>(m_empty) : m_scroll);
    requestFollow();
}

void LiveMessageList::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_followWhenShown) {
        m_followWhenShown = false;
        QTimer::singleShot(0, this, [this] { followNewest(false); });
    }
}

// Scrolls once the change has been laid out: the layout requests posted by the new cards run first.
void LiveMessageList::requestFollow() {
    if (!isVisible()) {
        m_followWhenShown = true;
        return;
    }
    if (m_followQueued)
        return;
    m_followQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_followQueued = false;
        followNewest(true);
    });
}

void LiveMessageList::followNewest(bool animated) {
    QScrollBar* bar = m_scroll->verticalScrollBar();
    if (!isVisible() || bar->maximum() <= 0)
        return;
    if (!animated) {
        m_follow->stop();
        bar->setValue(bar->maximum());
        return;
    }
    if (m_follow->state() == QAbstractAnimation::Running) {
        m_follow->setEndValue(bar->maximum());
        return;
    }
    if (bar->value() == bar->maximum())
        return;
    m_follow->setStartValue(bar->value());
    m_follow->setEndValue(bar->maximum());
    m_follow->start();
}
