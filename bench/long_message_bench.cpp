// Long chat messages into an open chat tab: one message of 1 MB, one of 1 MB without a single space, and
// 100 messages of 100 KB at 10 a second, each handed to the global store as the live class connection
// hands it on, while the tab is shown (offscreen, under the application's style sheet), laid out and
// painted. A precise 1 ms timer measures the gaps between its own ticks: the longest is the longest the
// event loop was held up ("max_stall_ms"). "ShowMore" opens the whole of a 5 MB message in the viewer and
// times that, through the first paint of the viewer.
//
//     QT_QPA_PLATFORM=offscreen long_message_bench [benchmark flags]

#include "base/overlay.h"
#include "components/text/full_text_view.h"
#include "pages/common/livestream/mainscreen/chat/live_chat.h"
#include "pages/common/livestream/mainscreen/chat/live_chat_card.h"
#include "pages/common/livestream/mainscreen/chat/live_message_list.h"
#include "pages/common/livestream/state/live_class_actions.h"
#include "store/app_state.h"
#include "styled_widgets_main.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace {

std::string longText(std::size_t size, bool spaces) {
    const std::string word = spaces ? "momentum " : "momentum";
    std::string text;
    text.reserve(size);
    while (text.size() + word.size() <= size)
        text += word;
    return text;
}

// Feeds `count` messages of `text`, `perSecond` a second (all at once when 0), into a shown chat tab and
// reports the longest gap between the ticks of a 1 ms timer, until the last message has been painted.
void feed(benchmark::State& state, const std::string& text, int count, int perSecond) {
    double maxStallMs = 0;
    for (auto _ : state) {
        AppStore store(appStateReducer, AppState{});
        LiveChat chat(store);
        chat.resize(360, 640);
        chat.show();
        QCoreApplication::processEvents();

        nlohmann::json payload = {{"msg", text}, {"peerDetails", {{"id", "1050"}, {"name", "Nisha"}}}};
        QElapsedTimer clock;
        int sent = 0;
        int quietTicks = 0;
        qint64 lastTick = 0;
        qint64 longestGap = 0;
        QEventLoop loop;
        QTimer ticker;
        ticker.setTimerType(Qt::PreciseTimer);
        ticker.setInterval(1);
        QObject::connect(&ticker, &QTimer::timeout, &loop, [&] {
            const qint64 now = clock.nsecsElapsed();
            longestGap = std::max(longestGap, now - lastTick);
            lastTick = now;
            const int due =
                perSecond == 0 ? count : std::min<int>(count, int(now * perSecond / 1000000000) + 1);
            for (; sent < due; ++sent)
                addServerChatMessage(store, payload);
            // A few quiet turns after the last message: its layout and paint are measured too.
            if (sent >= count && ++quietTicks > 20)
                loop.quit();
        });
        clock.start();
        ticker.start();
        loop.exec();
        ticker.stop();
        maxStallMs = std::max(maxStallMs, double(longestGap) / 1e6);
        if (chat.messageList()->cards().isEmpty() || !chat.messageList()->cards().back()->isCut()) {
            state.SkipWithError("the message was not shown with \"Show more\"");
            return;
        }
    }
    state.counters["max_stall_ms"] = maxStallMs;
}

void OneMegabyte(benchmark::State& state) {
    feed(state, longText(1 << 20, true), 1, 0);
}
void OneMegabyteWithoutSpaces(benchmark::State& state) {
    feed(state, longText(1 << 20, false), 1, 0);
}
void HundredOf100KB(benchmark::State& state) {
    feed(state, longText(100 * 1024, true), 100, 10);
}

// From the press on "Show more" to the viewer's first paint, for a 5 MB message.
void ShowMore(benchmark::State& state) {
    const QString text = QString::fromStdString(longText(5 << 20, true));
    QWidget window;
    window.resize(1024, 700);
    auto* card = new LiveChatCard(text, QStringLiteral("Nisha"), &window);
    card->setGeometry(0, 0, 360, card->heightForWidth(360));
    window.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        card->showMoreButton()->click();
        auto* dialog = window.findChild<FullTextDialog*>();
        if (!dialog) {
            state.SkipWithError("no viewer opened");
            return;
        }
        dialog->view()->viewport()->repaint();
        state.PauseTiming();
        closeOverlay(dialog);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

BENCHMARK(OneMegabyte)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OneMegabyteWithoutSpaces)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(HundredOf100KB)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ShowMore)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) { return runStyledWidgetBenchmarks(argc, argv); }
