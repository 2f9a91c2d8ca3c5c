// The ways a player can work one distinct solution, step by step, and the
// named features of each way that the difficulty model weighs.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "core/solutions.h"

namespace zumeko {

// What makes one way of working a solution slow to find: counts, 0 when
// absent. The difficulty model weighs them (see difficulty.h).
enum class Feature : std::size_t {
    Product,          // each multiplication, except by 1
    Division,         // each division that comes out whole, except by 1 and x/x
    Subtraction,      // each subtraction, except x-x
    Fraction,         // 1 when some step gives a fraction
    FurtherFraction,  // each step giving a fraction after the first
    FinalSum,         // 1 when the last step is an addition: players look for a product
    Joined,           // 1 when the last step joins two worked pairs: (a?b)?(c?d)
    OffTrack,         // each step before the last whose result does not divide the
                      // target: on the way to 24, 12 and 8 are on the track, 22 is off
};
inline constexpr std::size_t kFeatureCount = static_cast<std::size_t>(Feature::OffTrack) + 1;
using Features = std::array<double, kFeatureCount>;

// One order of working a solution: its steps, each using two values still on
// the table, and their features.
struct Way {
    std::vector<SolutionStep> steps;
    Features features{};
};

// Every order in which the solution written as text (as DistinctSolutions
// writes it) can be worked: the terms of a sum, and the factors of a product,
// taken two at a time in any order, a bracketed part worked before it is
// used. (13-1)*12/6 is worked 13-1 = 12, 12/6 = 2, 12*2 = 24 among others.
// Empty for a text that does not read as such a solution or whose steps leave
// the range of Fraction.
std::vector<Way> WaysToWork(std::string_view solution, int target);

}  // namespace zumeko
