#pragma once

#include <QFrame>

#include <functional>

class LiveClassSession;
class QPushButton;

// Asked when the window is closed during a live class: "No" keeps the class; "Yes" leaves it and, once the
// connection has closed, calls `close` (the window closes for good).
class CloseDuringClassPopup final : public QFrame {
    Q_OBJECT
public:
    CloseDuringClassPopup(LiveClassSession& session, std::function<void()> close, QWidget* parent = nullptr);

    QPushButton* yesButton() const { return m_yes; }
    QPushButton* noButton() const { return m_no; }

private:
    QPushButton* m_no;
    QPushButton* m_yes;
};
