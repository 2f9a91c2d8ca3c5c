// The rules in force, read by every part of a round: which hands are
// solvable and for what target, what the evaluator and the verdict accept,
// what the entry lets through, and the deal.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "core/deal.h"
#include "core/difficulty.h"
#include "core/entry.h"
#include "core/evaluator.h"
#include "core/records.h"
#include "core/recordsdb.h"
#include "core/round.h"
#include "core/solutions.h"
#include "core/solver.h"
#include "core/verdict.h"
#include "support/temp_home.h"

using namespace zumeko;

namespace {

const Rules kDefault{};
const Rules kThirteen{FaceValues::ElevenToThirteen};
const Rules kNoPower{FaceValues::Ten, 24, false};

Rules Target(int target, FaceValues faces = FaceValues::Ten) {
    return Rules{faces, target, true};
}

struct HandCase {
    std::array<int, 4> values;
    Rules rules;
    bool solvable;
};

void PrintTo(const HandCase &c, std::ostream *os) {
    *os << c.values[0] << ' ' << c.values[1] << ' ' << c.values[2] << ' ' << c.values[3]
        << " target " << c.rules.target << (c.rules.power ? "" : " without ^")
        << (c.rules.faces == FaceValues::Ten ? "" : " J Q K 11-13");
}

class HandUnderRules : public ::testing::TestWithParam<HandCase> {};

// Each part that solves agrees on the hand: the solver, the distinct
// solutions, the rating and the hints; every solution comes to the target.
TEST_P(HandUnderRules, IsSolvableForTheTargetByEveryPart) {
    const HandCase &c = GetParam();
    const std::string solution = SolveForTarget(c.values, c.rules.target);
    EXPECT_EQ(!solution.empty(), c.solvable);
    EXPECT_EQ(HasSolution(c.values, c.rules.target), c.solvable);
    const std::vector<std::string> distinct = DistinctSolutions(c.values, c.rules.target);
    EXPECT_EQ(!distinct.empty(), c.solvable);
    EXPECT_EQ(RateHand(c.values, c.rules).has_value(), c.solvable);
    const Hint hint = HintFor(c.values, c.rules);
    EXPECT_EQ(!hint.steps.empty(), c.solvable);
    for (const std::string &text : distinct)
        EXPECT_EQ(EvalExpression(text, c.rules), Fraction(c.rules.target)) << text;
    if (c.solvable) {
        EXPECT_EQ(hint.steps.back().result, Fraction(c.rules.target));
        // The solver's answer, typed back, is judged right under the same rules.
        EXPECT_EQ(JudgeEntry(distinct.front(), c.values, c.rules)->kind, VerdictKind::Right);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, HandUnderRules,
    ::testing::Values(
        HandCase{{3, 3, 8, 8}, kDefault, true},
        HandCase{{3, 3, 8, 8}, kNoPower, true},  // ^ is never needed
        HandCase{{1, 1, 1, 1}, kDefault, false}, HandCase{{1, 1, 1, 2}, kDefault, false},
        HandCase{{11, 11, 11, 11}, kThirteen, false},
        HandCase{{12, 12, 13, 13}, kThirteen, true},  // 12+12+13-13
        HandCase{{12, 12, 12, 12}, kThirteen, true}, HandCase{{1, 1, 1, 1}, Target(4), true},
        HandCase{{1, 1, 1, 1}, Target(5), false}, HandCase{{5, 5, 5, 5}, Target(1), true},
        HandCase{{10, 10, 10, 10}, Target(100), true}, HandCase{{1, 1, 1, 1}, Target(100), false},
        HandCase{{1, 1, 1, 2}, Target(5), true},
        HandCase{{13, 13, 13, 13}, Target(100, FaceValues::ElevenToThirteen), false}));

// Answers judged by the rules: the target they must make, powers refused
// where the rules leave them out (an input error, as every entry without a
// value), and values of 11 to 13.
struct EntryCase {
    const char *entry;
    CardValues cards;
    Rules rules;
    VerdictKind kind;
};

class EntryUnderRules : public ::testing::TestWithParam<EntryCase> {};

TEST_P(EntryUnderRules, GetsItsVerdict) {
    const EntryCase &c = GetParam();
    const std::optional<Verdict> verdict = JudgeEntry(c.entry, c.cards, c.rules);
    ASSERT_TRUE(verdict) << c.entry;
    EXPECT_EQ(verdict->kind, c.kind) << c.entry;
}

INSTANTIATE_TEST_SUITE_P(
    Table, EntryUnderRules,
    ::testing::Values(EntryCase{"2^3*3*1", {2, 3, 3, 1}, kDefault, VerdictKind::Right},
                      EntryCase{"2^3*3*1", {2, 3, 3, 1}, kNoPower, VerdictKind::InputError},
                      EntryCase{"2*3*4*1", {2, 3, 4, 1}, kNoPower, VerdictKind::Right},
                      EntryCase{"13+12-1*1", {13, 12, 1, 1}, kThirteen, VerdictKind::Right},
                      EntryCase{"13＋11－1×1", {13, 11, 1, 1}, kThirteen, VerdictKind::WrongValue},
                      EntryCase{
                          "11+12+1*1", {13, 12, 1, 1}, kThirteen, VerdictKind::NumberMismatch},
                      EntryCase{"6*5*1*1", {6, 5, 1, 1}, Target(30), VerdictKind::Right},
                      EntryCase{"6*4*1*1", {6, 4, 1, 1}, Target(30), VerdictKind::WrongValue},
                      EntryCase{"1+1+1+1", {1, 1, 1, 1}, Target(4), VerdictKind::Right}));

TEST(PowerRule, TheEvaluatorNamesTheRefusedPowerWhereItStands) {
    EXPECT_EQ(EvalExpression("2^3", kDefault), Fraction(8));
    try {
        EvalExpression("(1+2)^3", kNoPower);
        FAIL() << "^ was accepted";
    } catch (const EvalError &e) {
        EXPECT_EQ(e.kind(), EvalErrorKind::PowerNotAllowed);
        EXPECT_EQ(e.position(), 6u);
        EXPECT_EQ(e.symbol(), "^");
    }
    // The form is judged in the order it is written: an error before the ^ comes first.
    try {
        EvalExpression("^2", kNoPower);
        FAIL();
    } catch (const EvalError &e) {
        EXPECT_EQ(e.kind(), EvalErrorKind::StartsWithOperator);
    }
    EXPECT_TRUE(KeystrokeAllowed(U'^', kDefault));
    EXPECT_FALSE(KeystrokeAllowed(U'^', kNoPower));
    EXPECT_TRUE(KeystrokeAllowed(U'*', kNoPower));
}

TEST(RulesValue, RangesAndDefaults) {
    EXPECT_TRUE(kDefault.IsDefault());
    EXPECT_FALSE(kThirteen.IsDefault());
    EXPECT_EQ(kDefault.MaxValue(), 10);
    EXPECT_EQ(kThirteen.MaxValue(), 13);
    for (const auto &[value, underTen, underThirteen] :
         {std::tuple{0, false, false}, std::tuple{1, true, true}, std::tuple{10, true, true},
          std::tuple{11, false, true}, std::tuple{13, false, true}, std::tuple{14, false, false}}) {
        EXPECT_EQ(kDefault.AllowsValue(value), underTen) << value;
        EXPECT_EQ(kThirteen.AllowsValue(value), underThirteen) << value;
    }
    EXPECT_FALSE(Target(0).HasValidTarget());
    EXPECT_TRUE(Target(1).HasValidTarget());
    EXPECT_TRUE(Target(100).HasValidTarget());
    EXPECT_FALSE(Target(101).HasValidTarget());
}

// The deal under each rule set: values never above the rules' range, the
// face cards valued by the rules, a hand that makes the rules' target and,
// with a band, is in it under those rules.
TEST(DealUnderRules, DealsOnlyHandsTheRulesAllowAndSolve) {
    for (const Rules &rules : {kThirteen, Target(30), Target(7, FaceValues::ElevenToThirteen)}) {
        bool aboveTen = false;
        std::uint32_t ms = 0;
        for (int deal = 0; deal < 200; ++deal) {
            const std::optional<Band> band =
                deal % 4 == 3 ? std::nullopt : std::optional<Band>(kBands[std::size_t(deal % 4)]);
            const DealtHand hand = DealSolvableHand([&] { return ms; }, band, std::nullopt, rules);
            ms = NextReading(hand.seed);
            for (int slot = 0; slot < 4; ++slot) {
                ASSERT_TRUE(rules.AllowsValue(hand.values[slot]));
                ASSERT_EQ(hand.values[slot], PointValue(hand.cardIds[slot], rules));
                aboveTen = aboveTen || hand.values[slot] > 10;
            }
            ASSERT_EQ(hand.solution, SolveForTarget(hand.values, rules.target));
            ASSERT_FALSE(hand.solution.empty());
            const std::optional<Rating> rating = RateHand(hand.values, rules);
            ASSERT_TRUE(hand.rating && rating);
            ASSERT_EQ(hand.rating->score, rating->score);
            if (band) {
                ASSERT_EQ(hand.rating->band, *band);
            }
        }
        EXPECT_EQ(aboveTen, rules.faces == FaceValues::ElevenToThirteen) << rules.target;
    }
}

// The default rules are the game as it has always been: the deal, the
// rating and the hints with them given are those without.
TEST(DealUnderRules, TheDefaultRulesDealAsBefore) {
    for (std::uint32_t from = 0; from < 500; from += 13) {
        const auto clock = [from] { return from; };
        const DealtHand plain = DealSolvableHand(clock);
        const DealtHand ruled = DealSolvableHand(clock, std::nullopt, std::nullopt, kDefault);
        ASSERT_EQ(plain.seed, ruled.seed);
        ASSERT_EQ(plain.solution, ruled.solution);
        for (int slot = 0; slot < 4; ++slot)
            ASSERT_LE(plain.values[slot], 10);
    }
}

TEST(RoundUnderRules, KeepsItsRulesAndValuesTheFacesByThem) {
    // J 2 K A: (11+13)*(2-1); J 3 K A under the default rules: 10+3+1+10.
    const std::array<int, 4> cards{CardIdOf(0, 10), CardIdOf(1, 1), CardIdOf(2, 12),
                                   CardIdOf(3, 0)};
    const std::array<int, 4> plain{CardIdOf(0, 10), CardIdOf(1, 2), CardIdOf(2, 12),
                                   CardIdOf(3, 0)};
    const Round round(cards, std::nullopt, 0, kThirteen);
    EXPECT_EQ(round.Values(), (std::array<int, 4>{11, 2, 13, 1}));
    EXPECT_EQ(round.Rules(), kThirteen);
    EXPECT_EQ(round.Solution(), HintFor(round.Values(), kThirteen));
    EXPECT_EQ(Round(plain, std::nullopt, 0).Values(), (std::array<int, 4>{10, 3, 10, 1}));
}

// A round with J Q K at 11 to 13 is kept like any other: its values up to 13
// go to the records file and come back.
TEST(RoundUnderRules, IsKeptWithItsValues) {
    const std::array<int, 4> cards{CardIdOf(0, 12), CardIdOf(1, 11), CardIdOf(2, 0),
                                   CardIdOf(3, 0)};
    const Round round(cards, RateHand({13, 12, 1, 1}, kThirteen)->band, 0, kThirteen);
    const RoundRecord &record = round.Record();
    EXPECT_EQ(record.values, (std::array<int, 4>{13, 12, 1, 1}));
    EXPECT_EQ(record.rules, kThirteen);
    EXPECT_EQ(record.cardIds, cards);
    const std::optional<RoundRecord> back = ParseRecordLine(FormatRecordLine(record));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->values, record.values);
    EXPECT_EQ(back->band, record.band);
}

// The store keeps each round's rules: it names every set of rules it holds
// rounds of, once, and gives each set's figures apart.
TEST(RoundUnderRules, TheStoreKeepsEachRoundsRulesAndTellsTheSets) {
    TempHome home;
    const Rules thirty{FaceValues::Ten, 30, false};
    RecordsDb db(home.RecordsFolder());
    std::vector<StoreProblem> problems;
    EXPECT_TRUE(db.RuleSets(problems).empty());
    for (const Rules &rules : {kThirteen, kDefault, kThirteen, thirty}) {
        RoundRecord round;
        round.values = {13, 12, 1, 1};
        round.rules = rules;
        round.NoteRight(4000);
        EXPECT_TRUE(db.Keep(round).empty());
    }
    std::vector<Rules> sets = db.RuleSets(problems);
    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(sets.size(), 3u);
    for (const Rules &rules : {kDefault, kThirteen, thirty})
        EXPECT_NE(std::find(sets.begin(), sets.end(), rules), sets.end()) << rules.target;
    EXPECT_EQ(db.Summary(problems, kThirteen)->overall.rounds, 2u);
    EXPECT_EQ(db.Summary(problems, thirty)->overall.rounds, 1u);
    EXPECT_EQ(db.Summary(problems)->overall.rounds, 4u);
}

}  // namespace
