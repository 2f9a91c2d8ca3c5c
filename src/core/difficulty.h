// How hard a hand of four values is, and hints that lead to its easiest
// solution one step at a time. The model is described above its weights
// below; the window and zumeko-cli show its bands and steps.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/fraction.h"
#include "core/rules.h"
#include "core/solutions.h"
#include "core/solutionways.h"

namespace zumeko {

enum class Band { Easy, Medium, Hard };
inline constexpr std::array<Band, 3> kBands = {Band::Easy, Band::Medium, Band::Hard};

// "easy", "medium", "hard": the keywords scripts and stored files use in
// every language.
std::string_view BandKeyword(Band band);
std::optional<Band> ParseBand(std::string_view keyword);

// The model, fitted on players' mean solving times (docs/difficulty.md
// tells the table, the fit and how well it predicts hands it did not see;
// tools/difficulty-fit redoes it). Every distinct solution of the hand
// (DistinctSolutions) can be worked in several orders, the terms of a sum and
// the factors of a product taken two at a time (WaysToWork): (13-1)*12/6 as
// 13-1 = 12, 12/6 = 2, 12*2 = 24. Each way costs the sum of its features
// (see Feature) times their weights below: each product, each whole
// division, each subtraction; a fraction on the way and each further one; a
// sum as the last step, since players look for a product first (4+5+6+9 is
// found late); the last step joining two worked pairs; each step before the
// last whose result does not divide the target (on the way to 24, 12 and 8
// are on the track, 22 and 15 are off it). A solution costs its cheapest way.
// The hand's solutions are combined by a soft minimum with
// kSoftMinTemperature, -T log(sum of exp(-cost / T)), so the cheapest counts
// most and every further route that is nearly as cheap makes the hand a
// little easier. Adding kBaseCost, and kDistinctValueCost for each distinct
// value beyond the first (fewer different cards, fewer pairs to try; a 1 is
// not counted, as it multiplies away at no cost), gives
// the hand's place among the players' times on a scale of 0 (fastest) to 3
// (slowest), a third for each third of the players' times; the score is 100
// times the place / 3, rounded and kept to 0..100. The bands cut the players'
// thirds: easy below kMediumFrom, hard from kHardFrom, medium between. The
// features are the same for any target and with or without ^ (solutions never
// use ^), so every rule set is rated alike. Everything depends on the hand's
// distinct solutions only, which do not depend on the order of the values,
// so neither does the rating.
inline constexpr double kProductCost = 0.68;
inline constexpr double kDivisionCost = 0.90;
inline constexpr double kSubtractionCost = 0.24;
inline constexpr double kFractionCost = 0.61;
inline constexpr double kFurtherFractionCost = 0.13;
inline constexpr double kFinalSumCost = 0.41;
inline constexpr double kJoinedPairsCost = 0.48;
inline constexpr double kOffTrackCost = 0.52;
inline constexpr double kDistinctValueCost = 0.43;
inline constexpr double kBaseCost = -0.55;
inline constexpr double kSoftMinTemperature = 0.5;
inline constexpr int kMediumFrom = 39;
inline constexpr int kHardFrom = 59;

struct Rating {
    int score;  // 0 (easiest) to 100 (hardest)
    Band band;
};

// The rating of a hand of four values 1 to 13 by the model above, under
// rules (their target); no value for a hand that cannot make the target.
// Throws std::invalid_argument for a value outside 1..13.
std::optional<Rating> RateHand(const std::array<int, 4> &values, const Rules &rules = {});

// The band of a score.
Band BandOf(int score);

// One step of a solution: left op right = result, op one of + - * /.
using HintStep = SolutionStep;

// The parts of the model: the weights of the features, what one way of
// working a solution costs, the soft minimum of the solutions' costs, and
// the score of a hand's place.
Features FeatureWeights();
double WayCost(const Features &features);
double SoftMin(const std::vector<double> &costs);
int ScoreOf(double place);
// How many different values other than 1 the hand holds, less one: 0 for
// 6 6 6 6 and 1 1 4 4, 2 for 1 2 3 4; -1 for 1 1 1 1.
int DistinctValuesBeyondOne(std::array<int, 4> values);

// The hints for a hand: the three steps of the model's cheapest way to work
// its easiest solution (of equal costs the solution first in byte order), in
// the order they are worked, and that solution as DistinctSolutions writes
// it. Empty steps and expression for a hand that cannot make the target.
// Throws like RateHand.
struct Hint {
    std::vector<HintStep> steps;
    std::string expression;
    friend bool operator==(const Hint &, const Hint &) = default;
};
Hint HintFor(const std::array<int, 4> &values, const Rules &rules = {});

// "8 / 3 = 8/3": ASCII operators, exact values, a fraction or a negative
// operand in parentheses ("8 / (1/3) = 24").
std::string FormatStep(const HintStep &step);

}  // namespace zumeko
