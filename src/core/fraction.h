// Exact rational numbers with a signed 64-bit numerator and denominator.
// Every value is kept reduced with a positive denominator; arithmetic that
// would leave that range answers "no value" instead of wrapping.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zumeko {

class Fraction {
public:
    constexpr Fraction() = default;
    // INT64_MIN is outside the range (see above); arithmetic on it answers no value.
    constexpr Fraction(std::int64_t whole) : FNum(whole) {}  // NOLINT: a whole number is a fraction

    // num/den reduced; no value when den is 0 or the reduced form does not fit.
    static std::optional<Fraction> Make(std::int64_t num, std::int64_t den);

    std::int64_t Num() const { return FNum; }
    std::int64_t Den() const { return FDen; }
    bool IsInteger() const { return FDen == 1; }
    bool IsZero() const { return FNum == 0; }

    // "p" for a whole number, otherwise "p/q" in lowest terms with the sign on p.
    std::string ToString() const;

    friend bool operator==(const Fraction &, const Fraction &) = default;

private:
    // num/den (den != 0) reduced, from parts as wide as a product of two
    // fractions' parts; no value when the reduced form does not fit. Make and
    // the arithmetic all end here.
    friend std::optional<Fraction> Reduced(__int128 num, __int128 den);

    std::int64_t FNum = 0;
    std::int64_t FDen = 1;
};

// Each answers no value when the exact result does not fit the range above.
std::optional<Fraction> Add(const Fraction &a, const Fraction &b);
std::optional<Fraction> Subtract(const Fraction &a, const Fraction &b);
std::optional<Fraction> Multiply(const Fraction &a, const Fraction &b);
// b must not be zero.
std::optional<Fraction> Divide(const Fraction &a, const Fraction &b);
// base^exponent for any whole exponent; a negative exponent needs a non-zero base.
// 0^0 is 1. Gives up as soon as an intermediate result leaves the range, so
// the work is bounded by about 64 squarings whatever the exponent.
std::optional<Fraction> Power(const Fraction &base, std::int64_t exponent);

// a < b, exactly.
bool Less(const Fraction &a, const Fraction &b);

}  // namespace zumeko
