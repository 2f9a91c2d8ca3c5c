/*
 * Checks exact 64-bit fractions: how Make reduces them, how they print and compare, and what
 * arithmetic answers at the limits of the range. Add, Subtract, Multiply and Divide share one
 * table through a function pointer, and Power has its own. An operation that has no result, or one
 * that does not fit, answers an empty optional, so the tables hold the expected value or nullopt
 * side by side.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/fraction.h"

using zumeko::Fraction;

namespace {

// The range is symmetric, from -kMax to kMax.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
// One step outside the range: Make refuses it as a whole number, but the Fraction constructor
// takes it, so the tables can hand it to the operations as an operand.
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Goes through Make, so the result is reduced; value() throws when the expected fraction itself
// cannot be made.
Fraction F(std::int64_t num, std::int64_t den = 1) {
    return Fraction::Make(num, den).value();
}

// Equal values must have one form, with a positive denominator and no common factor: 6/-4 becomes
// -3/2, and 0/-7 becomes 0/1.
TEST(Fraction, MakeReducesAndPutsTheSignOnTheNumerator) {
    EXPECT_EQ(F(6, 4), F(3, 2));
    EXPECT_EQ(F(6, -4).Num(), -3);
    EXPECT_EQ(F(6, -4).Den(), 2);
    EXPECT_EQ(F(-6, -4), F(3, 2));
    EXPECT_EQ(F(0, -7), Fraction(0));
    EXPECT_EQ(F(0, -7).Den(), 1);
    EXPECT_EQ(F(kMax, kMax), Fraction(1));
    EXPECT_FALSE(Fraction::Make(1, 0));
    // -2^63 has no positive counterpart, so it is outside the range...
    EXPECT_FALSE(Fraction::Make(kMin, 1));
    // As a denominator, -2^63 would have to change sign to become positive, and 2^63 does not fit.
    EXPECT_FALSE(Fraction::Make(1, kMin));
    // ...unless it reduces into it.
    EXPECT_EQ(F(kMin, 2), Fraction(kMin / 2));
}

TEST(Fraction, ToStringIsWholeOrLowestTerms) {
    EXPECT_EQ(Fraction(24).ToString(), "24");
    EXPECT_EQ(Fraction(-24).ToString(), "-24");
    EXPECT_EQ(F(14, 4).ToString(), "7/2");
    // The sign is printed in front, whichever part it was given on.
    EXPECT_EQ(F(7, -2).ToString(), "-7/2");
    EXPECT_EQ(Fraction(0).ToString(), "0");
}

using BinaryOp = std::optional<Fraction> (*)(const Fraction &, const Fraction &);

struct ArithmeticCase {
    const char *name;
    // All four operations have the same signature, so one test body serves them.
    BinaryOp op;
    Fraction a, b;
    std::optional<Fraction> result;  // nullopt: leaves the range
};
void PrintTo(const ArithmeticCase &c, std::ostream *os) {
    *os << c.name << ' ' << c.a.ToString() << ' ' << c.b.ToString();
}

class FractionArithmetic : public ::testing::TestWithParam<ArithmeticCase> {};

// The expected optional is compared as a whole, so a value where none is due fails just like a
// wrong value.
TEST_P(FractionArithmetic, IsExactOrAnswersNoValue) {
    const auto &c = GetParam();
    EXPECT_EQ(c.op(c.a, c.b), c.result) << c.name << ' ' << c.a.ToString() << ' ' << c.b.ToString();
}

// The range applies to the reduced result, not to steps on the way: kMax/2 + kMax/2 has the
// numerator sum 2*kMax but answers kMax. 1/kMax + 1/(kMax-1) has no common factor to cancel, so
// its denominator of about 2^126 leaves the range. 3037000500 squared is 9223372037000250000, just
// above 2^63-1.
INSTANTIATE_TEST_SUITE_P(
    Table, FractionArithmetic,
    ::testing::Values(ArithmeticCase{"add", zumeko::Add, F(1, 3), F(1, 6), F(1, 2)},
                      ArithmeticCase{"add", zumeko::Add, kMax, 0, kMax},
                      ArithmeticCase{"add", zumeko::Add, kMax, 1, std::nullopt},
                      ArithmeticCase{"add", zumeko::Add, -kMax, -1, std::nullopt},
                      ArithmeticCase{"add", zumeko::Add, F(kMax, 2), F(kMax, 2), kMax},
                      ArithmeticCase{"add", zumeko::Add, F(1, kMax), F(1, kMax - 1), std::nullopt},
                      ArithmeticCase{"subtract", zumeko::Subtract, 3, 5, -2},
                      ArithmeticCase{"subtract", zumeko::Subtract, F(1, 2), F(1, 3), F(1, 6)},
                      ArithmeticCase{"subtract", zumeko::Subtract, -kMax, 1, std::nullopt},
                      ArithmeticCase{"subtract", zumeko::Subtract, 0, -kMax, kMax},
                      // a value outside the range is refused, not negated into undefined behaviour
                      ArithmeticCase{"subtract", zumeko::Subtract, 0, kMin, std::nullopt},
                      ArithmeticCase{"subtract", zumeko::Subtract, F(1, 2), kMin, std::nullopt},
                      ArithmeticCase{"multiply", zumeko::Multiply, 65536, 65536, 4294967296LL},
                      ArithmeticCase{"multiply", zumeko::Multiply, F(2, 3), F(3, 2), 1},
                      ArithmeticCase{"multiply", zumeko::Multiply, 3037000500LL, 3037000500LL,
                                     std::nullopt},
                      ArithmeticCase{"multiply", zumeko::Multiply, F(kMax, 3), F(3, kMax), 1},
                      ArithmeticCase{"multiply", zumeko::Multiply, kMin, 1, std::nullopt},
                      ArithmeticCase{"divide", zumeko::Divide, 8, F(1, 3), 24},
                      ArithmeticCase{"divide", zumeko::Divide, 1, -2, F(-1, 2)},
                      ArithmeticCase{"divide", zumeko::Divide, 1, 0, std::nullopt},
                      ArithmeticCase{"divide", zumeko::Divide, 1, F(1, kMax), kMax},
                      ArithmeticCase{"divide", zumeko::Divide, 1, kMin, std::nullopt}));

struct PowerCase {
    Fraction base;
    std::int64_t exponent;
    // nullopt stands both for a result outside the range and for zero raised to a negative
    // exponent.
    std::optional<Fraction> result;
};
void PrintTo(const PowerCase &c, std::ostream *os) {
    *os << c.base.ToString() << '^' << c.exponent;
}

class FractionPower : public ::testing::TestWithParam<PowerCase> {};

TEST_P(FractionPower, IsExactAndBounded) {
    const auto &c = GetParam();
    EXPECT_EQ(zumeko::Power(c.base, c.exponent), c.result)
        << c.base.ToString() << '^' << c.exponent;
}

// (-2)^63 would be exactly -2^63 and is refused, as the range is symmetric. The exponent kMin has
// no positive counterpart in 64 bits, yet 1 and -1 must still give a value for it: kMin is even,
// so (-1)^kMin is 1, while kMax is odd and gives -1. 3^39 is the highest power of 3 that fits.
INSTANTIATE_TEST_SUITE_P(
    Table, FractionPower,
    ::testing::Values(PowerCase{2, 10, 1024}, PowerCase{2, 62, std::int64_t(1) << 62},
                      PowerCase{2, 63, std::nullopt}, PowerCase{-2, 63, std::nullopt},
                      PowerCase{-2, 3, -8}, PowerCase{F(2, 3), 3, F(8, 27)},
                      PowerCase{2, -2, F(1, 4)}, PowerCase{F(-2, 3), -3, F(-27, 8)},
                      PowerCase{0, 0, 1}, PowerCase{0, 7, 0}, PowerCase{0, -1, std::nullopt},
                      PowerCase{1, kMax, 1}, PowerCase{1, kMin, 1}, PowerCase{-1, kMax, -1},
                      PowerCase{-1, kMax - 1, 1}, PowerCase{-1, kMin, 1},
                      PowerCase{2, kMax, std::nullopt}, PowerCase{2, kMin, std::nullopt},
                      PowerCase{F(1, 2), kMax, std::nullopt},
                      PowerCase{3, 39, 4052555153018976267LL}, PowerCase{kMin, -1, std::nullopt},
                      PowerCase{kMax, 1, kMax}, PowerCase{kMax, -1, F(1, kMax)}));

TEST(Fraction, LessComparesExactly) {
    // The equal pair in the next check fixes the order as strict: a value is not less than itself.
    EXPECT_TRUE(zumeko::Less(F(1, 3), F(1, 2)));
    EXPECT_FALSE(zumeko::Less(F(1, 2), F(1, 2)));
    EXPECT_TRUE(zumeko::Less(F(-1, 2), F(-1, 3)));
    // Neighbours that a double could not tell apart.
    EXPECT_FALSE(zumeko::Less(F(kMax - 1, kMax), F(kMax - 2, kMax - 1)));
    // These are 1 - 1/(kMax-1) and 1 - 1/kMax. Cross-multiplied, the two products are near 2^126
    // and differ by exactly 1, so neither 64-bit products nor rounding would do.
    EXPECT_TRUE(zumeko::Less(F(kMax - 2, kMax - 1), F(kMax - 1, kMax)));
}

}  // namespace
