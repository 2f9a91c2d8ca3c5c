/*
 * Reads percentiles off a run's sorted times, and runs benchmarks inside a prepared Qt
 * application.
 */
#include "WindowBench.h"

#include <algorithm>

#include "components/Application.h"
#include "support/temp_home.h"

void ReportPercentiles(benchmark::State &state, std::vector<double> ms) {
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    state.counters["p50_ms"] = ms[ms.size() / 2];
    // Of 1,000 times this takes index 990; of 100 or fewer, the largest.
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.counters["max_ms"] = ms.back();
}

int RunWindowBenchmarks(int argc, char **argv, const std::function<void(const TempHome &)> &ready) {
    TempHome home;
    // Qt reads the platform while the application is constructed, so this comes first.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    if (ready)
        ready(home);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
