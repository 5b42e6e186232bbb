#pragma once

#include <QFrame>
#include <QPointer>

class QLabel;
class QStackedLayout;
class WebviewWindow;
struct ExamPortalAppState;

// The exam portal screen: once it is shown in the main window it fetches a portal token, then shows the
// portal in the general web view panel, in a light blue box with rounded top corners. Until this visit's
// token and the user's name are there it shows "Please wait to load exam portal...".
//
// An earlier visit's token (kept in the global store) is never loaded: the portal token is one-time, and it
// may belong to a user who has signed out since.
class ExamPortalPlayer final : public QFrame {
    Q_OBJECT
public:
    explicit ExamPortalPlayer(QWidget* parent = nullptr);

    // The screen, for the navigation bars.
    static QWidget* getScreen();

    // This visit's token fetch has stored its answer.
    void tokenArrived();

    QLabel* waitingText() const { return m_waiting; }
    // nullptr until the portal is shown.
    WebviewWindow* webview() const { return m_webview; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void render(const ExamPortalAppState& state);

    QStackedLayout* m_stack;
    QLabel* m_waiting;
    WebviewWindow* m_webview = nullptr;
    bool m_started = false;
    bool m_tokenArrived = false;
};
