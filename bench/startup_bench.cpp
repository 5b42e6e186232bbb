// Whole-process start-up time: from process start to the first screen painted, for the client and for a
// bare Qt Widgets window, with their ratio. Run under a display (xvfb-run) or QT_QPA_PLATFORM=offscreen.

#include <QProcess>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

namespace {

std::map<std::string, double> medianSeconds;

void runToFirstPaint(benchmark::State& state, const char* program) {
    for (auto _ : state) {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QString::fromUtf8(program), {});
        if (!process.waitForFinished(30000) || process.exitCode() != 0) {
            state.SkipWithError("the program did not reach its first screen");
            return;
        }
    }
}

void BM_StartupBare(benchmark::State& state) { runToFirstPaint(state, STARTUP_BARE); }
void BM_StartupVesk(benchmark::State& state) { runToFirstPaint(state, STARTUP_VESK); }

BENCHMARK(BM_StartupBare)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5)->UseRealTime();
BENCHMARK(BM_StartupVesk)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5)->UseRealTime();

// Keeps the median of each benchmark's repetitions so the ratio can be printed at the end.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (run.aggregate_name == "median")
                medianSeconds[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double bare = medianSeconds["BM_StartupBare"];
    const double vesk = medianSeconds["BM_StartupVesk"];
    if (bare > 0 && vesk > 0)
        std::printf("start-up to first screen: client %.1f ms, bare window %.1f ms, ratio %.2f\n", vesk, bare,
                    vesk / bare);
    benchmark::Shutdown();
    return 0;
}
