// The solver against the naive search that builds every text as it goes:
// all 10,000 ordered hands of values 1..10, and single hands; each in the
// arithmetic SolveForTarget chooses (exact for these hands) and in long double.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/solver.h"
#include "support/covered_hands.h"
#include "support/naive_solver.h"

namespace {

std::vector<std::array<int, 4>> AllOrderedHands() {
    std::vector<std::array<int, 4>> hands;
    for (int a = 1; a <= 10; ++a)
        for (int b = 1; b <= 10; ++b)
            for (int c = 1; c <= 10; ++c)
                for (int d = 1; d <= 10; ++d)
                    hands.push_back({a, b, c, d});
    return hands;
}

const std::vector<std::array<int, 4>> kHands = AllOrderedHands();

void BM_SolveAllHands(benchmark::State &state) {
    for (auto _ : state) {
        for (const auto &hand : kHands)
            benchmark::DoNotOptimize(zumeko::SolveForTarget(hand, 24));
    }
    state.SetItemsProcessed(state.iterations() * kHands.size());
}
BENCHMARK(BM_SolveAllHands)->Unit(benchmark::kMillisecond);

void BM_LongDoubleAllHands(benchmark::State &state) {
    for (auto _ : state) {
        for (const auto &hand : kHands)
            benchmark::DoNotOptimize(
                zumeko::SolveForTarget(hand, 24, zumeko::SolverArithmetic::LongDouble));
    }
    state.SetItemsProcessed(state.iterations() * kHands.size());
}
BENCHMARK(BM_LongDoubleAllHands)->Unit(benchmark::kMillisecond);

void BM_NaiveAllHands(benchmark::State &state) {
    zumeko::naive::NaiveSolver solver;
    for (auto _ : state) {
        for (const auto &hand : kHands)
            benchmark::DoNotOptimize(solver.Solve(hand, 24));
    }
    state.SetItemsProcessed(state.iterations() * kHands.size());
}
BENCHMARK(BM_NaiveAllHands)->Unit(benchmark::kMillisecond);

// Single hands: an unsolvable one (the full search), one solved late and one
// solved at once.
const std::array<std::array<int, 4>, 3> kSingles = {{{1, 1, 1, 1}, {3, 3, 8, 8}, {1, 2, 3, 4}}};

void BM_SolveOneHand(benchmark::State &state) {
    const auto &hand = kSingles[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(zumeko::SolveForTarget(hand, 24));
}
BENCHMARK(BM_SolveOneHand)->DenseRange(0, 2)->ArgName("hand");

void BM_LongDoubleOneHand(benchmark::State &state) {
    const auto &hand = kSingles[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(
            zumeko::SolveForTarget(hand, 24, zumeko::SolverArithmetic::LongDouble));
}
BENCHMARK(BM_LongDoubleOneHand)->DenseRange(0, 2)->ArgName("hand");

void BM_NaiveOneHand(benchmark::State &state) {
    const auto &hand = kSingles[state.range(0)];
    zumeko::naive::NaiveSolver solver;
    for (auto _ : state)
        benchmark::DoNotOptimize(solver.Solve(hand, 24));
}
BENCHMARK(BM_NaiveOneHand)->DenseRange(0, 2)->ArgName("hand");

// Not a speed figure but the check that the unit tests leave to benchmark
// time, since it takes tens of seconds: the exact search gives the long double
// search's text for every covered hand and every covered target. Fails the
// run on the first hand that differs.
void BM_ExactAgreesOnEveryCoveredTarget(benchmark::State &state) {
    std::int64_t hands = 0;
    for (auto _ : state) {
        for (int target = 0; target <= zumeko::kExactLargestTarget; ++target) {
            bool agree = true;
            zumeko::support::ForEachCoveredHand([&](std::span<const int> hand) {
                using zumeko::SolverArithmetic;
                agree =
                    agree && zumeko::SolveForTarget(hand, target, SolverArithmetic::Exact) ==
                                 zumeko::SolveForTarget(hand, target, SolverArithmetic::LongDouble);
                ++hands;
            });
            if (!agree) {
                const std::string error =
                    "the exact and the long double search differ for target " +
                    std::to_string(target);
                state.SkipWithError(error.c_str());
                return;
            }
        }
    }
    state.SetItemsProcessed(hands);
}
BENCHMARK(BM_ExactAgreesOnEveryCoveredTarget)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
