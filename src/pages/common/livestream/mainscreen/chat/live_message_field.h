#pragma once

#include <QFrame>

#include <functional>

class QLineEdit;
class QToolButton;

// The text field under a chat or question list: 50 logical pixels high with rounded ends, filled white,
// with a hint, an optional emoji button at its start and a send button at its end. The send button and
// the Enter key run `onSend`.
class LiveMessageField final : public QFrame {
    Q_OBJECT
public:
    LiveMessageField(const QString& hint, bool withEmojiButton, std::function<void()> onSend,
                     QWidget* parent = nullptr);

    QLineEdit* lineEdit() const { return m_edit; }
    QToolButton* sendButton() const { return m_send; }
    QToolButton* emojiButton() const { return m_emoji; } // nullptr when there is none

    static constexpr int fieldHeight = 50;

private:
    QLineEdit* m_edit;
    QToolButton* m_send;
    QToolButton* m_emoji = nullptr;
};
