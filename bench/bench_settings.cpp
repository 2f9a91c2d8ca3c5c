// The settings file read at the start and kept at each change: through the
// descriptor it was checked on, into a private copy QSettings reads, and
// back in one rename. A start with settings kept pays the reading once; a
// change of the skin, the speed or the difficulty pays the keeping.
#include <benchmark/benchmark.h>

#include <QSettings>

#include "WindowBench.h"
#include "shell/Settings.h"

namespace {

void BM_SettingsRead(benchmark::State &state) {
    TSettings::SetValue(TSettings::kSkin, QStringLiteral("海洋之心"));
    for (auto _ : state) {
        const std::unique_ptr<QSettings> settings = TSettings::Open();
        benchmark::DoNotOptimize(TSettings::Value(settings.get(), TSettings::kSkin));
    }
}
BENCHMARK(BM_SettingsRead)->Unit(benchmark::kMicrosecond);

void BM_SettingKept(benchmark::State &state) {
    int k = 0;
    for (auto _ : state) {
        TSettings::SetValue(TSettings::kFortuneSpeed, QLatin1String(++k % 2 ? "fast" : "slow"));
    }
}
BENCHMARK(BM_SettingKept)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv) {
    return RunWindowBenchmarks(argc, argv);
}
