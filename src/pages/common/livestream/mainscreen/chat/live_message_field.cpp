#include "pages/common/livestream/mainscreen/chat/live_message_field.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QToolButton>

namespace {

QToolButton* iconButton(const QString& icon, const QString& name, const char* objectName, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(24, 24));
    button->setToolTip(name);
    button->setAccessibleName(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoRaise(true);
    return button;
}

} // namespace

LiveMessageField::LiveMessageField(const QString& hint, bool withEmojiButton, std::function<void()> onSend,
                                   QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("liveMessageField"));
    setFixedHeight(fieldHeight);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 0, 10, 0);
    row->setSpacing(4);
    if (withEmojiButton) {
        m_emoji = iconButton(QStringLiteral(":/icons/emoji.svg"), QStringLiteral("Emoji"), "liveMessageEmoji", this);
        row->addWidget(m_emoji);
    }
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("liveMessageEdit"));
    m_edit->setPlaceholderText(hint);
    m_edit->setAccessibleName(hint);
    m_edit->setFrame(false);
    row->addWidget(m_edit, 1);
    m_send = iconButton(QStringLiteral(":/icons/send.svg"), QStringLiteral("Send"), "liveMessageSend", this);
    row->addWidget(m_send);

    connect(m_send, &QToolButton::clicked, this, [onSend] { onSend(); });
    connect(m_edit, &QLineEdit::returnPressed, this, [onSend] { onSend(); });
}
