/*
 * Builds a dealt round and records what the player then does with it. The constructor values the
 * cards, finds the solution and fills the record; the Mark methods change that record afterwards.
 * They check the round's state first, so a mark that comes before its deal, or a mouse mark before
 * a right answer, throws std::logic_error and changes nothing.
 */
#include "core/round.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "core/deal.h"

namespace zumeko {

std::int64_t SystemEpochMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void RoundRecord::NoteRight(std::int64_t msSinceDeal) {
    if (solved)
        return;
    solved = true;
    // A time out of range is dropped but the round still counts as solved: -5 gives solved with no
    // solveMs.
    if (msSinceDeal >= 0 && msSinceDeal <= kMaxRecordMs)
        solveMs = msSinceDeal;
}

void RoundRecord::NoteHint() {
    if (hints < kMaxRecordHints)
        ++hints;
}

Round::Round(const std::array<int, 4> &cardIds, std::optional<Band> band, std::int64_t dealtAtMs,
             const zumeko::Rules &rules)
    : FDealt(true), FCardIds(cardIds), FRules(rules) {
    for (int slot = 0; slot < 4; ++slot)
        FRecord.values[slot] = PointValue(FCardIds[slot], FRules);
    // Needs the values filled in above, as the solution is found from them and not from the card
    // numbers.
    FSolution = HintFor(FRecord.values, FRules);
    if (FSolution.expression.empty())
        throw std::invalid_argument("a round needs a hand that has a solution");
    FRecord.dealtAtMs = std::max<std::int64_t>(dealtAtMs, 0);
    FRecord.band = band;
    FRecord.rules = rules;
    FRecord.cardIds = cardIds;
    // Turns checks from none, meaning unknown, into a known 0. MarkChecked relies on this when it
    // dereferences checks, and Result needs it to call a round skipped.
    FRecord.checks = 0;
}

void Round::MarkChecked(bool right) {
    if (!FDealt)
        throw std::logic_error("no round has been dealt to check against");
    FRecord.checks = *FRecord.checks + 1;
    if (!right)
        ++FRecord.wrong;
}

std::optional<std::array<int, 4>> Round::DealtValues() const {
    if (!FDealt)
        return std::nullopt;
    return FRecord.values;
}

bool Round::MarkSolved(std::int64_t msSinceDeal) {
    if (!FDealt)
        throw std::logic_error("no round has been dealt to solve");
    if (FRecord.solved)
        return false;
    FRecord.NoteRight(msSinceDeal);
    return true;
}

void Round::MarkPeeked() {
    if (!FDealt)
        throw std::logic_error("no round has been dealt to peek at");
    FRecord.NotePeek();
}

void Round::MarkPlayedByMouse() {
    if (!FRecord.solved)
        throw std::logic_error("no right answer has been given to have played by mouse");
    FRecord.playedByMouse = true;
}

void Round::MarkHinted() {
    if (!FDealt)
        throw std::logic_error("no round has been dealt to hint at");
    FRecord.NoteHint();
}

}  // namespace zumeko
