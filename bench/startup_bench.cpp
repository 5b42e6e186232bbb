// Whole-process start-up time: from process start to the first screen painted, for the client and for a
// bare Qt Widgets window, with their ratio; and the bare window again, linked with one more Qt library each
// time (Charts, PDF, WebEngine), for what loading that library alone costs. Run under a display (xvfb-run)
// or QT_QPA_PLATFORM=offscreen.

#include <QProcess>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct Program {
    const char* name;
    const char* path;
};

const Program programs[] = {
    {"bare window", STARTUP_BARE},
    {"bare window + Qt Charts", STARTUP_BARE_CHARTS},
    {"bare window + Qt PDF", STARTUP_BARE_PDF},
    {"bare window + Qt WebEngine", STARTUP_BARE_WEBENGINE},
    {"client", STARTUP_VESK},
};

// Per program: the mean of each repetition, and the median over them as the library reports it.
std::map<std::string, std::vector<double>> repetitionMs;
std::map<std::string, double> medianMs;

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

class SummaryReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            const std::string name = run.run_name.function_name;
            if (run.run_type == Run::RT_Iteration)
                repetitionMs[name].push_back(run.GetAdjustedRealTime());
            else if (run.aggregate_name == "median")
                medianMs[name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    for (const Program& program : programs) {
        benchmark::RegisterBenchmark(program.name, runToFirstPaint, program.path)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5)
            ->Repetitions(5)
            ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const double bare = medianMs["bare window"];
    std::printf(
        "\nstart-up to first screen (mean of 5 runs per repetition; min and median of the repetitions):\n");
    for (const Program& program : programs) {
        const auto& reps = repetitionMs[program.name];
        if (reps.empty() || bare <= 0)
            continue;
        const double min = *std::min_element(reps.begin(), reps.end());
        const double median = medianMs[program.name];
        std::printf("  %-28s min %7.1f ms  median %7.1f ms  ratio to the bare window %.2f\n", program.name,
                    min, median, median / bare);
    }
    benchmark::Shutdown();
    return 0;
}
