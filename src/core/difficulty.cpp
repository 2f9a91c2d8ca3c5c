/*
 * Rates a hand by costing the ways to work its solutions, and takes hints from the cheapest of
 * those ways. CheapestWays serves both RateHand and HintFor: it lists the distinct solutions,
 * prices each way with WayCost and keeps one cost per solution plus the steps of the best.
 * RateHand blends those costs with SoftMin, adds the term for distinct values and turns the sum
 * into a score and band. Because both start from the same search, a hint follows the way that
 * weighs most in the rating.
 */
#include "core/difficulty.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "core/solutions.h"
#include "core/solutionways.h"

namespace zumeko {

// Weights are placed by enumerator, so the order of Feature can change without touching this list.
// A feature not set here weighs 0.
Features FeatureWeights() {
    Features weights{};
    const auto set = [&weights](Feature feature, double weight) {
        weights[static_cast<std::size_t>(feature)] = weight;
    };
    set(Feature::Product, kProductCost);
    set(Feature::Division, kDivisionCost);
    set(Feature::Subtraction, kSubtractionCost);
    set(Feature::Fraction, kFractionCost);
    set(Feature::FurtherFraction, kFurtherFractionCost);
    set(Feature::FinalSum, kFinalSumCost);
    set(Feature::Joined, kJoinedPairsCost);
    set(Feature::OffTrack, kOffTrackCost);
    return weights;
}

double WayCost(const Features &features) {
    // Built on the first call and shared by later ones.
    static const Features weights = FeatureWeights();
    double cost = 0;
    for (std::size_t j = 0; j < kFeatureCount; ++j)
        cost += weights[j] * features[j];
    return cost;
}

// The least cost is taken out of the exponents, so its own term is exp(0) = 1 and the sum is at
// least 1; large costs cannot bring the logarithm to log(0). Two solutions that both cost 1 give 1
// - 0.5 * ln 2, about 0.65. No costs give 0.
double SoftMin(const std::vector<double> &costs) {
    if (costs.empty())
        return 0;
    const double least = *std::min_element(costs.begin(), costs.end());
    double sum = 0;
    for (double cost : costs)
        sum += std::exp(-(cost - least) / kSoftMinTemperature);
    return least - kSoftMinTemperature * std::log(sum);
}

// A place below 0 or above 3 is clamped before rounding: -0.55 scores 0, and 1.5 scores 50.
int ScoreOf(double place) {
    return static_cast<int>(std::lround(std::clamp(100 * place / 3, 0.0, 100.0)));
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

// The limits belong to the harder band: 38 is easy, 39 and 58 are medium, 59 is hard.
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

// The hand's solutions, each at the cost of its cheapest way, and the
// cheapest way of all with its solution's text.
struct Ways {
    std::vector<double> costs;
    std::string expression;
    std::vector<HintStep> steps;
};

std::optional<Ways> CheapestWays(const std::array<int, 4> &values, int target) {
    RequireValues(values);
    Ways found;
    // Has no meaning until found.costs holds an entry, hence the emptiness test beside each
    // comparison with it.
    double bestCost = 0;
    for (const std::string &solution : DistinctSolutions(values, target)) {
        std::vector<Way> ways = WaysToWork(solution, target);
        Way *cheapest = nullptr;
        double cost = 0;
        for (Way &way : ways) {
            const double c = WayCost(way.features);
            // Strictly lower only: of equal costs the first found stays.
            if (!cheapest || c < cost) {
                cheapest = &way;
                cost = c;
            }
        }
        if (!cheapest)
            continue;  // steps out of range: never for values 1 to 13
        // Of equal costs the solution first in byte order stays.
        if (found.costs.empty() || cost < bestCost) {
            found.expression = solution;
            // `cheapest` points into `ways`, which ends with this pass of the loop, so the steps
            // are moved out now.
            found.steps = std::move(cheapest->steps);
            bestCost = cost;
        }
        found.costs.push_back(cost);
    }
    if (found.costs.empty())
        return std::nullopt;
    return found;
}

}  // namespace

// Works on its own copy, since the sort reorders it. Sorting brings equal values together for
// std::unique and puts a 1, if there is one, first. For 3 3 5 8 there are three distinct values
// and no 1, so the result is 2.
int DistinctValuesBeyondOne(std::array<int, 4> values) {
    std::sort(values.begin(), values.end());
    const int distinct =
        static_cast<int>(std::unique(values.begin(), values.end()) - values.begin());
    return distinct - (values[0] == 1 ? 2 : 1);
}

std::optional<Rating> RateHand(const std::array<int, 4> &values, const Rules &rules) {
    const std::optional<Ways> ways = CheapestWays(values, rules.target);
    if (!ways)
        return std::nullopt;
    // A hand with one solution of cost 1.5 and values 3 3 5 8 has place -0.55 + 1.5 + 0.43 * 2 =
    // 1.81, which scores 60 and is hard.
    const double place =
        kBaseCost + SoftMin(ways->costs) + kDistinctValueCost * DistinctValuesBeyondOne(values);
    const int score = ScoreOf(place);
    return Rating{score, BandOf(score)};
}

Hint HintFor(const std::array<int, 4> &values, const Rules &rules) {
    std::optional<Ways> ways = CheapestWays(values, rules.target);
    if (!ways)
        return {};
    return Hint{std::move(ways->steps), std::move(ways->expression)};
}

std::string FormatStep(const HintStep &step) {
    std::string text;
    // Only operands get parentheses, to keep their sign or fraction bar apart from the step's
    // operator; the result is written bare.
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
