// An open chat tab under a chat flood: 1,000 messages a second for ten seconds, each handed to the global
// store the way the live class connection hands it on (addServerChatMessage with the event's payload),
// while the tab is shown (offscreen, under the application's style sheet), laid out and painted. A precise
// 1 ms timer delivers the messages that are due and measures the gaps between its own ticks: the longest
// gap is the longest the event loop was held up ("max_stall_ms"). "rss_growth_kib" is the growth of the
// resident memory from the end of the first second to the end of the flood (the chat list is capped, so
// it should stay flat); "mean_turn_us" is the mean gap between ticks.
//
//     QT_QPA_PLATFORM=offscreen chat_flood_bench [benchmark flags]
//
// Run it on an otherwise idle machine; it takes ten seconds per repetition.

#include "pages/common/livestream/mainscreen/chat/live_chat.h"
#include "pages/common/livestream/state/live_class_actions.h"
#include "store/app_state.h"
#include "styled_widgets_main.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#ifdef __linux__
#include <unistd.h>
#endif

namespace {

constexpr qint64 messagesPerSecond = 1000;
constexpr qint64 floodSeconds = 10;
constexpr qint64 nsPerSecond = 1000000000;

// The resident memory of this process in KiB, or -1 where it cannot be read.
qint64 residentKiB() {
#ifdef __linux__
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2)
        return -1;
    return fields[1].toLongLong() * sysconf(_SC_PAGESIZE) / 1024;
#else
    return -1;
#endif
}

// Messages of the lengths a class writes: short replies, sentences, and now and then a long one that wraps.
std::string messageText(qint64 n) {
    switch (n % 4) {
    case 0:
        return "ok " + std::to_string(n);
    case 1:
        return "Sir, is the tension the same on both sides of the pulley? (" + std::to_string(n) + ")";
    case 2:
        return "Yes";
    default:
        return "If the string is massless and the pulley frictionless the tension is equal throughout, "
               "but with a massive pulley the torque needs a difference in tension, message " +
               std::to_string(n);
    }
}

void ChatFlood(benchmark::State& state) {
    const qint64 total = messagesPerSecond * floodSeconds;
    double maxStallMs = 0;
    double rssGrowthKiB = 0;
    double meanTurnUs = 0;
    for (auto _ : state) {
        AppStore store(appStateReducer, AppState{});
        LiveChat chat(store);
        chat.resize(360, 640);
        chat.show();
        QCoreApplication::processEvents();

        nlohmann::json payload = {{"msg", ""}, {"peerDetails", {{"id", "17"}, {"name", "Rajesh Verma"}}}};
        QElapsedTimer clock;
        qint64 sent = 0;
        qint64 ticks = 0;
        qint64 lastTick = 0;
        qint64 longestGap = 0;
        qint64 rssAfterFirstSecond = -1;
        QEventLoop loop;
        QTimer feeder;
        feeder.setTimerType(Qt::PreciseTimer);
        feeder.setInterval(1);
        QObject::connect(&feeder, &QTimer::timeout, &loop, [&] {
            const qint64 now = clock.nsecsElapsed();
            longestGap = std::max(longestGap, now - lastTick);
            lastTick = now;
            ++ticks;
            const qint64 due = std::min(total, now * messagesPerSecond / nsPerSecond);
            for (; sent < due; ++sent) {
                payload["msg"] = messageText(sent);
                addServerChatMessage(store, payload);
            }
            if (rssAfterFirstSecond < 0 && now >= nsPerSecond)
                rssAfterFirstSecond = residentKiB();
            if (sent >= total)
                loop.quit();
        });
        clock.start();
        feeder.start();
        loop.exec();
        feeder.stop();
        QCoreApplication::processEvents(); // the last change is shown too

        if (store.state().chatWidgetAppState.chatMessages.size() != liveMessageListCap + 1) {
            state.SkipWithError("the chat list did not reach its cap");
            return;
        }
        maxStallMs = std::max(maxStallMs, double(longestGap) / 1e6);
        const qint64 rssEnd = residentKiB();
        rssGrowthKiB = (rssEnd < 0 || rssAfterFirstSecond < 0) ? -1 : double(rssEnd - rssAfterFirstSecond);
        meanTurnUs = double(lastTick) / double(std::max<qint64>(1, ticks)) / 1e3;
    }
    state.counters["messages"] = double(total);
    state.counters["max_stall_ms"] = maxStallMs;
    state.counters["rss_growth_kib"] = rssGrowthKiB;
    state.counters["mean_turn_us"] = meanTurnUs;
}

BENCHMARK(ChatFlood)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) { return runStyledWidgetBenchmarks(argc, argv); }
