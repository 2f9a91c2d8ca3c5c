// Every distinct way to make a target from a few values with + - * / and parentheses,
// in exact fractions, each written once with the fewest parentheses precedence allows.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/fraction.h"

namespace zumeko {

// Most values one enumeration accepts; the work grows steeply with every value.
inline constexpr int kMaxSolutionValues = 5;

// All expressions that use each value exactly once and come exactly to target,
// one per class of expressions that are the same calculation written differently,
// sorted by their text (byte order), so the result does not depend on the order of
// the values.
//
// Two expressions are the same calculation when they agree after these rewrites:
//  1. Sums are flattened into a bag of added and subtracted terms, products into a
//     bag of multiplied and divided factors, and each bag is sorted: + and * are
//     commutative and associative, so (1+2+3)*4, 4*(3+(2+1)) and (3+1+2)*4 are one.
//  2. A subtraction or division turns the bag it takes away: a-(b-c) is a-b+c,
//     (a-b)-c is a-(b+c), a/(b/c) is a/b*c and (a/b)/c is a/(b*c).
//  3. A factor whose value is 1 counts as multiplied: x*1 is x/1, and x*(3-2) is
//     x/(3-2).
//  4. A term whose value is 0 counts as added: x+0 is x-0, x+(5-5)*2 is x-(5-5)*2.
//  5. A product whose value is 0 counts all its factors as multiplied: (5-5)*2 is
//     (5-5)/2.
//  6. A sign moves through products: a sum used as a factor is always written with
//     its non-negative value, and the minus it sheds goes to the enclosing sum or
//     cancels against another one, so x-(a-b)*c is x+(b-a)*c, (a-b)*(c-d) is
//     (b-a)*(d-c) and (a-b)/(c-d) is (b-a)/(d-c).
//  7. Multiplying by the number 1 is the same wherever it happens: (1*5-2)*8,
//     (5-2*1)*8 and (5-2)/1*8 are all (5-2)*8*1. The 1 stays where it is the only
//     thing to multiply, as in 1/5.
//  8. Likewise adding the number 0: (4+0)*6 and 4*6-0 are both 4*6+0.
// Nothing else is merged: terms that merely have equal values stay apart, so
// (2+2)*6 and 2*2*6 are two solutions; so are (4+5-5)*6 and 4*6+5-5, since only
// the numbers 1 and 0 themselves move (rules 7 and 8), not parts worth 1 or 0;
// and so are x+(2+3-5) and x-(2+3-5), whose zero is a sum that rule 1 flattens.
//
// Printed, a sum lists its added terms, then its subtracted ones; a product its
// multiplied factors, then its divided ones; within each group bracketed parts come
// before plain numbers, and numbers go in ascending order: 8/(3-8/3), (10*10-4)/4.
// Only a sum that is a factor gets parentheses. The 1s of rule 7 go last on the
// whole product, or on the first term of a sum (2*10*1+4), the 0s of rule 8 last
// on the whole sum.
//
// Throws std::invalid_argument for no values, more than kMaxSolutionValues, a
// negative value (it would need a leading minus sign, which these expressions never
// have) or a negative target (rule 6 keeps every form non-negative). Intermediate
// results beyond the range of Fraction are left out rather than wrapped.
std::vector<std::string> DistinctSolutions(std::span<const int> values, int target = 24);

// One step of a written solution: left op right = result, op one of + - * /.
struct SolutionStep {
    Fraction left;
    char op;
    Fraction right;
    Fraction result;
    friend bool operator==(const SolutionStep &, const SolutionStep &) = default;
};

// A distinct solution as DistinctSolutions writes it, and its steps in the order
// the text is worked: left to right, a bracketed part before the operation that
// uses it, so "(10*10-4)/4" is 10*10 = 100, 100-4 = 96, 96/4 = 24. There is one
// step fewer than values; none at all when a step, worked in this order, would
// leave the range of Fraction (only ever with huge values).
struct Solution {
    std::string text;
    std::vector<SolutionStep> steps;
};

// DistinctSolutions with the steps of each solution, in the same order; throws
// alike.
std::vector<Solution> DistinctSolutionsWithSteps(std::span<const int> values, int target = 24);

}  // namespace zumeko
