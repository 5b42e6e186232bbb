// Receiving and handling live class events: a chat burst from a replay server (bench/replay_server.js) is
// received by the client's live class connection (socketio::Client with the listeners of mainsocket), each
// event decoded, read into its record and dispatched to a global store whose chat list is capped as in the
// application. Beside it, the same burst from the same server is received by the official Node
// socket.io-client (bench/live_events_reference.js) with comparable handling. One client at a time, a whole
// burst per measurement, timed from the start of the connection to the end-of-burst event; the median events
// per second of each and their ratio are printed at the end.
//
//     live_events_bench [--events=N] [--no-reference] [--no-pin] [benchmark flags]
//
// On Linux with taskset the clients run on one core and the replay server on another (--no-pin leaves that
// to the system). Beside the events per second (wall clock), "cpu_us_per_event" gives each receiving
// process's CPU time per event, which other work on the machine disturbs less (the CPU column is this
// process's own, so it is near zero for the reference). Needs `node` on the PATH and simulator/node_modules
// (`cd simulator && npm ci`). Run it on an otherwise idle machine.

#include "config/settings.h"
#include "frame/system_platform.h"
#include "socket/mainsocket/live_class_session.h"
#include "store/app_state.h"

#include <QApplication>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <vector>

#ifdef __linux__
#include <sched.h>
#include <time.h>
#endif

namespace {

using Clock = std::chrono::steady_clock;

// The status event the replay server ends every burst with.
const QString marker = QStringLiteral("burst_end");
constexpr int burstTimeoutMs = 60000;
constexpr int settleMs = 30;

struct Burst {
    int port = 0;
    qint64 events = 0;
    qint64 bytes = 0;
    QList<ChatMessageModel> tail; // the chat list expected at the end of a burst
};
Burst burst;

struct Received {
    double seconds = 0;
    double cpuSeconds = 0; // the receiving process's CPU time during the burst
    qint64 events = 0;
    std::string error; // empty when the burst was received whole
};

// This process's CPU time, all threads (as Node's process.cpuUsage() counts it for the reference).
double processCpuSeconds() {
#ifdef __linux__
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
#else
    return double(std::clock()) / CLOCKS_PER_SEC;
#endif
}

// Runs the event loop for a moment, so a closed connection can finish and be deleted.
void settle() {
    QEventLoop loop;
    QTimer::singleShot(settleMs, &loop, &QEventLoop::quit);
    loop.exec();
}

// One burst through the client's live class connection into a fresh global store.
Received receiveOurs() {
    AppStore store(appStateReducer, AppState{});
    LiveClassSession session(store);
    QEventLoop loop;
    bool ended = false;
    Clock::time_point finished;
    // Store notifications come once per event-loop turn; the end-of-burst event changes the stream status.
    double finishedCpu = 0;
    QObject::connect(&store, &StoreBase::changed, &loop, [&] {
        if (!ended && store.state().tpStreamAppState.streamStatusChangeTo == marker) {
            finished = Clock::now();
            finishedCpu = processCpuSeconds();
            ended = true;
            loop.quit();
        }
    });
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    timeout.start(burstTimeoutMs);

    const double startedCpu = processCpuSeconds();
    const Clock::time_point started = Clock::now();
    session.initializeSocketConnections(QStringLiteral("replay-room"), QStringLiteral("replay-token"));
    loop.exec();
    session._disconnectPreviousSocket();
    settle();

    Received received;
    if (!ended) {
        received.error = "the burst did not end (no connection, or the connection broke)";
        return received;
    }
    if (store.state().chatWidgetAppState.chatMessages != burst.tail) {
        received.error = "the chat list at the end of the burst is not the burst's last messages";
        return received;
    }
    received.seconds = std::chrono::duration<double>(finished - started).count();
    received.cpuSeconds = finishedCpu - startedCpu;
    received.events = burst.events;
    return received;
}

// A Node process started with a pipe both ways; its lines are read as they come. Closing its input ends it.
class NodeProcess {
public:
    ~NodeProcess() {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    bool start(const QString& program, const QStringList& arguments) {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(program, arguments);
        return m_process.waitForStarted(10000);
    }
    std::optional<QByteArray> readLine(int timeoutMs) {
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!m_process.canReadLine()) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0 || m_process.state() != QProcess::Running ||
                !m_process.waitForReadyRead(int(left.count())))
                return m_process.canReadLine() ? std::optional(m_process.readLine().trimmed()) : std::nullopt;
        }
        return m_process.readLine().trimmed();
    }
    void write(const QByteArray& data) {
        m_process.write(data);
        m_process.waitForBytesWritten(10000);
    }

private:
    QProcess m_process;
};

NodeProcess* reference = nullptr;

// One burst through socket.io-client, timed by the reference process itself.
Received receiveReference() {
    Received received;
    reference->write("run\n");
    const auto line = reference->readLine(burstTimeoutMs);
    if (!line) {
        received.error = "the reference client did not answer";
        return received;
    }
    const QList<QByteArray> parts = line->split(' ');
    bool eventsOk = false;
    bool secondsOk = false;
    bool cpuOk = false;
    if (parts.size() == 3) {
        received.events = parts[0].toLongLong(&eventsOk);
        received.seconds = parts[1].toDouble(&secondsOk);
        received.cpuSeconds = parts[2].toDouble(&cpuOk);
    }
    if (!eventsOk || !secondsOk || !cpuOk)
        received.error = "the reference client failed: " + line->toStdString();
    return received;
}

// The time of a burst is the wall-clock time from the start of the connection to the end-of-burst event
// (manual time); items are events. "cpu_us_per_event" is the receiving process's CPU time per event.
void runBursts(benchmark::State& state, Received (*receive)()) {
    qint64 events = 0;
    double cpuSeconds = 0;
    for (auto _ : state) {
        const Received received = receive();
        if (!received.error.empty()) {
            state.SkipWithError(received.error.c_str());
            return;
        }
        state.SetIterationTime(received.seconds);
        events += received.events;
        cpuSeconds += received.cpuSeconds;
    }
    state.SetItemsProcessed(events);
    state.SetBytesProcessed(burst.bytes * state.iterations());
    state.counters["cpu_us_per_event"] = events > 0 ? cpuSeconds * 1e6 / double(events) : 0;
}

struct Medians {
    double eventsPerSecond = 0;
    double cpuPerEvent = 0; // microseconds
    std::int64_t runs = 0;
};
std::map<std::string, Medians> medians;

// Keeps the median of each benchmark's runs (the run itself when there is only one), for the comparison
// printed at the end.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if ((run.aggregate_name != "median" && !single) || run.error_occurred)
                continue;
            const auto rate = run.counters.find("items_per_second");
            const auto cpu = run.counters.find("cpu_us_per_event");
            if (rate != run.counters.end() && cpu != run.counters.end())
                medians[run.run_name.function_name] = {rate->second.value, cpu->second.value,
                                                       std::max<std::int64_t>(run.repetitions, 1)};
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

bool takeFlag(std::vector<char*>& args, const char* flag) {
    for (auto it = args.begin() + 1; it != args.end(); ++it) {
        if (std::strcmp(*it, flag) == 0) {
            args.erase(it);
            return true;
        }
    }
    return false;
}

std::optional<std::string> takeValue(std::vector<char*>& args, const char* prefix) {
    for (auto it = args.begin() + 1; it != args.end(); ++it) {
        if (std::strncmp(*it, prefix, std::strlen(prefix)) == 0) {
            std::string value = *it + std::strlen(prefix);
            args.erase(it);
            return value;
        }
    }
    return std::nullopt;
}

bool hasPrefix(const std::vector<char*>& args, const char* prefix) {
    for (const char* arg : args)
        if (std::strncmp(arg, prefix, std::strlen(prefix)) == 0)
            return true;
    return false;
}

// The CPUs this process may run on.
std::vector<int> allowedCpus() {
    std::vector<int> cpus;
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &set))
                cpus.push_back(cpu);
    }
#endif
    return cpus;
}

bool pinToCpu(int cpu) {
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    return sched_setaffinity(0, sizeof set, &set) == 0;
#else
    (void)cpu;
    return false;
#endif
}

} // namespace

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    const bool withReference = !takeFlag(args, "--no-reference");
    const bool pin = !takeFlag(args, "--no-pin");
    const qint64 events = std::atoll(takeValue(args, "--events=").value_or("100000").c_str());
    if (events < 1) {
        std::fprintf(stderr, "--events=N needs a positive number\n");
        return 2;
    }
    // Several whole bursts per benchmark, the two clients' bursts interleaved, unless asked otherwise.
    std::string repetitions = "--benchmark_repetitions=7";
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    if (!hasPrefix(args, "--benchmark_repetitions"))
        args.push_back(repetitions.data());
    if (!hasPrefix(args, "--benchmark_enable_random_interleaving"))
        args.push_back(interleaving.data());
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 2;

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The live class connection's progress lines.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));

    // The server goes on a core of its own (through taskset), the clients (this process and the reference,
    // which inherits this process's core) on another.
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    const QString taskset = QStandardPaths::findExecutable(QStringLiteral("taskset"));
    const std::vector<int> cpus = pin && !taskset.isEmpty() ? allowedCpus() : std::vector<int>{};
    const bool pinned = cpus.size() >= 2;
    if (node.isEmpty()) {
        std::fprintf(stderr, "node is not on the PATH\n");
        return 1;
    }

    QApplication app(argc, argv);
    setPlatform(createSystemPlatform());
    NodeProcess server;
    QStringList serverArguments = {QStringLiteral(LIVE_EVENTS_SERVER), QStringLiteral("--events"),
                                   QString::number(events), QStringLiteral("--exit-with-stdin")};
    bool started = false;
    if (pinned)
        started = server.start(taskset, QStringList{QStringLiteral("-c"), QString::number(cpus[1]), node} +
                                            serverArguments);
    else
        started = server.start(node, serverArguments);
    const auto announcement = started ? server.readLine(60000) : std::nullopt;
    if (!announcement) {
        std::fprintf(stderr, "the replay server did not start\n");
        return 1;
    }
    try {
        const auto json = nlohmann::json::parse(announcement->toStdString());
        burst.port = json.at("port").get<int>();
        burst.events = json.at("events").get<qint64>();
        burst.bytes = json.at("bytes").get<qint64>();
        json_detail::readValue(json.at("tail"), burst.tail);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "unexpected replay server announcement: %s\n", e.what());
        return 1;
    }
    if (pinned && !pinToCpu(cpus[0])) {
        std::fprintf(stderr, "could not pin the benchmark to CPU %d\n", cpus[0]);
        return 1;
    }

    Settings replay = settings();
    replay.classServiceBaseUrl = QStringLiteral("http://127.0.0.1:%1/").arg(burst.port);
    setSettings(replay);

    NodeProcess referenceProcess;
    if (withReference) {
        const bool ready =
            referenceProcess.start(node, {QStringLiteral(LIVE_EVENTS_REFERENCE), QStringLiteral("--port"),
                                          QString::number(burst.port), QStringLiteral("--events"),
                                          QString::number(burst.events), QStringLiteral("--driven")}) &&
            referenceProcess.readLine(60000) == QByteArray("ready");
        if (!ready) {
            std::fprintf(stderr, "the reference client did not start\n");
            return 1;
        }
        reference = &referenceProcess;
    }

    // One untimed burst each first: connections, caches and the reference's JIT are warm when timing starts.
    for (auto* receive : {&receiveOurs, withReference ? &receiveReference : nullptr}) {
        if (!receive)
            continue;
        if (const Received warmUp = receive(); !warmUp.error.empty()) {
            std::fprintf(stderr, "warm-up burst failed: %s\n", warmUp.error.c_str());
            return 1;
        }
    }

    const auto receiveWith = [](Received (*receive)()) {
        return [receive](benchmark::State& state) { runBursts(state, receive); };
    };
    benchmark::RegisterBenchmark("LiveChatBurst/vesk", receiveWith(&receiveOurs))
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    if (withReference)
        benchmark::RegisterBenchmark("LiveChatBurst/socket.io-client", receiveWith(&receiveReference))
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const Medians ours = medians["LiveChatBurst/vesk"];
    const Medians theirs = medians["LiveChatBurst/socket.io-client"];
    std::printf("live class chat burst: %lld events, %.1f MB, one client at a time%s; median of %lld runs:\n",
                static_cast<long long>(burst.events), double(burst.bytes) / 1e6,
                pinned ? ", clients on one core, server on another" : "",
                static_cast<long long>(std::max(ours.runs, theirs.runs)));
    if (ours.eventsPerSecond > 0)
        std::printf("  client (socketio::Client, LiveClassSession, store): %9.0f events/s, %.2f us CPU per event\n",
                    ours.eventsPerSecond, ours.cpuPerEvent);
    if (theirs.eventsPerSecond > 0)
        std::printf("  reference (Node socket.io-client):            %9.0f events/s, %.2f us CPU per event\n",
                    theirs.eventsPerSecond, theirs.cpuPerEvent);
    if (ours.eventsPerSecond > 0 && theirs.eventsPerSecond > 0)
        std::printf("  ratio client / reference (events/s): %.2f\n",
                    ours.eventsPerSecond / theirs.eventsPerSecond);
    benchmark::Shutdown();
    return 0;
}
