#pragma once

#include "store/app_state.h"

#include <QFrame>

class QLabel;
class QPushButton;

// Over the video while the class's connection is being tried again: "Reconnecting…", when the next try
// comes, and "Leave", which stops the tries and leaves the class. Hidden while the connection is up.
class ReconnectingBanner final : public QFrame {
    Q_OBJECT
public:
    explicit ReconnectingBanner(AppStore& store, QWidget* parent = nullptr);

    QLabel* message() const { return m_message; }
    QPushButton* leaveButton() const { return m_leave; }

    static QString messageFor(const LiveConnectionAppState& connection);

private:
    QLabel* m_message;
    QPushButton* m_leave;
};
