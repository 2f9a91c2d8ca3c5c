// One round of the game of 24: the hand dealt, the solution its hints lead
// to, and what the player did with it. What the records keep of a round
// (RoundRecord) is part of the round from its deal on, so keeping a round
// takes it as it stands: nothing is worked out again. Values: copying a
// round copies everything, and nothing in it refers to a window.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/difficulty.h"
#include "core/rules.h"

namespace zumeko {

// Milliseconds since the Unix epoch, for telling when a round was dealt.
using EpochClock = std::function<std::int64_t()>;
std::int64_t SystemEpochMs();

// The bounds of what a record holds: times far beyond any real clock are
// left out, hints beyond this many are not counted.
inline constexpr std::int64_t kMaxRecordMs = 999'999'999'999'999;
inline constexpr int kMaxRecordHints = 999;

// How a round ended: solved (a right answer), unsolved, or skipped (left
// with no check, hint or peek: neither solved nor failed).
enum class Outcome { Solved, Unsolved, Skipped };
std::string_view OutcomeKeyword(Outcome outcome);  // "solved", "unsolved", "skipped"

// The way of playing a round is kept with; the modes add their own words,
// which the records keep as they are.
inline constexpr std::string_view kModeClassic = "classic";

// One round as the records keep it.
struct RoundRecord {
    std::int64_t dealtAtMs = 0;           // wall clock when dealt, ms since 1970-01-01 UTC
    std::array<int, 4> values{};          // the four card values, slot order
    std::optional<Band> band;             // none when the hand had no rating
    bool solved = false;                  // a right answer was given
    std::optional<std::int64_t> solveMs;  // deal to first right answer; only when solved
    bool peeked = false;                  // the solution was shown during the round
    int hints = 0;                        // hints used during the round, 0 to 999
    bool playedByMouse = false;           // the first right answer was played on the cards

    // How it was played. Rounds from the text store of earlier versions know
    // none of this: their rules are the default ones, their card numbers 0
    // and their checks none.
    zumeko::Rules rules;
    std::string mode{kModeClassic};
    std::array<int, 4> cardIds{};    // 1 to 52, slot order; 0 when not known
    std::optional<int> score;        // the hand's difficulty score at the deal
    std::optional<int> checks;       // answers checked; none when not known
    int wrong = 0;                   // wrong answers among the checks
    std::optional<std::string> day;  // the daily hand's day, YYYY-MM-DD
    std::optional<std::string> challengeId;
    std::optional<std::int64_t> challengeScore;

    // Solved; else skipped when nothing at all was tried (known only when
    // the checks are); else unsolved.
    Outcome Result() const;

    // What the player did during the round. Only the first right answer
    // counts, with its time since the deal (a negative one, or one beyond
    // any real clock, is left out).
    void NoteRight(std::int64_t msSinceDeal);
    void NotePeek() { peeked = true; }
    void NoteHint();

    // Solved with neither a peek nor a hint.
    bool Unaided() const { return solved && !peeked && hints == 0; }
    friend bool operator==(const RoundRecord &, const RoundRecord &) = default;
};

class Round {
public:
    // No hand yet: the table before the first deal.
    Round() = default;
    // The hand of cardIds (1 to 52, slot order), rated `band`, dealt at
    // dealtAtMs on the wall clock under `rules`, which value the cards and
    // judge the answers; its hints and the solution they lead to are worked
    // out here. Throws std::out_of_range for a number that is not a face
    // and std::invalid_argument for a hand that cannot make the target:
    // only a solvable hand makes a round.
    Round(const std::array<int, 4> &cardIds, std::optional<Band> band, std::int64_t dealtAtMs,
          const Rules &rules = {});

    bool IsDealt() const { return FDealt; }
    // Card numbers and point values in slot order; zeros before the deal.
    const std::array<int, 4> &CardIds() const { return FCardIds; }
    const std::array<int, 4> &Values() const { return FRecord.values; }
    // The values, or nothing before the deal: what an answer is judged by.
    std::optional<std::array<int, 4>> DealtValues() const;
    // The steps of the hints and the solution they lead to, which is also
    // the one a peek shows; empty before the deal.
    const Hint &Solution() const { return FSolution; }
    // The rules the round is played by.
    const zumeko::Rules &Rules() const { return FRules; }

    // What the records keep of the round, as it stands.
    const RoundRecord &Record() const { return FRecord; }
    bool IsSolved() const { return FRecord.solved; }
    bool Peeked() const { return FRecord.peeked; }
    int Hints() const { return FRecord.hints; }

    // The first right answer, msSinceDeal after the deal; a later one
    // changes nothing. Answers whether this one was the first. Throws
    // std::logic_error before the deal, as the two below do.
    bool MarkSolved(std::int64_t msSinceDeal);
    void MarkPeeked();
    void MarkHinted();
    // An answer was checked, right or wrong.
    void MarkChecked(bool right);
    // The hand's difficulty score, as rated at the deal.
    void NoteScore(int score) { FRecord.score = score; }
    // The first right answer was played out on the cards with the mouse,
    // not typed. Throws std::logic_error before it was given.
    void MarkPlayedByMouse();
    bool PlayedByMouse() const { return FRecord.playedByMouse; }

    friend bool operator==(const Round &, const Round &) = default;

private:
    bool FDealt = false;
    std::array<int, 4> FCardIds{};
    Hint FSolution;
    zumeko::Rules FRules;
    RoundRecord FRecord;
};

}  // namespace zumeko
