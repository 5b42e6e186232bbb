#pragma once

// The live class's video area: the video service's playback page for the class stream, reloaded whenever
// the live class server reports a new stream status.

#include "store/app_state.h"

#include <QCoro/QCoroTask>
#include <QFrame>
#include <QPointer>

class QStackedLayout;
class WebviewWindow;

// Asks the video service for a playback grant of the class stream, watermarked with the viewer's e-mail and
// mobile number, and stores it. Nothing is asked when the class has no stream or its asset id is empty; a
// grant that arrives after `context` is gone is dropped.
QCoro::Task<> getVideoUrlApi(QPointer<AppStore> store, QPointer<QWidget> context);

class TPStreamVideoPlayer final : public QFrame {
    Q_OBJECT
public:
    explicit TPStreamVideoPlayer(AppStore& store, QWidget* parent = nullptr);

    // nullptr while the playback address is not known ("waiting..." is shown then).
    WebviewWindow* webview() const { return m_webview; }

private:
    void render(const TPStreamAppState& state);

    QStackedLayout* m_stack;
    QWidget* m_waiting;
    WebviewWindow* m_webview = nullptr;
};
