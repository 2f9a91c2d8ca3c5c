// The game under each rule set: dealing a hand of each band, timed deal by
// deal (mean, 99th percentile, worst), and the solver against the naive
// search over every ordered hand the rules deal, for several targets.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/deal.h"
#include "core/difficulty.h"
#include "core/solver.h"
#include "support/naive_solver.h"

namespace {

using zumeko::FaceValues;
using zumeko::Rules;

Rules RulesOf(std::int64_t faces, std::int64_t target) {
    return Rules{faces == 13 ? FaceValues::ElevenToThirteen : FaceValues::Ten, int(target), true};
}

std::optional<zumeko::Band> BandOf(std::int64_t band) {
    if (band < 0)
        return std::nullopt;
    return zumeko::kBands[std::size_t(band)];
}

// Deals one after another, each from the millisecond after the hand before,
// as a player dealing again and again reads the clock; args: faces (10 or
// 13), band (-1 any, 0 easy, 1 medium, 2 hard). The goal: a hard hand with
// J Q K at 11 to 13 within 1 ms.
void BM_DealUnderRules(benchmark::State &state) {
    const Rules rules = RulesOf(state.range(0), 24);
    const std::optional<zumeko::Band> band = BandOf(state.range(1));
    std::uint32_t reading = 1000;
    std::vector<double> us;
    us.reserve(1 << 16);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const zumeko::DealtHand hand =
            zumeko::DealSolvableHand([reading] { return reading; }, band, std::nullopt, rules);
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(hand);
        reading = zumeko::NextReading(hand.seed);
        us.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(us.begin(), us.end());
    if (!us.empty()) {
        state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
        state.counters["max_us"] = us.back();
    }
}
BENCHMARK(BM_DealUnderRules)
    ->ArgNames({"jqk", "band"})
    ->ArgsProduct({{10, 13}, {-1, 0, 1, 2}})
    ->Unit(benchmark::kMicrosecond);

std::vector<std::array<int, 4>> OrderedHands(int top) {
    std::vector<std::array<int, 4>> hands;
    for (int a = 1; a <= top; ++a)
        for (int b = 1; b <= top; ++b)
            for (int c = 1; c <= top; ++c)
                for (int d = 1; d <= top; ++d)
                    hands.push_back({a, b, c, d});
    return hands;
}

// Every ordered hand the rules deal, solved by the solver and by the naive
// search in turn; the counter is how many times faster the solver is (the
// goal: 50 at least, whatever the rules). args: faces, target.
void BM_SpeedOverNaive(benchmark::State &state) {
    const Rules rules = RulesOf(state.range(0), state.range(1));
    const std::vector<std::array<int, 4>> hands = OrderedHands(rules.MaxValue());
    zumeko::naive::NaiveSolver naive;
    double fast = 0, slow = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (const auto &hand : hands)
            benchmark::DoNotOptimize(zumeko::SolveForTarget(hand, rules.target));
        auto middle = std::chrono::steady_clock::now();
        for (const auto &hand : hands)
            benchmark::DoNotOptimize(naive.Solve(hand, rules.target));
        auto end = std::chrono::steady_clock::now();
        fast += std::chrono::duration<double>(middle - start).count();
        slow += std::chrono::duration<double>(end - middle).count();
    }
    state.counters["solver_ms"] = 1e3 * fast / double(state.iterations());
    state.counters["naive_ms"] = 1e3 * slow / double(state.iterations());
    state.counters["speedup"] = fast > 0 ? slow / fast : 0;
}
BENCHMARK(BM_SpeedOverNaive)
    ->ArgNames({"jqk", "target"})
    ->ArgsProduct({{10, 13}, {24, 1, 10, 50, 100}})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

}  // namespace
