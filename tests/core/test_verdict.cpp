/*
 * Judges typed entries against four cards and checks what comes back: nothing at all, or a verdict
 * holding a kind, a value and a fault. A parameterised table covers the kinds and values, and
 * separate tests cover the cases that do not fit it: an empty entry, no cards dealt yet, the
 * comparison of numbers on its own, and the details of a fault. The expected results fix an order
 * of checks: the numbers are compared with the cards first, and just an entry that passes can be
 * right, wrong in value or an input error.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/verdict.h"
#include "printable.h"

using zumeko::CardValues;
using zumeko::JudgeEntry;
using zumeko::VerdictKind;

namespace {

struct VerdictCase {
    CardValues cards;
    std::string entry;
    VerdictKind kind;
    // Compared for WrongValue alone, as exact text such as "7/2"; rows of the other kinds leave it
    // empty.
    std::string value;  // for a wrong value: the value it comes to
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// VerdictCase. The entry goes through Printable because some rows hold a zero byte, the byte 0xff
// or ten thousand digits.
void PrintTo(const VerdictCase &c, std::ostream *os) {
    *os << c.cards[0] << ',' << c.cards[1] << ',' << c.cards[2] << ',' << c.cards[3] << ' '
        << Printable(c.entry);
}

class Judge : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(Judge, GivesTheKindAndValueOfTheCase) {
    const auto &c = GetParam();
    const auto verdict = JudgeEntry(c.entry, c.cards);
    // Stops here when there is no verdict, since the lines below dereference it.
    ASSERT_TRUE(verdict);
    EXPECT_EQ(verdict->kind, c.kind) << c.entry;
    switch (c.kind) {
        case VerdictKind::Right:
            EXPECT_EQ(verdict->value, zumeko::Fraction(24));
            break;
        case VerdictKind::WrongValue:
            EXPECT_EQ(verdict->value.ToString(), c.value);
            break;
        // Neither kind reports a value, even where one could be worked out: "6*4*1" makes 24 but
        // leaves a card unused, so the value stays a default Fraction.
        case VerdictKind::NumberMismatch:
        case VerdictKind::InputError:
            EXPECT_EQ(verdict->value, zumeko::Fraction());
            break;
    }
}

// Powers group from the left: "2^2^2^2" goes 4, 16, 256, where grouping from the right would give
// 65536. Values stay exact, so "8/3+3*8" is 8/3 + 72/3 = 80/3. An entry of blanks or a lone "+"
// has no numbers and so is a mismatch, not an input error. The row with a zero byte gives its
// length, 8, because a plain literal would end at that byte.
INSTANTIATE_TEST_SUITE_P(
    Table, Judge,
    ::testing::Values(
        VerdictCase{{6, 4, 1, 1}, "6*4*1*1", VerdictKind::Right, ""},
        VerdictCase{{6, 4, 1, 1}, "1*6*1*4", VerdictKind::Right, ""},
        VerdictCase{{3, 3, 8, 8}, "8/(3-8/3)", VerdictKind::Right, ""},
        VerdictCase{{3, 3, 8, 8}, "(8/(3-(8/3)))", VerdictKind::Right, ""},
        VerdictCase{{1, 2, 5, 5}, "1-2+5*5", VerdictKind::Right, ""},
        VerdictCase{{1, 2, 5, 5}, "5*5+1-2", VerdictKind::Right, ""},
        VerdictCase{{10, 10, 4, 4}, "０１０*１０-４)/４", VerdictKind::InputError, ""},
        VerdictCase{{10, 10, 4, 4}, "（１０×１０－４）÷４", VerdictKind::Right, ""},
        VerdictCase{{6, 4, 1, 1}, "06*4*1*1", VerdictKind::Right, ""},
        // wrong values, shown exactly
        VerdictCase{{6, 4, 1, 1}, "(6+4)*(1+1)", VerdictKind::WrongValue, "20"},
        VerdictCase{{7, 2, 1, 1}, "7/2*1*1", VerdictKind::WrongValue, "7/2"},
        VerdictCase{{6, 4, 1, 1}, "(1-4-1)*6", VerdictKind::WrongValue, "-24"},
        VerdictCase{{3, 3, 8, 8}, "8/3+3*8", VerdictKind::WrongValue, "80/3"},
        VerdictCase{{2, 2, 2, 2}, "2^2^2^2", VerdictKind::WrongValue, "256"},
        // the numbers must be exactly the four cards
        VerdictCase{{4, 7, 9, 10}, "4*4+4+4", VerdictKind::NumberMismatch, ""},
        VerdictCase{{6, 4, 1, 1}, "6*4*1*1*99", VerdictKind::NumberMismatch, ""},
        VerdictCase{{6, 4, 1, 1}, "6*4*1", VerdictKind::NumberMismatch, ""},
        VerdictCase{{6, 4, 2, 3}, "6*4*5*1", VerdictKind::NumberMismatch, ""},
        VerdictCase{{6, 4, 1, 1}, "6*4*11", VerdictKind::NumberMismatch, ""},
        VerdictCase{{6, 4, 1, 1}, "64*1*1", VerdictKind::NumberMismatch, ""},
        VerdictCase{{6, 4, 1, 1}, "+", VerdictKind::NumberMismatch, ""},
        VerdictCase{{6, 4, 1, 1}, "  ", VerdictKind::NumberMismatch, ""},
        VerdictCase{
            {6, 4, 1, 1}, "6*4*1*" + std::string(10000, '1'), VerdictKind::NumberMismatch, ""},
        // right numbers, but no value
        VerdictCase{{6, 4, 1, 1}, "6*4/(1-1)", VerdictKind::InputError, ""},
        VerdictCase{{6, 4, 1, 1}, "6*4**1*1", VerdictKind::InputError, ""},
        VerdictCase{{6, 4, 1, 1}, "-6*-4*1*1", VerdictKind::InputError, ""},
        VerdictCase{{6, 4, 1, 1}, "6*4*(1*1", VerdictKind::InputError, ""},
        VerdictCase{{6, 4, 1, 1}, "6a*4*1*1", VerdictKind::InputError, ""},
        VerdictCase{{6, 4, 1, 1}, std::string("6*4*1*1\0", 8), VerdictKind::InputError, ""},
        VerdictCase{{6, 4, 1, 1}, "6*4*1*1\xff", VerdictKind::InputError, ""},
        VerdictCase{{8, 1, 3, 1}, "8^(1/3)*1", VerdictKind::InputError, ""}));

// Only a truly empty entry gives no verdict, with or without cards; two blanks already count as a
// mismatch in the table above.
TEST(Judge, EmptyEntryShowsNothing) {
    EXPECT_FALSE(JudgeEntry("", CardValues{6, 4, 1, 1}));
    EXPECT_FALSE(JudgeEntry("", std::nullopt));
}

TEST(Judge, BeforeTheFirstDealNoNumberMatches) {
    const auto verdict = JudgeEntry("6*4*1*1", std::nullopt);
    ASSERT_TRUE(verdict);
    EXPECT_EQ(verdict->kind, VerdictKind::NumberMismatch);
}

TEST(NumbersMatch, IsAMultisetComparison) {
    EXPECT_TRUE(zumeko::NumbersMatchCards("1+1+6*4", {6, 4, 1, 1}));
    // Just the numbers are read here: brackets with no operator between them still match, and the
    // order of the cards is irrelevant.
    EXPECT_TRUE(zumeko::NumbersMatchCards("(10)(10)(4)(4)", {4, 10, 4, 10}));
    // Each number is on a card, but 6 is used twice and 4 not at all, so counts matter as well as
    // membership.
    EXPECT_FALSE(zumeko::NumbersMatchCards("6*6*1*1", {6, 4, 1, 1}));
    EXPECT_FALSE(zumeko::NumbersMatchCards("6*4*1*1", {6, 4, 1, 2}));
    EXPECT_FALSE(zumeko::NumbersMatchCards("", {6, 4, 1, 1}));
    EXPECT_TRUE(zumeko::NumbersMatchCards("６*４*１*１", {6, 4, 1, 1}));
    // A number too long for any card never matches, whatever the cards say.
    EXPECT_FALSE(zumeko::NumbersMatchCards("99999999999*4*1*1", {-1, 4, 1, 1}));
}

}  // namespace

namespace {

// An entry without a value carries why: the evaluator's kind and figures, counted in the
// characters the player typed (full-width ones and blanks included), for the notice to word.
TEST(JudgeFault, NamesTheKindAndWhere) {
    using K = zumeko::EvalErrorKind;
    struct Case {
        std::string entry;
        K kind;
        // Counted from 1; the kinds expected here without a place, Unclosed and DivisionByZero,
        // leave it 0.
        std::size_t position;
        std::string symbol;
    };
    for (const Case &c : {
             // The second of the two adjacent operators is the one reported: 6, *, 4, *, * puts it
             // at 5. The next row expects 5 too, though its characters take more bytes in UTF-8.
             Case{"6*4**1*1", K::TwoOperators, 5, ""},
             Case{"６×４××１×１", K::TwoOperators, 5, ""},
             Case{"6 * 4 * (1 * 1", K::Unclosed, 0, ""},
             Case{"6*4/(1-1)", K::DivisionByZero, 0, ""},
             Case{"6*4*1*1a", K::UnexpectedCharacter, 8, "a"},
             Case{"(6*4*1*1", K::Unclosed, 0, ""},
         }) {
        // Every entry above uses exactly 6, 4, 1 and 1, so it passes the number check and reaches
        // the evaluator, whose fault is compared below.
        const auto verdict = JudgeEntry(c.entry, CardValues{6, 4, 1, 1});
        ASSERT_TRUE(verdict) << c.entry;
        EXPECT_EQ(verdict->kind, VerdictKind::InputError) << c.entry;
        EXPECT_EQ(verdict->fault.kind, c.kind) << c.entry;
        EXPECT_EQ(verdict->fault.position, c.position) << c.entry;
        EXPECT_EQ(verdict->fault.symbol, c.symbol) << c.entry;
    }
    // A verdict with a value has no fault to tell.
    EXPECT_EQ(JudgeEntry("6*4*1*1", CardValues{6, 4, 1, 1})->fault, zumeko::EntryFault{});
}

}  // namespace
