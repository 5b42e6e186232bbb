#include "pages/common/livestream/mainscreen/chat/live_chat_card.h"

#include "base/platform_services.h"
#include "components/text/full_text_view.h"
#include "utils/party_text.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <utility>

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

// The links of the shown preview. An address that runs into the preview's end may go on in the message, and
// so could open another page: it is not a link.
QList<partytext::WebLink> previewLinks(const partytext::Preview& preview) {
    QList<partytext::WebLink> links = partytext::webLinks(preview.text);
    if (preview.cut && !links.isEmpty() && links.back().start + links.back().length == preview.text.size())
        links.removeLast();
    return links;
}

} // namespace

LiveChatCard::LiveChatCard(const QString& message, const QString& senderName, QWidget* parent)
    : QWidget(parent), m_message(message), m_senderName(senderName) {
    setObjectName(QStringLiteral("liveChatCard"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    const partytext::Preview preview = partytext::preview(message);
    m_previewCut = preview.cut;
    m_preview = partytext::shown(message);
    m_selection = MessageTextSelection(m_preview, previewLinks(preview));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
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
    laidOut.layout->setFormats(m_selection.linkFormats());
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
    laidOut.end = laidOutEnd;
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
    if (hasSelectedText())
        menu.addAction(QStringLiteral("Copy"), this, &LiveChatCard::copySelection);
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
    const LaidOut& laidOut = messageLayout(width());
    const QPointF origin(0, iconSize + messageGap);
    laidOut.layout->draw(&painter, origin, m_selection.selectionFormats(palette()));
    if (hasFocus() && !m_selection.hasSelection())
        laidOut.layout->drawCursor(&painter, origin, m_selection.caret());
}

QPointF LiveChatCard::messagePoint(QPointF point) { return point - QPointF(0, iconSize + messageGap); }

void LiveChatCard::copySelection() const {
    if (hasSelectedText())
        QGuiApplication::clipboard()->setText(selectedText());
}

QRect LiveChatCard::messageRect() const {
    return {0, iconSize + messageGap, width(), messageLayout(width()).height};
}

QList<QUrl> LiveChatCard::links() const {
    QList<QUrl> urls;
    for (const partytext::WebLink& link : m_selection.links())
        urls.push_back(link.url);
    return urls;
}

QRect LiveChatCard::linkRect(int link) const {
    const partytext::WebLink& target = m_selection.links().at(link);
    const QTextLine line = messageLayout(width()).layout->lineForTextPosition(int(target.start));
    if (!line.isValid())
        return {};
    const int end = int(std::min<qsizetype>(target.start + target.length, line.textStart() + line.textLength()));
    const qreal left = line.cursorToX(int(target.start));
    return QRectF(left, iconSize + messageGap + line.y(), line.cursorToX(end) - left, line.height()).toAlignedRect();
}

void LiveChatCard::openLink(int link) const { platform().openWebAddress(m_selection.links().at(link).url); }

void LiveChatCard::showPointerFor(QPointF point) {
    const LaidOut& laidOut = messageLayout(width());
    const QPointF inMessage = messagePoint(point);
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (m_selection.linkAt(*laidOut.layout, inMessage) >= 0)
        shape = Qt::PointingHandCursor;
    else if (inMessage.y() >= 0 && inMessage.y() < laidOut.height)
        shape = Qt::IBeamCursor;
    if (cursor().shape() != shape)
        setCursor(shape);
}

// A press in the message places the caret (or, with Shift, moves the selection's end) and starts selecting;
// one in the header clears the selection.
void LiveChatCard::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QTextLayout& layout = *messageLayout(width()).layout;
    const QPointF point = messagePoint(event->position());
    m_selecting = point.y() >= 0;
    m_pressedLink = m_selecting ? m_selection.linkAt(layout, point) : -1;
    if (m_selecting)
        m_selection.moveTo(MessageTextSelection::positionAt(layout, point),
                           event->modifiers().testFlag(Qt::ShiftModifier));
    else
        m_selection.clear();
    update();
}

void LiveChatCard::mouseMoveEvent(QMouseEvent* event) {
    if (m_selecting && (event->buttons() & Qt::LeftButton)) {
        const QPointF point = messagePoint(event->position());
        m_selection.moveTo(MessageTextSelection::positionAt(*messageLayout(width()).layout, point), true);
        update();
    }
    showPointerFor(event->position());
}

// A click on a link opens it; a selection made with the mouse becomes the system's primary selection too,
// where there is one.
void LiveChatCard::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const int pressed = std::exchange(m_pressedLink, -1);
    m_selecting = false;
    const QTextLayout& layout = *messageLayout(width()).layout;
    if (pressed >= 0 && !hasSelectedText() && m_selection.linkAt(layout, messagePoint(event->position())) == pressed)
        openLink(pressed);
    else if (hasSelectedText() && QGuiApplication::clipboard()->supportsSelection())
        QGuiApplication::clipboard()->setText(selectedText(), QClipboard::Selection);
}

void LiveChatCard::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    const LaidOut& laidOut = messageLayout(width());
    const int at = MessageTextSelection::characterAt(*laidOut.layout, messagePoint(event->position()));
    if (at >= 0)
        m_selection.selectWordAt(at, laidOut.end);
    m_selecting = false;
    m_pressedLink = -1;
    update();
}

// Copy, select all, the standard moves of the caret (with Shift, of the selection's end) and Enter on the
// focused link; any other key (the arrows up and down, the page keys) goes on to the list, which scrolls.
void LiveChatCard::keyPressEvent(QKeyEvent* event) {
    const LaidOut& laidOut = messageLayout(width());
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (event->matches(QKeySequence::Copy))
        copySelection();
    else if (event->matches(QKeySequence::SelectAll))
        m_selection.selectAll(laidOut.end);
    else if (enter && m_selection.focusedLink() >= 0)
        openLink(m_selection.focusedLink());
    else if (!m_selection.moveByKey(event, *laidOut.layout, laidOut.end)) {
        QWidget::keyPressEvent(event);
        return;
    }
    update();
}

// Reached with Tab, the card focuses its first link (with Backtab, its last); Tab and Backtab then go from
// link to link and on to the next widget past the last.
void LiveChatCard::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    const int reachable = messageLayout(width()).end;
    if (event->reason() == Qt::TabFocusReason) {
        m_selection.moveTo(0, false);
        m_selection.focusNextLink(true, reachable);
    } else if (event->reason() == Qt::BacktabFocusReason) {
        m_selection.moveTo(reachable, false);
        m_selection.focusNextLink(false, reachable);
    }
    update();
}

// The selection goes with the focus, but stays while a menu or another window has it.
void LiveChatCard::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        m_selection.clear();
    update();
}

bool LiveChatCard::focusNextPrevChild(bool next) {
    if (hasFocus() && m_selection.focusNextLink(next, messageLayout(width()).end)) {
        update();
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}
