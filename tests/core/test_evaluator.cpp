/*
 * Pins down what EvalExpression answers for ASCII text: an exact Fraction, or an EvalError whose
 * message names the fault. One table pairs texts with values, another pairs texts with a part of
 * the message. The EvalRobustness tests send very long, deeply nested or huge-valued texts through
 * a shared helper that folds both results into one string and bounds the time. The last test calls
 * ApplyOperator directly with values instead of text.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/evaluator.h"
#include "printable.h"

using zumeko::EvalError;
using zumeko::EvalExpression;
using zumeko::Fraction;

namespace {

struct ValueCase {
    std::string text;
    // Whole numbers in the table convert to Fraction implicitly; other values are built with F.
    Fraction value;
};
void PrintTo(const ValueCase &c, std::ostream *os) {
    *os << Printable(c.text);
}

class EvalValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(EvalValue, ComputesExactly) {
    EXPECT_EQ(EvalExpression(GetParam().text), GetParam().value) << GetParam().text;
}

// Uses value(), which throws when Make has no fraction to give, so a bad table entry cannot pass
// as a result.
Fraction F(std::int64_t num, std::int64_t den) {
    return Fraction::Make(num, den).value();
}

// Powers group from the left like the other operators: 2^3^2 is (2^3)^2 = 8^2 = 64, not 2^9 = 512.
// In 2^62+(2^62-1) the parentheses matter, because adding 2^62 twice first would reach 2^63, one
// past INT64_MAX. Leading zeros do not count towards a number's size, however many there are.
INSTANTIATE_TEST_SUITE_P(
    Table, EvalValue,
    ::testing::Values(
        // precedence and grouping from the left
        ValueCase{"2+3*4", 14}, ValueCase{"2*3-4/2", 4}, ValueCase{"10-2+3", 11},
        ValueCase{"(1+2+3)*4", 24}, ValueCase{"((1+2)*(3+4))", 21}, ValueCase{"3*2^2", 12},
        ValueCase{"2^3^2", 64}, ValueCase{"2^2^2*3", 48}, ValueCase{"12/2/3", 2},
        ValueCase{"2*3^2", 18}, ValueCase{"2^(1+1)^3", 64},
        // no truncation: fractions all the way
        ValueCase{"8/3*3", 8}, ValueCase{"7/2*2", 7}, ValueCase{"8/(3-8/3)", 24},
        ValueCase{"(8/(3-(8/3)))", 24}, ValueCase{"7/2", F(7, 2)}, ValueCase{"1/3+1/6", F(1, 2)},
        // negative intermediates are ordinary values
        ValueCase{"3-5+6", 4}, ValueCase{"1-2+5*5", 24}, ValueCase{"(1-5)*6", -24},
        ValueCase{"1-2", -1}, ValueCase{"(1-8)/2", F(-7, 2)}, ValueCase{"2/(1-3)", -1},
        // no wrap at 32 bits
        ValueCase{"65536*65536", 4294967296LL}, ValueCase{"2^31", 2147483648LL},
        ValueCase{"10^9*10", 10000000000LL}, ValueCase{"9223372036854775807", INT64_MAX},
        ValueCase{"2^62+(2^62-1)", INT64_MAX},
        // powers: whole exponents, negative ones give reciprocals
        ValueCase{"2^(1-2)", F(1, 2)}, ValueCase{"0^0", 1}, ValueCase{"(2/3)^(0-2)", F(9, 4)},
        ValueCase{"(1-2)^3", -1}, ValueCase{"1^9223372036854775807", 1},
        ValueCase{"(1-2)^(9223372036854775807-1)", 1}, ValueCase{"0^5", 0}, ValueCase{"2^(4/2)", 4},
        // numbers
        ValueCase{"24", 24}, ValueCase{"007", 7}, ValueCase{"0", 0},
        ValueCase{std::string(197, '0') + "1+1", 2}, ValueCase{std::string(5000, '0') + "1+1", 2}));

struct ErrorCase {
    std::string text;
    std::string reason;  // a part of what() that names the fault
};
void PrintTo(const ErrorCase &c, std::ostream *os) {
    *os << Printable(c.text);
}

class EvalFailure : public ::testing::TestWithParam<ErrorCase> {};

// Only EvalError is caught, so an exception of another type escapes and fails the case too.
TEST_P(EvalFailure, IsAnInputErrorWithItsReason) {
    try {
        EvalExpression(GetParam().text);
        FAIL() << GetParam().text << " evaluated";
    } catch (const EvalError &e) {
        const std::string what = e.what();
        EXPECT_NE(what.find(GetParam().reason), std::string::npos) << what;
        // A message must stay on one line even when the text it complains about holds odd
        // characters.
        EXPECT_EQ(what.find('\n'), std::string::npos) << "one line: " << what;
    }
}

// The limits are met exactly: 9223372036854775808 is INT64_MAX + 1 and fails as a number, while
// 2^63 has the same value but fails as a result. 3000000000*3000000000 is 9*10^18 and still fits;
// only the *2 goes beyond. The bytes EF BC 91 are a full-width 1, which the evaluator refuses
// because it reads ASCII only; NormalizeEntry has to run first.
INSTANTIATE_TEST_SUITE_P(
    Table, EvalFailure,
    ::testing::Values(
        ErrorCase{"", "empty"}, ErrorCase{"-3+5", "starts with the operator '-'"},
        ErrorCase{"+3", "starts with"}, ErrorCase{"3*-2", "two operators in a row at position 3"},
        ErrorCase{"6*4+", "ends with the operator '+'"},
        ErrorCase{"()", "empty parentheses at position 1"}, ErrorCase{"(1+2", "never closed"},
        ErrorCase{"((1", "2 '(' are never closed"},
        ErrorCase{"1+2)", "')' at position 4 has no matching '('"}, ErrorCase{")", "no matching"},
        ErrorCase{"(-1)", "follows '('"}, ErrorCase{"(1+)", "has no number after it"},
        ErrorCase{"2(3)", "'(' at position 2 needs an operator"},
        ErrorCase{"(2)3", "cannot follow ')'"}, ErrorCase{"(2)(3)", "needs an operator"},
        ErrorCase{"(", "ends with '('"}, ErrorCase{"24/0", "division by zero"},
        ErrorCase{"1/(2-2)", "division by zero"}, ErrorCase{"0^(0-1)", "division by zero"},
        ErrorCase{"2^(1/2)", "exponent 1/2 is not a whole number"},
        ErrorCase{"10^10^10", "beyond the range"}, ErrorCase{"2^63", "beyond the range"},
        ErrorCase{"9223372036854775808", "the number at position 1 is too large"},
        ErrorCase{"3000000000*3000000000*2", "beyond the range"},
        ErrorCase{"1 + 2", "unexpected character U+0020 at position 2"},
        ErrorCase{"2x3", "unexpected character 'x' at position 2"}, ErrorCase{"1.5", "'.'"},
        ErrorCase{"\xef\xbc\x91", "byte 0xEF at position 1"},
        // syntax is judged before any arithmetic
        ErrorCase{"1/0+", "ends with the operator"}));

// Texts that could overflow a recursive parser's stack, allocate without
// bound or loop for long: each must give a value or an input error, fast.
class EvalRobustness : public ::testing::Test {
protected:
    // Runs text; answers the value or "error: <what()>".
    static std::string Outcome(const std::string &text) {
        // A steady clock keeps the elapsed time right even if the system time is changed during
        // the run. The check further down is an EXPECT because an ASSERT returns without a value,
        // which a function answering a string cannot do.
        const auto start = std::chrono::steady_clock::now();
        std::string outcome;
        try {
            outcome = EvalExpression(text).ToString();
        } catch (const EvalError &e) {
            // The prefix keeps a failure from being mistaken for a value. Exceptions other than
            // EvalError are not turned into text, so running out of memory, for one, fails the
            // test.
            outcome = std::string("error: ") + e.what();
        }
        // Not a speed measurement (bench/ has those): a guard against
        // exponential or unbounded work, with ample room for sanitizers.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
        return outcome;
    }
};

TEST_F(EvalRobustness, DeepNestingUsesNoCallStack) {
    // Deep enough that a parser spending a call frame on each parenthesis would exhaust an
    // ordinary stack.
    const std::size_t depth = 1'000'000;
    EXPECT_EQ(Outcome(std::string(depth, '(') + "24" + std::string(depth, ')')), "24");
    EXPECT_EQ(Outcome(std::string(depth, '(') + "24" + std::string(depth - 1, ')')),
              "error: a '(' is never closed");
    std::string sums;
    // Unlike the bare parentheses above, each level here leaves a 1 and a + waiting until its
    // parenthesis closes, so pending operands pile up as well. The 200,000 ones and the innermost
    // 1 add up to 200001.
    for (int k = 0; k < 200'000; ++k)
        sums += "1+(";
    sums += '1';
    sums.append(200'000, ')');
    EXPECT_EQ(Outcome(sums), "200001");
}

TEST_F(EvalRobustness, LongChainsAndLongEntries) {
    std::string chain = "1";
    // Starts at 1 because the chain already holds its first 1: 99,999 additions give 100000.
    for (int k = 1; k < 100'000; ++k)
        chain += "+1";
    EXPECT_EQ(Outcome(chain), "100000");

    std::string megabyte;
    while (megabyte.size() < (1u << 20))
        megabyte += "8/(3-8/3)*1+";
    // The last unit ends in +, so a final 0 completes the expression without changing the sum.
    megabyte += "0";
    // Each unit is 12 characters long and worth 24; the subtracted 1 is the closing 0. Whole units
    // are appended until the length reaches 1,048,576, which takes 87,382 of them and gives
    // 2097168.
    const std::size_t units = (megabyte.size() - 1) / 12;
    EXPECT_EQ(Outcome(megabyte), std::to_string(24 * units));
    EXPECT_EQ(Outcome(std::string(1u << 20, '9')), "error: the number at position 1 is too large");
}

TEST_F(EvalRobustness, HugePowersFailBeforeAnyWork) {
    // After k squarings the value is 2^(2^k): the fifth gives 2^32, and the sixth would give 2^64,
    // out of range with most of the tower still to come.
    std::string tower = "2";
    for (int k = 0; k < 100; ++k)
        tower = "(" + tower + ")^2";
    EXPECT_EQ(Outcome(tower), "error: a value goes beyond the range of 64-bit fractions");
    // The exponent 3^20 = 3486784401 is itself in range, so it is the outer power that must be
    // refused. The next two lines drive the denominator out of range instead of the numerator.
    EXPECT_EQ(Outcome("2^(3^20)"), "error: a value goes beyond the range of 64-bit fractions");
    EXPECT_EQ(Outcome("(1/2)^(3^20)"), "error: a value goes beyond the range of 64-bit fractions");
    EXPECT_EQ(Outcome("2^(0-3^39)"), "error: a value goes beyond the range of 64-bit fractions");
    // A huge exponent is no error by itself. Multiplying 3^39 times, about 4*10^18 steps, would
    // never meet the time limit, so the answer has to come by a shorter way.
    EXPECT_EQ(Outcome("1^(3^39)"), "1");
}

TEST_F(EvalRobustness, OddBytesAreNamed) {
    EXPECT_EQ(Outcome(std::string("1+\0", 3) + "2"),
              "error: unexpected character U+0000 at position 3");
    EXPECT_EQ(Outcome(std::string(10'000, '7')), "error: the number at position 1 is too large");
    EXPECT_EQ(Outcome("1+\x7f"), "error: unexpected character U+007F at position 3");
}

// The one step the evaluator applies, for values that were never text.
TEST(ApplyOperator, IsTheEvaluatorsStep) {
    using zumeko::ApplyOperator;
    using zumeko::Fraction;
    EXPECT_EQ(ApplyOperator('/', 8, 3), Fraction::Make(8, 3));
    // A negative exponent gives the reciprocal: 2^-2 = 1/4.
    EXPECT_EQ(ApplyOperator('^', 2, -2), Fraction::Make(1, 4));
    EXPECT_THROW(ApplyOperator('/', 1, 0), zumeko::EvalError);
    EXPECT_THROW(ApplyOperator('^', 2, *Fraction::Make(1, 2)), zumeko::EvalError);
    // An unknown operator character is reported as std::invalid_argument, while operands that
    // cannot be combined, as in the two lines above, give EvalError.
    EXPECT_THROW(ApplyOperator('%', 1, 1), std::invalid_argument);
}

}  // namespace
