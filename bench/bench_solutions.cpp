// Distinct solutions: all 715 multisets of four values 1..10, and single hands
// from the fewest solutions to the most.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "core/deal.h"
#include "core/solutions.h"

namespace {

// Filled during static initialization, before the benchmarks run, so building the list is not part
// of the measured time.
const std::vector<std::array<int, 4>> kMultisets = zumeko::ValueMultisets();

void BM_DistinctSolutionsAllMultisets(benchmark::State &state) {
    std::size_t solutions = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counter shows the total of one pass and does not grow with
        // the iteration count.
        solutions = 0;
        for (const auto &hand : kMultisets)
            solutions += zumeko::DistinctSolutions(hand).size();
        benchmark::DoNotOptimize(solutions);
    }
    state.counters["solutions"] = static_cast<double>(solutions);
    state.SetItemsProcessed(state.iterations() * kMultisets.size());
}
BENCHMARK(BM_DistinctSolutionsAllMultisets)->Unit(benchmark::kMillisecond);

// 1 1 1 1 has none, 3 3 8 8 one, 2 4 8 10 the most.
void BM_DistinctSolutionsOneHand(benchmark::State &state) {
    // The benchmark's argument is an index into this table, so DenseRange(0, 2) must change with
    // its size; argument 1 times 3 3 8 8.
    static const std::array<std::array<int, 4>, 3> kHands = {
        {{1, 1, 1, 1}, {3, 3, 8, 8}, {2, 4, 8, 10}}};
    const auto &hand = kHands[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state)
        benchmark::DoNotOptimize(zumeko::DistinctSolutions(hand));
}
BENCHMARK(BM_DistinctSolutionsOneHand)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
