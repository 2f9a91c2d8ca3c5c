#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "core/deal.h"
#include "core/difficulty.h"
#include "core/solutions.h"
#include "core/solutionways.h"

using namespace zumeko;

namespace {

std::vector<std::string> StepTexts(const Way &way) {
    std::vector<std::string> texts;
    for (const SolutionStep &step : way.steps)
        texts.push_back(FormatStep(step));
    return texts;
}

std::set<std::vector<std::string>> AllStepTexts(const std::vector<Way> &ways) {
    std::set<std::vector<std::string>> all;
    for (const Way &way : ways)
        all.insert(StepTexts(way));
    return all;
}

double Of(const Way &way, Feature feature) {
    return way.features[static_cast<std::size_t>(feature)];
}

// Terms and factors are taken two at a time in any order, a bracketed part
// worked before what uses it; subtracted terms are added up before they are
// taken away.
TEST(WaysToWork, EveryOrderOfASumOrProduct) {
    EXPECT_EQ(AllStepTexts(WaysToWork("(13-1)*12/6", 24)),
              (std::set<std::vector<std::string>>{{"13 - 1 = 12", "12 * 12 = 144", "144 / 6 = 24"},
                                                  {"13 - 1 = 12", "12 / 6 = 2", "12 * 2 = 24"}}));
    EXPECT_TRUE(AllStepTexts(WaysToWork("13+13-1-1", 24))
                    .count({"13 + 13 = 26", "1 + 1 = 2", "26 - 2 = 24"}));
    EXPECT_TRUE(AllStepTexts(WaysToWork("13+13-1-1", 24))
                    .count({"13 - 1 = 12", "13 - 1 = 12", "12 + 12 = 24"}));
    EXPECT_EQ(WaysToWork("8/(3-8/3)", 24).size(), 1u);
}

struct FeatureCase {
    const char *solution;
    std::vector<std::pair<Feature, double>> cheapest;  // the rest are 0
};

void PrintTo(const FeatureCase &c, std::ostream *os) {
    *os << c.solution;
}

class Features24 : public ::testing::TestWithParam<FeatureCase> {};

// The features of the cheapest way of working each solution, towards 24.
TEST_P(Features24, OfTheCheapestWay) {
    const std::vector<Way> ways = WaysToWork(GetParam().solution, 24);
    ASSERT_FALSE(ways.empty());
    const Way &cheapest = *std::min_element(
        ways.begin(), ways.end(),
        [](const Way &a, const Way &b) { return WayCost(a.features) < WayCost(b.features); });
    Features expected{};
    for (const auto &[feature, amount] : GetParam().cheapest)
        expected[static_cast<std::size_t>(feature)] = amount;
    EXPECT_EQ(cheapest.features, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Features24,
    ::testing::Values(
        // only a sum: its last step a sum, 9 and 15 off the track
        FeatureCase{"4+5+6+9", {{Feature::FinalSum, 1}, {Feature::OffTrack, 2}}},
        // 12 and 2 on the track; products and divisions by 1 and x/x cost nothing
        FeatureCase{"(10/5+10)*2", {{Feature::Division, 1}, {Feature::Product, 1}}},
        FeatureCase{"(1+1+1)*8", {{Feature::Product, 1}}},
        FeatureCase{"2*12*1*1", {{Feature::Product, 1}}},
        FeatureCase{"(9-3/3)*3", {{Feature::Subtraction, 1}, {Feature::Product, 1}}},
        FeatureCase{"(2+2)*(3+3)", {{Feature::Product, 1}, {Feature::Joined, 1}}},
        // two fractions on the way, both off the track, and a whole division
        FeatureCase{"8/(3-8/3)",
                    {{Feature::Division, 1},
                     {Feature::Subtraction, 1},
                     {Feature::Fraction, 1},
                     {Feature::FurtherFraction, 1},
                     {Feature::OffTrack, 2}}},
        FeatureCase{"(10*10-4)/4",
                    {{Feature::Product, 1},
                     {Feature::Subtraction, 1},
                     {Feature::Division, 1},
                     {Feature::OffTrack, 2}}}));

// On the track is relative to the target: 5 and 10 divide 10, not 24.
TEST(WaysToWork, TheTrackFollowsTheTarget) {
    const auto offTrack = [](const char *solution, int target) {
        double least = 99;
        for (const Way &way : WaysToWork(solution, target))
            least = std::min(least, Of(way, Feature::OffTrack));
        return least;
    };
    EXPECT_EQ(offTrack("(2+3)*2", 10), 0);
    EXPECT_EQ(offTrack("(2+3)*2+14", 24), 2);
}

TEST(WaysToWork, NothingForTextThatIsNotASolution) {
    for (const char *bad :
         {"", "4+", "(4", "4)", "4++4", "a+b", "(4*6", "4*6)", "9999999999999999999"})
        EXPECT_TRUE(WaysToWork(bad, 24).empty()) << bad;
    EXPECT_EQ(WaysToWork("24", 24).size(), 1u);
    EXPECT_TRUE(WaysToWork("24", 24).front().steps.empty());
}

// Every way of every distinct solution of every hand of values 1 to 13 takes
// two values still on the table at each step, never goes below 0 (a term is
// taken from a larger one) and ends at 24.
TEST(WaysToWork, EveryWayOfEverySolutionMakes24) {
    for (int a = 1; a <= 13; ++a)
        for (int b = a; b <= 13; ++b)
            for (int c = b; c <= 13; ++c)
                for (int d = c; d <= 13; ++d) {
                    const std::array<int, 4> hand{a, b, c, d};
                    for (const std::string &solution : DistinctSolutions(hand, 24)) {
                        const std::vector<Way> ways = WaysToWork(solution, 24);
                        ASSERT_FALSE(ways.empty()) << solution;
                        for (const Way &way : ways) {
                            std::vector<Fraction> table(hand.begin(), hand.end());
                            ASSERT_EQ(way.steps.size(), 3u) << solution;
                            for (const SolutionStep &step : way.steps) {
                                for (const Fraction &operand : {step.left, step.right}) {
                                    const auto it = std::find(table.begin(), table.end(), operand);
                                    ASSERT_NE(it, table.end())
                                        << solution << ": " << FormatStep(step);
                                    table.erase(it);
                                }
                                ASSERT_GE(step.result.Num(), 0)
                                    << solution << ": " << FormatStep(step);
                                table.push_back(step.result);
                            }
                            ASSERT_EQ(table, std::vector<Fraction>{Fraction(24)}) << solution;
                        }
                    }
                }
}

}  // namespace
