/*
 * Runs a panel that holds the content of one tab at a time and counts what arrives for the
 * question and chat tabs while they are not shown. The constructor builds the buttons and badges,
 * subscribes to the store and opens the chat. Store changes go through countArrivals and clicks
 * through selectTab; both update the totals in m_unread and let showUnread redraw the badge. A tab
 * number indexes tabSpecs, m_tabs and m_unread alike.
 */
#include "pages/common/livestream/mainscreen/live_left_part.h"

#include "pages/common/livestream/mainscreen/chat/live_chat.h"
#include "pages/common/livestream/mainscreen/chat/live_question.h"
#include "pages/common/livestream/mainscreen/poll/live_poll_result.h"
#include "pages/common/livestream/mainscreen/poll/middle_widget.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

struct TabSpec {
    const char* icon;
    const char* tooltip;
};
// The order must follow the Tab enum, since a tab's number picks its icon and name here.
constexpr TabSpec tabSpecs[] = {
    {":/images/liveclass/poll.svg", "Polls"},
    {":/images/liveclass/poll.svg", "Poll Results"},
    {":/images/liveclass/menu.svg", "Ask a question"},
    {":/images/liveclass/send.svg", "Chats"},
};

// The icon drawn in one colour: the drawings use the dark text colour, which is swapped for `color`.
QIcon tintedIcon(const char* path, const QColor& color) {
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray svg = file.readAll();
    // QColor::name gives the #rrggbb form that SVG accepts, so the selected tab's colour goes in
    // as #3c8dbc.
    svg.replace("#2C3329", color.name().toLatin1());
    QSvgRenderer renderer(svg);
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return QIcon(pixmap);
}

constexpr int badgeHeight = 16;
// Beyond this the badge shows "99+"; the tab's name has the whole count.
constexpr qint64 badgeMaxCount = 99;

} // namespace

LiveLeftPart::LiveLeftPart(AppStore& store, QWidget* parent) : QFrame(parent), m_store(store) {
    setObjectName(QStringLiteral("LiveLeftPart"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(8, 8, 8, 8);
    m_column->setSpacing(8);

    auto* tabs = new QHBoxLayout;
    tabs->setSpacing(8);
    tabs->addStretch(1);
    for (int i = 0; i < int(std::size(tabSpecs)); ++i) {
        auto* tab = new QToolButton(this);
        tab->setObjectName(QStringLiteral("liveTab"));
        tab->setToolTip(QString::fromLatin1(tabSpecs[i].tooltip));
        tab->setAccessibleName(tab->toolTip());
        tab->setIconSize(QSize(22, 22));
        tab->setFixedSize(40, 40);
        tab->setCheckable(true);
        tab->setCursor(Qt::PointingHandCursor);
        connect(tab, &QToolButton::clicked, this, [this, i] { selectTab(i); });
        tabs->addWidget(tab);
        m_tabs.append(tab);
    }
    tabs->addStretch(1);
    // Holds index 0 of the column until the first content arrives; selectTab then takes it out.
    m_column->addStretch(1);
    m_column->addLayout(tabs);

    for (const int tab : {AskAQuestion, Chats}) {
        auto* badge = new QLabel(m_tabs[tab]);
        badge->setObjectName(QStringLiteral("liveTabUnread"));
        badge->setAlignment(Qt::AlignCenter);
        // The badge lies over the tab button, so it lets clicks through to it.
        badge->setAttribute(Qt::WA_TransparentForMouseEvents);
        badge->hide();
        m_unread[tab].badge = badge;
    }
    // What the lists held before the panel opened is not new.
    const ChatWidgetAppState& lists = m_store.state().chatWidgetAppState;
    m_unread[AskAQuestion].seen = lists.questionArrivals;
    m_unread[Chats].seen = lists.chatArrivals;
    m_store.select(
        this,
        [](const AppState& state) {
            const ChatWidgetAppState& chat = state.chatWidgetAppState;
            return std::pair{chat.questionArrivals, chat.chatArrivals};
        },
        [this](const std::pair<qint64, qint64>& arrivals) { countArrivals(arrivals.first, arrivals.second); });
    selectTab(Chats);
}

qint64 LiveLeftPart::unreadCount(int tab) const {
    if (tab < 0 || tab >= int(m_unread.size()))
        return 0;
    // With 12 arrivals of which 9 were seen, 3 are unread.
    return m_unread[tab].arrivals - m_unread[tab].seen;
}

void LiveLeftPart::countArrivals(qint64 questions, qint64 chat) {
    m_unread[AskAQuestion].arrivals = questions;
    m_unread[Chats].arrivals = chat;
    for (const int tab : {AskAQuestion, Chats}) {
        // Entries for the shown tab count as seen at once, so its badge stays hidden.
        if (tab == m_current)
            m_unread[tab].seen = m_unread[tab].arrivals;
        showUnread(tab);
    }
}

void LiveLeftPart::showUnread(int tab) {
    // Polls and poll results have no badge and keep the name set in the constructor.
    QLabel* badge = m_unread[tab].badge;
    if (!badge)
        return;
    const qint64 count = unreadCount(tab);
    const QString name = QString::fromLatin1(tabSpecs[tab].tooltip);
    const QString title = count > 0 ? QStringLiteral("%1, %2 unread").arg(name).arg(count) : name;
    QToolButton* button = m_tabs[tab];
    if (button->accessibleName() != title) {
        button->setToolTip(title);
        button->setAccessibleName(title);
    }
    badge->setVisible(count > 0);
    if (count == 0)
        return;
    // A count of 120 shows as 99+, while the title above says 120 unread.
    badge->setText(count > badgeMaxCount ? QStringLiteral("%1+").arg(badgeMaxCount) : QString::number(count));
    // Applies the style sheet before sizeHint is read; otherwise the width could be measured
    // without the badge's own font and padding.
    badge->ensurePolished();
    const int width = std::max(badgeHeight, badge->sizeHint().width());
    // The right edge stays on the button's, so a wider badge grows to the left: a width of 24 on
    // the 40 pixel button starts at 16.
    badge->setGeometry(button->width() - width, 0, width, badgeHeight);
}

void LiveLeftPart::selectTab(int tab) {
    if (tab < 0 || tab >= m_tabs.size())
        return;
    for (int i = 0; i < m_tabs.size(); ++i) {
        const bool selected = i == tab;
        // Runs even for the current tab, because clicking a checked button unchecks it, and this
        // checks it again before the early return.
        m_tabs[i]->setChecked(selected);
        m_tabs[i]->setIcon(tintedIcon(tabSpecs[i].icon, selected ? QColor(0x3C, 0x8D, 0xBC) : QColor(Qt::black)));
    }
    m_unread[tab].seen = m_unread[tab].arrivals;
    showUnread(tab);
    if (tab == m_current)
        return;
    m_current = tab;
    if (m_content) {
        m_column->removeWidget(m_content);
        // Deletion waits for the event loop, so the old content is hidden until then.
        m_content->hide();
        m_content->deleteLater();
    } else {
        // The stretch that stood in for the content before the first tab.
        delete m_column->takeAt(0);
    }
    m_content = createContent(tab);
    m_column->insertWidget(0, m_content, 1);
}

QWidget* LiveLeftPart::createContent(int tab) {
    switch (tab) {
    case Polls:
        return new MiddleWidget(m_store, this);
    case PollResults:
        return new LivePollResult(m_store, this);
    case AskAQuestion:
        return new LiveQuestion(m_store, this);
    default:
        return new LiveChat(m_store, this);
    }
}
