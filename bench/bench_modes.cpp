// The modes' work that a player waits on: the day's five hands when the
// daily hands open, the practice list from a long history of rounds when
// practice opens, and the next challenge hand after a right answer (dealt
// and ready; its painting is measured with the window's deal frame).
#include <benchmark/benchmark.h>

#include <vector>

#include "core/daily.h"
#include "core/modes.h"
#include "core/session.h"

namespace {

using namespace zumeko;

// Goal: 5 ms for a day's hands.
void BM_DailyHands(benchmark::State &state) {
    std::int64_t day = 0;
    for (auto _ : state) {
        const CivilDate date{std::chrono::sys_days(std::chrono::days(20'000 + day++ % 3'000))};
        benchmark::DoNotOptimize(DailyHands(date));
    }
}
BENCHMARK(BM_DailyHands)->Unit(benchmark::kMillisecond);

// Goal: 50 ms for 1,000,000 rounds.
void BM_PracticeList(benchmark::State &state) {
    std::vector<RoundRecord> rounds(static_cast<std::size_t>(state.range(0)));
    for (std::size_t k = 0; k < rounds.size(); ++k) {
        RoundRecord &round = rounds[k];
        const int i = static_cast<int>(k);
        round.dealtAtMs = 1'766'000'000'000 + static_cast<std::int64_t>(k) * 61'000;
        round.values = {i % 10 + 1, (i / 10) % 10 + 1, (i / 100) % 10 + 1, (i / 7) % 10 + 1};
        round.solved = k % 5 != 0;
        if (round.solved)
            round.solveMs = 3'000 + (static_cast<std::int64_t>(k) * 7919) % 120'000;
        round.peeked = k % 11 == 0;
        round.hints = k % 13 == 0 ? 2 : 0;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildPracticeList(rounds, 8 * 3'600'000));
}
BENCHMARK(BM_PracticeList)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// Part of the 16 ms goal from a right answer to the next hand painted.
void BM_ChallengeNextHand(benchmark::State &state) {
    std::int64_t now = 0;
    std::uint32_t tod = 0;
    GameSession session(ClockSeededHands([&tod] { return tod += 7'919; }), [&now] { return now; });
    session.SetChallengeSeconds(kMaxChallengeSeconds);
    session.StartMode(Mode::Challenge);
    for (auto _ : state) {
        const std::string answer = session.CurrentRound().Solution().expression;
        benchmark::DoNotOptimize(session.Check(answer));
        if (session.Status().msLeft < 1'000) {
            state.PauseTiming();
            session.StartMode(Mode::Challenge);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_ChallengeNextHand)->Unit(benchmark::kMicrosecond);

}  // namespace
