// The fortune draw's tables and rules: order memo, texts, tick and step.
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
using zumeko::kFortuneTexts;

const std::array<std::string, 4> kSuitNames = {"草花", "方片", "红桃", "黑桃"};
const std::array<std::string, 13> kRankNames = {"A", "2", "3",  "4", "5", "6", "7",
                                                "8", "9", "10", "J", "Q", "K"};

TEST(FortuneOrder, LinesReadAsTheRoundsNeedThem) {
    const std::vector<std::string> lines = zumeko::FortuneOrderLines();
    ASSERT_EQ(lines.size(), 52u);
    const std::vector<std::string> head(lines.begin(), lines.begin() + 9);
    EXPECT_EQ(head, (std::vector<std::string>{"0", "13", "26", "39", "1", "14", "27", "40", "2"}));
    const std::vector<std::string> tail(lines.end() - 4, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"12", "25", "38", "51"}));

    for (int rank = 0; rank < 13; ++rank) {
        for (int suit = 0; suit < 4; ++suit) {
            EXPECT_EQ(kFortuneOrder[4 * rank + suit], 13 * suit + rank)
                << "rank " << rank << " suit " << suit;
        }
    }
    std::array<int, 52> sorted = kFortuneOrder;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 52; ++i) {
        EXPECT_EQ(sorted[i], i) << "every card once";
    }
}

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
        EXPECT_NE(std::string(error.what()).find("“" + text + "”"), std::string::npos)
            << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Fortune, BadOrderLine,
                         testing::Values("", "52", "-1", "1a", " 3", "3 ", "+3", "abc",
                                         "99999999999", "0x1", "１"));

TEST(FortuneTexts, SomeTextsLetterByLetter) {
    EXPECT_EQ(kFortuneTexts[0], "草花A，她/他的身高较低噢，中等偏下！");
    EXPECT_EQ(kFortuneTexts[9], "草花10，她/他对对方的爱不怎么的，偏下！");
    EXPECT_EQ(kFortuneTexts[17], "方片5，她/他的前途未卜，中等！");
    EXPECT_EQ(kFortuneTexts[25], "方片K，结局：你们不会结婚，但成为很好的朋友！");
    EXPECT_EQ(kFortuneTexts[31], "红桃6，她/他的衰运当头，穷死啦！");
    EXPECT_EQ(kFortuneTexts[38], "红桃K，结局：哈哈，你们结婚罗，恭喜恭喜！");
    EXPECT_EQ(kFortuneTexts[48], "黑桃10，她/他对对方的爱一点没有！");
    EXPECT_EQ(kFortuneTexts[51], "黑桃K，结局：结婚？不可能！仇家道是可能！");
}

// Every text names its own card, and a king's text is the outcome.
TEST(FortuneTexts, EachNamesItsCardThenAFullWidthComma) {
    std::set<std::string_view> distinct;
    for (int cardIndex = 0; cardIndex < 52; ++cardIndex) {
        const std::string_view text = kFortuneTexts[cardIndex];
        const int suit = cardIndex / 13;
        const int rank = cardIndex % 13;
        const std::string name = kSuitNames[suit] + kRankNames[rank] + "，";
        EXPECT_TRUE(text.starts_with(name)) << cardIndex << ": " << text;
        EXPECT_TRUE(text.ends_with("！")) << cardIndex << ": " << text;
        const bool outcome = text.substr(name.size()).starts_with("结局：");
        EXPECT_EQ(outcome, rank == 12) << cardIndex << ": " << text;
        distinct.insert(text);
    }
    EXPECT_EQ(distinct.size(), 52u);
}

TEST(FortuneLines, KingsGetAnEmptyLineFirst) {
    for (int cardIndex = 0; cardIndex < 52; ++cardIndex) {
        const std::vector<std::string> lines = zumeko::FortuneLines(cardIndex);
        const std::string text(kFortuneTexts[cardIndex]);
        if (cardIndex % 13 == 12) {
            EXPECT_EQ(lines, (std::vector<std::string>{"", text})) << cardIndex;
        } else {
            EXPECT_EQ(lines, std::vector<std::string>{text}) << cardIndex;
        }
    }
}

TEST(FortuneLines, CardOutsideTheDeckIsRejected) {
    for (int cardIndex : {-1, 52, 53, 1000000}) {
        EXPECT_THROW(zumeko::FortuneLines(cardIndex), std::out_of_range) << cardIndex;
    }
}

TEST(FortuneTick, SuitFollowsTheGeneratorSeededFromTheClock) {
    std::set<int> suits;
    for (std::uint32_t ms : {0u, 1u, 2u, 999u, 43200000u, 86399999u, 12345678u, 500u, 501u}) {
        int calls = 0;
        const zumeko::TimeOfDayClock clock = [&] {
            ++calls;
            return ms;
        };
        const int suit = zumeko::DrawFortuneSuit(clock);
        EXPECT_EQ(calls, 1) << "seeded once per tick";
        EXPECT_EQ(suit, zumeko::Random(ms).Below(4)) << "ms " << ms;
        suits.insert(suit);
    }
    for (std::uint32_t ms = 0; ms < 200; ++ms) {
        suits.insert(zumeko::DrawFortuneSuit([ms] { return ms; }));
    }
    EXPECT_EQ(suits, (std::set<int>{0, 1, 2, 3}));
}

TEST(FortuneTick, SlotIsSuitPlusFourPerRound) {
    struct Case {
        int suit, round, slot;
    };
    for (const Case c : {Case{0, 0, 0}, Case{3, 0, 3}, Case{1, 1, 5}, Case{2, 6, 26},
                         Case{0, 12, 48}, Case{3, 12, 51}}) {
        EXPECT_EQ(zumeko::FortuneSlotOf(c.suit, c.round), c.slot) << c.suit << "," << c.round;
    }
    struct Bad {
        int suit, round;
    };
    for (const Bad b : {Bad{-1, 0}, Bad{4, 0}, Bad{0, -1}, Bad{0, 13}, Bad{3, 13}}) {
        EXPECT_THROW(zumeko::FortuneSlotOf(b.suit, b.round), std::out_of_range)
            << b.suit << "," << b.round;
    }
}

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
    const zumeko::TimeOfDayClock clock = [&now] { return now; };
    const std::vector<std::string> order = zumeko::FortuneOrderLines();

    std::vector<std::string> list = {""};
    std::vector<int> suits;
    int round = 0;
    while (zumeko::FortuneDrawGoesOn(round)) {
        const int suit = zumeko::DrawFortuneSuit(clock);
        EXPECT_EQ(suit, zumeko::Random(now).Below(4));
        const int card = zumeko::ParseFortuneOrderLine(order[zumeko::FortuneSlotOf(suit, round)]);
        EXPECT_EQ(card, 13 * suit + round);
        for (std::string &line : zumeko::FortuneLines(card)) {
            list.push_back(std::move(line));
        }
        suits.push_back(suit);
        ++round;
        now += 200;
    }

    ASSERT_EQ(round, 13);
    ASSERT_EQ(list.size(), 15u);
    EXPECT_EQ(list[0], "");
    EXPECT_EQ(list[13], "");
    for (int rank = 0; rank < 13; ++rank) {
        const std::string &line = list[rank < 12 ? rank + 1 : 14];
        const std::string name = kSuitNames[suits[rank]] + kRankNames[rank] + "，";
        EXPECT_TRUE(line.starts_with(name)) << "rank " << rank << ": " << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Fortune, FullDraw, testing::Values(0u, 1u, 7777u, 43200000u, 86397000u));

}  // namespace
