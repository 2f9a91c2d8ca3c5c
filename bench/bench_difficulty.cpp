// Rating hands: all 715 multisets of four values 1..10 and all 1,820 of
// 1..13, their hints, and a deal that must find a hand in the hard band.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "core/deal.h"
#include "core/difficulty.h"

namespace {

const std::vector<std::array<int, 4>> kMultisets = zumeko::ValueMultisets();

// Every multiset of four values 1..13, the hands of J Q K at 11, 12 and 13.
std::vector<std::array<int, 4>> MultisetsTo13() {
    std::vector<std::array<int, 4>> hands;
    for (int a = 1; a <= 13; ++a)
        for (int b = a; b <= 13; ++b)
            for (int c = b; c <= 13; ++c)
                for (int d = c; d <= 13; ++d)
                    hands.push_back({a, b, c, d});
    return hands;
}

const std::vector<std::array<int, 4>> kMultisetsTo13 = MultisetsTo13();

void RateAll(benchmark::State &state, const std::vector<std::array<int, 4>> &hands) {
    int hard = 0;
    for (auto _ : state) {
        hard = 0;
        for (const auto &hand : hands) {
            const auto rating = zumeko::RateHand(hand);
            hard += rating && rating->band == zumeko::Band::Hard;
        }
        benchmark::DoNotOptimize(hard);
    }
    state.counters["hard"] = hard;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(hands.size()));
}

void BM_RateAllMultisets(benchmark::State &state) {
    RateAll(state, kMultisets);
}
BENCHMARK(BM_RateAllMultisets)->Unit(benchmark::kMillisecond);

// The goal: all 1,820 in 100 ms at most.
void BM_RateAllMultisetsTo13(benchmark::State &state) {
    RateAll(state, kMultisetsTo13);
}
BENCHMARK(BM_RateAllMultisetsTo13)->Unit(benchmark::kMillisecond);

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
