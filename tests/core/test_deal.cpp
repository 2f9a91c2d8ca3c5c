#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

#include "core/deal.h"
#include "core/difficulty.h"
#include "core/solver.h"

using namespace zumeko;

namespace {

TEST(Cards, NumbersSuitsRanksAndValues) {
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 0; rank < 13; ++rank) {
            const int id = CardIdOf(suit, rank);
            EXPECT_EQ(id, 13 * suit + rank + 1);
            EXPECT_EQ(SuitOf(id), suit);
            EXPECT_EQ(RankOf(id), rank);
            EXPECT_EQ(PointValue(id), rank < 10 ? rank + 1 : 10) << RankName(rank);
        }
    }
    EXPECT_EQ(CardIdOf(0, 0), 1);    // ace of clubs
    EXPECT_EQ(CardIdOf(3, 12), 52);  // king of spades
    EXPECT_EQ(SuitName(2), "hearts");
    EXPECT_EQ(RankName(0), "A");
    EXPECT_EQ(RankName(9), "10");
    EXPECT_EQ(RankName(12), "K");
}

TEST(Cards, OutOfRangeIsRefused) {
    EXPECT_THROW(CardIdOf(4, 0), std::out_of_range);
    EXPECT_THROW(CardIdOf(-1, 0), std::out_of_range);
    EXPECT_THROW(CardIdOf(0, 13), std::out_of_range);
    // The card backs have numbers of their own, but no suit or value.
    for (int id : {0, 53, 57, -1}) {
        EXPECT_THROW(SuitOf(id), std::out_of_range) << id;
        EXPECT_THROW(PointValue(id), std::out_of_range) << id;
    }
    EXPECT_THROW(SuitName(4), std::out_of_range);
    EXPECT_THROW(RankName(-1), std::out_of_range);
}

// 715 different ascending hands of values 1..10 are all there are, so this
// also shows that none is missing.
TEST(Cards, ValueMultisetsAreEveryHandOnce) {
    const std::vector<std::array<int, 4>> hands = ValueMultisets();
    EXPECT_EQ(hands.size(), 715u);
    const std::set<std::array<int, 4>> different(hands.begin(), hands.end());
    EXPECT_EQ(different.size(), hands.size());
    for (const auto &hand : hands) {
        EXPECT_TRUE(hand[0] >= 1 && hand[0] <= hand[1] && hand[1] <= hand[2] &&
                    hand[2] <= hand[3] && hand[3] <= 10);
    }
}

TEST(Deal, OneCardPerSuitInSlotOrderFromTheSeed) {
    std::vector<int> seen(53);
    for (std::uint32_t seed = 0; seed < 2000; ++seed) {
        const auto cards = DrawHand(seed);
        EXPECT_EQ(cards, DrawHand(seed));
        for (int slot = 0; slot < 4; ++slot) {
            ASSERT_EQ(SuitOf(cards[slot]), slot);
            ++seen[cards[slot]];
        }
    }
    // Every card turns up in its slot.
    for (int id = 1; id <= 52; ++id)
        EXPECT_GT(seen[id], 0) << id;
    // The hand is the slot draws of one generator, clubs first.
    Random rng(777);
    std::array<int, 4> bySlot{};
    for (int suit = 0; suit < 4; ++suit)
        bySlot[suit] = DrawSlotCard(rng, suit);
    EXPECT_EQ(DrawHand(777), bySlot);
}

// Seeds whose hand has a solution, and seeds whose hand has none.
class DealLoop : public ::testing::Test {
protected:
    static std::array<int, 4> ValuesOf(std::uint32_t seed) {
        std::array<int, 4> values{};
        const auto cards = DrawHand(seed);
        for (int slot = 0; slot < 4; ++slot)
            values[slot] = PointValue(cards[slot]);
        return values;
    }
    static bool Solvable(std::uint32_t seed) { return HasSolution(ValuesOf(seed), 24); }
    static std::uint32_t FindSeed(bool solvable, std::uint32_t from = 0) {
        while (Solvable(from) != solvable)
            ++from;
        return from;
    }
};

TEST_F(DealLoop, DealsAgainUntilSolvable) {
    const std::uint32_t bad1 = FindSeed(false);
    const std::uint32_t bad2 = FindSeed(false, bad1 + 1);
    const std::uint32_t good = FindSeed(true);
    // The clock reads: bad1 three times (the same millisecond), bad2, then good.
    std::vector<std::uint32_t> readings{bad1, bad1, bad1, bad2, good, 99};
    std::size_t next = 0;
    const DealtHand hand = DealSolvableHand([&] { return readings.at(next++); });
    EXPECT_EQ(next, 5u) << "stops at the first solvable reading";
    EXPECT_EQ(hand.draws, 3) << "a repeated reading draws no new hand";
    EXPECT_EQ(hand.cardIds, DrawHand(good));
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(hand.values[slot], PointValue(hand.cardIds[slot]));
    EXPECT_EQ(hand.solution, SolveForTarget(hand.values, 24));
    EXPECT_FALSE(hand.solution.empty());
}

TEST_F(DealLoop, AStuckClockIsReportedNotAHang) {
    const std::uint32_t bad = FindSeed(false);
    EXPECT_THROW(DealSolvableHand([&] { return bad; }), std::runtime_error);
    // A solvable hand outside the band asked for is a failed reading too.
    const std::uint32_t good = FindSeed(true);
    const Band band = RateHand(ValuesOf(good))->band;
    const Band other = band == Band::Hard ? Band::Easy : Band::Hard;
    EXPECT_THROW(DealSolvableHand([&] { return good; }, other), std::runtime_error);
}

// With a band the deal goes on through the same readings until a solvable hand
// in that band turns up; the readings it passes are the ones a player would
// have been dealt or refused without a band.
TEST_F(DealLoop, ABandDealsTheFirstReadingInIt) {
    for (Band band : kBands) {
        std::uint32_t expected = 0;
        int draws = 1;
        while (!Solvable(expected) || RateHand(ValuesOf(expected))->band != band) {
            ++expected;
            ++draws;
        }
        std::uint32_t ms = 0;
        const DealtHand hand = DealSolvableHand([&] { return ms++; }, band);
        EXPECT_EQ(hand.seed, expected) << BandKeyword(band);
        EXPECT_EQ(hand.draws, draws) << BandKeyword(band);
        EXPECT_EQ(hand.cardIds, DrawHand(expected));
        EXPECT_EQ(RateHand(hand.values)->band, band);
        EXPECT_EQ(hand.solution, SolveForTarget(hand.values, 24));
    }
}

// The reading of the hand dealt before is passed over like a failed one, so
// a second deal within the same millisecond waits for the next.
TEST_F(DealLoop, ThePreviousReadingIsNotDealtAgain) {
    const std::uint32_t good = FindSeed(true);
    const std::uint32_t next = FindSeed(true, good + 1);
    std::vector<std::uint32_t> readings{good, good, next};
    std::size_t at = 0;
    const auto clock = [&] { return readings.at(at++); };
    const DealtHand first = DealSolvableHand(clock);
    EXPECT_EQ(first.seed, good);
    const DealtHand second = DealSolvableHand(clock, std::nullopt, first.seed);
    EXPECT_EQ(second.seed, next);
    EXPECT_EQ(second.draws, 1);
    EXPECT_THROW(DealSolvableHand([&] { return good; }, std::nullopt, good), std::runtime_error);
}

}  // namespace
