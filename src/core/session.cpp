/*
 * Runs the round on the table from its deal to its keeping. Deal draws a hand and Begin puts it in
 * place of the old round, which KeepRound first hands on once, guarded by FRoundKept. Check,
 * NextHint and Peek then mark the round. FRunning decides whether the time is measured from
 * FStartMs or read from FStoppedMs. The records methods pass requests to the keeper and its
 * problems to the listener through Tell.
 */
#include "core/session.h"

#include <chrono>
#include <stdexcept>
#include <utility>

#include "core/solver.h"

namespace zumeko {

std::int64_t SteadyNowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

HandSource ClockSeededHands(TimeOfDayClock clock) {
    return [clock = std::move(clock)](const DealRequest &request) {
        return DealSolvableHand(clock, request.band, request.previousSeed, request.rules);
    };
}

HandSource GivenHands(std::vector<std::array<int, 4>> cardIds) {
    if (cardIds.empty())
        throw std::invalid_argument("no hands to deal");
    // Bad card numbers are found when the source is built, not in the middle of a game at some
    // later deal.
    for (const std::array<int, 4> &ids : cardIds)
        for (const int id : ids)
            PointValue(id);  // throws for a number that is not a face
    return
        [cardIds = std::move(cardIds), next = std::size_t{0}](const DealRequest &request) mutable {
            DealtHand hand{};
            hand.cardIds = cardIds[next];
            for (int slot = 0; slot < 4; ++slot)
                hand.values[slot] = PointValue(hand.cardIds[slot], request.rules);
            hand.solution = SolveForTarget(hand.values, request.rules.target);
            if (hand.solution.empty())
                throw std::invalid_argument("a given hand cannot make the target");
            hand.draws = 1;
            hand.seed = static_cast<std::uint32_t>(next);
            hand.rating = RateHand(hand.values, request.rules);
            // Moves on only once a hand is complete, so one that throws comes up again at the next
            // deal. With three hands the positions run 0, 1, 2, 0.
            next = (next + 1) % cardIds.size();
            return hand;
        };
}

GameSession::GameSession(HandSource hands, SteadyClock steady, EpochClock epoch)
    : FHands(std::move(hands)), FSteady(std::move(steady)), FEpoch(std::move(epoch)) {}

void GameSession::SetKeeper(std::shared_ptr<RoundKeeper> keeper) {
    FKeeper = std::move(keeper);
}

void GameSession::Tell(const std::vector<StoreProblem> &problems) {
    if (!FListener)
        return;
    for (const StoreProblem &problem : problems)
        FListener->StoreProblemFound(problem);
}

DealtHand GameSession::Draw() {
    if (std::optional<DealtHand> hand = ModeHand())
        return *std::move(hand);
    return FHands({FRules, FBand, FLastSeed});
}

const Round &GameSession::Begin(const DealtHand &hand) {
    // Made first: a hand that makes no round leaves the round in force as it is.
    Round round(hand.cardIds, hand.rating ? std::optional<Band>(hand.rating->band) : std::nullopt,
                FEpoch(), FRules);
    if (hand.rating)
        round.NoteScore(hand.rating->score);
    // The old round has to be noted and kept while FRound and its tags still describe it; the
    // lines after this replace both.
    NoteMissed();
    KeepRound(true);
    TagRound(hand);
    FRound = std::move(round);
    FRoundKept = false;
    FLastSeed = hand.seed;
    FStartMs = FSteady();
    FStoppedMs = 0;
    FRunning = true;
    // Told last, so a listener that asks the session finds the new round with its clock already
    // running.
    if (FListener)
        FListener->RoundDealt(FRound);
    return FRound;
}

const Round &GameSession::Deal() {
    return Begin(Draw());
}

CheckResult GameSession::Check(std::string_view entry, AnswerInput input) {
    CheckResult result;
    // Comes before judging, so an answer given after a challenge's time is up is not judged and
    // returns with kind NotDealt.
    EndChallengeIfDue();
    if (!FRound.IsDealt() || ChallengeOver())
        return result;
    result.verdict = JudgeEntry(entry, FRound.DealtValues(), FRound.Rules());
    if (!result.verdict) {
        result.kind = CheckResult::Kind::Empty;
        return result;
    }
    result.kind = CheckResult::Kind::Judged;
    FRound.MarkChecked(result.verdict->kind == VerdictKind::Right);
    if (result.verdict->kind == VerdictKind::Right && FRunning) {
        // Read while FRunning is still true; once it is false, ElapsedMs returns FStoppedMs, which
        // is still 0 from the deal.
        FStoppedMs = ElapsedMs();
        FRunning = false;
        result.solvedNow = FRound.MarkSolved(FStoppedMs);
        if (FListener)
            FListener->RoundSolved(FRound);
    }
    // Read before a challenge deals its next hand below, which would start the clock again from 0.
    result.elapsedMs = ElapsedMs();
    if (result.solvedNow) {
        // The mark and the challenge's copy of the hand must come before Deal, which keeps this
        // round and replaces it.
        if (input == AnswerInput::Cards)
            FRound.MarkPlayedByMouse();
        if (FChallenge && !FChallenge->over) {
            ++FChallenge->result.score;
            FChallenge->result.solved.push_back(
                {FRound.CardIds(), FRound.Values(), FRound.Solution().expression});
            Deal();
            result.nextDealt = true;
        }
    }
    return result;
}

HintResult GameSession::NextHint() {
    HintResult result;
    if (!HelpAllowed()) {
        result.refused = true;
        return result;
    }
    if (!FRound.IsDealt())
        return result;
    result.dealt = true;
    result.number = FRound.Hints() + 1;
    FRound.MarkHinted();
    const Hint &solution = FRound.Solution();
    constexpr int kStepHints = 2;  // then the whole solution
    // With three steps, hint 1 gives one step, hint 2 gives two, and hint 3 onwards the
    // expression. A solution of one step gives its expression at hint 2 already.
    if (result.number <= kStepHints && result.number <= static_cast<int>(solution.steps.size()))
        result.steps.assign(solution.steps.begin(), solution.steps.begin() + result.number);
    else
        result.expression = solution.expression;
    return result;
}

std::optional<std::string> GameSession::Peek() {
    if (!FRound.IsDealt() || !HelpAllowed())
        return std::nullopt;
    FRound.MarkPeeked();
    return FRound.Solution().expression;
}

std::int64_t GameSession::ElapsedMs() const {
    if (!FRunning)
        return FStoppedMs;
    const std::int64_t now = FSteady();
    return now > FStartMs ? now - FStartMs : 0;
}

int GameSession::MsToNextSecond() const {
    if (!FRunning)
        return -1;
    // Ranges from 1 to 1000: at 2300 ms it is 700, and at exactly 2000 ms it is 1000, so a timer
    // is never set to 0.
    return static_cast<int>(1000 - ElapsedMs() % 1000);
}

GameSession::ClockReading GameSession::Tick() const {
    // Both figures come from this one reading; two readings could fall on either side of a full
    // second and disagree.
    const std::int64_t elapsed = ElapsedMs();
    return {static_cast<int>(elapsed / 1000),
            FRunning ? static_cast<int>(1000 - elapsed % 1000) : -1};
}

void GameSession::KeepRound(bool keepUntried) {
    if (FRoundKept)
        return;
    // Set even when an untried round is not to be kept, so a later call cannot keep it after all.
    FRoundKept = true;
    KeepRecord(FRound.Record(), keepUntried);
}

void GameSession::End() {
    // A challenge cut short by the end keeps its score on its last round,
    // whatever was tried in it; its standing is not worked out on the way out.
    if (FChallenge && !FChallenge->over && FTags.challengeId) {
        NoteMissed();
        FChallenge->over = true;
        KeepRound(true);
    }
    // Does nothing if the challenge branch has just kept the round. It must precede Close, so that
    // the keeper gets the last round before it shuts.
    KeepRound(false);
    if (FKeeper)
        Tell(FKeeper->Close());
}

void GameSession::OpenRecords() {
    if (FKeeper)
        Tell(FKeeper->Open());
}

std::optional<RecordSummary> GameSession::RecordsSummary(std::optional<Rules> rules) {
    if (!FKeeper)
        return std::nullopt;
    std::vector<StoreProblem> problems;
    std::optional<RecordSummary> summary = FKeeper->Summary(problems, rules);
    // Told whether or not a summary came back, so a failed read still reaches the listener.
    Tell(problems);
    return summary;
}

std::vector<Rules> GameSession::RecordsRuleSets() {
    if (!FKeeper)
        return {};
    std::vector<StoreProblem> problems;
    std::vector<Rules> sets = FKeeper->RuleSets(problems);
    Tell(problems);
    return sets;
}

void GameSession::ClearRecords() {
    if (FKeeper)
        Tell(FKeeper->Clear());
}

void GameSession::TellRecordsNews() {
    if (FKeeper)
        Tell(FKeeper->News());
}

}  // namespace zumeko
