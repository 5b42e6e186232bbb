#pragma once

#include "store/app_state.h"

#include <QFrame>
#include <QPointer>

#include <functional>

class BusyIndicator;
class OverlayLayer;
class QLabel;
class QPushButton;

// The confirmation behind the solo class room's red "End" button: "Are you sure you want to end the
// lecture?" with "No" (closes) and "Yes" (stops the recording with stopSoloClassLecture). While the stop
// request runs, "Yes" shows a small white progress indicator and does nothing.
class LeaveSoloClassPopup final : public QFrame {
    Q_OBJECT
public:
    // `onEnded` runs after a successful stop; by default it opens the signed-in user's home dashboard in
    // place of every screen.
    explicit LeaveSoloClassPopup(AppStore& store, std::function<void()> onEnded = {}, QWidget* parent = nullptr);

    QLabel* message() const { return m_message; }
    QPushButton* noButton() const { return m_no; }
    QPushButton* yesButton() const { return m_yes; }
    // True while "Yes" shows the progress indicator.
    bool isBusy() const;

    // What "Yes" does: nothing while an earlier stop still runs.
    void confirm();

private:
    void showBusy(bool busy);

    QPointer<AppStore> m_store;
    std::function<void()> m_onEnded;
    QLabel* m_message;
    QPushButton* m_no;
    QPushButton* m_yes;
    BusyIndicator* m_busy;
};

// Opens the popup as a dialog over the window of `context`.
OverlayLayer* showLeaveSoloClassPopup(AppStore& store, const QWidget* context);
