#pragma once

#include "store/app_state.h"

#include <QWidget>

class LiveMessageField;
class LiveMessageList;
class QLineEdit;

// The "Chats" tab of the live class: the chat of the global store and a field to write in. The user's own
// messages are added to the list at once under "You" and sent to the class.
class LiveChat final : public QWidget {
    Q_OBJECT
public:
    explicit LiveChat(AppStore& store, QWidget* parent = nullptr);

    // Sends the field's text without its outer white space, clears the field and gives it the focus again;
    // blank text is ignored.
    void sendMessage();
    // Sends `emoji` as a complete message of its own; the field is not touched.
    void addEmojiToText(const QString& emoji);
    // Opens the emoji picker as a dialog over the window.
    void showEmojiPicker();

    LiveMessageList* messageList() const { return m_list; }
    LiveMessageField* field() const { return m_field; }
    QLineEdit* textField() const;

private:
    void showMessages();

    AppStore& m_store;
    LiveMessageList* m_list;
    LiveMessageField* m_field;
};
