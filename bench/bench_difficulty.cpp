// Rating hands: all 715 multisets of four values 1..10, their hints, and a
// deal that must find a hand in the hard band.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "core/deal.h"
#include "core/difficulty.h"

namespace {

const std::vector<std::array<int, 4>> kMultisets = zumeko::ValueMultisets();

void BM_RateAllMultisets(benchmark::State &state) {
    int hard = 0;
    for (auto _ : state) {
        hard = 0;
        for (const auto &hand : kMultisets) {
            const auto rating = zumeko::RateHand(hand);
            hard += rating && rating->band == zumeko::Band::Hard;
        }
        benchmark::DoNotOptimize(hard);
    }
    state.counters["hard"] = hard;
    state.SetItemsProcessed(state.iterations() * kMultisets.size());
}
BENCHMARK(BM_RateAllMultisets)->Unit(benchmark::kMillisecond);

void BM_HintAllMultisets(benchmark::State &state) {
    for (auto _ : state) {
        for (const auto &hand : kMultisets)
            benchmark::DoNotOptimize(zumeko::HintFor(hand));
    }
    state.SetItemsProcessed(state.iterations() * kMultisets.size());
}
BENCHMARK(BM_HintAllMultisets)->Unit(benchmark::kMillisecond);

// A clock that moves on by a millisecond per reading, as a real one does
// between the readings of a deal; each iteration starts where the last left.
void BM_DealHardHand(benchmark::State &state) {
    std::uint32_t ms = 0;
    const zumeko::TimeOfDayClock clock = [&ms] { return ms++; };
    for (auto _ : state)
        benchmark::DoNotOptimize(zumeko::DealSolvableHand(clock, zumeko::Band::Hard));
}
BENCHMARK(BM_DealHardHand)->Unit(benchmark::kMicrosecond);

}  // namespace
