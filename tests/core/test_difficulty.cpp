#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/deal.h"
#include "core/difficulty.h"
#include "core/evaluator.h"
#include "core/rules.h"
#include "core/solver.h"

using namespace zumeko;

namespace zumeko {
// Stands in the namespace of Band so that the test framework finds it by argument-dependent lookup
// and prints the keyword in failures.
void PrintTo(Band band, std::ostream *os) {
    *os << BandKeyword(band);
}
}  // namespace zumeko

namespace {

using Hand = std::array<int, 4>;

std::string HandText(const Hand &hand) {
    std::string text;
    for (int v : hand)
        text += (text.empty() ? "" : " ") + std::to_string(v);
    return text;
}

// Whether the values make 24 with + - * / without any step leaving the
// non-negative whole numbers: a search of its own, not the model's.
bool WholeNumberRoute(std::vector<long long> values) {
    // One value is left when all have been combined, so only then is the target compared.
    if (values.size() == 1)
        return values[0] == 24;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Ordered pairs are tried, so both a - b and b - a come up, and the checks below need to
        // handle one direction only.
        for (std::size_t j = 0; j < values.size(); ++j) {
            if (i == j)
                continue;
            const long long a = values[i], b = values[j];
            std::vector<long long> rest;
            for (std::size_t k = 0; k < values.size(); ++k) {
                if (k != i && k != j)
                    rest.push_back(values[k]);
            }
            std::vector<long long> results{a + b, a * b};
            if (a >= b)
                results.push_back(a - b);
            // Only exact divisions count. For 3, 3, 8, 8 this drops 8 / 3, the step its solution
            // needs, so the search returns false for that hand.
            if (b != 0 && a % b == 0)
                results.push_back(a / b);
            for (long long r : results) {
                // The result joins the values not used, making the list one shorter for the next
                // level, and is taken off again before the next result is tried.
                rest.push_back(r);
                if (WholeNumberRoute(rest))
                    return true;
                rest.pop_back();
            }
        }
    }
    return false;
}

std::vector<Hand> SolvableMultisets() {
    std::vector<Hand> hands;
    for (const Hand &hand : ValueMultisets()) {
        // RateHand gives an empty optional for a hand without a solution, so having a rating
        // serves as the test for being solvable.
        if (RateHand(hand))
            hands.push_back(hand);
    }
    return hands;
}

const std::vector<Hand> &Solvable() {
    // Built once, on the first call; rating all the hands again in each test would repeat the same
    // work.
    static const std::vector<Hand> hands = SolvableMultisets();
    return hands;
}

// ---- Anchors ----------------------------------------------------------------

struct Anchor {
    Hand hand;
    Band band;
    int score;
};

void PrintTo(const Anchor &a, std::ostream *os) {
    *os << HandText(a.hand);
}

class Anchors : public ::testing::TestWithParam<Anchor> {};

TEST_P(Anchors, RateAsExpectedInEveryOrder) {
    const Anchor &a = GetParam();
    Hand hand = a.hand;
    // next_permutation returns false after the last order in ascending sequence, so starting
    // sorted is what makes the loop cover them all. Equal values are not swapped: 3, 3, 8, 8 has 6
    // orders, 1, 2, 3, 4 has 24.
    std::sort(hand.begin(), hand.end());
    const std::string first = HintFor(hand).expression;
    do {
        const std::optional<Rating> rating = RateHand(hand);
        // Stops the test here, because the lines below dereference the rating.
        ASSERT_TRUE(rating) << HandText(hand);
        EXPECT_EQ(rating->band, a.band) << HandText(hand);
        EXPECT_EQ(rating->score, a.score) << HandText(hand);
        EXPECT_EQ(HintFor(hand).expression, first) << "the hint is stable: " << HandText(hand);
    } while (std::next_permutation(hand.begin(), hand.end()));
}

// The scores of the fitted model: a refit moves them, the bands should hold.
INSTANTIATE_TEST_SUITE_P(
    Table, Anchors,
    ::testing::Values(
        // sums and products on the track to 24, few different cards
        Anchor{{6, 6, 6, 6}, Band::Easy, 9}, Anchor{{1, 1, 4, 6}, Band::Easy, 6},
        Anchor{{1, 1, 1, 8}, Band::Easy, 4}, Anchor{{1, 2, 3, 4}, Band::Easy, 25},
        Anchor{{1, 2, 3, 8}, Band::Easy, 23}, Anchor{{2, 2, 2, 3}, Band::Easy, 38},
        // more products, a subtraction, a division
        Anchor{{3, 4, 5, 6}, Band::Medium, 55}, Anchor{{2, 5, 10, 10}, Band::Medium, 55},
        Anchor{{1, 1, 6, 8}, Band::Medium, 49},
        // only a sum through 9 and 15, steps off the track, a large intermediate
        Anchor{{4, 5, 6, 9}, Band::Hard, 73}, Anchor{{2, 2, 2, 7}, Band::Hard, 67},
        Anchor{{1, 2, 7, 7}, Band::Hard, 91}, Anchor{{4, 4, 10, 10}, Band::Hard, 91},
        // only through a fraction
        Anchor{{3, 3, 8, 8}, Band::Hard, 93}, Anchor{{1, 5, 5, 5}, Band::Hard, 72},
        Anchor{{4, 4, 7, 7}, Band::Hard, 86}, Anchor{{1, 3, 4, 6}, Band::Hard, 100},
        // values beyond 10 are rated as well
        Anchor{{13, 1, 11, 1}, Band::Easy, 12}, Anchor{{12, 12, 12, 12}, Band::Easy, 0}));

// Hands whose players' times the previous model had upside down: the only way
// to 24 with 4 5 6 9 is a sum, found late since players try products first;
// 10 10 5 2 is found quickly, by 10/5 + 10 = 12 and 12 * 2.
TEST(Model, BandsAsPlayersFindThem) {
    EXPECT_NE(RateHand({4, 5, 6, 9})->band, Band::Easy);
    EXPECT_NE(RateHand({10, 10, 5, 2})->band, Band::Hard);
    EXPECT_GT(RateHand({4, 5, 6, 9})->score, RateHand({10, 10, 5, 2})->score);
}

// ---- Requirements over every hand -------------------------------------------

// The bands are the players' thirds of solving time: each holds roughly a
// third of the hands the game deals.
TEST(Model, EveryBandHoldsAboutAThird) {
    std::array<int, 3> counts{};
    for (const Hand &hand : Solvable())
        ++counts[static_cast<std::size_t>(RateHand(hand)->band)];
    EXPECT_EQ(Solvable().size(), 566u);
    for (Band band : kBands) {
        EXPECT_GE(counts[static_cast<std::size_t>(band)], 566 / 4) << BandKeyword(band);
        EXPECT_LE(counts[static_cast<std::size_t>(band)], 566 * 5 / 12) << BandKeyword(band);
    }
}

TEST(Model, FractionOnlyHandsAreHard) {
    int fractionOnly = 0;
    for (const Hand &hand : Solvable()) {
        const Rating rating = *RateHand(hand);
        EXPECT_GE(rating.score, 0);
        EXPECT_LE(rating.score, 100);
        EXPECT_EQ(rating.band, BandOf(rating.score)) << HandText(hand);
        if (!WholeNumberRoute({hand.begin(), hand.end()})) {
            ++fractionOnly;
            EXPECT_EQ(rating.band, Band::Hard) << HandText(hand);
        }
    }
    EXPECT_GT(fractionOnly, 0);
}

TEST(Model, TheOrderOfTheValuesNeverMatters) {
    for (Hand hand : ValueMultisets()) {
        const std::optional<Rating> sorted = RateHand(hand);
        // The hands come in ascending order, so this visits each remaining order. The loop
        // variable is a copy that can be permuted freely.
        while (std::next_permutation(hand.begin(), hand.end())) {
            const std::optional<Rating> other = RateHand(hand);
            // Compared before the scores, so that neither optional is read while empty.
            ASSERT_EQ(other.has_value(), sorted.has_value()) << HandText(hand);
            if (sorted) {
                ASSERT_EQ(other->score, sorted->score) << HandText(hand);
                ASSERT_EQ(other->band, sorted->band) << HandText(hand);
            }
        }
    }
}

TEST(Model, BandsFollowTheThresholds) {
    EXPECT_EQ(BandOf(0), Band::Easy);
    EXPECT_EQ(BandOf(kMediumFrom - 1), Band::Easy);
    EXPECT_EQ(BandOf(kMediumFrom), Band::Medium);
    EXPECT_EQ(BandOf(kHardFrom - 1), Band::Medium);
    EXPECT_EQ(BandOf(kHardFrom), Band::Hard);
    EXPECT_EQ(BandOf(100), Band::Hard);
    // a place among the players' times, 0 to 3, as a score 0 to 100
    EXPECT_EQ(ScoreOf(0), 0);
    EXPECT_EQ(ScoreOf(1.5), 50);
    EXPECT_EQ(ScoreOf(3), 100);
    EXPECT_EQ(ScoreOf(-2), 0);
    EXPECT_EQ(ScoreOf(1e9), 100);
}

// The hand's solutions combine softly: the cheapest counts most, a second as
// cheap makes the hand easier, one far costlier hardly matters.
TEST(Model, ManyEasyRoutesMakeAHandEasier) {
    EXPECT_DOUBLE_EQ(SoftMin({1.0}), 1.0);
    EXPECT_LT(SoftMin({1.0, 1.0}), SoftMin({1.0}));
    EXPECT_LT(SoftMin({1.0, 1.0, 1.0}), SoftMin({1.0, 1.0}));
    EXPECT_NEAR(SoftMin({1.0, 20.0}), 1.0, 1e-9);
    EXPECT_DOUBLE_EQ(SoftMin({2.0, 1.0}), SoftMin({1.0, 2.0}));
    // Weights are costs: no feature makes a way cheaper than none.
    for (double weight : FeatureWeights())
        EXPECT_GE(weight, 0);
    EXPECT_EQ(WayCost(Features{}), 0);
}

TEST(Model, NoSolutionAndValuesOutOfRange) {
    // No solution is a normal answer, given as an empty rating or hint; only values outside 1 to
    // 13 throw. Each bad hand below has exactly one such value: 0, 14 or -3.
    EXPECT_FALSE(RateHand({1, 1, 1, 1}));
    EXPECT_FALSE(RateHand({10, 10, 10, 10}));
    EXPECT_TRUE(HintFor({1, 1, 1, 1}).steps.empty());
    EXPECT_TRUE(HintFor({1, 1, 1, 1}).expression.empty());
    for (const Hand &bad : {Hand{0, 3, 8, 8}, Hand{3, 3, 8, 14}, Hand{-3, 3, 8, 8}}) {
        EXPECT_THROW(RateHand(bad), std::invalid_argument) << HandText(bad);
        EXPECT_THROW(HintFor(bad), std::invalid_argument) << HandText(bad);
    }
}

// ---- Hints ------------------------------------------------------------------

// Each step uses two values still on the table, the card values or results of
// earlier steps, each once, and its result is right; after the third only 24
// is left. The expression makes 24 as well.
TEST(Hints, ThreeStepsThatMake24ForEverySolvableHand) {
    using Operation = std::function<std::optional<Fraction>(const Fraction &, const Fraction &)>;
    const std::map<char, Operation> operations = {
        {'+', Add}, {'-', Subtract}, {'*', Multiply}, {'/', Divide}};
    for (const Hand &hand : Solvable()) {
        const Hint hint = HintFor(hand);
        ASSERT_EQ(hint.steps.size(), 3u) << HandText(hand);
        std::vector<Fraction> table(hand.begin(), hand.end());
        // Removes one matching value only, so a step that uses 8 twice needs two eights on the
        // table.
        const auto take = [&](const Fraction &value) {
            const auto it = std::find(table.begin(), table.end(), value);
            if (it == table.end())
                return false;
            table.erase(it);
            return true;
        };
        for (const HintStep &step : hint.steps) {
            ASSERT_TRUE(take(step.left)) << HandText(hand) << ": " << FormatStep(step);
            ASSERT_TRUE(take(step.right)) << HandText(hand) << ": " << FormatStep(step);
            ASSERT_TRUE(operations.count(step.op)) << step.op;
            ASSERT_FALSE(step.op == '/' && step.right.IsZero()) << HandText(hand);
            // The operations return an optional, and an empty one never equals a fraction, so an
            // operation without a result fails here as well.
            EXPECT_EQ(operations.at(step.op)(step.left, step.right), step.result)
                << HandText(hand) << ": " << FormatStep(step);
            table.push_back(step.result);
        }
        // Each step takes two values and puts one back, so four values and three steps leave
        // exactly one.
        EXPECT_EQ(table, std::vector<Fraction>{Fraction(24)}) << HandText(hand);
        EXPECT_EQ(EvalExpression(hint.expression), Fraction(24)) << hint.expression;
    }
}

struct HintCase {
    Hand hand;
    std::vector<std::string> steps;
    std::string expression;
};

void PrintTo(const HintCase &c, std::ostream *os) {
    *os << HandText(c.hand);
}

class Hints : public ::testing::TestWithParam<HintCase> {};

TEST_P(Hints, TheEasiestSolutionStepByStep) {
    const HintCase &c = GetParam();
    const Hint hint = HintFor(c.hand);
    std::vector<std::string> steps;
    for (const HintStep &step : hint.steps)
        steps.push_back(FormatStep(step));
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(hint.expression, c.expression);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Hints,
    ::testing::Values(
        HintCase{{8, 3, 8, 3}, {"8 / 3 = 8/3", "3 - (8/3) = 1/3", "8 / (1/3) = 24"}, "8/(3-8/3)"},
        HintCase{{5, 5, 1, 5}, {"1 / 5 = 1/5", "5 - (1/5) = 24/5", "(24/5) * 5 = 24"}, "(5-1/5)*5"},
        // two 12s rather than 18 on the way: 18 does not divide 24
        HintCase{{6, 6, 6, 6}, {"6 + 6 = 12", "6 + 6 = 12", "12 + 12 = 24"}, "6+6+6+6"},
        // the cheaper of (1+2+3)*4 and 2*3*4*1: one product against two
        HintCase{{4, 3, 2, 1}, {"1 + 2 = 3", "3 + 3 = 6", "6 * 4 = 24"}, "(1+2+3)*4"},
        // a product's factors in the order a player takes them, not as written
        HintCase{{1, 6, 12, 13}, {"13 - 1 = 12", "12 / 6 = 2", "12 * 2 = 24"}, "(13-1)*12/6"},
        HintCase{{10, 5, 2, 10}, {"10 / 5 = 2", "2 + 10 = 12", "12 * 2 = 24"}, "(10/5+10)*2"},
        // two sums multiplied: the left one is worked first
        HintCase{{3, 2, 3, 2}, {"2 + 2 = 4", "3 + 3 = 6", "4 * 6 = 24"}, "(2+2)*(3+3)"},
        HintCase{{4, 10, 4, 10}, {"10 * 10 = 100", "100 - 4 = 96", "96 / 4 = 24"}, "(10*10-4)/4"}));

// ---- Other rules -------------------------------------------------------------

struct RulesCase {
    Hand hand;
    int target;
    std::optional<Band> band;  // none: the hand cannot make the target
    std::string expression;
};

void PrintTo(const RulesCase &c, std::ostream *os) {
    *os << HandText(c.hand) << " -> " << c.target;
}

class OtherTargets : public ::testing::TestWithParam<RulesCase> {};

TEST_P(OtherTargets, RatedAndHintedForTheTarget) {
    const RulesCase &c = GetParam();
    Rules rules;
    rules.target = c.target;
    const std::optional<Rating> rating = RateHand(c.hand, rules);
    const Hint hint = HintFor(c.hand, rules);
    ASSERT_EQ(rating.has_value(), c.band.has_value());
    EXPECT_EQ(hint.expression, c.expression);
    if (!rating) {
        EXPECT_TRUE(hint.steps.empty());
        return;
    }
    EXPECT_EQ(rating->band, *c.band);
    ASSERT_EQ(hint.steps.size(), 3u);
    EXPECT_EQ(hint.steps.back().result, Fraction(c.target));
    EXPECT_EQ(EvalExpression(hint.expression), Fraction(c.target));
}

INSTANTIATE_TEST_SUITE_P(Table, OtherTargets,
                         ::testing::Values(RulesCase{{1, 1, 1, 1}, 4, Band::Easy, "1+1+1+1"},
                                           RulesCase{{10, 10, 1, 1}, 100, Band::Easy, "10*10*1*1"},
                                           RulesCase{
                                               {13, 13, 13, 13}, 1, Band::Easy, "13*13/13/13"},
                                           RulesCase{{2, 3, 5, 7}, 17, Band::Hard, "2+3+5+7"},
                                           RulesCase{{3, 3, 8, 8}, 23, Band::Hard, "(8-3)*3+8"},
                                           RulesCase{{1, 1, 1, 1}, 24, std::nullopt, ""},
                                           RulesCase{{13, 13, 13, 13}, 100, std::nullopt, ""}));

// The face cards' worth and ^ do not change a hand's rating: the solutions
// never use ^, and the values are the values.
TEST(OtherRules, FacesAndPowerRateAlike) {
    Rules faces;
    faces.faces = FaceValues::ElevenToThirteen;
    Rules noPower;
    noPower.power = false;
    for (const Hand &hand : {Hand{4, 5, 6, 9}, Hand{3, 3, 8, 8}, Hand{1, 1, 11, 13}}) {
        for (const Rules &rules : {faces, noPower}) {
            EXPECT_EQ(RateHand(hand, rules)->score, RateHand(hand)->score) << HandText(hand);
            EXPECT_EQ(HintFor(hand, rules).expression, HintFor(hand).expression) << HandText(hand);
        }
    }
}

// Every hand of values 1 to 13 under targets across the range: rated exactly
// when the solver finds an answer, within 0..100, and its hint's three steps
// use the cards once each and make the target.
TEST(OtherRules, EveryHandUnderEveryTargetKind) {
    using Operation = std::function<std::optional<Fraction>(const Fraction &, const Fraction &)>;
    const std::map<char, Operation> operations = {
        {'+', Add}, {'-', Subtract}, {'*', Multiply}, {'/', Divide}};
    for (int target : {1, 23, 24, 60, 100}) {
        Rules rules;
        rules.target = target;
        for (int a = 1; a <= 13; ++a)
            for (int b = a; b <= 13; ++b)
                for (int c = b; c <= 13; ++c)
                    for (int d = c; d <= 13; ++d) {
                        const Hand hand{a, b, c, d};
                        const std::optional<Rating> rating = RateHand(hand, rules);
                        ASSERT_EQ(rating.has_value(), HasSolution(hand, target))
                            << HandText(hand) << " -> " << target;
                        if (!rating)
                            continue;
                        ASSERT_GE(rating->score, 0);
                        ASSERT_LE(rating->score, 100);
                        const Hint hint = HintFor(hand, rules);
                        std::vector<Fraction> table(hand.begin(), hand.end());
                        for (const HintStep &step : hint.steps) {
                            for (const Fraction &operand : {step.left, step.right}) {
                                const auto it = std::find(table.begin(), table.end(), operand);
                                ASSERT_NE(it, table.end())
                                    << HandText(hand) << ": " << FormatStep(step);
                                table.erase(it);
                            }
                            ASSERT_EQ(operations.at(step.op)(step.left, step.right), step.result);
                            table.push_back(step.result);
                        }
                        ASSERT_EQ(table, std::vector<Fraction>{Fraction(target)}) << HandText(hand);
                    }
    }
}

// The result is supplied with the step, so these cases test the text alone and not the arithmetic.
struct FormatCase {
    HintStep step;
    std::string text;
};

void PrintTo(const FormatCase &c, std::ostream *os) {
    *os << c.text;
}

class Format : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Format, ExactValuesWithOddOperandsInParentheses) {
    EXPECT_EQ(FormatStep(GetParam().step), GetParam().text);
}

Fraction F(std::int64_t num, std::int64_t den = 1) {
    // Make returns an optional that is read unchecked, so the denominator must not be zero.
    return *Fraction::Make(num, den);
}

// Negative or fractional operands are put in parentheses, non-negative whole ones are not. The
// result stands bare even when it is -2 or 8/3.
INSTANTIATE_TEST_SUITE_P(
    Table, Format,
    ::testing::Values(FormatCase{{F(3), '+', F(5), F(8)}, "3 + 5 = 8"},
                      FormatCase{{F(8), '/', F(3), F(8, 3)}, "8 / 3 = 8/3"},
                      FormatCase{{F(8), '/', F(1, 3), F(24)}, "8 / (1/3) = 24"},
                      FormatCase{{F(3), '-', F(5), F(-2)}, "3 - 5 = -2"},
                      FormatCase{{F(-2), '*', F(-3), F(6)}, "(-2) * (-3) = 6"},
                      FormatCase{{F(-7, 2), '+', F(1, 2), F(-3)}, "(-7/2) + (1/2) = -3"},
                      FormatCase{{F(0), '*', F(9), F(0)}, "0 * 9 = 0"}));

TEST(Bands, KeywordsReadBack) {
    for (Band band : kBands)
        EXPECT_EQ(ParseBand(BandKeyword(band)), band);
    EXPECT_EQ(BandKeyword(Band::Easy), "easy");
    EXPECT_EQ(BandKeyword(Band::Medium), "medium");
    EXPECT_EQ(BandKeyword(Band::Hard), "hard");
    // Parsing is exact: a capital letter or a trailing space is enough to be refused.
    for (const char *bad : {"", "Easy", "any", "hard ", "困难"})
        EXPECT_FALSE(ParseBand(bad)) << bad;
}

}  // namespace
