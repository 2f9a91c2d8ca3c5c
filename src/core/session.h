// A game of rounds, as both front ends play it: the rules and the band in
// force, the round on the table and its clock, the hints and the peek, where
// hands come from and where ended rounds go. The window and zumeko-cli call
// it (deal, check, hint, peek, tick, end) and show what it answers; neither
// keeps game state of its own.
//
// A value: copying a session copies its round and its clock. Two things are
// shared by copies: the keeper of rounds (one store, one count of what it
// has reported) and the listener.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/deal.h"
#include "core/keeper.h"
#include "core/modes.h"
#include "core/random.h"
#include "core/round.h"
#include "core/rules.h"
#include "core/verdict.h"

namespace zumeko {

// Milliseconds on a monotonic clock, whose origin means nothing: the round
// clock. It never goes back, whatever the wall clock does.
using SteadyClock = std::function<std::int64_t()>;
std::int64_t SteadyNowMs();

// What a deal asks of the source of hands.
struct DealRequest {
    Rules rules;
    std::optional<Band> band;                   // the band to keep to; none: any solvable hand
    std::optional<std::uint32_t> previousSeed;  // the seed of the hand dealt before, if any
};

// Where hands come from. It answers a hand solvable under the rules, or
// throws when it cannot (NoHandError: no hand of the band under the rules).
using HandSource = std::function<DealtHand(const DealRequest &)>;

// The game's own deal: a generator seeded from `clock`, dealt again until the
// hand is solvable and in the band, never the previous seed's hand again
// (DealSolvableHand).
HandSource ClockSeededHands(TimeOfDayClock clock);
// The hands of `cardIds` in turn, whatever the band, and from the first
// again after the last: for tests and demonstrations. Throws
// std::invalid_argument for no hands and std::out_of_range for a number that
// is not a face; dealing a hand that cannot make the rules' target throws
// std::invalid_argument.
HandSource GivenHands(std::vector<std::array<int, 4>> cardIds);

// How an answer reached the check: typed into the entry, or played out on
// the cards with the mouse or the card keys.
enum class AnswerInput { Typed, Cards };

// The answer to checking an entry.
struct CheckResult {
    enum class Kind {
        NotDealt,  // before the first deal: nothing to check against
        Empty,     // nothing entered: the round goes on as it was
        Judged,
    };
    Kind kind = Kind::NotDealt;
    std::optional<Verdict> verdict;  // Judged
    bool solvedNow = false;          // this was the round's first right answer; the clock stopped
    bool nextDealt = false;          // a challenge went on to its next hand at once
    std::int64_t elapsedMs = 0;      // Judged: the round's time at the judging
};

// The next hint of a round. The hints go: the first step, then the first
// two (the earlier one again, so that one notice shows the way so far),
// then, and from then on, the whole solution.
struct HintResult {
    bool dealt = false;           // false before the first deal: no hint
    std::vector<HintStep> steps;  // the steps so far; empty once the whole solution is given
    std::string expression;       // the whole solution, as the peek shows it, once given
    int number = 0;               // 1 for the round's first hint, and so on
    bool refused = false;         // no help in this mode (a challenge)
};

// What the mode in force is at, for the clock label.
struct ModeStatus {
    Mode mode = Mode::Classic;
    // Challenge
    std::int64_t msLeft = 0;
    int score = 0;
    bool over = false;
    // Daily: the hand on the table, 1 to 5; replay once every hand was played before.
    int hand = 0;
    bool replay = false;
    // Practice: the hands due still to play, the one on the table among them;
    // none at all from the start.
    std::size_t practiceLeft = 0;
    bool practiceNone = false;
};

// A hand of a challenge, for its results.
struct ChallengeHand {
    std::array<int, 4> cardIds{};
    std::array<int, 4> values{};
    std::string solution;
};
struct ChallengeResult {
    ChallengeSettings settings;
    std::string id;
    int score = 0;
    std::vector<ChallengeHand> solved;
    std::vector<ChallengeHand> missed;  // skipped, and the one the time ran out on
    ChallengeStanding standing;
};

class GameSession {
public:
    // Views connect to this to hear of what happens besides the answers.
    class Listener {
    public:
        virtual ~Listener() = default;
        // A problem of the store, each reported once by the keeper: the
        // front end words it for the player.
        virtual void StoreProblemFound(const StoreProblem & /*problem*/) {}
        // A round began (the clock at 0 and running) or was solved (the clock stopped).
        virtual void RoundDealt(const Round & /*round*/) {}
        virtual void RoundSolved(const Round & /*round*/) {}
    };

    // hands: where deals come from; steady: the round clock; epoch: the wall
    // clock that dates a deal in the records. No keeper: nothing is kept.
    explicit GameSession(HandSource hands = ClockSeededHands(SystemTimeOfDayMs),
                         SteadyClock steady = SteadyNowMs, EpochClock epoch = SystemEpochMs);

    void SetHands(HandSource hands) { FHands = std::move(hands); }
    void SetSteadyClock(SteadyClock steady) { FSteady = std::move(steady); }
    void SetEpochClock(EpochClock epoch) { FEpoch = std::move(epoch); }
    // Where ended rounds go; none (the default): they are not kept. The
    // round in force is not kept by the keeper it is replaced with.
    void SetKeeper(std::shared_ptr<RoundKeeper> keeper);
    const std::shared_ptr<RoundKeeper> &Keeper() const { return FKeeper; }
    // Not owned; null: nobody listens.
    void SetListener(Listener *listener) { FListener = listener; }

    // The rules and the band the next deal keeps to; the round in force
    // goes on under the ones it was dealt with.
    const Rules &GameRules() const { return FRules; }
    void SetRules(const Rules &rules) { FRules = rules; }
    std::optional<Band> GameBand() const { return FBand; }
    void SetBand(std::optional<Band> band) { FBand = band; }

    // --- the mode ---
    // Ends the round in force and starts `mode`, dealing its first hand: a
    // challenge of the seconds set (its countdown starting now), today's
    // daily hands from the first not played yet, the hands due for practice
    // (read from the records) or, without any, classic hands. Throws as Deal.
    const Round &StartMode(Mode mode);
    Mode GameMode() const { return FMode; }
    int ChallengeSeconds() const { return FChallengeSeconds; }
    // 1 to kMaxChallengeSeconds (the window offers kChallengeSeconds), else
    // the default; for the next challenge.
    void SetChallengeSeconds(int seconds);
    ModeStatus Status() const;
    // Ends a challenge whose time is up: answers true once, when it ends now.
    bool EndChallengeIfDue();
    // Ends a challenge before its time, as quitting does; its results stand.
    void StopChallenge();
    // Leaves the hand for the next one: a miss in a challenge, a new deal
    // otherwise. Nothing once a challenge is over.
    void Skip();
    // Hints and the peek: not in a challenge.
    bool HelpAllowed() const { return FMode != Mode::Challenge; }
    // The challenge that ended last, until another starts.
    const std::optional<ChallengeResult> &FinishedChallenge() const { return FChallengeDone; }
    // The daily hands in play and what their first plays came to.
    const CivilDate &DailyDate() const { return FDaily.date; }
    const std::array<DealtHand, kDailyHandCount> &TodaysHands() const { return FDaily.hands; }
    const DailyResult &DailyResults() const { return FDaily.result; }
    // The modes' figures from the kept rounds, as of the wall clock's today;
    // the practice list's, which weigh every round, only `withPractice`.
    ModeFigures ModeFiguresNow(bool withPractice = true);
    // The same with the round on the table, when it is a first play solved
    // or ended: what the results show once the fifth hand is answered.
    DailyResult DailyResultsNow() const;

    // --- the round ---
    // The round on the table: not dealt before the first deal.
    const Round &CurrentRound() const { return FRound; }
    bool IsDealt() const { return FRound.IsDealt(); }

    // Draws the next hand from the source under the rules and band in force,
    // without touching the round in force; throws as the source does. With
    // Begin, for a front end that must show a hand before its round begins.
    DealtHand Draw();
    // Ends the round in force (it is kept; as skipped when nothing was
    // tried) and begins `hand`'s under the rules in force, its clock
    // running from 0 now.
    const Round &Begin(const DealtHand &hand);
    // Draw then Begin: when the draw throws, the round in force goes on.
    const Round &Deal();

    // Judges `entry` against the round's cards. A right answer ends the
    // clock at its first time; a wrong one leaves it running.
    // `input` says how the answer was given, for the records: the round is
    // marked as played on the cards when its first right answer came that
    // way, before a challenge moves on to its next hand.
    CheckResult Check(std::string_view entry, AnswerInput input = AnswerInput::Typed);
    // The next hint, counted on the round.
    HintResult NextHint();
    // The solution the hints lead to, the peek counted on the round; none
    // before the first deal. The clock goes on.
    std::optional<std::string> Peek();

    // --- the clock ---
    bool ClockRunning() const { return FRunning; }
    // How long the round has run, in ms: up to now while the clock runs, up
    // to the right answer once it stopped, 0 before the first deal.
    std::int64_t ElapsedMs() const;
    // The whole seconds the clock shows.
    int Seconds() const { return static_cast<int>(ElapsedMs() / 1000); }
    // While the clock runs, the ms until it shows the next second: a timer
    // set to this fires on whole seconds from the deal. -1 when stopped.
    int MsToNextSecond() const;
    // What a tick of the front end's timer shows: the seconds, and when to
    // tick next (MsToNextSecond), read from one reading of the clock.
    struct ClockReading {
        int seconds = 0;
        int msToNextSecond = -1;
    };
    ClockReading Tick() const;

    // The program ends: a challenge under way ends with it, its score kept on
    // its last round. The round in force is kept, once, unless nothing
    // was tried in it (a deal and at once the end keeps nothing of that
    // hand); a later End or deal keeps nothing more of it. The keeper then
    // writes whatever waits, within its bound.
    void End();

    // --- the records ---
    // Readies the keeper, reporting what it finds (see RoundKeeper::Open).
    void OpenRecords();
    // The figures of the rounds kept so far, of every rule set or of one;
    // none without a keeper or when they cannot be read.
    std::optional<RecordSummary> RecordsSummary(std::optional<Rules> rules = std::nullopt);
    // The sets of rules of the rounds kept so far, each once.
    std::vector<Rules> RecordsRuleSets();
    void ClearRecords();
    // Tells what a keeper working in the background has found since
    // (see RoundKeeper::News); the front end calls it when woken.
    void TellRecordsNews();

private:
    void Tell(const std::vector<StoreProblem> &problems);
    // Keeps the round in force, once; one left untried only when keepUntried.
    void KeepRound(bool keepUntried);
    // The mode's part of a deal, of a round's beginning and of its keeping.
    std::optional<DealtHand> ModeHand();
    void TagRound(const DealtHand &hand);
    void KeepRecord(RoundRecord record, bool keepUntried);
    // The kept rounds `pick` answers true for, oldest first.
    std::vector<RoundRecord> KeptRoundsOf(const RoundQuery &query);
    void StartDaily();
    void StartPractice();
    bool ChallengeOver() const;
    // A challenge's hand left unsolved goes among the missed.
    void NoteMissed();
    void FinishChallenge();

    HandSource FHands;
    SteadyClock FSteady;
    EpochClock FEpoch;
    std::shared_ptr<RoundKeeper> FKeeper;
    Listener *FListener = nullptr;
    Rules FRules;
    std::optional<Band> FBand;

    Round FRound;
    bool FRoundKept = true;  // nothing to keep before the first deal
    std::optional<std::uint32_t> FLastSeed;
    std::int64_t FStartMs = 0;    // the steady clock at the deal
    std::int64_t FStoppedMs = 0;  // elapsed when the clock stopped
    bool FRunning = false;

    Mode FMode = Mode::Classic;
    int FChallengeSeconds = kDefaultChallengeSeconds;
    // What the round in force is kept with.
    struct RoundTags {
        std::string mode{kModeClassic};
        std::optional<std::string> day;
        std::optional<std::string> challengeId;
        std::optional<int> dailyIndex;
        bool counts = true;  // false for a daily hand played before
    } FTags;
    struct ChallengeRun {
        ChallengeResult result;
        std::int64_t endMs = 0;  // on the steady clock
        bool over = false;
    };
    std::optional<ChallengeRun> FChallenge;
    std::optional<ChallengeResult> FChallengeDone;
    struct DailyRun {
        CivilDate date{};
        std::array<DealtHand, kDailyHandCount> hands{};
        DailyResult result;
        int next = 0;
    } FDaily;
    std::vector<PracticeHand> FPractice;  // due today, in the order dealt
    std::size_t FPracticeNext = 0;
    bool FPracticeNone = false;
};

}  // namespace zumeko
