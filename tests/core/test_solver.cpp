/*
 * Holds the solver to the exact text it returns, not merely to whether a hand can reach its
 * target. Results are compared with a small table, with fixed counts of hands that have no
 * solution, and with a naive search used as the reference. The later suites run the exact and the
 * long double arithmetic against each other and check which hands the exact one takes. Since
 * expressions are compared as strings, a change in search order fails here even if the new
 * expression has the right value. An empty string stands for no solution.
 */
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "core/evaluator.h"
#include "core/solver.h"
#include "support/covered_hands.h"
#include "support/naive_solver.h"

using zumeko::ExactSearchCovers;
using zumeko::HasSolution;
using zumeko::SolveForTarget;
using zumeko::SolverArithmetic;

namespace {

using Hand = std::array<int, 4>;

// The order of values matters: 1,2,3,4 and 4,3,2,1 hold the same numbers but expect different
// texts.
struct Worked {
    Hand values;
    std::string text;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Worked.
void PrintTo(const Worked &c, std::ostream *os) {
    *os << c.values[0] << ',' << c.values[1] << ',' << c.values[2] << ',' << c.values[3];
}

class SolverWorked : public ::testing::TestWithParam<Worked> {};

TEST_P(SolverWorked, GivesTheFirstExpressionInSearchOrder) {
    EXPECT_EQ(SolveForTarget(GetParam().values, 24), GetParam().text);
}

// 3,3,8,8 works only through fractions: 8/3 from 3 leaves 1/3, and 8 divided by 1/3 is 24. 5,5,4,6
// passes through a zero on its way.
INSTANTIATE_TEST_SUITE_P(Table, SolverWorked,
                         ::testing::Values(Worked{{1, 2, 3, 4}, "(((1+2)+3)*4)"},
                                           Worked{{4, 3, 2, 1}, "(((4*3)*1)*2)"},
                                           Worked{{6, 2, 1, 1}, "((6*2)*(1+1))"},
                                           Worked{{5, 5, 4, 6}, "(((5-5)+6)*4)"},
                                           Worked{{3, 3, 8, 8}, "(8/(3-(8/3)))"},
                                           Worked{{10, 10, 4, 4}, "(((10*10)-4)/4)"},
                                           Worked{{1, 1, 1, 1}, ""}, Worked{{10, 10, 10, 10}, ""},
                                           // ^ is never used, so 2^2^2... does not count
                                           Worked{{2, 2, 2, 2}, ""}));

TEST(Solver, CountsOfHandsWithoutSolution) {
    int multisets = 0, multisetsWithout = 0;
    // Each loop starts at the value of the one outside it, so a multiset is met once, in ascending
    // order: 1,1,2,3 is visited, 3,2,1,1 is not.
    for (int a = 1; a <= 10; ++a)
        for (int b = a; b <= 10; ++b)
            for (int c = b; c <= 10; ++c)
                for (int d = c; d <= 10; ++d) {
                    ++multisets;
                    if (SolveForTarget(Hand{a, b, c, d}, 24).empty())
                        ++multisetsWithout;
                }
    EXPECT_EQ(multisets, 715);
    EXPECT_EQ(multisetsWithout, 149);

    // Draws: one rank 0..12 per slot; jack, queen and king are worth 10.
    int draws = 0, drawsWithout = 0;
    // Ranks 0 to 8 give 1 to 9, and ranks 9 to 12 all give 10.
    const auto value = [](int rank) { return rank + 1 < 10 ? rank + 1 : 10; };
    for (int a = 0; a < 13; ++a)
        for (int b = 0; b < 13; ++b)
            for (int c = 0; c < 13; ++c)
                for (int d = 0; d < 13; ++d) {
                    ++draws;
                    if (!HasSolution(Hand{value(a), value(b), value(c), value(d)}, 24))
                        ++drawsWithout;
                }
    EXPECT_EQ(draws, 28561);
    // Ten fills four of the thirteen ranks, so hands rich in tens weigh more here, and the share
    // without solution (about 27%) differs from that of the multisets (about 21%).
    EXPECT_EQ(drawsWithout, 7685);
}

// For every ordered hand of values 1..10: the same text as the search that
// builds every text as it goes, and that text is worth exactly 24.
TEST(Solver, EveryOrderedHandMatchesTheReferenceAndMakes24) {
    zumeko::naive::NaiveSolver reference;
    int solved = 0;
    for (int a = 1; a <= 10; ++a)
        for (int b = 1; b <= 10; ++b)
            for (int c = 1; c <= 10; ++c)
                for (int d = 1; d <= 10; ++d) {
                    const Hand hand{a, b, c, d};
                    const std::string text = SolveForTarget(hand, 24);
                    ASSERT_EQ(text, reference.Solve(hand, 24))
                        << a << ' ' << b << ' ' << c << ' ' << d;
                    // HasSolution answers through a separate call, so it is held to the text for
                    // the same hand.
                    ASSERT_EQ(HasSolution(hand, 24), !text.empty());
                    if (text.empty())
                        continue;
                    ++solved;
                    ASSERT_EQ(zumeko::EvalExpression(text), zumeko::Fraction(24)) << text;
                }
    // Two searches that found nothing for any hand would agree with each other; this keeps the
    // loop from passing that way.
    EXPECT_GT(solved, 0);
}

TEST(Solver, OtherCountsAndTargets) {
    EXPECT_EQ(SolveForTarget(std::vector<int>{24}, 24), "24");
    EXPECT_EQ(SolveForTarget(std::vector<int>{23}, 24), "");
    EXPECT_EQ(SolveForTarget(std::vector<int>{6, 4}, 24), "(6*4)");
    EXPECT_EQ(SolveForTarget(std::vector<int>{1, 2, 3}, 0), "((1+2)-3)");
    // A zero may be divided, never divide.
    EXPECT_EQ(SolveForTarget(std::vector<int>{0, 5}, 0), "(0*5)");
    // 5 and 0 can make 5, -5 and 0 but not 1, and 5/0 is no candidate.
    EXPECT_EQ(SolveForTarget(std::vector<int>{5, 0}, 1), "");
    zumeko::naive::NaiveSolver reference;
    for (const std::vector<int> &values :
         {std::vector<int>{1, 5, 5, 5, 2}, std::vector<int>{1, 1, 1, 1, 1},
          std::vector<int>{1, 2, 3, 4, 5, 6}, std::vector<int>{7, 3, 9}}) {
        EXPECT_EQ(SolveForTarget(values, 24), reference.Solve(values, 24));
        EXPECT_EQ(SolveForTarget(values, 100), reference.Solve(values, 100));
    }
    EXPECT_THROW(SolveForTarget(std::vector<int>{}, 24), std::invalid_argument);
    // Seven numbers are refused, while the six-number hand above is solved, so the limit lies
    // between them.
    EXPECT_THROW(SolveForTarget(std::vector<int>(7, 1), 24), std::invalid_argument);
}

// The exact search must give the long double search's text for every hand it
// covers. Every covered hand for a few targets here (the benchmarks check
// every covered target): 0 and 1 bring the subtractions and divisions that land
// on 0 and 1, 24 is the game's, 97 a prime few hands reach, 100 the last.
class ExactSearch : public ::testing::TestWithParam<int> {};

TEST_P(ExactSearch, GivesTheLongDoubleTextForEveryCoveredHand) {
    const int target = GetParam();
    int hands = 0, solved = 0;
    zumeko::support::ForEachCoveredHand([&](std::span<const int> hand) {
        // Checked first because asking for the exact arithmetic outside its cover throws. A failed
        // ASSERT leaves only this lambda, not the test, and skips the count below.
        ASSERT_TRUE(ExactSearchCovers(hand, target));
        const std::string exact = SolveForTarget(hand, target, SolverArithmetic::Exact);
        ASSERT_EQ(exact, SolveForTarget(hand, target, SolverArithmetic::LongDouble))
            << ::testing::PrintToString(std::vector<int>(hand.begin(), hand.end()));
        ++hands;
        solved += !exact.empty();
    });
    // One to four numbers, each with the 14 values 0 to 13: 41370 hands. A walk that left some out
    // would fail here.
    EXPECT_EQ(hands, 14 + 14 * 14 + 14 * 14 * 14 + 14 * 14 * 14 * 14);
    EXPECT_GT(solved, 0);
}

INSTANTIATE_TEST_SUITE_P(Targets, ExactSearch, ::testing::Values(0, 1, 24, 97, 100));

struct Cover {
    std::vector<int> values;
    int target;
    bool covered;
};
void PrintTo(const Cover &c, std::ostream *os) {
    *os << ::testing::PrintToString(c.values) << " -> " << c.target;
}

class ExactCover : public ::testing::TestWithParam<Cover> {};

// Outside its cover the exact search refuses, and SolveForTarget takes the
// long double one (which the naive search checks).
TEST_P(ExactCover, DecidesWhichSearchRuns) {
    const Cover &c = GetParam();
    EXPECT_EQ(ExactSearchCovers(c.values, c.target), c.covered);
    // Covered rows need no more than the answer above; ExactSearch compares their texts.
    if (!c.covered) {
        EXPECT_THROW(SolveForTarget(c.values, c.target, SolverArithmetic::Exact),
                     std::invalid_argument);
        EXPECT_EQ(SolveForTarget(c.values, c.target),
                  zumeko::naive::NaiveSolver().Solve(c.values, c.target));
    }
}

// The rows sit on both sides of each limit: values 13 and 14, 0 and -1, targets 100 and 101, 0 and
// -1, four numbers and five. In 24,1 the value 24 alone rules the hand out, short as it is.
INSTANTIATE_TEST_SUITE_P(
    Table, ExactCover,
    ::testing::Values(Cover{{13, 13, 13, 13}, 24, true}, Cover{{0, 0, 0, 0}, 0, true},
                      Cover{{1, 2, 3, 4}, 100, true}, Cover{{14, 2, 3, 4}, 24, false},
                      Cover{{-1, 2, 3, 4}, 24, false}, Cover{{1, 2, 3, 4}, 101, false},
                      Cover{{1, 2, 3, 4}, -1, false}, Cover{{1, 2, 3, 4, 5}, 24, false},
                      Cover{{24, 1}, 24, false}));

}  // namespace
