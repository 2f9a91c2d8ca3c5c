// The hand solver: an exhaustive depth-first search for an expression that
// makes the target from the values with + - * /, each value used once.
#pragma once

#include <span>
#include <string>

namespace zumeko {

// Most values one solve accepts; the search grows steeply with every value.
inline constexpr int kMaxSolverValues = 6;

// The first expression, in the search's fixed order, whose value lies within
// 1e-6 of target, as text such as "(((1+2)+3)*4)"; empty when there is none.
// The order of the values matters: it decides which expression comes first.
// The arithmetic is long double, as the game has always done it, so the
// result for every hand stays the same from release to release; hands the
// exact search covers (see ExactSearchCovers) take that faster search, which
// gives the same text.
// Throws std::invalid_argument for no values or more than kMaxSolverValues.
std::string SolveForTarget(std::span<const int> values, int target);

// Whether some expression reaches target; the same search without the text.
bool HasSolution(std::span<const int> values, int target);

// The two arithmetics SolveForTarget chooses between, selectable for the test
// that holds them to the same text and for the benchmarks.
enum class SolverArithmetic {
    Exact,       // unreduced 64-bit fractions, only for the hands it covers
    LongDouble,  // any hand
};

// The hands of the deal and a little more: up to four values 0..13, with a
// target 0..100.
inline constexpr int kExactMaxValues = 4;
inline constexpr int kExactLargestValue = 13;
inline constexpr int kExactLargestTarget = 100;
bool ExactSearchCovers(std::span<const int> values, int target);

// SolveForTarget in the arithmetic given; throws std::invalid_argument also for
// SolverArithmetic::Exact on a hand it does not cover.
std::string SolveForTarget(std::span<const int> values, int target, SolverArithmetic arithmetic);

}  // namespace zumeko
