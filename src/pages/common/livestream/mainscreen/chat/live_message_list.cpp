#include "pages/common/livestream/mainscreen/chat/live_message_list.h"

#include "pages/common/livestream/mainscreen/chat/live_chat_card.h"

#include <QCoreApplication>
#include <QEasingCurve>
#include <QEvent>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScopedValueRollback>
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

constexpr int newMessagesMargin = 12; // between the button and the list's bottom edge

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
    // More entries laid out while the list is scrolling to its end: it scrolls on to the new end. Away from
    // the end, the view goes back to its anchor once the content has its new size.
    connect(bar, &QScrollBar::rangeChanged, this, [this](int, int maximum) {
        if (m_follow->state() == QAbstractAnimation::Running)
            m_follow->setEndValue(maximum);
        else
            keepAnchor();
    });
    // A scroll of the user's own stops the one to the end.
    connect(bar, &QScrollBar::actionTriggered, m_follow, &QPropertyAnimation::stop);
    connect(bar, &QScrollBar::valueChanged, this, &LiveMessageList::viewMoved);

    m_newMessages = new QPushButton(QStringLiteral("New messages"), this);
    m_newMessages->setObjectName(QStringLiteral("liveNewMessages"));
    m_newMessages->setAccessibleName(m_newMessages->text());
    m_newMessages->setCursor(Qt::PointingHandCursor);
    m_newMessages->hide();
    connect(m_newMessages, &QPushButton::clicked, this, &LiveMessageList::showNewest);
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
    for (qsizetype i = kept; i < entries.size(); ++i) {
        auto* card = new LiveChatCard(entries[i].message, entries[i].senderName);
        card->installEventFilter(this);
        m_cards->insertWidget(m_cards->count() - 1, card);
    }
    m_entries = entries;
    m_stack->setCurrentWidget(m_entries.isEmpty() ? static_cast<QWidget*>(m_empty) : m_scroll);
    if (m_entries.isEmpty()) {
        m_atEnd = true;
        m_anchor = {};
        m_newMessages->hide();
    }
    if (m_atEnd) {
        requestFollow();
        return;
    }
    // The anchored entry was dropped: the oldest one kept takes its place at the top edge.
    if (!m_anchor.card)
        m_anchor = {cards().front(), 0};
    if (kept < entries.size()) {
        placeNewMessages();
        m_newMessages->show();
        m_newMessages->raise();
    }
}

void LiveMessageList::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeNewMessages();
}

void LiveMessageList::placeNewMessages() {
    const QSize size = m_newMessages->sizeHint();
    m_newMessages->setGeometry((width() - size.width()) / 2, height() - size.height() - newMessagesMargin,
                               size.width(), size.height());
}

// The layout moves the anchored card when entries above it come or go, or when the width changes.
bool LiveMessageList::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Move && watched == m_anchor.card)
        keepAnchor();
    return QWidget::eventFilter(watched, event);
}

// A move of the view that the list did not make itself: the user's (or one that the content's new size
// forced). At the end the list follows again; elsewhere the card at the top edge becomes the anchor.
void LiveMessageList::viewMoved() {
    if (m_anchoring || m_follow->state() == QAbstractAnimation::Running)
        return;
    const QScrollBar* bar = m_scroll->verticalScrollBar();
    m_atEnd = bar->value() >= bar->maximum() - endSlack;
    if (m_atEnd) {
        m_anchor = {};
        m_newMessages->hide();
    } else {
        rememberAnchor();
    }
}

void LiveMessageList::rememberAnchor() {
    const int top = m_scroll->verticalScrollBar()->value();
    m_anchor = {};
    for (int i = 0; i < m_cards->count(); ++i) {
        auto* card = qobject_cast<LiveChatCard*>(m_cards->itemAt(i)->widget());
        if (card && card->geometry().bottom() >= top) {
            m_anchor = {card, top - card->y()};
            return;
        }
    }
}

void LiveMessageList::keepAnchor() {
    if (m_atEnd || !m_anchor.card)
        return;
    const QScopedValueRollback anchoring(m_anchoring, true);
    m_scroll->verticalScrollBar()->setValue(m_anchor.card->y() + m_anchor.offset);
}

void LiveMessageList::showNewest() {
    m_atEnd = true;
    m_anchor = {};
    m_newMessages->hide();
    followNewest(true);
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
    // The cards' pending layout first, so the end is where the new cards put it: a card the cap drops and
    // a taller one that comes can leave the old end in place until then.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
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
