// The ways to play besides the classic game, as figures worked out of the
// kept rounds: a challenge's place among the player's earlier ones, the
// daily hands' results and streak, and the hands due for practice. The game
// session plays the modes (core/session.h); this reads what they left.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/daily.h"
#include "core/difficulty.h"
#include "core/keeper.h"
#include "core/round.h"
#include "core/rules.h"

namespace zumeko {

enum class Mode { Classic, Challenge, Daily, Practice };
inline constexpr std::array<Mode, 4> kModes = {Mode::Classic, Mode::Challenge, Mode::Daily,
                                               Mode::Practice};
// "classic", "challenge", "daily", "practice": the words the records keep.
std::string_view ModeKeyword(Mode mode);
std::optional<Mode> ParseMode(std::string_view keyword);

// --- the timed challenge ---
inline constexpr std::array<int, 3> kChallengeSeconds = {60, 180, 300};
inline constexpr int kDefaultChallengeSeconds = 180;
inline constexpr int kMaxChallengeSeconds = 3600;

// What makes two challenges comparable: the time, the band and the rules.
struct ChallengeSettings {
    int seconds = kDefaultChallengeSeconds;
    std::optional<Band> band;
    Rules rules;
};
// "180/any/10/24/power": the settings as one word, the start of every
// challenge id of those settings.
std::string ChallengeSettingsKey(const ChallengeSettings &settings);
// The settings' key, then "/" and the challenge's start on the wall clock.
std::string ChallengeIdOf(const ChallengeSettings &settings, std::int64_t startEpochMs);

// Where a challenge's score stands among the ended challenges of the same
// settings (each kept as its last round, which carries the score).
struct ChallengeStanding {
    std::int64_t best = 0;  // the best score of these settings, this one included
    int rank = 1;           // 1 + the challenges that scored more
    int of = 1;             // the challenges of these settings, this one included
};
ChallengeStanding StandingOf(std::span<const RoundRecord> rounds, const std::string &challengeId,
                             std::int64_t score);

// The ended challenges' scores, oldest first, of one settings key (all when empty).
std::vector<std::int64_t> ChallengeScores(std::span<const RoundRecord> rounds,
                                          std::string_view settingsKey = {});

// --- the daily hands ---
// What a day's hands came to, from their first plays: for each hand none
// (not played yet) or whether it was solved without help, and the time
// spent on those solved.
struct DailyResult {
    std::array<std::optional<bool>, kDailyHandCount> hands{};
    std::int64_t solvedMs = 0;
    int Played() const;
    bool Done() const { return Played() == kDailyHandCount; }
};
// Whether `round` is the first play of daily hand `index` of `day` ("YYYY-MM-DD").
bool IsDailyRound(const RoundRecord &round, std::string_view day);
// The index of `round`'s hand among `hands`, when it is one of them.
std::optional<int> DailyIndexOf(const RoundRecord &round,
                                const std::array<DealtHand, kDailyHandCount> &hands);
DailyResult DailyResultOf(std::span<const RoundRecord> rounds, const CivilDate &date);
// The days in a row, up to `today` (or up to yesterday while today's hands
// are not all played), on which all five hands were played.
int DailyStreak(std::span<const RoundRecord> rounds, const CivilDate &today);

// "●●●○●": a mark for each hand, ● solved without help, ○ not, · not played yet.
std::string DailyMarks(const DailyResult &result);
// "1:42": whole minutes and seconds, rounded down.
std::string MinutesSeconds(std::int64_t ms);

// --- practice ---
// A hand comes back 1, then 3, then 7 days after it was last missed or
// solved, and leaves after two unaided solves on different days.
inline constexpr std::array<int, 3> kPracticeIntervalDays = {1, 3, 7};
inline constexpr int kPracticeSolvesToLeave = 2;

// Days since 1970-01-01 on the calendar `offsetMs` east of UTC.
std::int64_t DayNumber(std::int64_t epochMs, std::int64_t offsetMs);

struct PracticeHand {
    std::array<int, 4> values{};  // ascending
    std::int64_t dueDay = 0;      // DayNumber from which it is due
    int solves = 0;               // unaided solves on different days since it was last missed
};
struct PracticeList {
    std::vector<PracticeHand> hands;  // every hand on the list, soonest due first
    std::size_t DueOn(std::int64_t day) const;
};
// The hands of `rounds` (oldest first) the player failed, peeked at,
// needed a hint for, or took more than twice their own median unaided time
// on; a skipped round counts for nothing. `offsetMs` tells the days apart.
PracticeList BuildPracticeList(std::span<const RoundRecord> rounds, std::int64_t offsetMs);
// The same list from rounds handed over one at a time, oldest first, as a
// store reads them: only what the schedule needs of each is held.
class PracticeListBuilder {
public:
    void Reserve(std::size_t rounds) {
        played_.reserve(rounds);
        times_.reserve(rounds);
    }
    void Add(const RoundRecord &round);
    void Add(const PlayedRound &round);
    // The list of the rounds added; the builder is spent.
    PracticeList Build(std::int64_t offsetMs);

private:
    struct Played {
        std::int64_t dealtAtMs;
        std::int64_t solveMs;  // -1: none
        unsigned key;
        bool unaided;
    };
    std::vector<Played> played_;
    std::vector<std::int64_t> times_;
};

// --- the statistics of the modes ---
inline constexpr std::size_t kRecentChallenges = 10;
struct ModeFigures {
    std::size_t challenges = 0;                  // ended, of every setting
    std::optional<std::int64_t> challengeBest;   // of every setting
    std::vector<std::int64_t> recentChallenges;  // the last kRecentChallenges scores, oldest first
    std::size_t dailyDays = 0;                   // dates with a daily hand played
    int dailyStreak = 0;
    DailyResult dailyToday;
    std::size_t practiceHands = 0;   // on the list
    std::size_t practiceDue = 0;     // of them due today
    std::size_t practiceSolves = 0;  // unaided solves on the way off the list, all hands together
};
// The figures of `rounds` (oldest first) on `today`, a day `offsetMs` east of UTC.
ModeFigures ModeFiguresOf(std::span<const RoundRecord> rounds, const CivilDate &today,
                          std::int64_t todayDay, std::int64_t offsetMs);
// The challenges' and the daily hands' figures alone, which need only the
// rounds of ChallengeEndsQuery() and DailyQuery() (the practice ones stay empty).
ModeFigures ChallengeAndDailyFiguresOf(std::span<const RoundRecord> rounds, const CivilDate &today);
// The practice list's figures on day `todayDay`, into `figures`.
void AddPracticeFigures(ModeFigures &figures, const PracticeList &list, std::int64_t todayDay);
// The ended challenges (of one settings key; of all when empty), and the
// daily hands' rounds (of one day; of all days when none).
RoundQuery ChallengeEndsQuery(std::string_view settingsKey = {});
RoundQuery DailyQuery(std::optional<std::string> day = std::nullopt);
// The practice list of the rounds `keeper` holds, read a few columns a round.
PracticeList KeptPracticeList(RoundKeeper &keeper, std::int64_t offsetMs,
                              std::vector<StoreProblem> &problems);
// The figures of the rounds `keeper` holds at `nowMs`, `offsetMs` east of
// UTC: the challenges' and the days' from their few rounds, the practice
// list's, which weigh every round, only `withPractice`.
ModeFigures KeptModeFigures(RoundKeeper &keeper, std::int64_t nowMs, std::int64_t offsetMs,
                            bool withPractice, std::vector<StoreProblem> &problems);

}  // namespace zumeko
