#include "core/difficulty.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>

#include "core/solutions.h"

namespace zumeko {
namespace {

constexpr int kTarget = 24;

// Reads one expression as DistinctSolutions writes it (whole numbers, + - * /,
// parentheses, no blanks) and records its steps in the order they are worked:
// left to right, an operand in parentheses before the operation that uses it.
class StepReader {
public:
    explicit StepReader(std::string_view text) : FText(text) {}

    // No value when the text is not such an expression or a step has no value.
    std::optional<std::vector<HintStep>> Read() {
        const std::optional<Fraction> value = Sum();
        if (!value || FPos != FText.size())
            return std::nullopt;
        return std::move(FSteps);
    }

private:
    char Peek() const { return FPos < FText.size() ? FText[FPos] : '\0'; }

    std::optional<Fraction> Record(const Fraction &left, char op, const Fraction &right) {
        std::optional<Fraction> result;
        switch (op) {
            case '+':
                result = Add(left, right);
                break;
            case '-':
                result = Subtract(left, right);
                break;
            case '*':
                result = Multiply(left, right);
                break;
            default:
                if (!right.IsZero())
                    result = Divide(left, right);
                break;
        }
        if (result)
            FSteps.push_back({left, op, right, *result});
        return result;
    }

    // Operands read by `next`, joined left to right by `op1` or `op2`.
    std::optional<Fraction> Chain(std::optional<Fraction> (StepReader::*next)(), char op1,
                                  char op2) {
        std::optional<Fraction> value = (this->*next)();
        while (value && (Peek() == op1 || Peek() == op2)) {
            const char op = FText[FPos++];
            const std::optional<Fraction> right = (this->*next)();
            value = right ? Record(*value, op, *right) : std::nullopt;
        }
        return value;
    }

    std::optional<Fraction> Sum() { return Chain(&StepReader::Product, '+', '-'); }
    std::optional<Fraction> Product() { return Chain(&StepReader::Operand, '*', '/'); }

    std::optional<Fraction> Operand() {
        if (Peek() == '(') {
            ++FPos;
            const std::optional<Fraction> value = Sum();
            if (!value || Peek() != ')')
                return std::nullopt;
            ++FPos;
            return value;
        }
        std::int64_t number = 0;
        const std::size_t start = FPos;
        while (std::isdigit(static_cast<unsigned char>(Peek())) && FPos - start < 12)
            number = number * 10 + (FText[FPos++] - '0');
        if (FPos == start)
            return std::nullopt;
        return Fraction(number);
    }

    std::string_view FText;
    std::size_t FPos = 0;
    std::vector<HintStep> FSteps;
};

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

std::optional<Easiest> FindEasiest(const std::array<int, 4> &values) {
    RequireValues(values);
    const std::vector<std::string> solutions = DistinctSolutions(values, kTarget);
    std::optional<Easiest> best;
    for (const std::string &text : solutions) {
        std::optional<std::vector<HintStep>> steps = StepReader(text).Read();
        if (!steps)
            continue;
        const double cost = SolutionCost(*steps);
        // Strictly lower only: of equal costs the first in byte order stays.
        if (!best || cost < best->cost)
            best = Easiest{text, std::move(*steps), cost, 0};
    }
    if (best)
        best->solutions = solutions.size();
    return best;
}

}  // namespace

std::optional<Rating> RateHand(const std::array<int, 4> &values) {
    const std::optional<Easiest> easiest = FindEasiest(values);
    if (!easiest)
        return std::nullopt;
    const int score = ScoreOf(easiest->cost * FewSolutionsFactor(easiest->solutions));
    return Rating{score, BandOf(score)};
}

Hint HintFor(const std::array<int, 4> &values) {
    std::optional<Easiest> easiest = FindEasiest(values);
    if (!easiest)
        return {};
    return Hint{std::move(easiest->steps), std::move(easiest->expression)};
}

std::string FormatStep(const HintStep &step) {
    const auto operand = [](const Fraction &value) {
        if (value.IsInteger() && value.Num() >= 0)
            return value.ToString();
        return "(" + value.ToString() + ")";
    };
    return operand(step.left) + ' ' + step.op + ' ' + operand(step.right) + " = " +
           step.result.ToString();
}

}  // namespace zumeko
