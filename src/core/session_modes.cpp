// The game session's modes: where their hands come from, what their rounds
// are kept with, and the challenge's countdown.
#include <algorithm>

#include "core/session.h"
#include "core/solver.h"

namespace zumeko {
namespace {

// The cards of `values` (ascending), one of each suit, under `rules`,
// without a solution or a rating; none when the rules do not allow them.
std::optional<DealtHand> CardsOfValues(const std::array<int, 4> &values, const Rules &rules) {
    DealtHand hand{};
    for (int slot = 0; slot < 4; ++slot) {
        if (!rules.AllowsValue(values[slot]))
            return std::nullopt;
        // The slot doubles as the suit, so repeated values still give four different cards, as
        // with 3, 3, 8, 8. Ranks count from zero: an 8 is passed as 7.
        hand.cardIds[slot] = CardIdOf(slot, values[slot] - 1);
        hand.values[slot] = PointValue(hand.cardIds[slot], rules);
    }
    return hand;
}

// Whether HandOfValues would deal the hand, without rating it: the practice
// list asks it of every hand due.
bool Dealable(const std::array<int, 4> &values, const Rules &rules) {
    const std::optional<DealtHand> hand = CardsOfValues(values, rules);
    return hand && !SolveForTarget(hand->values, rules.target).empty();
}

// The hand of `values` as dealt; none when the rules do not allow its values
// or it cannot make their target.
std::optional<DealtHand> HandOfValues(const std::array<int, 4> &values, const Rules &rules) {
    std::optional<DealtHand> hand = CardsOfValues(values, rules);
    if (!hand)
        return std::nullopt;
    hand->solution = SolveForTarget(hand->values, rules.target);
    if (hand->solution.empty())
        return std::nullopt;
    hand->draws = 1;
    hand->seed = 0;
    hand->rating = RateHand(hand->values, rules);
    return hand;
}

}  // namespace

void GameSession::SetChallengeSeconds(int seconds) {
    // A length out of range falls back to the default instead of being clamped, so 0 does not
    // become 1. A run under way keeps its length, because StartMode has already worked out its
    // deadline.
    FChallengeSeconds =
        seconds >= 1 && seconds <= kMaxChallengeSeconds ? seconds : kDefaultChallengeSeconds;
}

const Round &GameSession::StartMode(Mode mode) {
    // Settled before anything else changes: KeepRecord reads FChallenge and FDaily, which must
    // still describe the mode the old round was played in.
    KeepRound(true);
    FMode = mode;
    FChallenge.reset();
    if (mode == Mode::Challenge) {
        FChallengeDone.reset();
        ChallengeRun run;
        run.result.settings = {FChallengeSeconds, FBand, FRules};
        run.result.id = ChallengeIdOf(run.result.settings, FEpoch());
        // The deadline is on FSteady's clock, the one EndChallengeIfDue and Status compare with,
        // and must not be mixed with FEpoch's. Widening before the multiplication keeps the
        // product in 64 bits; 60 seconds add 60000.
        run.endMs = FSteady() + std::int64_t{FChallengeSeconds} * 1000;
        FChallenge = std::move(run);
    } else if (mode == Mode::Daily) {
        StartDaily();
    } else if (mode == Mode::Practice) {
        StartPractice();
    }
    return Deal();
}

void GameSession::StartDaily() {
    FDaily.date = LocalDateOf(FEpoch());
    FDaily.hands = DailyHands(FDaily.date);
    const std::string day = IsoDate(FDaily.date);
    FDaily.result = DailyResultOf(KeptRoundsOf(DailyQuery(day)), FDaily.date);
    FDaily.next = 0;
    // The bound is tested first, so the array is not indexed past its end. With results for hands
    // 0 and 1 only, next stops at 2.
    while (FDaily.next < kDailyHandCount && FDaily.result.hands[FDaily.next])
        ++FDaily.next;
    if (FDaily.next == kDailyHandCount)
        FDaily.next = 0;  // all played: a replay from the first
}

void GameSession::StartPractice() {
    const std::int64_t now = FEpoch();
    const std::int64_t offset = LocalOffsetMs(now);
    const std::int64_t today = DayNumber(now, offset);
    FPractice.clear();
    FPracticeNext = 0;
    std::vector<StoreProblem> problems;
    const PracticeList list =
        FKeeper ? KeptPracticeList(*FKeeper, offset, problems) : PracticeList{};
    Tell(problems);
    for (const PracticeHand &hand : list.hands)
        if (hand.dueDay <= today && Dealable(hand.values, FRules))
            FPractice.push_back(hand);
    // Remembers that the list began empty, which FPracticeNext at its end could not tell from a
    // list played through.
    FPracticeNone = FPractice.empty();
}

// Picks the hand without stepping past it: TagRound moves FDaily.next or FPracticeNext on once it
// recognises the hand. Only practice hands that can no longer be dealt are passed over here. An
// empty result means the mode has no hand of its own to offer.
std::optional<DealtHand> GameSession::ModeHand() {
    if (FMode == Mode::Daily)
        return FDaily.hands[FDaily.next];
    if (FMode == Mode::Practice)
        for (; FPracticeNext < FPractice.size(); ++FPracticeNext)
            if (std::optional<DealtHand> hand =
                    HandOfValues(FPractice[FPracticeNext].values, FRules))
                return hand;
    return std::nullopt;
}

void GameSession::TagRound(const DealtHand &hand) {
    FTags = RoundTags{};
    if (FMode == Mode::Challenge && FChallenge && !FChallenge->over) {
        FTags.mode = ModeKeyword(Mode::Challenge);
        FTags.challengeId = FChallenge->result.id;
    } else if (FMode == Mode::Daily) {
        for (int k = 0; k < kDailyHandCount; ++k) {
            // The hand is recognised by its cards, not by FDaily.next; one that is not among the
            // day's hands keeps the blank tags set above.
            if (FDaily.hands[k].cardIds != hand.cardIds)
                continue;
            FTags.mode = ModeKeyword(Mode::Daily);
            FTags.day = IsoDate(FDaily.date);
            FTags.dailyIndex = k;
            // Decided at the deal, from the results as they then stand; KeepRecord,
            // DailyResultsNow and Status go by this flag afterwards.
            FTags.counts = !FDaily.result.hands[k];
            FDaily.next = (k + 1) % kDailyHandCount;
            break;
        }
    } else if (FMode == Mode::Practice && FPracticeNext < FPractice.size()) {
        std::array<int, 4> values = hand.values;
        // The comparison needs ascending values, so a copy is sorted: 8, 3, 8, 3 matches a listed
        // 3, 3, 8, 8. Without a match FPracticeNext stays where it is.
        std::sort(values.begin(), values.end());
        if (values == FPractice[FPracticeNext].values) {
            FTags.mode = ModeKeyword(Mode::Practice);
            ++FPracticeNext;
        }
    }
}

std::vector<RoundRecord> GameSession::KeptRoundsOf(const RoundQuery &query) {
    std::vector<RoundRecord> rounds;
    if (!FKeeper)
        return rounds;
    std::vector<StoreProblem> problems;
    FKeeper->ForEachRoundOf(
        query, [&](const RoundRecord &round) { rounds.push_back(round); }, problems);
    Tell(problems);
    return rounds;
}

void GameSession::KeepRecord(RoundRecord record, bool keepUntried) {
    if (!keepUntried && record.Result() == Outcome::Skipped)
        return;
    record.mode = FTags.mode;
    record.day = FTags.day;
    record.challengeId = FTags.challengeId;
    // FinishChallenge sets over before it keeps the last round, so the score goes on that record
    // while the run's earlier rounds are kept without one.
    if (FChallenge && FChallenge->over && FTags.challengeId)
        record.challengeScore = FChallenge->result.score;
    if (FTags.dailyIndex) {
        // The first play is the one that counts; a replay is not kept.
        if (!FTags.counts)
            return;
        FDaily.result.hands[*FTags.dailyIndex] = record.Unaided();
        if (record.solved && record.solveMs)
            FDaily.result.solvedMs += *record.solveMs;
    }
    if (FKeeper)
        Tell(FKeeper->Keep(record));
}

bool GameSession::ChallengeOver() const {
    return FMode == Mode::Challenge && FChallenge && FChallenge->over;
}

bool GameSession::EndChallengeIfDue() {
    // Reaching endMs exactly counts as due. True comes back only from the call that ends the run,
    // since over then stops the next one.
    if (FMode != Mode::Challenge || !FChallenge || FChallenge->over ||
        FSteady() < FChallenge->endMs)
        return false;
    FinishChallenge();
    return true;
}

void GameSession::StopChallenge() {
    if (!EndChallengeIfDue() && FMode == Mode::Challenge && FChallenge && !FChallenge->over)
        FinishChallenge();
}

void GameSession::FinishChallenge() {
    ChallengeRun &run = *FChallenge;
    run.over = true;
    if (FRunning) {
        FStoppedMs = ElapsedMs();
        FRunning = false;
    }
    if (FRound.IsDealt() && !FRound.IsSolved())
        run.result.missed.push_back(
            {FRound.CardIds(), FRound.Values(), FRound.Solution().expression});
    KeepRound(true);  // the last round carries the score
    // Asked only after KeepRound, so that the run's last record, with its score, can be among the
    // kept rounds.
    run.result.standing =
        StandingOf(KeptRoundsOf(ChallengeEndsQuery(ChallengeSettingsKey(run.result.settings))),
                   run.result.id, run.result.score);
    // This copy outlives FChallenge: StartMode drops the run on every start but clears the copy
    // only for a new challenge.
    FChallengeDone = run.result;
}

void GameSession::Skip() {
    // A skip after the deadline ends the run here, before Deal could put another hand on the
    // table.
    EndChallengeIfDue();
    if (ChallengeOver())
        return;
    Deal();
}

void GameSession::NoteMissed() {
    if (FChallenge && FTags.challengeId && !FRoundKept && !FRound.IsSolved())
        FChallenge->result.missed.push_back(
            {FRound.CardIds(), FRound.Values(), FRound.Solution().expression});
}

ModeFigures GameSession::ModeFiguresNow(bool withPractice) {
    if (!FKeeper)
        return {};
    const std::int64_t now = FEpoch();
    std::vector<StoreProblem> problems;
    ModeFigures figures =
        KeptModeFigures(*FKeeper, now, LocalOffsetMs(now), withPractice, problems);
    Tell(problems);
    return figures;
}

DailyResult GameSession::DailyResultsNow() const {
    DailyResult result = FDaily.result;
    const RoundRecord &record = FRound.Record();
    // Adds a solved round that KeepRecord has not counted yet. FRoundKept prevents counting it
    // twice: 30000 ms so far and 12000 for this round give 42000 both before and after it is kept.
    if (FMode == Mode::Daily && FTags.dailyIndex && FTags.counts && !FRoundKept && record.solved) {
        result.hands[*FTags.dailyIndex] = record.Unaided();
        if (record.solveMs)
            result.solvedMs += *record.solveMs;
    }
    return result;
}

// In practice, five listed hands with two dealt leave three, plus one while the second is still on
// the table: four. The std::min there keeps the unsigned subtraction from wrapping below zero.
ModeStatus GameSession::Status() const {
    ModeStatus status;
    status.mode = FMode;
    if (FMode == Mode::Challenge && FChallenge) {
        status.score = FChallenge->result.score;
        status.over = FChallenge->over;
        // The deadline may have passed before anything ends the run; the time left is then held at
        // 0.
        status.msLeft = status.over ? 0 : std::max<std::int64_t>(0, FChallenge->endMs - FSteady());
    } else if (FMode == Mode::Daily) {
        status.hand = FTags.dailyIndex ? *FTags.dailyIndex + 1 : FDaily.next + 1;
        status.replay = FTags.dailyIndex && !FTags.counts;
    } else if (FMode == Mode::Practice) {
        // The hand on the table counts until it is played.
        status.practiceLeft = FPractice.size() - std::min(FPracticeNext, FPractice.size()) +
                              (FTags.mode == ModeKeyword(Mode::Practice) && FRoundKept == false);
        status.practiceNone = FPracticeNone;
    }
    return status;
}

}  // namespace zumeko
