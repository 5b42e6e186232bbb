// The web view panels when the web view plugin cannot be loaded (this test program is not beside it, and
// its library paths do not hold it): each panel keeps its progress indicator, has no web view, writes the
// reason to the debug log and the engine never starts. The panels with the plugin are in tests/webview.

#include "components/webview/webview_engine.h"
#include "components/webview/webview_floating_window.h"
#include "components/webview/webview_window.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

QStringList* capturedLog = nullptr;

void captureMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (capturedLog)
        capturedLog->append(message);
}

// Collects the debug log while it lives.
struct LogCapture {
    LogCapture() : previous(qInstallMessageHandler(captureMessage)) { capturedLog = &lines; }
    ~LogCapture() {
        qInstallMessageHandler(previous);
        capturedLog = nullptr;
    }
    QStringList lines;
    QtMessageHandler previous;
};

TEST(WebviewPanelWithoutPlugin, KeepsItsIndicatorAndLogsWhy) {
    struct Row {
        const char* name;
        std::function<QWidget*()> make;
        std::function<bool(QWidget*)> hasView;
    };
    const QUrl url(QStringLiteral("http://127.0.0.1:9/website/"));
    const Row rows[] = {
        {"general panel", [&] { return new WebviewWindow(url, QStringLiteral("Not Started")); },
         [](QWidget* panel) { return static_cast<WebviewWindow*>(panel)->view() != nullptr; }},
        {"player panel", [&] { return new WebviewFloatingWindow(url); },
         [](QWidget* panel) { return static_cast<WebviewFloatingWindow*>(panel)->view() != nullptr; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LogCapture log;
        std::unique_ptr<QWidget> panel(row.make());
        panel->resize(400, 300);
        panel->show();
        // The panel tries to make its web view on the next turn of the event loop.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !log.lines.isEmpty(); }, 2000));
        ASSERT_EQ(log.lines.size(), 1) << log.lines.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(log.lines.first().startsWith(
            QStringLiteral("Error initializing WebView: cannot load the web view plugin")))
            << log.lines.first().toStdString();
        EXPECT_FALSE(row.hasView(panel.get()));
        auto* progress = panel->findChild<QWidget*>(QStringLiteral("webviewProgress"));
        ASSERT_NE(progress, nullptr);
        EXPECT_TRUE(progress->isVisible());
        EXPECT_FALSE(webEngineStarted());
    }
}

} // namespace
