#pragma once

#include <QFrame>

#include <functional>

class QLabel;
class QLineEdit;
class QToolButton;

// The text field under a chat or question list: 50 logical pixels high with rounded ends, filled white,
// with a hint, an optional emoji button at its start and a send button at its end. The send button and
// the Enter key run `onSend`. It takes at most settings().liveMessageMaxLength characters: near the limit a
// count shows how many are used, typing stops at the limit, and a paste that would go over it is refused
// whole with a warning (never cut).
class LiveMessageField final : public QFrame {
    Q_OBJECT
public:
    LiveMessageField(const QString& hint, bool withEmojiButton, std::function<void()> onSend,
                     QWidget* parent = nullptr);

    QLineEdit* lineEdit() const { return m_edit; }
    QToolButton* sendButton() const { return m_send; }
    QToolButton* emojiButton() const { return m_emoji; } // nullptr when there is none
    QLabel* countLabel() const { return m_count; }
    // While the class's connection is down nothing is sent: the button is disabled and Enter does nothing,
    // and the text typed stays in the field. The field follows the connection of the store above it from
    // when it is first shown.
    void setSendingAllowed(bool allowed);

    static constexpr int fieldHeight = 50;
    // The count shows once this share of the limit is used.
    static constexpr double countFromShare = 0.9;
    static QString refusedPasteText(int limit);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showCount();

    int m_limit;
    QLineEdit* m_edit;
    QLabel* m_count;
    QToolButton* m_send;
    QToolButton* m_emoji = nullptr;
    bool m_sendingAllowed = true;
    bool m_followsConnection = false;
};
