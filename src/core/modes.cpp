/*
 * Derives the challenge, daily and practice figures from the kept rounds. The figures can be had
 * in two ways: from a span holding every round, replayed oldest first, or from a RoundKeeper,
 * asked by narrow queries for just the rounds that matter. Both ways share the helpers below,
 * above all the order-free hand key, the slow-solve limit and the local day number, and the
 * practice list must come out the same by either, so a change to the schedule in Build needs its
 * match in KeptPracticeList. Results that take the first play or the latest scores rely on rounds
 * arriving oldest first.
 */
#include "core/modes.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>

namespace zumeko {
namespace {

constexpr std::int64_t kMsPerDayLong = 24LL * 60 * 60 * 1000;

// Works on its own copy, so the caller's hand keeps the order it was dealt in.
std::array<int, 4> Sorted(std::array<int, 4> values) {
    std::sort(values.begin(), values.end());
    return values;
}

// Four values of 0 to 15 as one number below 65,536, the same for any order
// (sorted by a network of five exchanges: this runs once a kept round).
unsigned KeyOf(const std::array<int, 4> &values) {
    // The masks hold each value to four bits, so the key stays below 65,536 whatever comes in;
    // Build indexes its table by it without a check.
    unsigned a = static_cast<unsigned>(values[0]) & 15u, b = static_cast<unsigned>(values[1]) & 15u;
    unsigned c = static_cast<unsigned>(values[2]) & 15u, d = static_cast<unsigned>(values[3]) & 15u;
    const auto order = [](unsigned &x, unsigned &y) {
        const unsigned low = std::min(x, y);
        y = std::max(x, y);
        x = low;
    };
    // For 3, 8, 1, 13 the first two exchanges change nothing, the third gives 1, 8, 3, 13, the
    // fourth nothing and the last 1, 3, 8, 13. The key is then 4096 + 768 + 128 + 13 = 5005.
    order(a, b);
    order(c, d);
    order(a, c);
    order(b, d);
    order(b, c);
    return (a << 12) | (b << 8) | (c << 4) | d;
}

// The hand of a key of KeyOf, its values ascending.
std::array<int, 4> ValuesOfKey(unsigned key) {
    std::array<int, 4> values{};
    // The last value sits in the lowest four bits and the first in bits 12 to 15, as KeyOf packs
    // them: 5005 gives back 1, 3, 8, 13.
    for (int k = 3; k >= 0; --k)
        values[static_cast<std::size_t>(k)] = static_cast<int>((key >> (4 * (3 - k))) & 15u);
    return values;
}

// From which time an unaided solve counts as slow: over twice the player's
// own median; never without one.
std::int64_t SlowFrom(const std::optional<std::int64_t> &median) {
    return median ? 2 * *median + 1 : std::numeric_limits<std::int64_t>::max();
}

// Cuts the start time off an id made by ChallengeIdOf. The settings key has slashes of its own, so
// the cut is at the last one: "60/any/10/24/plain/5000" gives "60/any/10/24/plain". An id without
// a slash comes back whole. The result is a view into `id` and must not outlive it.
std::string_view SettingsOfId(std::string_view id) {
    const std::size_t slash = id.rfind('/');
    return slash == std::string_view::npos ? id : id.substr(0, slash);
}

}  // namespace

std::string_view ModeKeyword(Mode mode) {
    switch (mode) {
        case Mode::Challenge:
            return "challenge";
        case Mode::Daily:
            return "daily";
        case Mode::Practice:
            return "practice";
        case Mode::Classic:
            break;
    }
    // Classic leaves the switch by its break, so it shares this return with a value outside the
    // enum.
    return kModeClassic;
}

// Compares against ModeKeyword itself rather than a second table, so the two directions cannot
// drift apart. The match is exact, case included.
std::optional<Mode> ParseMode(std::string_view keyword) {
    for (const Mode mode : kModes)
        if (ModeKeyword(mode) == keyword)
            return mode;
    return std::nullopt;
}

// The key is compared as text with the ids of rounds already kept, so a change in the wording or
// order of its parts would separate old challenges from new ones under the same settings.
std::string ChallengeSettingsKey(const ChallengeSettings &settings) {
    return std::to_string(settings.seconds) + "/" +
           std::string(settings.band ? BandKeyword(*settings.band) : "any") + "/" +
           (settings.rules.faces == FaceValues::Ten ? "10" : "11-13") + "/" +
           std::to_string(settings.rules.target) + "/" + (settings.rules.power ? "power" : "plain");
}

// The start time goes last because SettingsOfId takes everything before the last slash as the
// settings.
std::string ChallengeIdOf(const ChallengeSettings &settings, std::int64_t startEpochMs) {
    return ChallengeSettingsKey(settings) + "/" + std::to_string(startEpochMs);
}

// An empty settingsKey takes the scores of all settings. Scores keep the order of `rounds`, which
// the recent list in ChallengeAndDailyFiguresOf depends on.
std::vector<std::int64_t> ChallengeScores(std::span<const RoundRecord> rounds,
                                          std::string_view settingsKey) {
    std::vector<std::int64_t> scores;
    for (const RoundRecord &round : rounds)
        if (round.challengeId && round.challengeScore &&
            (settingsKey.empty() || SettingsOfId(*round.challengeId) == settingsKey))
            scores.push_back(*round.challengeScore);
    return scores;
}

ChallengeStanding StandingOf(std::span<const RoundRecord> rounds, const std::string &challengeId,
                             std::int64_t score) {
    ChallengeStanding standing;
    standing.best = score;
    const std::string_view key = SettingsOfId(challengeId);
    for (const RoundRecord &round : rounds) {
        // The challenge's own round may already be among `rounds`; it is passed over by its id so
        // that it is not ranked against itself.
        if (!round.challengeId || !round.challengeScore || *round.challengeId == challengeId ||
            SettingsOfId(*round.challengeId) != key)
            continue;
        ++standing.of;
        standing.best = std::max(standing.best, *round.challengeScore);
        // Only a strictly higher score pushes the rank down, so equal scores share a place.
        if (*round.challengeScore > score)
            ++standing.rank;
    }
    return standing;
}

int DailyResult::Played() const {
    return static_cast<int>(std::count_if(hands.begin(), hands.end(),
                                          [](const auto &hand) { return hand.has_value(); }));
}

// One mark a hand, in the order of the day's hands: a middle dot for one not played, a filled
// circle for an unaided solve, an open circle for one played otherwise.
std::string DailyMarks(const DailyResult &result) {
    std::string marks;
    for (const std::optional<bool> &hand : result.hands)
        marks += !hand ? "\u00b7" : *hand ? "\u25cf" : "\u25cb";
    return marks;
}

// Rounds down to whole seconds and takes a negative time as zero. Minutes are not split into
// hours: 65,999 ms gives "1:05" and 3,600,000 ms gives "60:00".
std::string MinutesSeconds(std::int64_t ms) {
    const std::int64_t seconds = std::max<std::int64_t>(0, ms) / 1000;
    const std::int64_t rest = seconds % 60;
    return std::to_string(seconds / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

bool IsDailyRound(const RoundRecord &round, std::string_view day) {
    return round.mode == ModeKeyword(Mode::Daily) && round.day && *round.day == day;
}

// Finds the round's place among the day's hands by values alone, in any order. Nothing comes back
// when the round's hand is not one of them.
std::optional<int> DailyIndexOf(const RoundRecord &round,
                                const std::array<DealtHand, kDailyHandCount> &hands) {
    for (int k = 0; k < kDailyHandCount; ++k)
        if (Sorted(hands[k].values) == Sorted(round.values))
            return k;
    return std::nullopt;
}

DailyResult DailyResultOf(std::span<const RoundRecord> rounds, const CivilDate &date) {
    DailyResult result;
    const std::string day = IsoDate(date);
    const std::array<DealtHand, kDailyHandCount> hands = DailyHands(date);
    for (const RoundRecord &round : rounds) {
        if (!IsDailyRound(round, day))
            continue;
        const std::optional<int> index = DailyIndexOf(round, hands);
        // This relies on `rounds` being oldest first. A round of the day whose values match none
        // of its hands is left out too.
        if (!index || result.hands[*index])
            continue;  // only the first play of a hand counts
        result.hands[*index] = round.Unaided();
        // The time counts for an aided solve as well, although its mark is false.
        if (round.solved && round.solveMs)
            result.solvedMs += *round.solveMs;
    }
    return result;
}

int DailyStreak(std::span<const RoundRecord> rounds, const CivilDate &today) {
    // The different hands played on each day: a day is done at five.
    std::map<std::string, std::set<unsigned>> played;
    for (const RoundRecord &round : rounds)
        if (round.mode == ModeKeyword(Mode::Daily) && round.day)
            played[*round.day].insert(KeyOf(round.values));
    const auto done = [&](const std::chrono::sys_days &day) {
        // find, unlike operator[], adds no empty day to the map while the streak walks back.
        const auto found = played.find(IsoDate(CivilDate{day}));
        return found != played.end() && found->second.size() >= kDailyHandCount;
    };
    std::chrono::sys_days day{today};
    // A day still in progress does not break the streak: with the three days before today done,
    // the answer is 3 until today's last hand is played and 4 after it.
    if (!done(day))
        day -= std::chrono::days(1);
    int streak = 0;
    for (; done(day); day -= std::chrono::days(1))
        ++streak;
    return streak;
}

// The day number in local time, rounded towards the earlier day. Integer division rounds towards
// zero, so a time before the epoch that is not a whole day needs one less: a local time of -1 ms
// gives 0 - 1 = -1, while exactly -86,400,000 ms has no remainder and stays at -1.
std::int64_t DayNumber(std::int64_t epochMs, std::int64_t offsetMs) {
    const std::int64_t local = epochMs + offsetMs;
    return local / kMsPerDayLong - (local % kMsPerDayLong < 0 ? 1 : 0);
}

// Hands overdue from earlier days count as due too.
std::size_t PracticeList::DueOn(std::int64_t day) const {
    return static_cast<std::size_t>(
        std::count_if(hands.begin(), hands.end(),
                      [day](const PracticeHand &hand) { return hand.dueDay <= day; }));
}

void PracticeListBuilder::Add(const RoundRecord &round) {
    if (round.Result() == Outcome::Skipped)
        return;  // dealt again without a try: neither missed nor solved
    Add(PlayedRound{round.dealtAtMs, round.solveMs, round.values, round.Unaided()});
}

// Rounds must be added oldest first, since Build replays them in this order. A missing time is
// stored as -1, which is below every slow limit, so an unaided round without one is never called
// slow and has no part in the median.
void PracticeListBuilder::Add(const PlayedRound &round) {
    const std::int64_t ms = round.solveMs.value_or(-1);
    played_.push_back({round.dealtAtMs, ms, KeyOf(round.values), round.unaided});
    if (round.unaided && ms >= 0)
        times_.push_back(ms);
}

PracticeList BuildPracticeList(std::span<const RoundRecord> rounds, std::int64_t offsetMs) {
    PracticeListBuilder builder;
    builder.Reserve(rounds.size());
    for (const RoundRecord &round : rounds)
        builder.Add(round);
    return builder.Build(offsetMs);
}

PracticeList PracticeListBuilder::Build(std::int64_t offsetMs) {
    // The player's own median, of their unaided solves with a time.
    const std::vector<Played> &played = played_;
    std::vector<std::int64_t> &times = times_;
    std::optional<std::int64_t> median;
    if (!times.empty()) {
        // Of an even count, the mean of the two middle ones, as the statistics have it.
        auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
        // A full sort is not needed: this puts the upper middle time in its place with no larger
        // one before it, so the largest of those before it is the lower middle. For 40, 4, 20, 10
        // they are 20 and 10, the median is 15 and a solve is slow from 31 ms.
        std::nth_element(times.begin(), middle, times.end());
        median = *middle;
        if (times.size() % 2 == 0)
            median = (*std::max_element(times.begin(), middle) + *median) / 2;
    }
    const std::int64_t slowFrom = SlowFrom(median);
    struct Entry {
        bool listed = false;
        int stage = 0;
        int solves = 0;
        std::int64_t due = 0;
        // A day no round can fall on, so the first solve after a miss counts as a new day even
        // when it comes on the day of the miss.
        std::int64_t lastSolveDay = std::numeric_limits<std::int64_t>::min();
    };
    // One entry for each possible key, so a round finds its hand by index, without a search.
    std::vector<Entry> entries(1u << 16);
    for (const Played &round : played) {
        Entry &entry = entries[round.key];
        const bool missed = !round.unaided || round.solveMs >= slowFrom;
        // A good solve of a hand that is not on the list changes nothing; only a miss puts a hand
        // there.
        if (!missed && !entry.listed)
            continue;
        const std::int64_t day = DayNumber(round.dealtAtMs, offsetMs);
        if (missed) {
            // A miss starts the hand afresh, whatever stage and solves it had reached.
            entry = Entry{true, 0, 0, day + kPracticeIntervalDays[0]};
            continue;
        }
        // Further solves on one day add nothing to `solves`, so a hand cannot leave the list
        // through repeats in a single sitting; each still moves the stage on below.
        if (day != entry.lastSolveDay) {
            entry.lastSolveDay = day;
            if (++entry.solves >= kPracticeSolvesToLeave) {
                // The hand leaves the list and its progress is forgotten; later good solves pass
                // it by until it is missed again.
                entry = Entry{};
                continue;
            }
        }
        // Once at the last interval, the stage stays there rather than run past the end of the
        // schedule.
        entry.stage = std::min(entry.stage + 1, static_cast<int>(kPracticeIntervalDays.size()) - 1);
        entry.due = day + kPracticeIntervalDays[entry.stage];
    }
    PracticeList list;
    for (unsigned key = 0; key < entries.size(); ++key) {
        if (!entries[key].listed)
            continue;
        PracticeHand hand;
        hand.values = ValuesOfKey(key);
        hand.dueDay = entries[key].due;
        hand.solves = entries[key].solves;
        list.hands.push_back(hand);
    }
    // The entries were read in key order, and the stable sort keeps that order among hands due on
    // the same day, so the list is the same on every run.
    std::stable_sort(
        list.hands.begin(), list.hands.end(),
        [](const PracticeHand &a, const PracticeHand &b) { return a.dueDay < b.dueDay; });
    return list;
}

bool Matches(const RoundQuery &query, const RoundRecord &round) {
    if (query.mode && round.mode != *query.mode)
        return false;
    if (query.challengeEnds && !(round.challengeId && round.challengeScore))
        return false;
    if (!query.idPrefix.empty() &&
        !(round.challengeId && round.challengeId->starts_with(query.idPrefix)))
        return false;
    // Both sides are optional: when the query names a day, a round without one does not match.
    return !query.day || round.day == query.day;
}

RoundQuery ChallengeEndsQuery(std::string_view settingsKey) {
    RoundQuery query;
    query.challengeEnds = true;
    // The closing slash makes the prefix end where the settings end, so a key that merely begins
    // another one does not match its rounds.
    if (!settingsKey.empty())
        query.idPrefix = std::string(settingsKey) + "/";
    return query;
}

// Without a day this asks for the daily rounds of every day, as the streak needs.
RoundQuery DailyQuery(std::optional<std::string> day) {
    RoundQuery query;
    query.mode = std::string(ModeKeyword(Mode::Daily));
    query.day = std::move(day);
    return query;
}

// Sets the three practice figures rather than adding to them, so calling it again with a newer
// list is fine.
void AddPracticeFigures(ModeFigures &figures, const PracticeList &list, std::int64_t todayDay) {
    figures.practiceHands = list.hands.size();
    figures.practiceDue = list.DueOn(todayDay);
    figures.practiceSolves = 0;
    for (const PracticeHand &hand : list.hands)
        figures.practiceSolves += static_cast<std::size_t>(hand.solves);
}

ModeFigures ModeFiguresOf(std::span<const RoundRecord> rounds, const CivilDate &today,
                          std::int64_t todayDay, std::int64_t offsetMs) {
    ModeFigures figures = ChallengeAndDailyFiguresOf(rounds, today);
    AddPracticeFigures(figures, BuildPracticeList(rounds, offsetMs), todayDay);
    return figures;
}

ModeFigures ChallengeAndDailyFiguresOf(std::span<const RoundRecord> rounds,
                                       const CivilDate &today) {
    ModeFigures figures;
    std::vector<std::int64_t> scores = ChallengeScores(rounds);
    figures.challenges = scores.size();
    if (!scores.empty())
        figures.challengeBest = *std::max_element(scores.begin(), scores.end());
    // With fewer scores than the limit all are taken; the iterator below would otherwise start
    // before the first score.
    const std::size_t recent = std::min(scores.size(), kRecentChallenges);
    figures.recentChallenges.assign(scores.end() - static_cast<std::ptrdiff_t>(recent),
                                    scores.end());
    std::set<std::string> days;
    // Counts days with at least one daily round, finished or not; the streak is stricter.
    for (const RoundRecord &round : rounds)
        if (round.mode == ModeKeyword(Mode::Daily) && round.day)
            days.insert(*round.day);
    figures.dailyDays = days.size();
    figures.dailyStreak = DailyStreak(rounds, today);
    figures.dailyToday = DailyResultOf(rounds, today);
    return figures;
}

// Holds every played round in memory, grouped by hand. ForEachPlayedRound gives them oldest first,
// so each group is walked backwards.
bool RoundKeeper::ForEachHandNewestFirst(const std::function<bool(const PlayedRound &)> &visit,
                                         std::vector<StoreProblem> &problems) {
    std::map<unsigned, std::vector<PlayedRound>> hands;
    if (!ForEachPlayedRound(
            [&](const PlayedRound &round) { hands[KeyOf(round.values)].push_back(round); },
            problems))
        return false;
    // `visit` is called in the loop's condition, which is why the body is empty: its false ends
    // this hand, and the outer loop goes on with the next.
    for (const auto &[key, rounds] : hands)
        for (auto round = rounds.rbegin(); round != rounds.rend() && visit(*round); ++round) {
        }
    return true;
}

PracticeList KeptPracticeList(RoundKeeper &keeper, std::int64_t offsetMs,
                              std::vector<StoreProblem> &problems) {
    // The list keeps a hand from its last miss on and lets it go once it is
    // solved on two different days, so a hand is on it only when all its
    // rounds since its last miss fell on one day. Read newest first, those
    // are the hand's rounds on the day of its latest one, in a row, and the
    // round before them: its last miss is among them, or the hand is not on
    // the list, and no earlier round is read. Whether a solve was slow rests
    // on the median of every unaided time, which the store's figures keep.
    const std::int64_t slowFrom = SlowFrom(keeper.UnaidedMedianMs(problems));
    std::vector<std::pair<unsigned, PracticeHand>> listed;
    std::optional<unsigned> hand;
    std::int64_t lastDay = 0;
    int since = 0;  // the hand's rounds of lastDay not missed, newest first
    keeper.ForEachHandNewestFirst(
        [&](const PlayedRound &round) {
            const unsigned key = KeyOf(round.values);
            const std::int64_t day = DayNumber(round.dealtAtMs, offsetMs);
            // The empty optional differs from every key, so the very first round starts a hand as
            // well.
            if (key != hand) {
                hand = key;
                lastDay = day;
                since = 0;
            }
            const bool missed = !round.unaided || round.solveMs.value_or(-1) >= slowFrom;
            // Solved twice on day 12 after a miss on day 10, a hand reaches the miss with `since`
            // at 2 and lastDay at 12: due from day 12 by the interval of stage 2, or the last one
            // if there are fewer, with one day of solves. Had the earlier round been a good solve
            // on day 11, the hand would be off the list.
            if (!missed && day == lastDay) {
                ++since;
                return true;
            }
            if (missed) {
                // Missed, then solved `since` times on lastDay: one day of
                // solves, and a step further on the schedule for each.
                const int stage =
                    std::min(since, static_cast<int>(kPracticeIntervalDays.size()) - 1);
                listed.push_back(
                    {key, PracticeHand{ValuesOfKey(key), lastDay + kPracticeIntervalDays[stage],
                                       since > 0 ? 1 : 0}});
            }
            return false;  // on the list, or solved on two days since any miss
        },
        problems);
    // In the order the whole pass gives: by hand, then soonest due first.
    std::sort(listed.begin(), listed.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    PracticeList list;
    for (const auto &[key, practice] : listed)
        list.hands.push_back(practice);
    std::stable_sort(
        list.hands.begin(), list.hands.end(),
        [](const PracticeHand &a, const PracticeHand &b) { return a.dueDay < b.dueDay; });
    return list;
}

// Reads only the rounds that end a challenge and the daily ones. They stand one group after the
// other in `few`, each oldest first, which is enough because the challenge and daily figures each
// pick out their own kind.
ModeFigures KeptModeFigures(RoundKeeper &keeper, std::int64_t nowMs, std::int64_t offsetMs,
                            bool withPractice, std::vector<StoreProblem> &problems) {
    std::vector<RoundRecord> few;
    const auto keep = [&few](const RoundRecord &round) { few.push_back(round); };
    keeper.ForEachRoundOf(ChallengeEndsQuery(), keep, problems);
    keeper.ForEachRoundOf(DailyQuery(), keep, problems);
    ModeFigures figures = ChallengeAndDailyFiguresOf(few, LocalDateOf(nowMs));
    // The practice list needs a further pass through the store, so it is made only on request;
    // without it the practice figures keep their initial values.
    if (withPractice)
        AddPracticeFigures(figures, KeptPracticeList(keeper, offsetMs, problems),
                           DayNumber(nowMs, offsetMs));
    return figures;
}

}  // namespace zumeko
