#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "core/random.h"

using zumeko::Random;

namespace {

TEST(Random, SameSeedSameStream) {
    Random a(123456), b(123456), c(123457);
    std::vector<int> fromA, fromB, fromC;
    for (int k = 0; k < 50; ++k) {
        fromA.push_back(a.Below(13));
        fromB.push_back(b.Below(13));
        fromC.push_back(c.Below(13));
    }
    EXPECT_EQ(fromA, fromB);
    // Neighbouring milliseconds are neighbouring seeds; their streams differ.
    EXPECT_NE(fromA, fromC);
}

TEST(Random, StaysBelowTheBound) {
    Random rng(0);
    for (int bound : {1, 2, 13, 1000, 0x7fffffff}) {
        for (int k = 0; k < 2000; ++k) {
            const int v = rng.Below(bound);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, bound);
        }
    }
    EXPECT_THROW(rng.Below(0), std::invalid_argument);
    EXPECT_THROW(rng.Below(-5), std::invalid_argument);
}

// Each of the 13 ranks equally likely: a chi-square test over fixed seeds
// (deterministic, so never flaky), both along one stream and across the
// first draw of consecutive seeds, which is how the deal uses it.
TEST(Random, RanksAreEquallyLikely) {
    constexpr int kDraws = 130'000;
    const auto chiSquare = [](const std::array<int, 13> &counts) {
        const double expected = double(kDraws) / 13;
        double sum = 0;
        for (int c : counts)
            sum += (c - expected) * (c - expected) / expected;
        return sum;
    };
    std::array<int, 13> alongStream{}, acrossSeeds{};
    Random rng(42);
    for (int k = 0; k < kDraws; ++k) {
        ++alongStream[rng.Below(13)];
        ++acrossSeeds[Random(std::uint32_t(k)).Below(13)];
    }
    // 12 degrees of freedom: 32.9 is the 0.1 % point.
    EXPECT_LT(chiSquare(alongStream), 32.9);
    EXPECT_LT(chiSquare(acrossSeeds), 32.9);
}

TEST(Random, TimeOfDayIsWithinADay) {
    EXPECT_LT(zumeko::SystemTimeOfDayMs(), 24u * 60 * 60 * 1000);
}

}  // namespace
