#pragma once

#include "store/app_state.h"

#include <QFrame>
#include <QPointer>

class BusyIndicator;
class OverlayLayer;
class QLabel;
class QPushButton;

// The confirmation behind the red "Leave" / "End" button of the live class: "Are you sure you want leave
// the class?" for a student, "... end the class?" for a teacher, with "No" and "Yes". While the teacher's
// end waits for the server, "Yes" shows a small white progress indicator and does nothing.
class LeaveOrEndClassPopup final : public QFrame {
    Q_OBJECT
public:
    LeaveOrEndClassPopup(AppStore& store, bool isTeacher, QWidget* parent = nullptr);

    QLabel* message() const { return m_message; }
    QPushButton* noButton() const { return m_no; }
    QPushButton* yesButton() const { return m_yes; }
    // True while "Yes" shows the progress indicator.
    bool isBusy() const;

private:
    void showBusy(bool busy);

    QPointer<AppStore> m_store;
    bool m_isTeacher;
    QLabel* m_message;
    QPushButton* m_no;
    QPushButton* m_yes;
    BusyIndicator* m_busy;
};

// "Yes": a student leaves the class (and goes home); a teacher ends it for everybody. Nothing happens
// while an earlier end still waits for the server. Then the popup closes.
void leaveOrEnd(AppStore& store, QWidget* popup, bool isTeacher);

// Opens the popup as a dialog over the window of `context`.
OverlayLayer* showLeaveOrEndClassPopup(AppStore& store, const QWidget* context, bool isTeacher);
