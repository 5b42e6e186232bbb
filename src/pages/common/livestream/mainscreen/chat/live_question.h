#pragma once

#include "pages/common/livestream/mainscreen/chat/live_message_field.h"
#include "store/app_state.h"

#include <QPointer>
#include <QWidget>

class LiveMessageList;
class QLineEdit;
class QVBoxLayout;

// The "Ask a question" tab of the live class: the students' questions of the global store and, for a
// student only, a field to ask in. A teacher sees the list without a field.
class LiveQuestion final : public QWidget {
    Q_OBJECT
public:
    explicit LiveQuestion(AppStore& store, QWidget* parent = nullptr);

    // Sends the field's text without its outer white space and clears the field; blank text is ignored.
    void sendMessage();

    LiveMessageList* messageList() const { return m_list; }
    LiveMessageField* field() const { return m_field; } // nullptr for a teacher
    QLineEdit* textField() const;                      // nullptr for a teacher

private:
    void showMessages();
    void showField(bool show);

    AppStore& m_store;
    QVBoxLayout* m_column;
    LiveMessageList* m_list;
    QPointer<LiveMessageField> m_field;
};
