// How hard a hand of four values is, and hints that lead to its easiest
// solution one step at a time. The model is described where RateHand is
// declared; the window and zumeko-cli show its bands and steps.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/fraction.h"

namespace zumeko {

enum class Band { Easy, Medium, Hard };
inline constexpr std::array<Band, 3> kBands = {Band::Easy, Band::Medium, Band::Hard};

// "easy", "medium", "hard": the keywords scripts and stored files use in
// every language.
std::string_view BandKeyword(Band band);
std::optional<Band> ParseBand(std::string_view keyword);

struct Rating {
    int score;  // 0 (easiest) to 100 (hardest)
    Band band;
};

// The rating of a hand of four values 1 to 13; no value for a hand that
// cannot make 24. Never depends on the order of the values.
std::optional<Rating> RateHand(const std::array<int, 4> &values);

// One step of a solution: left op right = result, op one of + - * /.
struct HintStep {
    Fraction left;
    char op;
    Fraction right;
    Fraction result;
};

// The hints for a hand: the three steps of its easiest solution, in the
// order they are worked, and that solution as an expression. Empty steps
// for a hand that cannot make 24.
struct Hint {
    std::vector<HintStep> steps;
    std::string expression;
};
Hint HintFor(const std::array<int, 4> &values);

// "8 / 3 = 8/3": ASCII operators, exact values, a fraction or a negative
// operand in parentheses ("8 / (1/3) = 24").
std::string FormatStep(const HintStep &step);

}  // namespace zumeko
