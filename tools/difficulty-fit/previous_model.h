// The difficulty model the game used before the one fitted on players'
// times, kept here only to compare the two on the same file: a cost per
// distinct solution as written (a fraction or negative step 50, each further
// one 5, a division 20 except x/x, a product 1.5 except by 1, a subtraction
// 4, a step beyond 24 up to 30 for log2(largest / 24) * 15), the cheapest
// solution's cost times 1 + 1 / (number of solutions), scored
// 100 * c / (c + 25); easy below 25, hard from 40.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "core/solutions.h"

inline double PreviousSolutionCost(const std::vector<zumeko::SolutionStep> &steps) {
    const zumeko::Fraction one(1);
    bool odd = false;
    int oddSteps = 0;
    double cost = 0, largest = 0;
    for (const zumeko::SolutionStep &step : steps) {
        if (!step.result.IsInteger() || step.result.Num() < 0) {
            odd = true;
            ++oddSteps;
        }
        largest = std::max(largest, std::fabs(static_cast<double>(step.result.Num()) /
                                              static_cast<double>(step.result.Den())));
        const bool byOne = step.left == one || step.right == one;
        if (step.op == '-')
            cost += 4;
        else if (step.op == '*' && !byOne)
            cost += 1.5;
        else if (step.op == '/')
            cost += step.left == step.right ? 1.5 : byOne ? 0 : 20;
    }
    if (odd)
        cost += 50 + 5 * (oddSteps - 1);
    if (largest > 24)
        cost += std::min(30.0, 15 * std::log2(largest / 24));
    return cost;
}

// The previous score of a hand that makes 24.
inline int PreviousModelScore(const std::array<int, 4> &values) {
    const std::vector<zumeko::Solution> solutions = zumeko::DistinctSolutionsWithSteps(values, 24);
    double best = -1;
    for (const zumeko::Solution &solution : solutions) {
        if (!solution.steps.empty()) {
            const double cost = PreviousSolutionCost(solution.steps);
            if (best < 0 || cost < best)
                best = cost;
        }
    }
    const double c = std::max(best, 0.0) *
                     (1 + 1.0 / static_cast<double>(std::max<std::size_t>(solutions.size(), 1)));
    return static_cast<int>(std::lround(100 * c / (c + 25)));
}

inline int PreviousModelBand(int score) {
    return score < 25 ? 0 : score < 40 ? 1 : 2;
}
