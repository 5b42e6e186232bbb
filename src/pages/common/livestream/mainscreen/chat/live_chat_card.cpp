#include "pages/common/livestream/mainscreen/chat/live_chat_card.h"

#include "components/text/full_text_view.h"
#include "utils/party_text.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int headerGap = 6;  // between the icon and the name
constexpr int messageGap = 4; // between the header and the message
constexpr int moreGap = 2;    // between the message and "Show more"
const QColor textColour(0x2C, 0x33, 0x29);

// The account icon, drawn once for every card (at the device pixel ratio of the first card painted).
const QPixmap& accountIcon(qreal devicePixelRatio) {
    static QPixmap pixmap;
    if (pixmap.isNull() || pixmap.devicePixelRatio() != devicePixelRatio) {
        pixmap = QIcon(QStringLiteral(":/icons/account_circle.svg"))
                     .pixmap(QSize(LiveChatCard::iconSize, LiveChatCard::iconSize), devicePixelRatio);
    }
    return pixmap;
}

} // namespace

LiveChatCard::LiveChatCard(const QString& message, const QString& senderName, QWidget* parent)
    : QWidget(parent), m_message(message), m_senderName(senderName) {
    setObjectName(QStringLiteral("liveChatCard"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    m_previewCut = partytext::preview(message).cut;
    m_preview = partytext::shown(message);
    const QString shownName = partytext::oneLine(senderName);
    setToolTip(shownName);
    setAccessibleName(shownName);
    setAccessibleDescription(m_preview);
    updateFonts();
    // Cut at every width: the button is there from the start, and placed once the card has its width.
    if (m_previewCut)
        createShowMore();
}

LiveChatCard::~LiveChatCard() = default;

void LiveChatCard::updateFonts() {
    m_nameFont = font();
    m_nameFont.setPixelSize(13);
    m_nameFont.setWeight(QFont::DemiBold);
    m_messageFont = font();
    m_messageFont.setPixelSize(14);
    m_shownSenderName =
        QFontMetrics(m_nameFont).elidedText(partytext::oneLine(m_senderName), Qt::ElideRight, senderNameMaxWidth);
    m_laidOut = {};
}

void LiveChatCard::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        updateFonts();
        updateGeometry();
        if (m_showMore)
            m_showMore->setFont(m_nameFont);
        placeShowMore();
    }
    QWidget::changeEvent(event);
}

const LiveChatCard::LaidOut& LiveChatCard::messageLayout(int width) const {
    width = std::max(1, width);
    for (auto& laidOut : m_laidOut) {
        if (laidOut.layout && laidOut.width == width) {
            laidOut.lastUse = ++m_uses;
            return laidOut;
        }
    }
    auto& laidOut = *std::min_element(m_laidOut.begin(), m_laidOut.end(),
                                      [](const LaidOut& a, const LaidOut& b) { return a.lastUse < b.lastUse; });
    laidOut.layout = std::make_unique<QTextLayout>(m_preview, m_messageFont);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    laidOut.layout->setTextOption(option);
    laidOut.layout->setCacheEnabled(true);
    laidOut.layout->beginLayout();
    qreal y = 0;
    int lines = 0;
    int laidOutEnd = 0;
    for (QTextLine line = laidOut.layout->createLine(); line.isValid(); line = laidOut.layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
        laidOutEnd = line.textStart() + line.textLength();
        if (++lines == partytext::previewLines)
            break;
    }
    laidOut.layout->endLayout();
    laidOut.width = width;
    laidOut.cut = m_previewCut || laidOutEnd < m_preview.size();
    laidOut.height = int(std::ceil(y));
    laidOut.lastUse = ++m_uses;
    return laidOut;
}

int LiveChatCard::heightForWidth(int width) const {
    const LaidOut& laidOut = messageLayout(width);
    const int more = laidOut.cut ? moreGap + QFontMetrics(m_nameFont).height() + 4 : 0;
    return iconSize + messageGap + laidOut.height + more;
}

bool LiveChatCard::isCut() const { return messageLayout(width()).cut; }

// "Show more" exists only for messages that need it, and shows at the widths where the preview is cut (a
// message longer than its preview is cut at every width).
void LiveChatCard::placeShowMore() {
    const LaidOut& laidOut = messageLayout(width());
    if (!laidOut.cut) {
        if (m_showMore)
            m_showMore->hide();
        return;
    }
    createShowMore();
    const int top = iconSize + messageGap + laidOut.height + moreGap;
    m_showMore->setGeometry(0, top, m_showMore->sizeHint().width(), QFontMetrics(m_nameFont).height() + 4);
    m_showMore->show();
}

void LiveChatCard::createShowMore() {
    if (m_showMore)
        return;
    m_showMore = ::showMoreButton("liveChatShowMore",
                                  QStringLiteral("Show more of the message from ") + partytext::oneLine(m_senderName),
                                  [this] { showWholeMessage(); }, this);
    m_showMore->setFont(m_nameFont);
}

void LiveChatCard::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeShowMore();
}

void LiveChatCard::showWholeMessage() { showFullText(this, m_senderName, m_message); }

void LiveChatCard::copyMessage() const { QGuiApplication::clipboard()->setText(m_message); }

void LiveChatCard::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(QStringLiteral("Copy message"), this, &LiveChatCard::copyMessage);
    if (isCut())
        menu.addAction(QStringLiteral("Show more"), this, &LiveChatCard::showWholeMessage);
    menu.exec(event->globalPos());
}

// Layouts ask heightForWidth for the height at the width they give; the hint's height is that of one line,
// so that asking for the hint never lays the text out at a width the card is not shown at.
QSize LiveChatCard::sizeHint() const {
    const QFontMetrics metrics(m_messageFont);
    const int width = std::max(iconSize + headerGap + senderNameMaxWidth,
                               std::min(metrics.horizontalAdvance(m_preview.left(80)) + 1, 240));
    return {width, iconSize + messageGap + metrics.height()};
}

QSize LiveChatCard::minimumSizeHint() const {
    return {iconSize + headerGap + QFontMetrics(m_nameFont).averageCharWidth() * 4, iconSize};
}

void LiveChatCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, accountIcon(devicePixelRatioF()));
    painter.setPen(textColour);
    painter.setFont(m_nameFont);
    painter.drawText(QRect(iconSize + headerGap, 0, senderNameMaxWidth, iconSize), Qt::AlignVCenter | Qt::AlignLeft,
                     m_shownSenderName);
    messageLayout(width()).layout->draw(&painter, QPointF(0, iconSize + messageGap));
}
