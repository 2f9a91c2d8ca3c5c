// One round of the game of 24 as the window plays it: the hand dealt, the
// solver's answer, and what the player did with it. A value: copying a round
// copies everything, and nothing in it refers to a window.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/difficulty.h"
#include "core/rules.h"

namespace zumeko {

// Milliseconds since the Unix epoch, for telling when a round was dealt and
// how long it took to solve.
using EpochClock = std::function<std::int64_t()>;
std::int64_t SystemEpochMs();

class Round {
public:
    // No hand yet: the table before the first deal.
    Round() = default;
    // The hand of cardIds (1 to 52, slot order) whose answer is `solution`,
    // dealt at dealtAtMs under `rules`, which value the cards and judge the
    // answers. Throws std::out_of_range for a number that is not a face and
    // std::invalid_argument for an empty solution: only a solvable hand
    // makes a round.
    Round(const std::array<int, 4> &cardIds, std::string solution, std::int64_t dealtAtMs,
          const Rules &rules = {});

    bool IsDealt() const { return FDealt; }
    // Card numbers and point values in slot order; zeros before the deal.
    const std::array<int, 4> &CardIds() const { return FCardIds; }
    const std::array<int, 4> &Values() const { return FValues; }
    // The values, or nothing before the deal: what an answer is judged by.
    std::optional<std::array<int, 4>> DealtValues() const;
    // The solver's expression for the values; empty before the deal.
    const std::string &Solution() const { return FSolution; }
    std::int64_t DealtAtMs() const { return FDealtAtMs; }
    // The rules the round is played by.
    const zumeko::Rules &Rules() const { return FRules; }

    // The seconds the round clock has counted.
    int Seconds() const { return FSeconds; }
    void CountSecond() { ++FSeconds; }
    // How often the player looked at the answer, and asked for a hint.
    int Peeks() const { return FPeeks; }
    void CountPeek() { ++FPeeks; }
    int Hints() const { return FHints; }
    void CountHint() { ++FHints; }

    // The first right answer, nowMs being the time it was given: kept as
    // milliseconds after the deal (0 when the clock went back). A later
    // right answer changes nothing. Answers whether this one was the first.
    // Throws std::logic_error before the deal.
    bool MarkSolved(std::int64_t nowMs);
    bool IsSolved() const { return FSolvedAfterMs.has_value(); }
    std::optional<std::int64_t> SolvedAfterMs() const { return FSolvedAfterMs; }
    // The first right answer was played out on the cards with the mouse,
    // not typed: for the records.
    void MarkPlayedByMouse() { FPlayedByMouse = true; }
    bool PlayedByMouse() const { return FPlayedByMouse; }

    // How hard the hand is, once someone has rated it.
    std::optional<Band> RatedBand() const { return FBand; }
    void SetRatedBand(std::optional<Band> band) { FBand = band; }

    friend bool operator==(const Round &, const Round &) = default;

private:
    bool FDealt = false;
    std::array<int, 4> FCardIds{};
    std::array<int, 4> FValues{};
    std::string FSolution;
    std::int64_t FDealtAtMs = 0;
    zumeko::Rules FRules;
    int FSeconds = 0;
    int FPeeks = 0;
    int FHints = 0;
    std::optional<std::int64_t> FSolvedAfterMs;
    std::optional<Band> FBand;
    bool FPlayedByMouse = false;
};

}  // namespace zumeko
