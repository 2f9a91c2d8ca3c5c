// What the benchmarks over the game window share: a control found by its
// name, the percentiles of a run's times as counters, and a main that makes
// a temporary home (the window keeps settings and rounds there, never in the
// real one) and the application before the benchmarks run.
#pragma once

#include <benchmark/benchmark.h>

#include <QLatin1String>
#include <QObject>
#include <functional>
#include <vector>

class TempHome;

template <class T>
T *Named(const QObject &root, const char *name) {
    return root.findChild<T *>(QLatin1String(name));
}

// p50_ms, p99_ms and max_ms of `ms`, the times of one run in milliseconds.
void ReportPercentiles(benchmark::State &state, std::vector<double> ms);

// Runs the registered benchmarks offscreen (unless the caller chose a
// platform) in a fresh temporary home; `ready`, when given, runs once the
// home and the application are there, to prepare data and register more.
int RunWindowBenchmarks(int argc, char **argv,
                        const std::function<void(const TempHome &)> &ready = {});
