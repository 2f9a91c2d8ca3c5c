/*
 * Drives a CardCombiner, which joins four cards two at a time until one value is left, and checks
 * the values, texts and step history it shows. Combine returns nullopt when it takes a step and a
 * reason when it refuses, so an empty result means success throughout. Played builds a state from
 * moves that must be accepted, and SeenOf copies that state so it can be compared after a refusal,
 * an undo or a restart. Tables fix the exact entry texts, while a run over the hands feeds them to
 * EvalExpression and JudgeEntry to tie the steps to typed answers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/combiner.h"
#include "core/evaluator.h"
#include "core/verdict.h"

using zumeko::CardCombiner;
using zumeko::CardValues;
using zumeko::CombineStep;
using zumeko::Fraction;
using zumeko::Rules;
using zumeko::StepRefusal;

namespace {

// The value in from is the left operand, the one in into the right. The result lands in into and
// from becomes empty, so {2, '-', 0} puts slot 2 minus slot 0 into slot 0.
struct Move {
    int from;
    char op;
    int into;
};

// Uses EXPECT because the ASSERT macros return without a value and cannot stand in a function that
// returns one. A refused move is reported and the remaining moves are still tried.
CardCombiner Played(const CardValues &cards, const std::vector<Move> &moves, Rules rules = {}) {
    CardCombiner combiner(cards, rules);
    for (const Move &m : moves) {
        EXPECT_EQ(combiner.Combine(m.from, m.op, m.into), std::nullopt) << m.from << m.op << m.into;
    }
    return combiner;
}

// Everything a player can see of the slots.
struct Seen {
    std::vector<std::optional<Fraction>> values;
    std::vector<std::string> texts;
    std::vector<bool> combined;
    std::vector<CombineStep> steps;
    std::string entry;
    // The defaulted comparison covers each field, so one added later is compared too, provided
    // SeenOf fills it.
    friend bool operator==(const Seen &, const Seen &) = default;
};

// Reads emptied slots as well, so a value left behind or restored in the wrong place shows up as a
// difference.
Seen SeenOf(const CardCombiner &c) {
    Seen seen;
    for (int k = 0; k < zumeko::kCombinerSlots; ++k) {
        seen.values.push_back(c.Value(k));
        seen.texts.push_back(c.Expression(k));
        seen.combined.push_back(c.IsCombined(k));
    }
    seen.steps = c.Steps();
    seen.entry = c.EntryText();
    return seen;
}

TEST(CardCombiner, AFractionStepSolvesThreeThreeEightEight) {
    CardCombiner c({3, 3, 8, 8}, Rules{});
    EXPECT_EQ(c.ValuesLeft(), 4);
    EXPECT_EQ(c.EntryText(), "");
    EXPECT_FALSE(c.IsFinished());

    ASSERT_EQ(c.Combine(2, '/', 1), std::nullopt);  // 8 / 3
    // Make returns an optional, as Value does, so the two compare directly; the emptied slot 2
    // compares equal to nullopt.
    EXPECT_EQ(c.Value(1), Fraction::Make(8, 3));
    EXPECT_EQ(c.Value(2), std::nullopt);
    EXPECT_EQ(c.Expression(2), "");
    EXPECT_TRUE(c.IsCombined(1));
    EXPECT_FALSE(c.IsCombined(0));
    EXPECT_EQ(c.EntryText(), "8/3");

    ASSERT_EQ(c.Combine(0, '-', 1), std::nullopt);  // 3 - 8/3
    EXPECT_EQ(c.Value(1), Fraction::Make(1, 3));
    ASSERT_EQ(c.Combine(3, '/', 1), std::nullopt);  // 8 / (1/3)
    EXPECT_EQ(c.Value(1), Fraction(24));
    EXPECT_EQ(c.ValuesLeft(), 1);
    EXPECT_TRUE(c.IsFinished());
    EXPECT_EQ(c.EntryText(), "8/(3-8/3)");
    // The fields are from, operator, into, left operand, right operand and result: 8 divided by
    // 1/3 is 24. Make is dereferenced because the step holds plain fractions.
    const CombineStep last{3, '/', 1, Fraction(8), *Fraction::Make(1, 3), Fraction(24)};
    EXPECT_EQ(c.Steps().back(), last);

    const auto verdict = zumeko::JudgeEntry(c.EntryText(), CardValues{3, 3, 8, 8});
    ASSERT_TRUE(verdict);
    EXPECT_EQ(verdict->kind, zumeko::VerdictKind::Right);
}

// A hand, the moves to play on it, which must all be legal under the default rules, and the exact
// text expected afterwards.
struct TextCase {
    CardValues cards;
    std::vector<Move> moves;
    std::string entry;
};

class EntryTextOf : public ::testing::TestWithParam<TextCase> {};

TEST_P(EntryTextOf, HasOnlyTheBracketsItNeeds) {
    const TextCase &c = GetParam();
    const CardCombiner played = Played(c.cards, c.moves);
    EXPECT_EQ(played.EntryText(), c.entry);
}

// Cards not yet used stay out of the text, as in the first row. Brackets on the right go only if
// the value survives: 1+(2-3) and 1+2-3 are both 0, but 1-(2+3) is -4 while 1-2+3 is 2. Powers are
// read from left to right, so 2^3^2 is 8^2 = 64, and 2^(3^2) = 512 keeps its brackets.
INSTANTIATE_TEST_SUITE_P(
    Table, EntryTextOf,
    ::testing::Values(TextCase{{4, 10, 3, 5}, {{0, '+', 1}}, "4+10"},
                      // two groups not yet joined, in slot order
                      TextCase{{4, 10, 3, 5}, {{2, '*', 3}, {0, '+', 1}}, "4+10  3*5"},
                      TextCase{{1, 2, 3, 4}, {{0, '+', 1}, {1, '*', 2}}, "(1+2)*3"},
                      TextCase{{1, 2, 3, 4}, {{1, '*', 2}, {0, '+', 2}}, "1+2*3"},
                      TextCase{{1, 2, 3, 4}, {{1, '+', 2}, {0, '-', 2}}, "1-(2+3)"},
                      TextCase{{1, 2, 3, 4}, {{0, '-', 1}, {1, '-', 2}}, "1-2-3"},
                      TextCase{{1, 2, 3, 4}, {{1, '-', 2}, {0, '+', 2}}, "1+2-3"},
                      TextCase{{1, 2, 3, 4}, {{1, '/', 2}, {0, '*', 2}}, "1*2/3"},
                      TextCase{{1, 2, 3, 4}, {{1, '*', 2}, {0, '/', 2}}, "1/(2*3)"},
                      TextCase{{1, 2, 3, 4}, {{1, '*', 2}, {2, '-', 0}}, "2*3-1"},
                      TextCase{{2, 3, 2, 4}, {{0, '^', 1}, {1, '^', 2}}, "2^3^2"},
                      TextCase{{2, 3, 2, 4}, {{1, '^', 2}, {0, '^', 2}}, "2^(3^2)"},
                      TextCase{{2, 3, 2, 4}, {{0, '*', 1}, {1, '^', 2}}, "(2*3)^2"},
                      TextCase{{2, 3, 2, 4}, {{1, '+', 2}, {0, '^', 2}}, "2^(3+2)"},
                      TextCase{{2, 3, 2, 4}, {{1, '^', 2}, {0, '*', 2}}, "2*3^2"},
                      // a product or a difference on the right of its own level regroups
                      // to the same value
                      TextCase{{6, 4, 1, 1}, {{0, '*', 1}, {2, '*', 3}, {1, '*', 3}}, "6*4*1*1"},
                      TextCase{{6, 4, 1, 1}, {{0, '*', 1}, {2, '-', 3}, {1, '+', 3}}, "6*4+1-1"}));

// Written without brackets, 2^62*3/3 would multiply before it divides and
// leave the range on the way; the text keeps the steps' own grouping then.
TEST(CardCombiner, KeepsEveryBracketWhereDroppingOneLeavesTheRange) {
    // Slot 1 gets 2^62 and slot 3 gets 3/3 = 1, so the steps never exceed 2^62. The fallback keeps
    // both pairs of brackets, even the pair around 2^62 that precedence alone would not need.
    const CardCombiner c = Played({2, 62, 3, 3}, {{0, '^', 1}, {2, '/', 3}, {1, '*', 3}});
    EXPECT_EQ(c.EntryText(), "(2^62)*(3/3)");
    EXPECT_EQ(zumeko::EvalExpression(c.EntryText()), *c.Value(3));
}

// Any sequence of steps on any hand: the entry text reads back, through the
// same check a typed answer goes through, to the value the steps made, and
// uses the four cards.
TEST(CardCombiner, EntryTextReadsBackToTheValueOverManyHands) {
    // A constant seed repeats the same moves on each run, so a failure can be reproduced.
    std::mt19937 random(2024);
    const char ops[] = {'+', '-', '*', '/', '^'};
    int checked = 0;
    // Each loop starts at the value before it, so hands are ascending and each multiset comes
    // once. Values go up to 13 although Rules{} counts faces as 10, since the combiner is given
    // values and not cards.
    for (int a = 1; a <= 13; ++a)
        for (int b = a; b <= 13; ++b)
            for (int c = b; c <= 13; ++c)
                for (int d = c; d <= 13; ++d)
                    for (int round = 0; round < 8; ++round) {
                        const CardValues cards{a, b, c, d};
                        CardCombiner combiner(cards, Rules{});
                        // A hand needs three accepted steps. A refusal leaves ValuesLeft
                        // unchanged, so the loop draws a new pair and operator.
                        while (combiner.ValuesLeft() > 1) {
                            std::vector<int> full;
                            for (int k = 0; k < 4; ++k)
                                if (combiner.Value(k))
                                    full.push_back(k);
                            // Shuffling picks the pair and also its order, so subtraction,
                            // division and power are tried both ways round.
                            std::shuffle(full.begin(), full.end(), random);
                            // The 5 must match the length of ops.
                            const char op = ops[random() % 5];
                            if (combiner.Combine(full[0], op, full[1]))
                                continue;  // refused: another try
                            const int into = full[1];
                            ASSERT_EQ(zumeko::EvalExpression(combiner.Expression(into)),
                                      *combiner.Value(into))
                                << combiner.Expression(into);
                        }
                        // Judging checks the cards as well as the value. Only Right and WrongValue
                        // are accepted below, so a text that lost or repeated a card fails here.
                        const auto verdict = zumeko::JudgeEntry(combiner.EntryText(), cards);
                        ASSERT_TRUE(verdict);
                        // After the last step one slot is full, and it is the one that step went
                        // into.
                        const bool right = *combiner.Value(combiner.Steps().back().into) == 24;
                        EXPECT_EQ(verdict->kind, right ? zumeko::VerdictKind::Right
                                                       : zumeko::VerdictKind::WrongValue)
                            << combiner.EntryText();
                        ++checked;
                    }
    // Shows that the loops reached all 1820 multisets, eight rounds each.
    EXPECT_EQ(checked, 1820 * 8);
}

// rules comes last and has a default, so only the row that forbids powers has to give it.
struct RefusalCase {
    const char *name;
    CardValues cards;
    std::vector<Move> before;
    Move refused;
    StepRefusal why;
    Rules rules = {};
};
// These names contain spaces, which test names may not, so the suite numbers its cases and prints
// the name as the parameter.
void PrintTo(const RefusalCase &c, std::ostream *os) {
    *os << c.name;
}

class Refused : public ::testing::TestWithParam<RefusalCase> {};

// The snapshot includes the step list, so a refused step must not be recorded, or Undo would later
// take back something that never happened.
TEST_P(Refused, AnswersWhyAndChangesNothing) {
    const RefusalCase &c = GetParam();
    CardCombiner combiner = Played(c.cards, c.before, c.rules);
    const Seen before = SeenOf(combiner);
    EXPECT_EQ(combiner.Combine(c.refused.from, c.refused.op, c.refused.into), c.why);
    EXPECT_EQ(SeenOf(combiner), before);
}

// The moves beforehand build the awkward operand: 4-4 leaves 0 to divide by, 1-2 leaves -1 as the
// exponent of that 0, and 1/2 is a fractional exponent. 10^10 is accepted, but raising it to 10
// again gives 10^100. An emptied slot is refused as source and as destination, and slot numbers
// run from 0 to 3.
INSTANTIATE_TEST_SUITE_P(
    Table, Refused,
    ::testing::Values(
        RefusalCase{"division by zero",
                    {4, 4, 3, 5},
                    {{0, '-', 1}},
                    {2, '/', 1},
                    StepRefusal::DivisionByZero},
        RefusalCase{"zero to a negative power",
                    {4, 4, 1, 2},
                    {{0, '-', 1}, {2, '-', 3}},
                    {1, '^', 3},
                    StepRefusal::ZeroToNegativePower},
        RefusalCase{"fractional exponent",
                    {2, 1, 2, 5},
                    {{1, '/', 2}},
                    {0, '^', 2},
                    StepRefusal::FractionalExponent},
        RefusalCase{
            "out of range", {10, 10, 10, 5}, {{0, '^', 1}}, {1, '^', 2}, StepRefusal::OutOfRange},
        RefusalCase{"power under rules without it",
                    {2, 3, 4, 5},
                    {},
                    {0, '^', 1},
                    StepRefusal::PowerNotAllowed,
                    Rules{.power = false}},
        RefusalCase{"not an operator", {2, 3, 4, 5}, {}, {0, '%', 1}, StepRefusal::NotAnOperator},
        RefusalCase{
            "an empty slot", {2, 3, 4, 5}, {{0, '+', 1}}, {0, '+', 2}, StepRefusal::EmptySlot},
        RefusalCase{
            "into an empty slot", {2, 3, 4, 5}, {{0, '+', 1}}, {2, '+', 0}, StepRefusal::EmptySlot},
        RefusalCase{"the same slot", {2, 3, 4, 5}, {}, {1, '*', 1}, StepRefusal::SameSlot},
        RefusalCase{"no such slot", {2, 3, 4, 5}, {}, {4, '+', 0}, StepRefusal::NoSuchSlot},
        RefusalCase{"a negative slot", {2, 3, 4, 5}, {}, {0, '+', -1}, StepRefusal::NoSuchSlot}));

// Slots 0 and 1 exist without a hand, so the reason is EmptySlot and not NoSuchSlot. No values
// left does not count as finished.
TEST(CardCombiner, WithoutAHandRefusesEveryStep) {
    CardCombiner none;
    EXPECT_EQ(none.ValuesLeft(), 0);
    EXPECT_EQ(none.Combine(0, '+', 1), StepRefusal::EmptySlot);
    EXPECT_FALSE(none.Undo());
    EXPECT_FALSE(none.IsFinished());
}

TEST(CardCombiner, UndoTakesBackOneStepAtATime) {
    CardCombiner c({3, 3, 8, 8}, Rules{});
    const Seen dealt = SeenOf(c);
    EXPECT_FALSE(c.Undo());
    ASSERT_EQ(c.Combine(2, '/', 1), std::nullopt);
    const Seen one = SeenOf(c);
    ASSERT_EQ(c.Combine(0, '-', 1), std::nullopt);
    ASSERT_EQ(c.Combine(3, '/', 1), std::nullopt);
    // Three steps were taken, so two undos must give exactly the snapshot made after the first.
    EXPECT_TRUE(c.Undo());
    EXPECT_FALSE(c.IsFinished());
    EXPECT_TRUE(c.Undo());
    EXPECT_EQ(SeenOf(c), one);
    EXPECT_TRUE(c.Undo());
    EXPECT_EQ(SeenOf(c), dealt);
    EXPECT_FALSE(c.Undo());
}

TEST(CardCombiner, StartOverRestoresTheFourCards) {
    CardCombiner c({4, 10, 3, 5}, Rules{});
    const Seen dealt = SeenOf(c);
    // Starting over on a fresh hand is allowed and changes nothing.
    c.StartOver();  // nothing to take back
    EXPECT_EQ(SeenOf(c), dealt);
    ASSERT_EQ(c.Combine(0, '+', 1), std::nullopt);
    ASSERT_EQ(c.Combine(2, '*', 3), std::nullopt);
    c.StartOver();
    EXPECT_EQ(SeenOf(c), dealt);
    // and play goes on from there
    EXPECT_EQ(c.Combine(3, '-', 0), std::nullopt);
    // The dealt cards are back: slot 3 minus slot 0 is 5 - 4 = 1, where slot 3 had held 15 and
    // slot 0 had been empty.
    EXPECT_EQ(c.Value(0), Fraction(1));
}

TEST(CardCombiner, AllowsPowerOnlyUnderRulesWithIt) {
    EXPECT_TRUE(CardCombiner({1, 2, 3, 4}, Rules{}).AllowsOperator('^'));
    EXPECT_FALSE(CardCombiner({1, 2, 3, 4}, Rules{.power = false}).AllowsOperator('^'));
    EXPECT_TRUE(CardCombiner({1, 2, 3, 4}, Rules{.power = false}).AllowsOperator('/'));
    // Multiplication is written '*'; the letter x is not an operator under any rules shown here.
    EXPECT_FALSE(CardCombiner({1, 2, 3, 4}, Rules{}).AllowsOperator('x'));
}

}  // namespace
