#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// One entry of the chat or question list: a blue account icon and the sender's name (one line, at most
// 100 logical pixels, cut with an ellipsis), and under it the message in full, wrapped to the width.
class LiveChatCard final : public QWidget {
    Q_OBJECT
public:
    LiveChatCard(const QString& message, const QString& senderName, QWidget* parent = nullptr);

    QString message() const { return m_message; }
    QString senderName() const { return m_senderName; }
    // The sender's name as shown (elided when too long).
    QString shownSenderName() const;

    static constexpr int senderNameMaxWidth = 100;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void elideSenderName();

    QString m_message;
    QString m_senderName;
    QLabel* m_sender;
};
