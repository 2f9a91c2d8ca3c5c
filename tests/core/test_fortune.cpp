// The fortune draw's tables and rules: order memo, lines, tick and step.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/fortune.h"
#include "core/random.h"

namespace {

using zumeko::kFortuneOrder;

// The order is stored by round: four lines per rank, one for each suit. Card numbers run suit by
// suit, so neighbouring lines differ by 13, as in 0, 13, 26, 39, and the fifth line starts the
// next rank with 1.
TEST(FortuneOrder, LinesReadAsTheRoundsNeedThem) {
    const std::vector<std::string> lines = zumeko::FortuneOrderLines();
    ASSERT_EQ(lines.size(), 52u);
    const std::vector<std::string> head(lines.begin(), lines.begin() + 9);
    EXPECT_EQ(head, (std::vector<std::string>{"0", "13", "26", "39", "1", "14", "27", "40", "2"}));
    const std::vector<std::string> tail(lines.end() - 4, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"12", "25", "38", "51"}));

    for (int rank = 0; rank < 13; ++rank) {
        for (int suit = 0; suit < 4; ++suit) {
            // Example: rank 1, suit 2 is entry 4*1+2 = 6 and holds card 13*2+1 = 27.
            EXPECT_EQ(kFortuneOrder[4 * rank + suit], 13 * suit + rank)
                << "rank " << rank << " suit " << suit;
        }
    }
    // Sorted, the order must be 0 to 51, which rules out a card that is missing or listed twice.
    // The copy is needed because the table itself is constant.
    std::array<int, 52> sorted = kFortuneOrder;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 52; ++i) {
        EXPECT_EQ(sorted[i], i) << "every card once";
    }
}

// Ties the text form to the table: a line has to parse to the same card that the table holds at
// its index.
TEST(FortuneOrder, EveryStoredLineParsesBack) {
    const std::vector<std::string> lines = zumeko::FortuneOrderLines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(zumeko::ParseFortuneOrderLine(lines[i]), kFortuneOrder[i]);
    }
}

class BadOrderLine : public testing::TestWithParam<const char *> {};

TEST_P(BadOrderLine, IsRejectedWithTheLineInTheMessage) {
    const std::string text = GetParam();
    try {
        zumeko::ParseFortuneOrderLine(text);
        FAIL() << "accepted \"" << text << "\"";
    } catch (const std::runtime_error &error) {
        // The message must quote the offending text in single quotes; for the empty line that
        // means ''.
        EXPECT_NE(std::string(error.what()).find("'" + text + "'"), std::string::npos)
            << error.what();
    }
}

// Only plain ASCII digits within 0 to 51 pass. Signs, blanks on either side, trailing letters and
// hex are refused, and 99999999999 checks a number too big for a 32-bit int.
INSTANTIATE_TEST_SUITE_P(Fortune, BadOrderLine,
                         testing::Values("", "52", "-1", "1a", " 3", "3 ", "+3", "abc",
                                         "99999999999", "0x1", "１"));

TEST(FortuneLines, KingsGetABlankLineFirst) {
    for (int cardIndex = 0; cardIndex < 52; ++cardIndex) {
        const std::vector<int> lines = zumeko::FortuneLines(cardIndex);
        // The king is the thirteenth card of its suit, so the cards 12, 25, 38 and 51 get two
        // lines and the others one.
        if (cardIndex % 13 == 12) {
            EXPECT_EQ(lines, (std::vector<int>{zumeko::kBlankFortuneLine, cardIndex})) << cardIndex;
        } else {
            EXPECT_EQ(lines, std::vector<int>{cardIndex}) << cardIndex;
        }
    }
}

TEST(FortuneLines, CardOutsideTheDeckIsRejected) {
    // -1 and 52 are the nearest values on either side of the valid range.
    for (int cardIndex : {-1, 52, 53, 1000000}) {
        EXPECT_THROW(zumeko::FortuneLines(cardIndex), std::out_of_range) << cardIndex;
    }
}

TEST(FortuneTick, SuitFollowsTheGeneratorSeededFromTheClock) {
    std::set<int> suits;
    for (std::uint32_t ms : {0u, 1u, 2u, 999u, 43200000u, 86399999u, 12345678u, 500u, 501u}) {
        int calls = 0;
        // The clock counts its calls and always answers the same time within a turn, so the
        // expected suit can be worked out from Random with the same seed.
        const zumeko::TimeOfDayClock clock = [&] {
            ++calls;
            return ms;
        };
        const int suit = zumeko::DrawFortuneSuit(clock);
        EXPECT_EQ(calls, 1) << "seeded once per tick";
        EXPECT_EQ(suit, zumeko::Random(ms).Below(4)) << "ms " << ms;
        suits.insert(suit);
    }
    // The few seeds above need not reach each suit; 200 more are added before the set is compared
    // with all four.
    for (std::uint32_t ms = 0; ms < 200; ++ms) {
        suits.insert(zumeko::DrawFortuneSuit([ms] { return ms; }));
    }
    EXPECT_EQ(suits, (std::set<int>{0, 1, 2, 3}));
}

TEST(FortuneTick, SlotIsSuitPlusFourPerRound) {
    struct Case {
        int suit, round, slot;
    };
    // The slot is suit + 4 * round: suit 2 in round 6 gives 2 + 24 = 26, and the last one is 3 +
    // 48 = 51.
    for (const Case c : {Case{0, 0, 0}, Case{3, 0, 3}, Case{1, 1, 5}, Case{2, 6, 26},
                         Case{0, 12, 48}, Case{3, 12, 51}}) {
        EXPECT_EQ(zumeko::FortuneSlotOf(c.suit, c.round), c.slot) << c.suit << "," << c.round;
    }
    struct Bad {
        int suit, round;
    };
    // Suit and round need checks of their own. Suit 4 in round 0 would give slot 4, which is
    // within the table but belongs to suit 0 of round 1.
    for (const Bad b : {Bad{-1, 0}, Bad{4, 0}, Bad{0, -1}, Bad{0, 13}, Bad{3, 13}}) {
        EXPECT_THROW(zumeko::FortuneSlotOf(b.suit, b.round), std::out_of_range)
            << b.suit << "," << b.round;
    }
}

// Items outside 0 to 2 have no interval, and the caller gets an empty optional instead of a
// default.
TEST(FortuneSpeed, IntervalPerItem) {
    EXPECT_EQ(zumeko::FortuneIntervalMs(0), 800);
    EXPECT_EQ(zumeko::FortuneIntervalMs(1), 500);
    EXPECT_EQ(zumeko::FortuneIntervalMs(2), 200);
    EXPECT_EQ(zumeko::FortuneIntervalMs(-1), std::nullopt);
    EXPECT_EQ(zumeko::FortuneIntervalMs(3), std::nullopt);
}

// A whole draw run the way the window runs it: a list that starts with one
// empty line, then per tick a suit, a slot, the order line and its texts.
class FullDraw : public testing::TestWithParam<std::uint32_t> {};

TEST_P(FullDraw, ListsAceToKingInFifteenLines) {
    std::uint32_t now = GetParam();
    // The clock holds now by reference, so the addition at the end of each round gives the next
    // draw a new seed.
    const zumeko::TimeOfDayClock clock = [&now] { return now; };
    const std::vector<std::string> order = zumeko::FortuneOrderLines();

    std::vector<int> list = {zumeko::kBlankFortuneLine};
    std::vector<int> suits;
    int round = 0;
    while (zumeko::FortuneDrawGoesOn(round)) {
        const int suit = zumeko::DrawFortuneSuit(clock);
        EXPECT_EQ(suit, zumeko::Random(now).Below(4));
        const int card = zumeko::ParseFortuneOrderLine(order[zumeko::FortuneSlotOf(suit, round)]);
        // Whichever suit is drawn, the rank equals the round number; that is what makes the list
        // run from ace to king.
        EXPECT_EQ(card, 13 * suit + round);
        for (const int line : zumeko::FortuneLines(card)) {
            list.push_back(line);
        }
        suits.push_back(suit);
        ++round;
        // Even from the latest start, 86397000, the thirteenth draw reads 86399400, still below
        // the 86400000 milliseconds of a day.
        now += 200;
    }

    ASSERT_EQ(round, 13);
    // 15 lines are the empty first one, 13 cards and the blank before the king.
    ASSERT_EQ(list.size(), 15u);
    EXPECT_EQ(list[0], zumeko::kBlankFortuneLine);
    EXPECT_EQ(list[13], zumeko::kBlankFortuneLine);
    for (int rank = 0; rank < 13; ++rank) {
        // Ranks 0 to 11 stand at index rank + 1 behind the first blank. The king's own blank takes
        // index 13, which moves the king to 14.
        EXPECT_EQ(list[rank < 12 ? rank + 1 : 14], 13 * suits[rank] + rank) << "rank " << rank;
    }
}

INSTANTIATE_TEST_SUITE_P(Fortune, FullDraw, testing::Values(0u, 1u, 7777u, 43200000u, 86397000u));

}  // namespace
