/*
 * Connects the question list and the optional input field to the store. Store changes flow one
 * way, through showMessages into the list, which works out which cards to keep. A question asked
 * here goes into the store first and then to the live session, if there is one.
 */
#include "pages/common/livestream/mainscreen/chat/live_question.h"

#include "pages/common/livestream/mainscreen/chat/live_message_field.h"
#include "pages/common/livestream/mainscreen/chat/live_message_list.h"
#include "pages/common/livestream/state/live_class_actions.h"
#include "socket/mainsocket/live_class_session.h"
#include "utils/user_details.h"

#include <QLineEdit>
#include <QVBoxLayout>

LiveQuestion::LiveQuestion(AppStore& store, QWidget* parent) : QWidget(parent), m_store(store) {
    setObjectName(QStringLiteral("liveQuestion"));
    m_list = new LiveMessageList(QStringLiteral("No Questions"), this);

    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(8, 8, 8, 8);
    m_column->setSpacing(8);
    m_column->addWidget(m_list, 1);

    m_store.select(
        this, [](const AppState& state) { return isTeacherLogin(state.userDataAppState.userData); },
        [this](bool teacher) { showField(!teacher); });
    // Read on each change rather than kept as a selected slice, as in the chat tab: a copy held here would
    // make every append copy the whole list.
    showMessages();
    // This runs on every change of the store, whatever part changed; setEntries returns early when
    // the entries are the same.
    connect(&m_store, &StoreBase::changed, this, &LiveQuestion::showMessages);
}

QLineEdit* LiveQuestion::textField() const { return m_field ? m_field->lineEdit() : nullptr; }

void LiveQuestion::showField(bool show) {
    if (show && !m_field) {
        m_field = new LiveMessageField(QStringLiteral("Ask Something..."), false, [this] { sendMessage(); }, this);
        m_column->addWidget(m_field);
    } else if (!show && m_field) {
        // Deleting the widget also takes it out of the layout and nulls the QPointer, so
        // textField() gives nullptr and a later showField(true) builds a new field.
        delete m_field;
    }
}

void LiveQuestion::showMessages() {
    const ChatWidgetAppState& chat = m_store.state().chatWidgetAppState;
    const auto& messages = chat.questionMessages;
    // The last entry is arrival number questionArrivals.
    qint64 arrival = chat.questionArrivals - messages.size();
    QList<LiveMessageList::Entry> entries;
    entries.reserve(messages.size());
    // With questionArrivals at 12 and 10 messages held, numbering starts from 2 and the entries
    // get 3 to 12. A question keeps its number when older ones are dropped, which lets the list
    // keep its card.
    for (const auto& message : messages)
        entries.push_back({message.questionMsg, message.peerDetails.name, ++arrival});
    m_list->setEntries(entries);
}

void LiveQuestion::sendMessage() {
    // sendMessage() is public and can be called when there is no field.
    if (!m_field)
        return;
    QLineEdit* edit = m_field->lineEdit();
    const QString text = edit->text().trimmed();
    if (text.isEmpty())
        return;
    addUserQuestionMessage(m_store, text);
    if (auto* session = liveClassSession(this))
        session->sendQuestionMsg(text);
    edit->clear();
}
