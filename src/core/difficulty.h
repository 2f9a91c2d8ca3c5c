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

namespace zumeko {

enum class Band { Easy, Medium, Hard };
inline constexpr std::array<Band, 3> kBands = {Band::Easy, Band::Medium, Band::Hard};

// "easy", "medium", "hard": the keywords scripts and stored files use in
// every language.
std::string_view BandKeyword(Band band);
std::optional<Band> ParseBand(std::string_view keyword);

// The model. Every distinct solution of the hand (DistinctSolutions) is
// worked step by step, left to right as written, and costs:
//   kOddValueCost        once if some step gives a fraction or a negative
//                        number, the classic trap (3 3 8 8: 8/(3-8/3)),
//   kFurtherOddStepCost  for each further such step,
//   kDivisionCost        for each division, except x/x (costs as a product:
//                        making a 1 from a pair is a well-known move),
//   kMultiplicationCost  for each multiplication that is not by 1,
//   kSubtractionCost     for each subtraction,
//   kLargeValueCost      times log2(largest step / 24) when a step goes beyond
//                        24, at most kLargeValueCap (10*10-4 reaches 100);
// additions cost nothing, so a plain sum costs 0 and a plain product at most
// 4.5. The easiest solution is the cheapest one. Having few distinct ways
// makes that one harder to find: its cost c is multiplied by
// 1 + kFewSolutionsWeight / (number of distinct solutions). The score is
// 100 * c / (c + kHalfScoreCost), rounded: 0 for a plain sum, 50 at
// kHalfScoreCost, approaching 100 for hands that need fractions. The band
// is easy below kMediumFrom, hard from kHardFrom, medium between. Everything
// depends on the hand's distinct solutions only, which do not depend on the
// order of the values, so neither does the rating. Of the 566 multisets of
// values 1 to 10 that make 24, 304 rate easy, 176 medium and 86 hard; for
// example 6 6 6 6 easy 0, 1 2 3 4 easy 7, 3 3 3 9 medium 36 ((9-3/3)*3),
// 1 2 7 7 hard 77 ((7*7-1)/2), 3 3 8 8 hard 89.
inline constexpr double kOddValueCost = 50;
inline constexpr double kFurtherOddStepCost = 5;
inline constexpr double kDivisionCost = 20;
inline constexpr double kMultiplicationCost = 1.5;
inline constexpr double kSubtractionCost = 4;
inline constexpr double kLargeValueCost = 15;
inline constexpr double kLargeValueCap = 30;
inline constexpr double kFewSolutionsWeight = 1;
inline constexpr double kHalfScoreCost = 25;
inline constexpr int kMediumFrom = 25;
inline constexpr int kHardFrom = 40;

struct Rating {
    int score;  // 0 (easiest) to 100 (hardest)
    Band band;
};

// The rating of a hand of four values 1 to 13 by the model above; no value
// for a hand that cannot make the rules' target. Throws std::invalid_argument
// for a value outside 1..13.
std::optional<Rating> RateHand(const std::array<int, 4> &values, const Rules &rules = {});

// The band of a score.
Band BandOf(int score);

// One step of a solution: left op right = result, op one of + - * /.
using HintStep = SolutionStep;

// The parts of the model: what one solution's steps cost, what having only
// this many distinct solutions multiplies it by, and the score of a cost.
double SolutionCost(const std::vector<HintStep> &steps);
double FewSolutionsFactor(std::size_t solutions);
int ScoreOf(double cost);

// The hints for a hand: the three steps of its easiest solution (the
// cheapest by SolutionCost; of equal costs the first in byte order), in the
// order they are worked, and that solution as DistinctSolutions writes it.
// Empty steps and expression for a hand that cannot make the rules' target.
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
