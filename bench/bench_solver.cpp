// The solver against the naive search that builds every text as it goes:
// all 10,000 ordered hands of values 1..10, and single hands.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "naive_solver.h"
#include "core/solver.h"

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

void BM_NaiveOneHand(benchmark::State &state) {
    const auto &hand = kSingles[state.range(0)];
    zumeko::naive::NaiveSolver solver;
    for (auto _ : state)
        benchmark::DoNotOptimize(solver.Solve(hand, 24));
}
BENCHMARK(BM_NaiveOneHand)->DenseRange(0, 2)->ArgName("hand");

}  // namespace
