// Distinct solutions: which written forms count as one calculation, how each is
// printed, that every printed one is right for the game's own evaluator and solver,
// and the terminal companion's commands over them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <iterator>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.h"
#include "core/deal.h"
#include "core/evaluator.h"
#include "core/fraction.h"
#include "core/solutions.h"
#include "core/solver.h"

namespace {

using zumeko::DistinctSolutions;
using Texts = std::vector<std::string>;

// Joins the values with single spaces. The separator goes in only once something has been written,
// so an empty list gives "" and no stray space leads or trails. The tests use it to name the hand
// in failure messages.
std::string Show(const std::vector<int> &values) {
    std::string out;
    for (int v : values) {
        if (!out.empty())
            out += ' ';
        out += std::to_string(v);
    }
    return out;
}

// The numbers written in an expression, in ascending order.
std::vector<long long> NumbersIn(const std::string &text) {
    // Works on the characters alone: each unbroken run of digits is one number and everything else
    // is skipped. A '-' therefore always counts as an operator, never as a sign, which suits texts
    // whose values are never negative. "8/(3-8/3)" gives 3 3 8 8 once sorted.
    std::vector<long long> numbers;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        // Finds the end of the run first, so that 10 is read as one number and not as 1 and 0.
        // Setting i to end afterwards keeps the loop moving past what was read.
        std::size_t end = i;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9')
            ++end;
        numbers.push_back(std::stoll(text.substr(i, end - i)));
        i = end;
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// The text without the pair of parentheses that opens at position open.
std::string WithoutPair(const std::string &text, std::size_t open) {
    // Counts nesting from the opening parenthesis, so inner pairs are passed over and only the
    // matching one ends the search. For "8/(3-8/3)" with open at 2, the match is at 8 and the
    // result is "8/3-8/3". If no match is found the text comes back unchanged.
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '(')
            ++depth;
        if (text[i] == ')' && --depth == 0) {
            return text.substr(0, open) + text.substr(open + 1, i - open - 1) + text.substr(i + 1);
        }
    }
    return text;
}

// Checks a printed solution: the value, each value used once and, unless values
// so alike that a different calculation comes to the same are allowed, no
// parentheses to spare.
void ExpectSound(const std::string &text, const std::vector<int> &values, int target,
                 bool checkParentheses = true) {
    // Every failure below is reported with the solution's text, since the callers check many texts
    // in one loop.
    SCOPED_TRACE(text);
    zumeko::Fraction value;
    // A failed ASSERT leaves only this function, which must return void for that to compile. The
    // caller's loop then goes on with the next text, and nothing below compares a value that was
    // never computed.
    ASSERT_NO_THROW(value = zumeko::EvalExpression(text));
    EXPECT_EQ(value, zumeko::Fraction(target));
    // Held as long long to match what NumbersIn returns. Sorting both sides compares them as
    // multisets: a value used twice or left out shows up, while the order in which the text writes
    // them does not matter.
    std::vector<long long> expected(values.begin(), values.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(NumbersIn(text), expected);
    // Tries each '(' in turn and evaluates the text without that one pair. In "8/(3-8/3)" the
    // loose form 8/3-8/3 is 0 and not 24, so the pair is needed. The test is by value only, not by
    // structure, which is why callers can switch it off.
    for (std::size_t i = 0; checkParentheses && i < text.size(); ++i) {
        if (text[i] != '(')
            continue;
        const std::string loose = WithoutPair(text, i);
        bool same = false;
        // Taking a pair away may leave a text the evaluator refuses. That counts as a needed pair:
        // same stays false and the exception is swallowed on purpose.
        try {
            same = zumeko::EvalExpression(loose) == value;
        } catch (const zumeko::EvalError &) {
        }
        EXPECT_FALSE(same) << "the parentheses at " << i << " are not needed: " << loose;
    }
}

// One row of the tables below. The expected texts must stand in ascending string order, because
// the result is compared as a whole vector. By character code '(' comes first, then '*', '+', '-',
// '/' and the digits, so "2*10+8-4" goes before "2+4+8+10".
struct Case {
    const char *what;
    std::vector<int> values;
    int target;
    Texts expected;
};

// GoogleTest finds this through the argument's namespace when it prints a parameter, so a failing
// row is named by its description and not by a dump of its bytes.
std::ostream &operator<<(std::ostream &out, const Case &c) {
    return out << c.what;
}

// Needs no state of its own. The base class supplies GetParam, and each INSTANTIATE_TEST_SUITE_P
// below runs the TEST_P body once for each of its rows.
class Solutions : public testing::TestWithParam<Case> {};

TEST_P(Solutions, AreExactlyTheDistinctOnes) {
    const Case &c = GetParam();
    // The list is checked in two independent ways: against the row, and then text by text through
    // the evaluator. The second check also catches a mistake in the row itself, such as an
    // expected text that does not reach the target.
    const Texts found = DistinctSolutions(c.values, c.target);
    EXPECT_EQ(found, c.expected) << Show(c.values) << " -> " << c.target;
    for (const std::string &text : found)
        ExpectSound(text, c.values, c.target);
}

// Each row holds every solution of its values, so a rewrite that fails to merge
// shows as an extra line and one that merges too much as a missing line.
INSTANTIATE_TEST_SUITE_P(
    ClassicHands, Solutions,
    testing::Values(Case{"3 3 8 8 needs a fraction", {3, 3, 8, 8}, 24, {"8/(3-8/3)"}},
                    Case{"1 1 1 8", {1, 1, 1, 8}, 24, {"(1+1+1)*8"}},
                    Case{"4 4 10 10", {4, 4, 10, 10}, 24, {"(10*10-4)/4"}},
                    Case{"1 5 5 5 needs a fraction", {1, 5, 5, 5}, 24, {"(5-1/5)*5"}},
                    Case{"1 1 1 1 has none", {1, 1, 1, 1}, 24, {}},
                    Case{"2 4 8 10 has the most",
                         {10, 8, 4, 2},
                         24,
                         {"(10-2)*4-8", "(10-4)*8/2", "(10-8/2)*4", "(2*8-10)*4", "(2+10)*8/4",
                          "(4*10+8)/2", "(8/4+10)*2", "2*10+8-4", "2+4+8+10", "4*10-2*8",
                          "4*8+2-10"}}));

// Each row picks values for which one rewrite decides the number of lines. With 10 3 2 and target
// 9, 10-(3-2) and 10-3+2 are both 9 and must come out as the single text 2+10-3. With 1 5 9 9,
// (1-9)/(5-9) is -8/-4 = 2, the same calculation as (9-1)/(9-5). The opposite error is covered
// too: 2+2 and 2*2 are both 4, yet (2+2)*6 and 2*2*6 must stay apart, so merging by value alone
// would fail.
INSTANTIATE_TEST_SUITE_P(
    MergedIdentities, Solutions,
    testing::Values(
        Case{"+ and * in any order and grouping",
             {4, 3, 2, 1},
             24,
             {"(1+2+3)*4", "(1+3)*(2+4)", "2*3*4*1"}},
        Case{"a-(b-c) is a-b+c", {10, 3, 2}, 9, {"2+10-3"}},
        Case{"a/(b/c) is a/b*c", {8, 2, 6}, 24, {"6*8/2"}}, Case{"x*1 is x/1", {8, 1}, 8, {"8*1"}},
        Case{"a 1 multiplies the whole wherever it stands",
             {1, 2, 5, 8},
             24,
             {"(1+5)*8/2", "(5+8-1)*2", "(5-1)*(8-2)", "(5-2)*8*1"}},
        Case{"a 1 on a sum is written on its first term",
             {1, 2, 4, 10},
             24,
             {"(10/2+1)*4", "(4-1)*(10-2)", "2*10*1+4"}},
        Case{"a factor worth 1 is multiplied", {8, 3, 2}, 8, {"(3-2)*8"}},
        Case{"x+0 is x-0", {24, 0}, 24, {"24+0"}},
        Case{"a sum worth 0 is taken one way round: 5-2-3 is 2+3-5", {2, 3, 5}, 0, {"2+3-5"}},
        Case{"a 0 is added to the whole wherever it stands", {0, 4, 6}, 24, {"4*6+0"}},
        Case{"a term worth 0 is added, and its factors multiplied",
             {6, 5, 5, 2},
             6,
             {"(2-5/5)*6", "(5-5)*2+6", "2+5+5-6"}},
        Case{"the minus of x-(a-b)*c moves out of the product",
             {1, 4, 4, 6},
             24,
             {"(1+6)*4-4", "(6-1)*4+4"}},
        Case{"(a-b)/(c-d) is (b-a)/(d-c)", {1, 5, 9, 9}, 2, {"(9-1)/(9-5)"}},
        Case{"equal values are not the same calculation", {2, 2, 6}, 24, {"(2+2)*6", "2*2*6"}},
        Case{"a part worth 0 stays where it is added",
             {4, 5, 5, 6},
             24,
             {"(4+5-5)*6", "(5+6-5)*4", "4*5*6/5", "4*6+5-5"}},
        Case{"x+(2+3-5) and x-(2+3-5) are flattened apart",
             {2, 3, 5, 9},
             9,
             {"(2*3-5)*9", "(2+3)*9/5", "(5-2)*9/3", "(5-3)*9/2", "2*9/(5-3)", "2+3+9-5",
              "3*9/(5-2)", "5*9/(2+3)", "5+9-2-3"}}));

// The ends of the range of sizes: a single value is a solution only when it equals the target, and
// five values are still accepted. Zeros are allowed as values and as the target, so 0/5 is found
// and merged into 0*5 while 5/0 never arises.
INSTANTIATE_TEST_SUITE_P(
    FewValues, Solutions,
    testing::Values(Case{"one value that is the target", {24}, 24, {"24"}},
                    Case{"one value that is not", {5}, 24, {}},
                    Case{"target 0 from zeros", {0, 0}, 0, {"0*0", "0+0"}},
                    Case{"0*x is 0/x, and nothing is divided by 0", {0, 5}, 0, {"0*5"}},
                    Case{"five values", {1, 1, 1, 1, 1}, 5, {"(1+1)*(1+1)+1", "1+1+1+1+1"}}));

TEST(DistinctSolutions, DoNotDependOnTheOrderOfTheValues) {
    // The lists must be written in ascending order. std::next_permutation stops after the last
    // permutation, so starting anywhere but the first would skip some. The loop variable is a copy
    // because the permuting happens in place. Four different values give 23 further orders, and 1
    // 1 4 6 gives 11.
    for (std::vector<int> values : std::vector<std::vector<int>>{
             {2, 4, 8, 10}, {1, 2, 5, 8}, {1, 4, 4, 6}, {3, 3, 8, 8}, {4, 5, 5, 6}, {1, 1, 4, 6}}) {
        const Texts first = DistinctSolutions(values);
        while (std::next_permutation(values.begin(), values.end())) {
            EXPECT_EQ(DistinctSolutions(values), first) << Show(values);
        }
    }
    // Two rearrangements for each possible hand, where the loop above tries every order of a few.
    // Reversing and rotating both move the first and last values, so a result that leaned on
    // sorted input would show here.
    for (const auto &hand : zumeko::ValueMultisets()) {
        const std::array<int, 4> reversed = {hand[3], hand[2], hand[1], hand[0]};
        const std::array<int, 4> rotated = {hand[1], hand[2], hand[3], hand[0]};
        const Texts first = DistinctSolutions(hand);
        EXPECT_EQ(DistinctSolutions(reversed), first) << hand[0] << hand[1] << hand[2] << hand[3];
        EXPECT_EQ(DistinctSolutions(rotated), first) << hand[0] << hand[1] << hand[2] << hand[3];
    }
}

TEST(DistinctSolutions, EveryHandAgreesWithTheEvaluatorAndTheDealingSolver) {
    int solvable = 0;
    for (const auto &hand : zumeko::ValueMultisets()) {
        const std::vector<int> values(hand.begin(), hand.end());
        SCOPED_TRACE(Show(values));
        const Texts found = DistinctSolutions(values);
        // Sortedness matters for the next check as well: std::adjacent_find sees only neighbours,
        // and equal texts are sure to be neighbours only in a sorted list.
        EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
        EXPECT_EQ(std::adjacent_find(found.begin(), found.end()), found.end());
        for (const std::string &text : found)
            ExpectSound(text, values, 24);
        // Only solvability is compared, not the texts: one solver must find something exactly when
        // the other does.
        EXPECT_EQ(!found.empty(), !zumeko::SolveForTarget(values, 24).empty());
        solvable += found.empty() ? 0 : 1;
    }
    // Pins the total over all hands, so a fault shared by both solvers would still show. It agrees
    // with the stats row further down: 715 hands less 149 without a solution leaves 566.
    EXPECT_EQ(solvable, 566);
}

TEST(DistinctSolutions, LeaveOutWhatDoesNotFitAFraction) {
    // Products of these overflow 64 bits; the quotients and differences still count.
    const std::vector<int> values = {INT_MAX, INT_MAX, INT_MAX, INT_MAX};
    // With M for INT_MAX, M*M stays below 2^62 but M*M*M is near 2^93. Combinations that overflow
    // have to be dropped quietly, without throwing or wrapping round, while ones like (M+M)/(M+M)
    // = 1 must still be found.
    const Texts found = DistinctSolutions(values, 1);
    EXPECT_FALSE(found.empty());
    // The parentheses check is off because four equal values give false alarms: M/(M+M-M) is 1,
    // and so is M/M+M-M, although it is a different calculation.
    for (const std::string &text : found)
        ExpectSound(text, values, 1, false);
}

TEST(DistinctSolutions, RejectWhatCannotBeWritten) {
    // No values, one more than the accepted five, and a negative value. Zero is absent here
    // because it is a legal value, as the tables above show.
    const std::vector<std::vector<int>> badValues = {{}, {1, 2, 3, 4, 5, 6}, {3, -3, 8, 8}};
    for (const auto &values : badValues) {
        EXPECT_THROW(DistinctSolutions(values), std::invalid_argument) << Show(values);
    }
    // The target must not be negative either, while 0 is a valid target.
    EXPECT_THROW(DistinctSolutions(std::vector<int>{1, 5, 5}, -24), std::invalid_argument);
}

// ---- The steps of each solution ---------------------------------------------

std::string StepText(const zumeko::SolutionStep &step) {
    // The spaces keep the step's operator apart from the bar of a fraction: in "8 / 1/3 = 24" the
    // right operand is the fraction 1/3. ToString comes first so that the characters are appended
    // to a string and not added as integers.
    return step.left.ToString() + ' ' + step.op + ' ' + step.right.ToString() + " = " +
           step.result.ToString();
}

// A row singles out one solution of a hand by its exact text and lists only that one's steps. The
// hand's other solutions are not looked at.
struct StepsCase {
    const char *what;
    std::vector<int> values;
    int target;
    std::string text;                // one of the solutions
    std::vector<std::string> steps;  // its steps, as StepText writes them
};

std::ostream &operator<<(std::ostream &out, const StepsCase &c) {
    return out << c.what;
}

class Steps : public testing::TestWithParam<StepsCase> {};

TEST_P(Steps, AreTheTextWorkedAsItReads) {
    const StepsCase &c = GetParam();
    const std::vector<zumeko::Solution> found =
        zumeko::DistinctSolutionsWithSteps(c.values, c.target);
    // Looked up by text and not by position, so a row does not depend on how many solutions the
    // hand has or where this one sorts.
    const auto it = std::find_if(found.begin(), found.end(),
                                 [&](const zumeko::Solution &s) { return s.text == c.text; });
    // Has to be an ASSERT: the iterator is dereferenced just below, and going on with end() would
    // be undefined behaviour.
    ASSERT_NE(it, found.end()) << c.text;
    std::vector<std::string> steps;
    for (const zumeko::SolutionStep &step : it->steps)
        steps.push_back(StepText(step));
    EXPECT_EQ(steps, c.steps);
}

// Equal to 2^31-1, written out as 2147483647 in the last row's text. Five of them make kHuge
// through small intermediate results, for example kHuge*(kHuge/kHuge)*(kHuge/kHuge), so the
// solution exists even though its printed order cannot be worked.
constexpr int kHuge = INT_MAX;

// An empty step list has two meanings here: a lone value needs no step, and a solution whose
// printed order overflows has none to show. Code that reads steps must tell the two apart by the
// number of values. In the other rows each step takes in two operands and leaves one, so n values
// give n-1 steps.
INSTANTIATE_TEST_SUITE_P(
    Table, Steps,
    testing::Values(
        StepsCase{"a bracket is worked before the step that uses it",
                  {3, 3, 8, 8},
                  24,
                  "8/(3-8/3)",
                  {"8 / 3 = 8/3", "3 - 8/3 = 1/3", "8 / 1/3 = 24"}},
        StepsCase{"a sum is worked left to right as printed, not as it was found",
                  {4, 3, 2, 1},
                  24,
                  "(1+2+3)*4",
                  {"1 + 2 = 3", "3 + 3 = 6", "6 * 4 = 24"}},
        StepsCase{"two brackets: the left one first",
                  {3, 2, 3, 2},
                  24,
                  "(2+2)*(3+3)",
                  {"2 + 2 = 4", "3 + 3 = 6", "4 * 6 = 24"}},
        StepsCase{"a product inside a sum",
                  {1, 4, 4, 6},
                  24,
                  "(6-1)*4+4",
                  {"6 - 1 = 5", "5 * 4 = 20", "20 + 4 = 24"}},
        StepsCase{"the 1 put back on the first term of a sum",
                  {1, 2, 4, 10},
                  24,
                  "2*10*1+4",
                  {"2 * 10 = 20", "20 * 1 = 20", "20 + 4 = 24"}},
        StepsCase{
            "the 0 put back on the whole", {0, 4, 6}, 24, "4*6+0", {"4 * 6 = 24", "24 + 0 = 24"}},
        StepsCase{"a sum worth 0", {2, 3, 5}, 0, "2+3-5", {"2 + 3 = 5", "5 - 5 = 0"}},
        StepsCase{"five values",
                  {1, 1, 1, 1, 1},
                  5,
                  "(1+1)*(1+1)+1",
                  {"1 + 1 = 2", "1 + 1 = 2", "2 * 2 = 4", "4 + 1 = 5"}},
        StepsCase{"one value takes no step", {24}, 24, "24", {}},
        // Printed, the multiplied factors come first, and kHuge^3 leaves the range.
        StepsCase{"none when a step in the printed order would not fit",
                  {kHuge, kHuge, kHuge, kHuge, kHuge},
                  kHuge,
                  "2147483647*2147483647*2147483647/2147483647/2147483647",
                  {}}));

// Over every hand and a few targets: the same solutions as DistinctSolutions, and
// each one's steps take two values on the table (the values or earlier results)
// at a time, get each result right, use the operators the text writes and leave
// only the target.
TEST(Steps, MatchTheTextsAndWorkOutForEveryHand) {
    using zumeko::Fraction;
    // Works a step again with the Fraction functions, independently of the stored result. An
    // unknown operator or a zero divisor gives nullopt, which never equals a Fraction, so the
    // comparison below fails for such a step instead of passing by accident.
    const auto apply = [](const zumeko::SolutionStep &step) -> std::optional<Fraction> {
        switch (step.op) {
            case '+':
                return zumeko::Add(step.left, step.right);
            case '-':
                return zumeko::Subtract(step.left, step.right);
            case '*':
                return zumeko::Multiply(step.left, step.right);
            case '/':
                // The divisor is tested before Divide is called, so a bad step ends as a plain
                // mismatch with its text in the message.
                if (!step.right.IsZero())
                    return zumeko::Divide(step.left, step.right);
                break;
        }
        return std::nullopt;
    };
    // Runs every hand against each target, so zero results and targets other than the default are
    // covered too.
    for (int target : {24, 0, 1, 10, 36}) {
        for (const auto &hand : zumeko::ValueMultisets()) {
            const std::vector<int> values(hand.begin(), hand.end());
            SCOPED_TRACE(Show(values) + " -> " + std::to_string(target));
            const std::vector<zumeko::Solution> found =
                zumeko::DistinctSolutionsWithSteps(values, target);
            Texts texts;
            for (const zumeko::Solution &solution : found) {
                texts.push_back(solution.text);
                SCOPED_TRACE(solution.text);
                // Holds because card values are too small for any step to overflow, so the empty
                // list allowed for huge values cannot occur here.
                ASSERT_EQ(solution.steps.size(), values.size() - 1);
                // The values still free to be used. For 8/(3-8/3) it starts as 3 3 8 8, becomes 3
                // 8 8/3 after the first step, then 8 1/3, and ends as 24 alone.
                std::vector<Fraction> table(values.begin(), values.end());
                std::string ops;
                for (const zumeko::SolutionStep &step : solution.steps) {
                    // Each operand is removed before the next is looked for, so a step like 2 + 2
                    // needs two separate 2s on the table. Which of several equal entries goes
                    // makes no difference.
                    for (const Fraction &operand : {step.left, step.right}) {
                        const auto at = std::find(table.begin(), table.end(), operand);
                        // Stops before erase would be called with end(), which is undefined
                        // behaviour.
                        ASSERT_NE(at, table.end()) << StepText(step);
                        table.erase(at);
                    }
                    EXPECT_EQ(apply(step), step.result) << StepText(step);
                    table.push_back(step.result);
                    ops += step.op;
                }
                // Comparing the whole vector checks two things at once: the last result is the
                // target, and no value was left unused.
                EXPECT_EQ(table, std::vector<Fraction>{Fraction(target)});
                // Each of these characters in a text is a binary operator, because no printed
                // value carries a sign. Collecting them gives exactly one for each step.
                std::string written;
                std::copy_if(solution.text.begin(), solution.text.end(),
                             std::back_inserter(written), [](char ch) {
                                 return std::string_view("+-*/").find(ch) != std::string_view::npos;
                             });
                // Sorted because the two orders can differ: (2+2)*(3+3) writes + * + but is worked
                // as + + *. Only the count of each operator has to agree.
                std::sort(ops.begin(), ops.end());
                std::sort(written.begin(), written.end());
                EXPECT_EQ(ops, written);
            }
            // The two functions must return the same texts in the same order, not merely the same
            // set.
            EXPECT_EQ(texts, DistinctSolutions(values, target));
        }
    }
}

TEST(Steps, RejectLikeTheTexts) {
    // The variant with steps has to refuse no values, a negative value and a negative target with
    // the same exception type, so a caller can switch between the two without changing its error
    // handling.
    EXPECT_THROW(zumeko::DistinctSolutionsWithSteps(std::vector<int>{}), std::invalid_argument);
    EXPECT_THROW(zumeko::DistinctSolutionsWithSteps(std::vector<int>{3, -3, 8, 8}),
                 std::invalid_argument);
    EXPECT_THROW(zumeko::DistinctSolutionsWithSteps(std::vector<int>{1, 5, 5}, -24),
                 std::invalid_argument);
}

// ---- zumeko-cli solutions and stats --distinct ------------------------------

struct CliCase {
    const char *what;
    // What follows the program's name, one element for each argument. Four values may come
    // separately or joined by commas, as in "1,1,1,1", and options may stand before or after them.
    std::vector<std::string> args;
    // Matters only when the arguments name no hand: then each line is read as one hand and
    // answered by a count instead of the solutions.
    std::string input;
    // In the rows below, 0 means success, 1 a single hand without a solution, and 2 refused
    // arguments or an unreadable input line. The row "lines" holds both an unsolvable hand and a
    // bad line and expects 2.
    int status;
    std::string out;          // exact standard output
    std::string errContains;  // a part of standard error ("": must be empty)
};

std::ostream &operator<<(std::ostream &out, const CliCase &c) {
    return out << c.what;
}

class SolutionsCli : public testing::TestWithParam<CliCase> {};

TEST_P(SolutionsCli, PrintsAndExitsAsDocumented) {
    const CliCase &c = GetParam();
    // The command runs in-process on string streams, so both outputs can be compared without
    // starting a program or touching the real console.
    std::istringstream in(c.input);
    std::ostringstream out, err;
    EXPECT_EQ(zumeko::RunCli(c.args, in, out, err), c.status);
    EXPECT_EQ(out.str(), c.out);
    // The empty case needs its own branch: searching for "" succeeds in any string, so unexpected
    // error output would go unnoticed.
    if (c.errContains.empty()) {
        EXPECT_EQ(err.str(), "");
    } else {
        EXPECT_NE(err.str().find(c.errContains), std::string::npos) << err.str();
    }
}

// The command is stricter than the library: exactly four values from 1 to 10, more only with
// --jqk, and a target from 1 to 100. In line mode a bad line is reported on standard output in its
// place, and the lines after it are still answered. The figures tie in with the tests above: 1 2 3
// 4 has 3 solutions, 2 4 8 10 has 11, and 218+180+168 is 566. The 28561 draws are 13^4.
INSTANTIATE_TEST_SUITE_P(
    Table, SolutionsCli,
    testing::Values(
        CliCase{
            "one", {"solutions", "8", "3", "8", "3"}, "", 0, "8/(3-8/3)\n共 1 种不同解法\n", ""},
        CliCase{"none", {"solutions", "1,1,1,1"}, "", 1, "无解\n", ""},
        CliCase{"target",
                {"solutions", "--target", "1", "1", "1", "1", "1"},
                "",
                0,
                "(1+1)/(1+1)\n1*1*1*1\n1*1+1-1\n共 3 种不同解法\n",
                ""},
        CliCase{"jqk",
                {"solutions", "--jqk", "11-13", "13", "13", "12", "12"},
                "",
                0,
                "(12+12)*13/13\n12*13/13+12\n12+12+13-13\n共 3 种不同解法\n",
                ""},
        CliCase{"target_joined",
                {"solutions", "3", "3", "8", "8", "--target=24"},
                "",
                0,
                "8/(3-8/3)\n共 1 种不同解法\n",
                ""},
        CliCase{"lines",
                {"solutions"},
                "1 2 3 4\n1,1,1,1\r\nfoo\n8 3 8 3\n",
                2,
                "1 2 3 4 -> 共 3 种不同解法\n1 1 1 1 -> 无解\n"
                "error: 'foo' 不是整数\n8 3 8 3 -> 共 1 种不同解法\n",
                ""},
        CliCase{"lines_target",
                {"solutions", "--target", "10"},
                "1 2 3 4\n",
                0,
                "1 2 3 4 -> 共 7 种不同解法\n",
                ""},
        CliCase{
            "three_values", {"solutions", "1", "2", "3"}, "", 2, "", "需要四个牌的点数，却有 3 个"},
        CliCase{"five_values",
                {"solutions", "1", "2", "3", "4", "5"},
                "",
                2,
                "",
                "点数太多：一手牌是四个点数，却有 5 个"},
        CliCase{"negative_value",
                {"solutions", "1", "2", "3", "-4"},
                "",
                2,
                "",
                "牌的点数是 1 到 10，不是 -4"},
        CliCase{"zero_value",
                {"solutions", "0", "2", "3", "4"},
                "",
                2,
                "",
                "牌的点数是 1 到 10，不是 0"},
        CliCase{"target_zero",
                {"solutions", "1", "2", "3", "4", "--target", "0"},
                "",
                2,
                "",
                "--target 的值是 1 到 100 的整数，不是 '0'"},
        CliCase{"target_missing",
                {"solutions", "1", "2", "3", "4", "--target"},
                "",
                2,
                "",
                "--target 需要一个值"},
        CliCase{"target_negative",
                {"solutions", "1", "2", "3", "4", "--target", "-24"},
                "",
                2,
                "",
                "不是 '-24'"},
        CliCase{"unknown_option",
                {"solutions", "1", "2", "3", "4", "--all"},
                "",
                2,
                "",
                "没有 '--all' 这个选项"},
        CliCase{"stats_distinct",
                {"stats", "--distinct"},
                "",
                0,
                "没有解的点数组合：149 种（共 715 种）\n没有解的抽法：7685 种（共 28561 种）\n"
                "评为简单的点数组合：218 种（有解的共 566 种）\n评为中等的点数组合：180 "
                "种（有解的共 566 种）\n"
                "评为困难的点数组合：168 种（有解的共 566 种）\n"
                "恰好只有一种不同解法的点数组合：177 种（共 715 种）\n"
                "不同解法最多的点数组合：2 4 8 10（11 种）\n",
                ""},
        CliCase{"stats_unknown",
                {"stats", "--distinct", "--fast"},
                "",
                2,
                "",
                "没有 '--fast' 这个选项"}));

TEST(SolutionsCli, IsListedAndExplainedInTheHelp) {
    // Both forms must print the same usage line and exit with 0. The input stream is empty, so
    // "solutions --help" has to be answered as a request for help even though no hand was given.
    for (const std::vector<std::string> &args :
         {std::vector<std::string>{"--help"}, std::vector<std::string>{"solutions", "--help"}}) {
        std::istringstream in;
        std::ostringstream out, err;
        EXPECT_EQ(zumeko::RunCli(args, in, out, err), 0);
        EXPECT_NE(out.str().find("zumeko-cli solutions [A B C D] [RULES]"), std::string::npos)
            << out.str();
    }
}

}  // namespace
