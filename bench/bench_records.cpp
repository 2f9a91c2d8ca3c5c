// The player's records: the statistics of a store of 1,000,000 rounds (the
// figures kept up to date, read at once), opening that store, keeping one
// round as it ends, synced as the store always is, the modes' figures and
// choosing practice over it, and the first start's import of an earlier
// version's text store of 100,000 and 1,000,000 rounds. Everything happens
// in a temporary folder on the machine's disk, never in the real data folder.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "core/daily.h"
#include "core/modes.h"
#include "core/recordsdb.h"
#include "core/session.h"
#include "support/record_files.h"

namespace {

namespace fs = std::filesystem;

fs::path TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "zumeko-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

using Remake = void (*)(zumeko::RoundRecord &round, std::int64_t k);

// The text store of an earlier version holding `rounds` rounds, each made
// over by `remake` when given.
std::string TextStore(std::size_t rounds, Remake remake = nullptr) {
    std::string text = "zumeko-records 1\n";
    for (std::size_t k = 0; k < rounds; ++k) {
        zumeko::RoundRecord round = zumeko::testing::VariedRound(static_cast<std::int64_t>(k));
        if (remake)
            remake(round, static_cast<std::int64_t>(k));
        text += zumeko::FormatRecordLine(round) + '\n';
    }
    return text;
}

void WriteTextStore(const fs::path &folder, const std::string &text) {
    std::ofstream out(folder / "records.txt", std::ios::binary);
    out << text;
}

// A folder holding a store of `rounds` rounds, made once (through the
// import) and removed at the end of the program.
class FullStore {
public:
    explicit FullStore(std::size_t rounds, Remake remake = nullptr) : folder_(TemporaryFolder()) {
        WriteTextStore(folder_, TextStore(rounds, remake));
        zumeko::RecordsDb db(folder_);
        db.Open();
    }
    ~FullStore() {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    const fs::path &Folder() const { return folder_; }

private:
    fs::path folder_;
};

constexpr std::size_t kMillion = 1'000'000;

const FullStore &Million() {
    static const FullStore store(kMillion);
    return store;
}

void BM_SummaryOfAMillionRounds(benchmark::State &state) {
    zumeko::RecordsDb db(Million().Folder());
    db.Open();
    std::vector<zumeko::StoreProblem> problems;
    for (auto _ : state) {
        const std::optional<zumeko::RecordSummary> summary = db.Summary(problems);
        if (!summary || summary->overall.rounds != kMillion)
            state.SkipWithError("the figures are not all there");
        benchmark::DoNotOptimize(summary);
    }
}
BENCHMARK(BM_SummaryOfAMillionRounds)->Unit(benchmark::kMillisecond);

// What a program pays for its first use of the records: opening and checking
// the store, then its figures.
void BM_OpenAMillionRounds(benchmark::State &state) {
    Million();
    for (auto _ : state) {
        zumeko::RecordsDb db(Million().Folder());
        if (!db.Open().empty())
            state.SkipWithError("the store was not sound");
        std::vector<zumeko::StoreProblem> problems;
        benchmark::DoNotOptimize(db.Summary(problems));
    }
}
BENCHMARK(BM_OpenAMillionRounds)->Unit(benchmark::kMillisecond);

// Keeping one round, each one committed and synced on its own, to a store
// that already holds a million.
void BM_KeepOneRound(benchmark::State &state) {
    zumeko::RecordsDb db(Million().Folder());
    db.Open();
    std::int64_t k = kMillion;
    for (auto _ : state) {
        if (!db.Keep(zumeko::testing::VariedRound(k++)).empty() || db.Waiting() != 0)
            state.SkipWithError("the round was not kept");
    }
}
BENCHMARK(BM_KeepOneRound)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A store of a million rounds that also holds 300 ended challenges of three
// settings and 60 days of the daily hands, the way a long-time player's does.
constexpr const char *kChallengeKeys[] = {"60/any/10/24/power", "180/any/10/24/power",
                                          "300/hard/10/24/power"};
const FullStore &MillionWithModes() {
    static const FullStore store = [] {
        FullStore made(kMillion);
        zumeko::RecordsDb db(made.Folder());
        db.Open();
        std::int64_t k = kMillion;
        for (int c = 0; c < 300; ++c) {
            zumeko::RoundRecord round = zumeko::testing::VariedRound(k++);
            round.mode = "challenge";
            round.challengeId = std::string(kChallengeKeys[c % 3]) + "/" + std::to_string(c);
            round.challengeScore = (c * 7919) % 5000;
            db.Keep(round);
        }
        const std::chrono::sys_days first{std::chrono::days(20'400)};
        for (int d = 0; d < 60; ++d) {
            const zumeko::CivilDate date{first + std::chrono::days(d)};
            for (const zumeko::DealtHand &hand : zumeko::DailyHands(date)) {
                zumeko::RoundRecord round = zumeko::testing::VariedRound(k++);
                round.mode = "daily";
                round.day = zumeko::IsoDate(date);
                round.values = hand.values;
                db.Keep(round);
            }
        }
        return made;
    }();
    return store;
}

// Goal: 16 ms (a frame) for the challenges' and daily hands' figures the
// statistics window opens with, read from the store through the session.
// With state.range(0) the practice list's too, which weighs every round.
void BM_ModeFiguresOfAMillionRounds(benchmark::State &state) {
    zumeko::GameSession session;
    session.SetKeeper(std::make_shared<zumeko::RecordsDb>(MillionWithModes().Folder()));
    for (auto _ : state) {
        const zumeko::ModeFigures figures = session.ModeFiguresNow(state.range(0) != 0);
        if (figures.challenges != 300 || figures.dailyDays != 60)
            state.SkipWithError("the modes' figures are not all there");
        benchmark::DoNotOptimize(figures);
    }
}
BENCHMARK(BM_ModeFiguresOfAMillionRounds)
    ->ArgName("practice")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// A million rounds spread over every hand of the thirteen ranks, in any
// order of the values: the most hands a practice list has to look at.
const FullStore &MillionOfEveryHand() {
    static const FullStore store(kMillion, [](zumeko::RoundRecord &round, std::int64_t k) {
        std::uint64_t mixed = static_cast<std::uint64_t>(k) * 0x9E3779B97F4A7C15ull;
        for (int &value : round.values) {
            value = static_cast<int>((mixed >> 59) % 13) + 1;
            mixed *= 0xBF58476D1CE4E5B9ull;
        }
    });
    return store;
}

// Goal: 16 ms from choosing practice to its first hand, over a million
// rounds of some seventy hands, and of every hand: the hands due, from each
// hand's latest rounds and the median the figures keep, and the first of
// them dealt.
void BM_ChoosePracticeOfAMillionRounds(benchmark::State &state) {
    zumeko::GameSession session;
    session.SetKeeper(std::make_shared<zumeko::RecordsDb>(
        (state.range(0) ? MillionOfEveryHand() : MillionWithModes()).Folder()));
    // A month after the last round, when every hand on the list is due.
    const std::int64_t now =
        zumeko::testing::VariedRound(kMillion + 1'000).dealtAtMs + 30 * 86'400'000LL;
    session.SetEpochClock([now] { return now; });
    for (auto _ : state) {
        session.StartMode(zumeko::Mode::Practice);
        if (session.Status().practiceNone) {
            state.SkipWithError("no hand was due");
            break;
        }
        state.PauseTiming();
        session.StartMode(zumeko::Mode::Classic);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ChoosePracticeOfAMillionRounds)
    ->ArgName("everyHand")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// The list alone, without the hand dealt from it.
void BM_PracticeListOfAMillionRounds(benchmark::State &state) {
    zumeko::RecordsDb db((state.range(0) ? MillionOfEveryHand() : MillionWithModes()).Folder());
    db.Open();
    std::vector<zumeko::StoreProblem> problems;
    for (auto _ : state) {
        const zumeko::PracticeList list = zumeko::KeptPracticeList(db, 0, problems);
        if (list.hands.empty())
            state.SkipWithError("no hand was on the list");
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_PracticeListOfAMillionRounds)
    ->ArgName("everyHand")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// For comparison: the same figures from a pass over every round.
void BM_ModeFiguresByEveryRound(benchmark::State &state) {
    zumeko::RecordsDb db(MillionWithModes().Folder());
    db.Open();
    std::vector<zumeko::StoreProblem> problems;
    const zumeko::CivilDate today{std::chrono::sys_days(std::chrono::days(20'459))};
    for (auto _ : state) {
        std::vector<zumeko::RoundRecord> rounds;
        db.ForEachRound([&](const zumeko::RoundRecord &round) { rounds.push_back(round); },
                        problems);
        benchmark::DoNotOptimize(zumeko::ModeFiguresOf(rounds, today, 20'459, 0));
    }
}
BENCHMARK(BM_ModeFiguresByEveryRound)->Unit(benchmark::kMillisecond)->Iterations(3);

// Goal: 16 ms for a challenge's place among those of its settings, worked
// out as it ends.
void BM_ChallengeStandingOfAMillionRounds(benchmark::State &state) {
    zumeko::RecordsDb db(MillionWithModes().Folder());
    db.Open();
    std::vector<zumeko::StoreProblem> problems;
    for (auto _ : state) {
        std::vector<zumeko::RoundRecord> ends;
        db.ForEachRoundOf(
            zumeko::ChallengeEndsQuery(kChallengeKeys[1]),
            [&](const zumeko::RoundRecord &round) { ends.push_back(round); }, problems);
        const zumeko::ChallengeStanding standing =
            zumeko::StandingOf(ends, std::string(kChallengeKeys[1]) + "/now", 2500);
        if (standing.of != 101)
            state.SkipWithError("the challenges are not all there");
        benchmark::DoNotOptimize(standing);
    }
}
BENCHMARK(BM_ChallengeStandingOfAMillionRounds)->Unit(benchmark::kMillisecond);

// The first start of this version for a player with state.range(0) rounds
// in the text store: opening makes the store and imports them, synced, then
// the figures are read as the statistics window would. Each iteration starts
// from an empty folder with the text store in place, made outside the timing.
void BM_ImportTextStore(benchmark::State &state) {
    const auto rounds = static_cast<std::size_t>(state.range(0));
    const std::string text = TextStore(rounds);
    const fs::path folder = TemporaryFolder();
    for (auto _ : state) {
        state.PauseTiming();
        std::error_code ec;
        fs::remove_all(folder, ec);
        fs::create_directory(folder);
        WriteTextStore(folder, text);
        state.ResumeTiming();
        zumeko::RecordsDb db(folder);
        const std::vector<zumeko::StoreProblem> problems = db.Open();
        std::vector<zumeko::StoreProblem> read;
        const std::optional<zumeko::RecordSummary> summary = db.Summary(read);
        if (problems.size() != 1 || problems[0].kind != zumeko::StoreProblem::Kind::Imported ||
            problems[0].rounds != rounds || !summary || summary->overall.rounds != rounds)
            state.SkipWithError("the rounds were not all imported");
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ImportTextStore)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
