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

TEST(Cards, FaceCardsAreWorthWhatTheRulesSay) {
    const Rules thirteen{FaceValues::ElevenToThirteen};
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 0; rank < 13; ++rank)
            EXPECT_EQ(PointValue(CardIdOf(suit, rank), thirteen), rank + 1) << RankName(rank);
    }
    EXPECT_THROW(PointValue(53, thirteen), std::out_of_range);
}

// 715 different ascending hands of values 1..10 (1,820 of 1..13) are all
// there are, so this also shows that none is missing.
TEST(Cards, ValueMultisetsAreEveryHandOnce) {
    for (const auto &[rules, count] :
         {std::pair{Rules{}, 715u}, std::pair{Rules{FaceValues::ElevenToThirteen}, 1820u}}) {
        const std::vector<std::array<int, 4>> hands = ValueMultisets(rules);
        EXPECT_EQ(hands.size(), count);
        const std::set<std::array<int, 4>> different(hands.begin(), hands.end());
        EXPECT_EQ(different.size(), hands.size());
        for (const auto &hand : hands) {
            EXPECT_TRUE(hand[0] >= 1 && hand[0] <= hand[1] && hand[1] <= hand[2] &&
                        hand[2] <= hand[3] && hand[3] <= rules.MaxValue());
        }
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

// The deal reads the clock once and goes on to the next millisecond's seed
// after each failed draw, without waiting: the hands dealt are those a clock
// that moved on a millisecond after each failed draw gave.
TEST_F(DealLoop, DealsAgainFromTheNextMillisecondWithoutWaiting) {
    const std::uint32_t bad = FindSeed(false);
    const std::uint32_t good = FindSeed(true, bad);
    int readings = 0;
    const DealtHand hand = DealSolvableHand([&] {
        ++readings;
        return bad;
    });
    EXPECT_EQ(readings, 1) << "the clock is read once";
    EXPECT_EQ(hand.seed, good);
    EXPECT_EQ(hand.draws, int(good - bad) + 1);
    EXPECT_EQ(hand.cardIds, DrawHand(good));
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(hand.values[slot], PointValue(hand.cardIds[slot]));
    EXPECT_EQ(hand.solution, SolveForTarget(hand.values, 24));
    EXPECT_FALSE(hand.solution.empty());
}

// Play is unchanged: from every reading the hand is the one a clock ticking a
// millisecond per failed draw gave, and a clock stuck on an unsolvable
// reading deals instead of failing.
TEST_F(DealLoop, DealsWhatATickingClockGave) {
    for (std::uint32_t from = 0; from < 3000; from += 7) {
        std::uint32_t ms = from;
        const DealtHand ticking = DealSolvableHand([&] { return ms++; });
        const DealtHand stuck = DealSolvableHand([from] { return from; });
        ASSERT_EQ(stuck.seed, ticking.seed) << from;
        ASSERT_EQ(stuck.draws, ticking.draws) << from;
        ASSERT_EQ(stuck.seed, FindSeed(true, from)) << from;
    }
}

TEST_F(DealLoop, TheNextMillisecondAfterMidnightIsZero) {
    EXPECT_EQ(NextReading(kMsPerDay - 1), 0u);
    EXPECT_EQ(NextReading(41), 42u);
    const std::uint32_t lastOfDay = kMsPerDay - 1;
    const DealtHand hand = DealSolvableHand([] { return kMsPerDay - 1; });
    EXPECT_EQ(hand.seed, Solvable(lastOfDay) ? lastOfDay : FindSeed(true, 0));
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

// The seed of the hand dealt before is passed over, so a second deal within
// the same millisecond deals the next solvable hand.
TEST_F(DealLoop, ThePreviousReadingIsNotDealtAgain) {
    const std::uint32_t good = FindSeed(true);
    const std::uint32_t next = FindSeed(true, good + 1);
    const auto clock = [good] { return good; };
    const DealtHand first = DealSolvableHand(clock);
    EXPECT_EQ(first.seed, good);
    const DealtHand second = DealSolvableHand(clock, std::nullopt, first.seed);
    EXPECT_EQ(second.seed, next);
    EXPECT_EQ(second.draws, int(next - good));
}

}  // namespace
