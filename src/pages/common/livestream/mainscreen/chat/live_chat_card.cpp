#include "pages/common/livestream/mainscreen/chat/live_chat_card.h"

#include <QHBoxLayout>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QTextLayout>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Plain text wrapped at word boundaries, and inside a word only where the word alone is wider than the
// line (a long link or a run of letters never widens the panel). Messages are shown as plain text, never
// interpreted as markup.
class WrappedText final : public QWidget {
public:
    explicit WrappedText(const QString& text, QWidget* parent = nullptr) : QWidget(parent), m_text(text) {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        setAccessibleName(text);
    }

    bool hasHeightForWidth() const override { return true; }

    int heightForWidth(int width) const override {
        if (width != m_cachedWidth) {
            m_cachedWidth = width;
            m_cachedHeight = layOut(width, nullptr);
        }
        return m_cachedHeight;
    }

    QSize sizeHint() const override {
        const int width = std::min(fontMetrics().horizontalAdvance(m_text) + 1, 240);
        return {width, heightForWidth(width)};
    }

    QSize minimumSizeHint() const override { return {fontMetrics().averageCharWidth() * 4, fontMetrics().height()}; }

protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::FontChange) {
            m_cachedWidth = -1;
            updateGeometry();
        }
        QWidget::changeEvent(event);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        layOut(width(), &painter);
    }

private:
    // The height of the text laid out at `width`; draws it when given a painter.
    int layOut(int width, QPainter* painter) const {
        QTextLayout layout(m_text, font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        qreal y = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max(1, width));
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout.endLayout();
        if (painter)
            layout.draw(painter, QPointF(0, 0));
        return int(std::ceil(y));
    }

    QString m_text;
    mutable int m_cachedWidth = -1;
    mutable int m_cachedHeight = 0;
};

} // namespace

LiveChatCard::LiveChatCard(const QString& message, const QString& senderName, QWidget* parent)
    : QWidget(parent), m_message(message), m_senderName(senderName) {
    setObjectName(QStringLiteral("liveChatCard"));

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("liveChatAccountIcon"));
    icon->setPixmap(QIcon(QStringLiteral(":/icons/account_circle.svg")).pixmap(QSize(22, 22)));
    icon->setFixedSize(22, 22);

    m_sender = new QLabel(this);
    m_sender->setObjectName(QStringLiteral("liveChatSender"));
    m_sender->setTextFormat(Qt::PlainText);
    m_sender->setMaximumWidth(senderNameMaxWidth);
    elideSenderName();
    // The style sheet may give the name another font once the card is shown; the ellipsis follows it.
    m_sender->installEventFilter(this);
    m_sender->setToolTip(senderName);
    m_sender->setAccessibleName(senderName);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(6);
    header->addWidget(icon);
    header->addWidget(m_sender);
    header->addStretch();

    auto* text = new WrappedText(message, this);
    text->setObjectName(QStringLiteral("liveChatMessage"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addLayout(header);
    column->addWidget(text);
}

QString LiveChatCard::shownSenderName() const { return m_sender->text(); }

bool LiveChatCard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_sender && event->type() == QEvent::FontChange)
        elideSenderName();
    return QWidget::eventFilter(watched, event);
}

void LiveChatCard::elideSenderName() {
    m_sender->setText(m_sender->fontMetrics().elidedText(m_senderName, Qt::ElideRight, senderNameMaxWidth));
}
