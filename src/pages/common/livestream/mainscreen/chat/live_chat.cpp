#include "pages/common/livestream/mainscreen/chat/live_chat.h"

#include "base/overlay.h"
#include "pages/common/livestream/mainscreen/chat/live_message_field.h"
#include "pages/common/livestream/mainscreen/chat/live_message_list.h"
#include "pages/common/livestream/mainscreen/emoji/emoji_container.h"
#include "pages/common/livestream/state/live_class_actions.h"
#include "socket/mainsocket/live_class_session.h"

#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

LiveChat::LiveChat(AppStore& store, QWidget* parent) : QWidget(parent), m_store(store) {
    setObjectName(QStringLiteral("liveChat"));
    m_list = new LiveMessageList(QStringLiteral("No item"), this);
    m_field = new LiveMessageField(QStringLiteral("Type Something..."), true, [this] { sendMessage(); }, this);
    connect(m_field->emojiButton(), &QToolButton::clicked, this, &LiveChat::showEmojiPicker);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(8);
    column->addWidget(m_list, 1);
    column->addWidget(m_field);

    // The list is read from the store on each change rather than kept as a selected slice: a copy held
    // here would make every append during a flood copy the whole list (the store changes it in place
    // while nobody else holds it).
    showMessages();
    connect(&m_store, &StoreBase::changed, this, &LiveChat::showMessages);
}

QLineEdit* LiveChat::textField() const { return m_field->lineEdit(); }

void LiveChat::showMessages() {
    const ChatWidgetAppState& chat = m_store.state().chatWidgetAppState;
    const auto& messages = chat.chatMessages;
    // The last entry is arrival number chatArrivals.
    qint64 arrival = chat.chatArrivals - messages.size();
    QList<LiveMessageList::Entry> entries;
    entries.reserve(messages.size());
    for (const auto& message : messages)
        entries.push_back({message.msg, message.peerDetails.name, ++arrival});
    m_list->setEntries(entries);
}

void LiveChat::sendMessage() {
    QLineEdit* edit = m_field->lineEdit();
    const QString text = edit->text().trimmed();
    if (text.isEmpty())
        return;
    addUserChatMessage(m_store, text);
    if (auto* session = liveClassSession(this))
        session->sendChatMessage(text);
    edit->clear();
    edit->setFocus();
}

void LiveChat::addEmojiToText(const QString& emoji) {
    if (emoji.isEmpty())
        return;
    addUserChatMessage(m_store, emoji);
    if (auto* session = liveClassSession(this))
        session->sendChatMessage(emoji);
}

void LiveChat::showEmojiPicker() {
    QPointer<LiveChat> self(this);
    auto* picker = new EmojiContainer([self](const QString& emoji) {
        if (self)
            self->addEmojiToText(emoji);
    });
    showDialog(this, picker);
}
