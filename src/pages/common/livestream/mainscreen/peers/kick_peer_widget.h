#pragma once

#include "components/popups/menu/menu_panel.h"

#include <QFrame>
#include <QToolButton>

class QPushButton;

// The "more" button at the right of a peer row in the teacher's list. Its menu has one entry, "Kick from
// class": grey and without effect on a teacher's row; on a student's row it asks for confirmation in
// KickPeerPopup.
class KickPeerWidget final : public QToolButton {
    Q_OBJECT
public:
    KickPeerWidget(QString peerId, QString peerSocketId, bool peerIsTeacher, QWidget* parent = nullptr);

    MenuPanel* menu() const { return m_menu; }
    QPushButton* kickAction() const { return m_kick; }

protected:
    // Enter opens the menu too, not only Space.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_peerId;
    QString m_peerSocketId;
    MenuPanel* m_menu;
    QPushButton* m_kick;
};

// The confirmation "Kick Student": "No" closes it, "Yes" removes the student.
class KickPeerPopup final : public QFrame {
    Q_OBJECT
public:
    KickPeerPopup(QString peerId, QString peerSocketId, QWidget* parent = nullptr);

    QPushButton* noButton() const { return m_no; }
    QPushButton* yesButton() const { return m_yes; }

private:
    QPushButton* m_no;
    QPushButton* m_yes;
};

// Asks the live class server to remove the student (nothing is sent without a connection) and closes the
// confirmation `popup`. The peer lists change only when the server reports the departure.
void kickStudent(QWidget* popup, QString peerSocketId, QString peerId);
