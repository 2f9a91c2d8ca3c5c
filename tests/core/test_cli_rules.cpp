// zumeko-cli's rules options: --jqk, --target and --power on every command
// that deals, solves, rates, hints, checks, plays or lists solutions, the
// values each accepts under them, and their errors.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "core/deal.h"
#include "core/difficulty.h"
#include "core/solver.h"
#include "support/temp_home.h"

namespace {

using zumeko::FaceValues;
using zumeko::Rules;

// One run's exit status and both output streams, kept together so that a failed status check can
// print what went to standard error.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Runs the command inside the test process through RunCli, with string streams in place of the
// terminal. With the default empty input, a command that reads meets the end of input at once.
Outcome Cli(const std::vector<std::string> &args, const std::string &input = "",
            const zumeko::CliEnv &env = {}) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = zumeko::RunCli(args, in, out, err, env);
    return {status, out.str(), err.str()};
}

// Sets only the face values; target and power keep the defaults of Rules, 24 and allowed.
const Rules kThirteen{FaceValues::ElevenToThirteen};
// The fields are positional: faces, target, power. Only the target differs from the default rules
// here.
const Rules kThirty{FaceValues::Ten, 30, true};

// One command line and what it must produce. Status 0 is success, 1 means no solution or a refused
// answer, and 2 means the arguments or the expression were not accepted.
struct RulesCase {
    std::string name;
    std::vector<std::string> args;
    int status;
    std::string out;          // exact standard output
    std::string errContains;  // "" : standard error must be empty
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const RulesCase &c, std::ostream *os) {
    *os << c.name;
}

class CliRules : public ::testing::TestWithParam<RulesCase> {
protected:
    // play would keep its rounds: a home of its own.
    TempHome FHome;
};

// Standard output is compared whole even in the rows that fail, so an error message that strayed
// there would be caught.
TEST_P(CliRules, FollowTheRulesGiven) {
    const RulesCase &c = GetParam();
    const Outcome got = Cli(c.args);
    EXPECT_EQ(got.status, c.status) << got.err;
    EXPECT_EQ(got.out, c.out);
    // Empty needs its own branch: find("") succeeds in any string, so the substring check would
    // accept whatever was written.
    if (c.errContains.empty())
        EXPECT_EQ(got.err, "");
    else
        EXPECT_NE(got.err.find(c.errContains), std::string::npos) << got.err;
}

// Asks the solver for the expected line instead of spelling one solution out. Only the target is
// passed on, so this suits rules that allow powers, as both constants above do.
std::string Solved(const std::array<int, 4> &values, const Rules &rules) {
    return zumeko::SolveForTarget(values, rules.target) + "\n";
}

// Gives the band's keyword, a space and the score. The rating is dereferenced unchecked, so the
// hand must have one under these rules.
std::string Rated(const std::array<int, 4> &values, const Rules &rules) {
    const auto rating = zumeko::RateHand(values, rules);
    return std::string(zumeko::BandKeyword(rating->band)) + ' ' + std::to_string(rating->score) +
           "\n";
}

// hint prints one step, so only the front of the list is expected. front() needs a nonempty list:
// use solvable hands only.
std::string FirstHint(const std::array<int, 4> &values, const Rules &rules) {
    return zumeko::FormatStep(zumeko::HintFor(values, rules).steps.front()) + "\n";
}

// Positions count from 1, so the '^' of 2^3*3*1 is character 2. check prints this as a verdict on
// standard output with status 1, while eval reports the same refusal on standard error with status
// 2.
const std::string kPowerRefused =
    "输入错误\n您的输入有误！请重新校对输入。第 2 个字符处的 '^'：现在的规则不允许乘方\n";
const std::string kRight = "你真行！！\n正确，恭喜你！\n";

// Options stand before or after the values and take theirs as the next argument or after '='; the
// rows mix these forms. The right answers work out as 6*5*1*1 = 30, 2^3*3*1 = 24 and 13+12-1*1 =
// 24. Four ones cannot reach 100, which is an answer with status 1 and not an error. The value 101
// sits just past the target's upper limit.
INSTANTIATE_TEST_SUITE_P(
    Table, CliRules,
    ::testing::Values(
        // Values of 11 to 13 with J Q K at 11-13, and only then.
        RulesCase{"solve_thirteen",
                  {"solve", "--jqk", "11-13", "13", "12", "1", "1"},
                  0,
                  Solved({13, 12, 1, 1}, kThirteen),
                  ""},
        RulesCase{"solve_thirteen_refused",
                  {"solve", "13", "12", "1", "1"},
                  2,
                  "",
                  "牌的点数是 1 到 10，不是 13"},
        RulesCase{"solve_fourteen",
                  {"solve", "--jqk=11-13", "14", "12", "1", "1"},
                  2,
                  "",
                  "牌的点数是 1 到 13，不是 14"},
        RulesCase{"solve_target",
                  {"solve", "6", "5", "1", "1", "--target", "30"},
                  0,
                  Solved({6, 5, 1, 1}, kThirty),
                  ""},
        RulesCase{
            "solve_target_none", {"solve", "--target", "100", "1", "1", "1", "1"}, 1, "无解\n", ""},
        RulesCase{"rate_thirteen",
                  {"rate", "--jqk", "11-13", "11", "12", "13", "1"},
                  0,
                  Rated({11, 12, 13, 1}, kThirteen),
                  ""},
        RulesCase{"rate_target",
                  {"rate", "--target=30", "6", "5", "1", "1"},
                  0,
                  Rated({6, 5, 1, 1}, kThirty),
                  ""},
        RulesCase{"rate_too_many",
                  {"rate", "1", "2", "3", "4", "5"},
                  2,
                  "",
                  "点数太多：一手牌是四个点数，却有 5 个"},
        RulesCase{"hint_thirteen",
                  {"hint", "--jqk", "11-13", "13", "11", "1", "1"},
                  0,
                  FirstHint({13, 11, 1, 1}, kThirteen),
                  ""},
        RulesCase{"hint_target",
                  {"hint", "6", "5", "1", "1", "--target", "30"},
                  0,
                  FirstHint({6, 5, 1, 1}, kThirty),
                  ""},
        RulesCase{"hint_too_many",
                  {"hint", "1", "2", "3", "4", "5"},
                  2,
                  "",
                  "点数太多：一手牌是四个点数，却有 5 个"},
        RulesCase{"check_target", {"check", "--target", "30", "6,5,1,1", "6*5*1*1"}, 0, kRight, ""},
        RulesCase{"check_power_off",
                  {"check", "--power", "off", "2,3,3,1", "2^3*3*1"},
                  1,
                  kPowerRefused,
                  ""},
        RulesCase{
            "check_power_on", {"check", "--power", "on", "2,3,3,1", "2^3*3*1"}, 0, kRight, ""},
        RulesCase{
            "check_thirteen", {"check", "--jqk", "11-13", "13,12,1,1", "13+12-1*1"}, 0, kRight, ""},
        RulesCase{"check_too_many",
                  {"check", "1,2,3,4,5", "1+2"},
                  2,
                  "",
                  "点数太多：一手牌是四个点数，却有 5 个"},
        RulesCase{"eval_power_off",
                  {"eval", "--power=off", "1+2^3"},
                  2,
                  "",
                  "zumeko-cli: eval: 第 4 个字符处的 '^'：现在的规则不允许乘方"},
        RulesCase{"eval_power_on", {"eval", "2^3", "--power", "on"}, 0, "8\n", ""},
        // The options' own errors, the same on every command.
        RulesCase{"jqk_bad",
                  {"solve", "--jqk", "12", "1", "2", "3", "4"},
                  2,
                  "",
                  "--jqk 的值是 10 或 11-13，不是 '12'"},
        RulesCase{"target_high",
                  {"rate", "--target", "101", "1", "2", "3", "4"},
                  2,
                  "",
                  "--target 的值是 1 到 100 的整数，不是 '101'"},
        RulesCase{"target_word",
                  {"deal", "--target", "x"},
                  2,
                  "",
                  "--target 的值是 1 到 100 的整数，不是 'x'"},
        RulesCase{"target_missing",
                  {"hint", "1", "2", "3", "4", "--target"},
                  2,
                  "",
                  "--target 需要一个值"},
        RulesCase{
            "power_bad", {"play", "--power", "yes"}, 2, "", "--power 的值是 on 或 off，不是 'yes'"},
        RulesCase{
            "stats_bad", {"stats", "--jqk", "13"}, 2, "", "--jqk 的值是 10 或 11-13，不是 '13'"},
        // eval has no cards and no target.
        RulesCase{"eval_no_target", {"eval", "--target", "30"}, 2, "", "不能用在算式里"}),
    [](const auto &info) { return info.param.name; });

TEST(CliRulesDeal, DealsUnderTheRulesFromTheGivenTime) {
    for (const Rules &rules : {kThirteen, kThirty, Rules{FaceValues::Ten, 24, false}}) {
        // Every option is spelled out even when it equals the default, so "10", "24" and "on" are
        // parsed as well.
        std::vector<std::string> args{"deal",
                                      "--time",
                                      "5000",
                                      "--difficulty",
                                      "hard",
                                      "--jqk",
                                      rules.faces == FaceValues::Ten ? "10" : "11-13",
                                      "--target",
                                      std::to_string(rules.target),
                                      "--power",
                                      rules.power ? "on" : "off"};
        const Outcome got = Cli(args);
        ASSERT_EQ(got.status, 0) << got.err;
        // The clock is fixed at the reading given to --time, and band and rules match too, so both
        // searches stop at the same hand. The nullopt means that no earlier seed is passed over.
        const zumeko::DealtHand hand =
            zumeko::DealSolvableHand([] { return 5000u; }, zumeko::Band::Hard, std::nullopt, rules);
        std::string values;
        for (int v : hand.values)
            values += (values.empty() ? "" : " ") + std::to_string(v);
        // The closing newline pins the whole line; without it, values ending in 1 would also match
        // a line ending in 10.
        EXPECT_NE(got.out.find("点数：" + values + "\n"), std::string::npos) << got.out;
        EXPECT_NE(got.out.find("解法：" + hand.solution + "\n"), std::string::npos);
        EXPECT_NE(got.out.find("评级：hard "), std::string::npos);
    }
}

// play names the target and the operators of the rules, shows the band of
// each hand, and judges by the rules.
TEST(CliRulesPlay, NamesTheRulesAndTheBandAndJudgesByThem) {
    TempHome home;
    zumeko::CliEnv env;
    // A fixed clock makes the first hand predictable, which is needed because its solution must be
    // in the input before play starts.
    env.timeOfDay = [] { return 7000u; };
    const Rules rules{FaceValues::ElevenToThirteen, 30, false};
    const zumeko::DealtHand hand =
        zumeko::DealSolvableHand(env.timeOfDay, std::nullopt, std::nullopt, rules);
    // The first answer uses the forbidden '^' and the second is the hand's solution. Finding
    // kRight below therefore requires the hand to stay open after the refusal.
    const Outcome got =
        Cli({"play", "--no-record", "--jqk", "11-13", "--target", "30", "--power", "off"},
            "1^1\n" + hand.solution + "\n", env);
    EXPECT_EQ(got.status, 0) << got.err;
    // rfind with position 0 matches only at the very start, so nothing may be printed before the
    // introduction. Its operator list has no '^'.
    EXPECT_EQ(got.out.rfind("算30点：用 + - * / 和括号把四个点数算成 30，每个点数只用一次。\n", 0),
              0u)
        << got.out;
    // Indexed by the numeric value of Band, so the order must follow that enum: easy, medium,
    // hard.
    static const char *const kWords[] = {"简单", "中等", "困难"};
    EXPECT_NE(got.out.find(std::string("本局：") + kWords[int(hand.rating->band)] + "\n"),
              std::string::npos)
        << got.out;
    EXPECT_NE(got.out.find(kRight), std::string::npos) << got.out;
    // The default rules: the introduction as it has always been.
    const Outcome plain = Cli({"play", "--no-record"}, "q\n", env);
    EXPECT_EQ(
        plain.out.rfind("算24点：用 + - * / ^ 和括号把四个点数算成 24，每个点数只用一次。\n", 0),
        0u);
}

// stats counts the multisets of the rules chosen: 1,820 of values 1 to 13.
TEST(CliRulesStats, CountsTheMultisetsOfTheRules) {
    // Four values from 13 give 1820 multisets and 13^4 = 28561 ordered draws. The unsolvable 458
    // and the rated 1362 add up to 1820.
    const Outcome got = Cli({"stats", "--jqk", "11-13"});
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.out.rfind("没有解的点数组合：458 种（共 1820 种）\n"
                            "没有解的抽法：5946 种（共 28561 种）\n",
                            0),
              0u)
        << got.out;
    EXPECT_NE(got.out.find("（有解的共 1362 种）\n"), std::string::npos) << "1,362 are rated";
    // A new target leaves the hands themselves alone: values 1 to 10 still make 715 multisets.
    const Outcome thirty = Cli({"stats", "--target", "30"});
    EXPECT_NE(thirty.out.find("（共 715 种）\n"), std::string::npos) << thirty.out;
}

}  // namespace
