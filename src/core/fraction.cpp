#include "core/fraction.h"

#include <limits>

namespace zumeko {
namespace {

using Wide = __int128;
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

Wide Gcd(Wide a, Wide b) {
    if (a < 0)
        a = -a;
    if (b < 0)
        b = -b;
    while (b != 0) {
        Wide t = a % b;
        a = b;
        b = t;
    }
    return a;
}

}  // namespace

// The numerator is kept within +-INT64_MAX so that negating a value can never overflow.
std::optional<Fraction> Reduced(Wide num, Wide den) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const Wide g = Gcd(num, den);
    if (g > 1) {
        num /= g;
        den /= g;
    }
    if (num > kMax || num < -static_cast<Wide>(kMax) || den > kMax)
        return std::nullopt;
    Fraction f;
    f.FNum = static_cast<std::int64_t>(num);
    f.FDen = static_cast<std::int64_t>(den);
    return f;
}

std::optional<Fraction> Fraction::Make(std::int64_t num, std::int64_t den) {
    if (den == 0)
        return std::nullopt;
    return Reduced(num, den);
}

std::string Fraction::ToString() const {
    if (FDen == 1)
        return std::to_string(FNum);
    return std::to_string(FNum) + "/" + std::to_string(FDen);
}

namespace {

// a + b, or a - b when `minus`. Not a + (-b): negating b's numerator could
// itself overflow. Two whole numbers take the 64-bit path.
std::optional<Fraction> SumOf(const Fraction &a, const Fraction &b, bool minus) {
    if (a.Den() == 1 && b.Den() == 1) {
        std::int64_t r;
        const bool overflow = minus ? __builtin_sub_overflow(a.Num(), b.Num(), &r)
                                    : __builtin_add_overflow(a.Num(), b.Num(), &r);
        if (overflow || r == std::numeric_limits<std::int64_t>::min())
            return std::nullopt;
        return Fraction(r);
    }
    const Wide x = Wide(a.Num()) * b.Den();
    const Wide y = Wide(b.Num()) * a.Den();
    return Reduced(minus ? x - y : x + y, Wide(a.Den()) * b.Den());
}

}  // namespace

std::optional<Fraction> Add(const Fraction &a, const Fraction &b) {
    return SumOf(a, b, false);
}

std::optional<Fraction> Subtract(const Fraction &a, const Fraction &b) {
    return SumOf(a, b, true);
}

std::optional<Fraction> Multiply(const Fraction &a, const Fraction &b) {
    return Reduced(Wide(a.Num()) * b.Num(), Wide(a.Den()) * b.Den());
}

std::optional<Fraction> Divide(const Fraction &a, const Fraction &b) {
    if (b.IsZero())
        return std::nullopt;
    return Reduced(Wide(a.Num()) * b.Den(), Wide(a.Den()) * b.Num());
}

std::optional<Fraction> Power(const Fraction &base, std::int64_t exponent) {
    if (exponent == 0)
        return Fraction(1);
    Fraction b = base;
    if (exponent < 0) {
        if (base.IsZero())
            return std::nullopt;
        auto reciprocal = Fraction::Make(base.Den(), base.Num());
        if (!reciprocal)
            return std::nullopt;
        b = *reciprocal;
    }
    // |exponent| without overflow for INT64_MIN.
    std::uint64_t e =
        exponent < 0 ? std::uint64_t(0) - std::uint64_t(exponent) : std::uint64_t(exponent);
    // 0, 1 and -1 never grow, so a huge exponent must not cost a long loop.
    if (b.IsZero() || (b.Den() == 1 && (b.Num() == 1 || b.Num() == -1))) {
        if (b.Num() == -1 && (e & 1) == 0)
            return Fraction(1);
        return b;
    }
    // Any other base at least doubles its numerator or denominator with every
    // squaring, so the loop leaves the range within 64 rounds.
    Fraction result(1);
    for (;;) {
        if (e & 1) {
            auto r = Multiply(result, b);
            if (!r)
                return std::nullopt;
            result = *r;
        }
        e >>= 1;
        if (e == 0)
            return result;
        auto sq = Multiply(b, b);
        if (!sq)
            return std::nullopt;
        b = *sq;
    }
}

bool Less(const Fraction &a, const Fraction &b) {
    return Wide(a.Num()) * b.Den() < Wide(b.Num()) * a.Den();
}

}  // namespace zumeko
