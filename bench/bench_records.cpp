// The player's records: opening the statistics of a full store (reading the
// file of 100,000 rounds and summing it up), and keeping one round as it ends.
// Everything happens in a temporary folder, never in the real data folder.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "core/records.h"

namespace {

namespace fs = std::filesystem;

zumeko::RoundRecord Round(std::int64_t k) {
    zumeko::RoundRecord round;
    round.dealtAtMs = 1'766'000'000'000 + k * 61'000;
    round.values = {static_cast<int>(k % 10) + 1, 3, 8, static_cast<int>(k % 7) + 1};
    round.band = zumeko::kBands[static_cast<std::size_t>(k % 3)];
    round.solved = k % 5 != 0;
    if (round.solved)
        round.solveMs = 3'000 + (k * 7919) % 120'000;
    round.peeked = k % 11 == 0;
    round.hints = k % 13 == 0 ? 2 : 0;
    return round;
}

// A folder holding a store of `rounds` rounds, removed at the end.
class FullStore {
public:
    explicit FullStore(std::size_t rounds) {
        std::string pattern = (fs::temp_directory_path() / "zumeko-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        folder_ = pattern;
        std::string text = "zumeko-records 1\n";
        for (std::size_t k = 0; k < rounds; ++k)
            text += zumeko::FormatRecordLine(Round(static_cast<std::int64_t>(k))) + '\n';
        std::ofstream(folder_ / zumeko::kRecordsFileName, std::ios::binary) << text;
    }
    ~FullStore() {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    const fs::path &Folder() const { return folder_; }

private:
    fs::path folder_;
};

void BM_SummaryOfAFullStore(benchmark::State &state) {
    const FullStore full(zumeko::kRecordsCap);
    const zumeko::RecordStore store(full.Folder());
    for (auto _ : state) {
        const zumeko::StoreLoad load = store.Load();
        const zumeko::RecordSummary summary = zumeko::Summarize(load.rounds);
        if (load.rounds.size() != zumeko::kRecordsCap)
            state.SkipWithError("the store did not read whole");
        benchmark::DoNotOptimize(summary);
    }
}
BENCHMARK(BM_SummaryOfAFullStore)->Unit(benchmark::kMillisecond);

// Appending to a full store; the compactions its growth sets off are part of
// the average.
void BM_AppendOneRound(benchmark::State &state) {
    const FullStore full(zumeko::kRecordsCap);
    const zumeko::RecordStore store(full.Folder());
    std::int64_t k = zumeko::kRecordsCap;
    for (auto _ : state) {
        if (store.Append(Round(k++)).status != zumeko::AppendResult::Status::Written)
            state.SkipWithError("the round was not kept");
    }
}
BENCHMARK(BM_AppendOneRound)->Unit(benchmark::kMicrosecond);

}  // namespace
