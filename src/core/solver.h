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
// result for every hand stays the same from release to release.
// Throws std::invalid_argument for no values or more than kMaxSolverValues.
std::string SolveForTarget(std::span<const int> values, int target);

// Whether some expression reaches target; the same search without the text.
bool HasSolution(std::span<const int> values, int target);

}  // namespace zumeko
