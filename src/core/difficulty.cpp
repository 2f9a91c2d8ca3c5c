#include "core/difficulty.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "core/solutions.h"

namespace zumeko {
namespace {

constexpr int kTarget = 24;

double Magnitude(const Fraction &value) {
    return std::fabs(static_cast<double>(value.Num()) / static_cast<double>(value.Den()));
}

bool IsOne(const Fraction &value) {
    return value == Fraction(1);
}

}  // namespace

double SolutionCost(const std::vector<HintStep> &steps) {
    bool odd = false;
    int oddSteps = 0;
    double cost = 0;
    double largest = 0;
    for (const HintStep &step : steps) {
        if (!step.result.IsInteger() || step.result.Num() < 0) {
            odd = true;
            ++oddSteps;
        }
        largest = std::max(largest, Magnitude(step.result));
        const bool byOne = IsOne(step.left) || IsOne(step.right);
        switch (step.op) {
            case '-':
                cost += kSubtractionCost;
                break;
            case '*':
                if (!byOne)
                    cost += kMultiplicationCost;
                break;
            case '/':
                // x/x is the usual way to make a 1 and is seen as readily as a product.
                if (step.left == step.right)
                    cost += kMultiplicationCost;
                else if (!byOne)
                    cost += kDivisionCost;
                break;
            default:
                break;
        }
    }
    if (odd)
        cost += kOddValueCost + kFurtherOddStepCost * (oddSteps - 1);
    if (largest > kTarget)
        cost += std::min(kLargeValueCap, kLargeValueCost * std::log2(largest / kTarget));
    return cost;
}

double FewSolutionsFactor(std::size_t solutions) {
    return 1 + kFewSolutionsWeight / static_cast<double>(std::max<std::size_t>(solutions, 1));
}

int ScoreOf(double cost) {
    const double c = std::max(cost, 0.0);
    return static_cast<int>(std::lround(100 * c / (c + kHalfScoreCost)));
}

std::string_view BandKeyword(Band band) {
    switch (band) {
        case Band::Easy:
            return "easy";
        case Band::Medium:
            return "medium";
        case Band::Hard:
            break;
    }
    return "hard";
}

std::optional<Band> ParseBand(std::string_view keyword) {
    for (Band band : kBands) {
        if (BandKeyword(band) == keyword)
            return band;
    }
    return std::nullopt;
}

Band BandOf(int score) {
    if (score < kMediumFrom)
        return Band::Easy;
    return score < kHardFrom ? Band::Medium : Band::Hard;
}

namespace {

void RequireValues(const std::array<int, 4> &values) {
    for (int v : values) {
        if (v < 1 || v > 13)
            throw std::invalid_argument("a hand's values are 1 to 13, not " + std::to_string(v));
    }
}

// The easiest of the hand's distinct solutions, its steps and its cost, and
// how many distinct solutions there are; no value without a solution.
struct Easiest {
    std::string expression;
    std::vector<HintStep> steps;
    double cost = 0;
    std::size_t solutions = 0;
};

std::optional<Easiest> FindEasiest(const std::array<int, 4> &values, const Rules &rules) {
    RequireValues(values);
    std::vector<Solution> solutions = DistinctSolutionsWithSteps(values, rules.target);
    Solution *best = nullptr;
    double bestCost = 0;
    for (Solution &solution : solutions) {
        if (solution.steps.empty())
            continue;  // steps out of range: never for values 1 to 13
        const double cost = SolutionCost(solution.steps);
        // Strictly lower only: of equal costs the first in byte order stays.
        if (!best || cost < bestCost) {
            best = &solution;
            bestCost = cost;
        }
    }
    if (!best)
        return std::nullopt;
    return Easiest{std::move(best->text), std::move(best->steps), bestCost, solutions.size()};
}

}  // namespace

std::optional<Rating> RateHand(const std::array<int, 4> &values, const Rules &rules) {
    const std::optional<Easiest> easiest = FindEasiest(values, rules);
    if (!easiest)
        return std::nullopt;
    const int score = ScoreOf(easiest->cost * FewSolutionsFactor(easiest->solutions));
    return Rating{score, BandOf(score)};
}

Hint HintFor(const std::array<int, 4> &values, const Rules &rules) {
    std::optional<Easiest> easiest = FindEasiest(values, rules);
    if (!easiest)
        return {};
    return Hint{std::move(easiest->steps), std::move(easiest->expression)};
}

std::string FormatStep(const HintStep &step) {
    std::string text;
    const auto operand = [&text](const Fraction &value) {
        const bool plain = value.IsInteger() && value.Num() >= 0;
        if (!plain)
            text += '(';
        text += value.ToString();
        if (!plain)
            text += ')';
    };
    operand(step.left);
    text += ' ';
    text += step.op;
    text += ' ';
    operand(step.right);
    text += " = ";
    text += step.result.ToString();
    return text;
}

}  // namespace zumeko
