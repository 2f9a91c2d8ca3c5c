/*
 * Runs the zumeko-cli commands in-process through zumeko::RunCli on in-memory streams and compares
 * exit status, standard output and standard error with expected text. RunCommand wraps one such
 * call and returns an Outcome; tables of cases feed it through parameterized tests, while the deal
 * and play tests work out their expected hands from the core library on a clock with the same
 * readings. Two clocks are scripted through CliEnv: timeOfDay decides which hand is dealt and
 * secondsNow times a round, so the number and order of readings matter. A temporary home made
 * before the first test holds the records play writes, and CliRecords gives each of its tests a
 * further one. The last tests call the language option parser, the store problem printer and the
 * text functions directly; the installed text lookup is shared state and has to be removed again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "cli/cli.h"
#include "cli/lines.h"
#include "cli/recorder.h"
#include "cli/text.h"
#include "core/deal.h"
#include "core/difficulty.h"
#include "core/records.h"
#include "core/recordsdb.h"
#include "support/record_files.h"
#include "support/temp_home.h"

namespace {

// play keeps its rounds in the player's records: every test here runs in a
// home of its own.
class HomeOfItsOwn : public ::testing::Environment {
public:
    // Made here and not in a constructor: the environment object itself is built during static
    // initialization, while SetUp runs once, when the test run starts.
    void SetUp() override { home_ = std::make_unique<TempHome>(); }
    void TearDown() override { home_.reset(); }

private:
    std::unique_ptr<TempHome> home_;
};
// The variable exists for its initializer, which registers the environment before main runs the
// tests. GoogleTest takes ownership of the object and deletes it, so nothing here may.
const ::testing::Environment *const kHome = ::testing::AddGlobalTestEnvironment(new HomeOfItsOwn);

// What one command run leaves behind: its exit status and the full text of both output streams.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Runs one command to its end with input as the whole of standard input. The end of that string is
// the end of input, so play stops there even without a q. A test that must react to output while
// the command is still reading cannot use this and calls RunCli itself.
Outcome RunCommand(const std::vector<std::string> &args, const std::string &input = "",
                   const zumeko::CliEnv &env = {}) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = zumeko::RunCli(args, in, out, err, env);
    return {status, out.str(), err.str()};
}

// One row of the command table. The name becomes part of the test's name, so it has to be unique
// in the table and made of letters, digits and underscores.
struct CliCase {
    std::string name;
    std::vector<std::string> args;
    std::string input;
    int status;
    std::string out;          // exact standard output
    std::string errContains;  // a part of standard error ("" : must be empty)
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so a failure
// shows the row's name and not a dump of its fields.
void PrintTo(const CliCase &c, std::ostream *os) {
    *os << c.name;
}

class Cli : public ::testing::TestWithParam<CliCase> {};

// Standard output is compared whole, standard error by a fragment, so a row can pin the telling
// part of a message without repeating all of it.
TEST_P(Cli, PrintsAndExitsAsDocumented) {
    const auto &c = GetParam();
    const Outcome got = RunCommand(c.args, c.input);
    EXPECT_EQ(got.status, c.status);
    EXPECT_EQ(got.out, c.out);
    // An empty fragment would be found in any text, so the empty case needs its own branch to
    // demand silence on standard error.
    if (c.errContains.empty())
        EXPECT_EQ(got.err, "");
    else
        EXPECT_NE(got.err.find(c.errContains), std::string::npos) << got.err;
    // Every line of standard error says which program wrote it.
    std::istringstream lines(got.err);
    // rfind with position 0 tests for a prefix without scanning the line. Empty standard error
    // gives no lines, so the loop then checks nothing.
    for (std::string line; std::getline(lines, line);)
        EXPECT_EQ(line.rfind("zumeko-cli: ", 0), 0u) << line;
}

// The two-line verdicts of check and play. When check reads its hands from standard input, the
// same words come out on one line, joined by a blank after the arrow.
const std::string kRight = "你真行！！\n正确，恭喜你！\n";
const std::string kMismatch = "输入错误\n数字至少有一个与扑克牌不符！\n";

// Status 0 is success, 1 an answer that is not right, 2 bad usage or input. An error in the
// arguments goes to standard error; an error in a piped line takes that line's place on standard
// output, so later lines are still answered and standard error stays empty. The stats figures hang
// together: four values from 1 to 10 in any order make 715 combinations, 715 - 149 leaves 566 with
// a solution, and the bands split these as 218 + 180 + 168. The ordered deals are 13^4 = 28561.
INSTANTIATE_TEST_SUITE_P(
    Table, Cli,
    ::testing::Values(
        CliCase{"solve_found", {"solve", "1", "2", "3", "4"}, "", 0, "(((1+2)+3)*4)\n", ""},
        CliCase{"solve_commas", {"solve", "3,3,8,8"}, "", 0, "(8/(3-(8/3)))\n", ""},
        CliCase{"solve_three",
                {"solve", "1", "2", "3"},
                "",
                2,
                "",
                "zumeko-cli: solve: 需要四个牌的点数，却有 3 个"},
        // Only what the game deals, so that eval accepts every answer.
        CliCase{"solve_negative",
                {"solve", "-1", "2", "3", "4"},
                "",
                2,
                "",
                "zumeko-cli: solve: 牌的点数是 1 到 10，不是 -1"},
        CliCase{"solve_word", {"solve", "1", "2", "x", "4"}, "", 2, "", "'x' 不是整数"},
        CliCase{"solve_lines",
                {"solve"},
                "1 2 3 4\n3, 3, 8, 8\r\n",
                0,
                "1 2 3 4 -> (((1+2)+3)*4)\n3 3 8 8 -> (8/(3-(8/3)))\n",
                ""},
        CliCase{"solve_line_out_of_range",
                {"solve"},
                "11 2 3 4\n0 1 2 3\n",
                2,
                "error: 牌的点数是 1 到 10，不是 11\nerror: 牌的点数是 1 到 10，不是 0\n",
                ""},
        CliCase{
            "solve_bad_line",
            {"solve"},
            "1 2 3 4\nfoo\n\n6 2 1 1\n",
            2,
            "1 2 3 4 -> (((1+2)+3)*4)\nerror: 'foo' 不是整数\nerror: 需要四个牌的点数，却有 0 个\n"
            "6 2 1 1 -> ((6*2)*(1+1))\n",
            ""},
        CliCase{"eval_fraction_steps", {"eval", "8/(3-8/3)"}, "", 0, "24\n", ""},
        CliCase{"eval_fraction", {"eval", "7/2"}, "", 0, "7/2\n", ""},
        CliCase{"eval_negative", {"eval", "(1-8)/2"}, "", 0, "-7/2\n", ""},
        CliCase{"eval_wide", {"eval", "（６＋６）×２"}, "", 0, "24\n", ""},
        CliCase{"eval_split_by_shell", {"eval", "1", "+", "2"}, "", 0, "3\n", ""},
        CliCase{
            "eval_sign", {"eval", "-3+5"}, "", 2, "", "zumeko-cli: eval: 表达式以运算符 '-' 开头"},
        CliCase{"eval_empty", {"eval", ""}, "", 2, "", "zumeko-cli: eval: 表达式是空的"},
        // The reasons are worded here from the evaluator's figures, each in its place.
        CliCase{"eval_sign_after_open",
                {"eval", "(-1)"},
                "",
                2,
                "",
                "zumeko-cli: eval: 第 2 个字符处的运算符 '-' 紧跟在 '(' 后面"},
        CliCase{
            "eval_open_left", {"eval", "((1"}, "", 2, "", "zumeko-cli: eval: 有 2 个 '(' 没有闭合"},
        CliCase{
            "eval_exponent", {"eval", "2^(1/2)"}, "", 2, "", "zumeko-cli: eval: 指数 1/2 不是整数"},
        CliCase{"eval_pasted_comma",
                {"eval", "6，4"},
                "",
                2,
                "",
                "zumeko-cli: eval: 第 2 个字符 '，' (U+FF0C) 不能用在算式里"},
        CliCase{"eval_control_character",
                {"eval", "1\x01"},
                "",
                2,
                "",
                "zumeko-cli: eval: 第 2 个字符 U+0001 不能用在算式里"},
        CliCase{"eval_too_large",
                {"eval", "1+99999999999999999999"},
                "",
                2,
                "",
                "zumeko-cli: eval: 第 3 个字符起的数太大"},
        CliCase{"eval_lines",
                {"eval"},
                "1+1\n\n2/4\r\n1/0\n",
                2,
                "2\nerror: 表达式是空的\n1/2\nerror: 除数为零\n",
                ""},
        CliCase{"check_right", {"check", "3,3,8,8", "(8/(3-(8/3)))"}, "", 0, kRight, ""},
        CliCase{"check_wrong",
                {"check", "6,4,1,1", "(6+4)*(1+1)"},
                "",
                1,
                "输入错误！\n答案错误，请校对！计算结果为：20 ！\n",
                ""},
        CliCase{"check_mismatch", {"check", "4,7,9,10", "4*4+4+4"}, "", 1, kMismatch, ""},
        CliCase{"check_no_value",
                {"check", "6,4,1,1", "6*4/(1-1)"},
                "",
                1,
                "输入错误\n您的输入有误！请重新校对输入。除数为零\n",
                ""},
        CliCase{"check_no_entry", {"check", "6,4,1,1"}, "", 2, "", "需要牌的点数和一个算式"},
        CliCase{"check_three_cards", {"check", "6,4,1", "6*4"}, "", 2, "", "需要四个牌的点数"},
        CliCase{
            "check_empty", {"check", "3,3,8,8", ""}, "", 2, "", "zumeko-cli: check: 表达式是空的"},
        CliCase{"check_lines",
                {"check"},
                "3,3,8,8 8/(3-8/3)\n6,4,1,1\t 6*4*1*1\r\n",
                0,
                "3 3 8 8 -> 你真行！！ 正确，恭喜你！\n6 4 1 1 -> 你真行！！ 正确，恭喜你！\n",
                ""},
        CliCase{"check_lines_not_right",
                {"check"},
                "3,3,8,8 8/(3-8/3)\n3,3,8,8 8+3+8+3\n3,3,8,8 3*8\n",
                1,
                "3 3 8 8 -> 你真行！！ 正确，恭喜你！\n"
                "3 3 8 8 -> 输入错误！ 答案错误，请校对！计算结果为：22 ！\n"
                "3 3 8 8 -> 输入错误 数字至少有一个与扑克牌不符！\n",
                ""},
        CliCase{"check_lines_bad",
                {"check"},
                "3,3,8,8\nx 1\n3,3,8,8 3*8\n",
                2,
                "error: 表达式是空的\nerror: 'x' 不是整数\n"
                "3 3 8 8 -> 输入错误 数字至少有一个与扑克牌不符！\n",
                ""},
        CliCase{"check_card_range",
                {"check", "0,4,1,11", "1"},
                "",
                2,
                "",
                "牌的点数是 1 到 10，不是 0"},
        CliCase{"stats",
                {"stats"},
                "",
                0,
                "没有解的点数组合：149 种（共 715 种）\n没有解的抽法：7685 种（共 28561 种）\n"
                "评为简单的点数组合：218 种（有解的共 566 种）\n评为中等的点数组合：180 "
                "种（有解的共 566 种）\n"
                "评为困难的点数组合：168 种（有解的共 566 种）\n",
                ""},
        CliCase{"stats_option", {"stats", "--fast"}, "", 2, "", "没有 '--fast' 这个选项"},
        CliCase{"deal_bad_time",
                {"deal", "--time", "86400000"},
                "",
                2,
                "",
                "--time 的值是从午夜起的毫秒数"},
        CliCase{"deal_time_missing", {"deal", "--time"}, "", 2, "", "--time 需要一个值"},
        CliCase{"deal_unknown", {"deal", "now"}, "", 2, "", "没有 'now' 这个参数"},
        CliCase{"deal_bad_difficulty",
                {"deal", "--difficulty", "Hard"},
                "",
                2,
                "",
                "--difficulty 的值是 any、easy、medium 或 hard，不是 'Hard'"},
        CliCase{"deal_difficulty_missing",
                {"deal", "--difficulty"},
                "",
                2,
                "",
                "--difficulty 需要一个值"},
        CliCase{"play_argument", {"play", "fast"}, "", 2, "", "没有 'fast' 这个参数"},
        CliCase{"play_bad_difficulty", {"play", "--difficulty=harder"}, "", 2, "", "不是 'harder'"},
        CliCase{"rate_hard", {"rate", "3", "3", "8", "8"}, "", 0, "hard 93\n", ""},
        CliCase{"rate_easy_commas", {"rate", "4,3,2,1"}, "", 0, "easy 25\n", ""},
        CliCase{"rate_medium", {"rate", "6 5 4 3"}, "", 0, "medium 55\n", ""},
        CliCase{
            "rate_range", {"rate", "1", "2", "3", "11"}, "", 2, "", "牌的点数是 1 到 10，不是 11"},
        CliCase{"rate_three", {"rate", "1", "2", "3"}, "", 2, "", "需要四个牌的点数"},
        CliCase{"rate_option", {"rate", "--steps", "1"}, "", 2, "", "没有 '--steps' 这个选项"},
        CliCase{"rate_lines",
                {"rate"},
                "1 2 3 4\n8,8,3,3\r\n1 1 1 1\nfoo\n\n",
                2,
                "1 2 3 4 -> easy 25\n8 8 3 3 -> hard 93\n1 1 1 1 -> 无解\n"
                "error: 'foo' 不是整数\nerror: 需要四个牌的点数，却有 0 个\n",
                ""},
        CliCase{"hint_first_step", {"hint", "3", "3", "8", "8"}, "", 0, "8 / 3 = 8/3\n", ""},
        CliCase{"hint_all_steps",
                {"hint", "3,8,3,8", "--steps", "3"},
                "",
                0,
                "8 / 3 = 8/3\n3 - (8/3) = 1/3\n8 / (1/3) = 24\n",
                ""},
        CliCase{"hint_two_steps",
                {"hint", "--steps=2", "10", "4", "10", "4"},
                "",
                0,
                "10 * 10 = 100\n100 - 4 = 96\n",
                ""},
        CliCase{"hint_too_many_steps",
                {"hint", "1", "2", "3", "4", "--steps", "4"},
                "",
                2,
                "",
                "--steps 的值是 1、2 或 3，不是 '4'"},
        CliCase{"hint_steps_missing", {"hint", "--steps"}, "", 2, "", "--steps 需要一个值"},
        CliCase{"hint_lines",
                {"hint"},
                "6 6 6 6\n1 1 1 1\n0 1 2 3\n",
                2,
                "6 6 6 6 -> 6 + 6 = 12; 6 + 6 = 12; 12 + 12 = 24\n1 1 1 1 -> 无解\n"
                "error: 牌的点数是 1 到 10，不是 0\n",
                ""},
        CliCase{"hint_lines_one_step",
                {"hint", "--steps", "1"},
                "3 3 8 8\n",
                0,
                "3 3 8 8 -> 8 / 3 = 8/3\n",
                ""},
        CliCase{"records_argument", {"records", "all"}, "", 2, "", "没有 'all' 这个参数"},
        CliCase{"no_command", {}, "", 2, "", "zumeko-cli: 没有给出命令"},
        CliCase{"unknown_command", {"frob"}, "", 2, "", "没有 'frob' 这个命令"},
        CliCase{"version", {"--version"}, "", 0, "zumeko-cli " ZUMEKO_VERSION "\n", ""},
        CliCase{"help_unknown", {"help", "frob"}, "", 2, "", "没有 'frob' 这个命令"},
        CliCase{"help_two", {"help", "solve", "eval"}, "", 2, "", "只接受一个命令，而不是 2 个"}),
    [](const auto &info) { return info.param.name; });

// solve, rate, hint and solutions answer a hand without a solution alike, whether it is
// given on the command line or read from standard input: the same words and exit status 1.
// Piped, every answer repeats its hand, and a line in error outranks a hand without one.
TEST(CliNoSolution, IsOneRuleForEveryHandCommand) {
    // The hand 1 1 1 1 serves as the one without a solution, and 3 3 8 8 as the one that has one.
    for (const std::string command : {"solve", "rate", "hint", "solutions"}) {
        SCOPED_TRACE(command);
        const Outcome given = RunCommand({command, "1", "1", "1", "1"});
        EXPECT_EQ(given.status, 1);
        EXPECT_EQ(given.out, "无解\n");
        EXPECT_EQ(given.err, "");
        const Outcome piped = RunCommand({command}, "3 3 8 8\n1,1,1,1\n");
        EXPECT_EQ(piped.status, 1);
        // What stands between the first arrow and the last line differs from command to command,
        // so just the two ends of the output are compared.
        EXPECT_EQ(piped.out.rfind("3 3 8 8 -> ", 0), 0u) << piped.out;
        EXPECT_TRUE(piped.out.ends_with("\n1 1 1 1 -> 无解\n")) << piped.out;
        EXPECT_EQ(piped.err, "");
        // The counterpart of the piped run above: without 1 1 1 1 the status is 0, so the 1 came
        // from that hand.
        EXPECT_EQ(RunCommand({command}, "3 3 8 8\n").status, 0);
        // Both conditions occur in one input, in the order that would leave 1 if the first problem
        // decided the status. The error has to win with 2.
        EXPECT_EQ(RunCommand({command}, "1 1 1 1\nfoo\n").status, 2);
    }
}

// Checks three routes to the help text: the full list, a command followed by --help, and help
// followed by a command. The last two have to print the same text.
TEST(CliHelp, ListsEveryCommandAndExplainsEach) {
    const Outcome all = RunCommand({"--help"});
    EXPECT_EQ(all.status, 0);
    for (const char *command : {"solve", "eval", "check", "deal", "solutions", "stats", "play",
                                "rate", "hint", "records"}) {
        // The command's synopsis, then a line of its own that says what it does.
        const std::size_t at = all.out.find(std::string("\n  zumeko-cli ") + command);
        // An assertion and not an expectation, because the position is used for arithmetic next:
        // npos + 1 wraps to 0 and the search would read an unrelated line.
        ASSERT_NE(at, std::string::npos) << command;
        // The match begins at the newline before the synopsis, so searching from at + 1 finds the
        // newline that ends the synopsis, and one past it is the start of the description.
        const std::size_t next = all.out.find('\n', at + 1) + 1;
        const std::string line = all.out.substr(next, all.out.find('\n', next) - next);
        EXPECT_EQ(line.rfind("      ", 0), 0u) << line;
        EXPECT_GT(line.find_first_not_of(' '), 0u) << command;
        // Needed beside the check above: on a line of blanks alone the search returns npos, which
        // is greater than 0 and would pass there.
        EXPECT_NE(line.find_first_not_of(' '), std::string::npos) << command;
        const Outcome one = RunCommand({command, "--help"});
        EXPECT_EQ(one.status, 0);
        EXPECT_EQ(one.out.rfind(std::string("用法：zumeko-cli ") + command, 0), 0u) << one.out;
        const Outcome viaHelp = RunCommand({"help", command});
        EXPECT_EQ(viaHelp.status, 0);
        EXPECT_EQ(viaHelp.out, one.out);
    }
    EXPECT_NE(
        all.out.find("  zumeko-cli solve [A B C D] [RULES]\n      打印求解器为一手牌找到的算式\n"),
        std::string::npos)
        << all.out;
    EXPECT_EQ(RunCommand({"help"}).out, all.out);
}

// Lines around the cap on a line's length, between two good lines: the cap
// counts neither the line break nor a CR before it, and a longer line gets
// its error without costing the lines after it.
struct LongLine {
    // Names the test through the generator at the end of the table.
    std::string name;
    std::string line;  // with its line break, if any
    // The line expected in the output for this input line, without its newline. A text that starts
    // with error: also tells the test to expect status 2.
    std::string answer;
};
void PrintTo(const LongLine &c, std::ostream *os) {
    *os << c.name;
}

class CliLongLine : public ::testing::TestWithParam<LongLine> {};

TEST_P(CliLongLine, AnswersOrRefusesThatLineAlone) {
    const LongLine &c = GetParam();
    // A line without a break has to be the last of the input, since a following hand would be
    // joined to it. The empty check comes first because back() must not be called on an empty
    // string.
    const bool last = c.line.empty() || c.line.back() != '\n';
    // The good line in front shows that the command was answering before the long line came, and
    // the one behind shows that reading picks up at the right place after it.
    const Outcome got = RunCommand({"solve"}, "6 2 1 1\n" + c.line + (last ? "" : "1 2 3 4\n"));
    const bool refused = c.answer.rfind("error:", 0) == 0;
    EXPECT_EQ(got.status, refused ? 2 : 0);
    // The whole output is compared, so a long line that was refused piece by piece, with several
    // errors, would fail here.
    EXPECT_EQ(got.out, "6 2 1 1 -> ((6*2)*(1+1))\n" + c.answer + "\n" +
                           (last ? "" : "1 2 3 4 -> (((1+2)+3)*4)\n"));
}

// Fills a solvable hand with blanks to exactly this many bytes. The hand takes 7 bytes, so a
// smaller count would cut it. Blanks keep the content valid, which leaves the length as the sole
// ground for refusal.
std::string Padded(std::size_t bytes) {
    std::string line = "3 3 8 8";
    line.resize(bytes, ' ');
    return line;
}

// Taken from the program's own limit, so the cases stay on the edge if it changes. The refusal
// text below spells the size out as 1 MiB and would have to change with it.
constexpr std::size_t kCap = zumeko::cli::kMaxLineBytes;
// The bare reason is what play shows after its prompt; commands that answer line by line put
// error: in front of it.
const std::string kTooLongReason = "这一行超过了 1 MiB";
const std::string kTooLong = "error: " + kTooLongReason;

// at_cap_crlf sends kCap + 2 bytes with its break and is still accepted, since neither CR nor LF
// counts. One more blank in past_cap_crlf tips it over. past_cap_at_end has no break at all, so
// the refusal cannot depend on finding one, and nuls shows that NUL bytes count towards the length
// like others.
INSTANTIATE_TEST_SUITE_P(
    Table, CliLongLine,
    ::testing::Values(LongLine{"at_cap", Padded(kCap) + "\n", "3 3 8 8 -> (8/(3-(8/3)))"},
                      LongLine{"at_cap_crlf", Padded(kCap) + "\r\n", "3 3 8 8 -> (8/(3-(8/3)))"},
                      LongLine{"past_cap", Padded(kCap + 1) + "\n", kTooLong},
                      LongLine{"past_cap_crlf", Padded(kCap + 1) + "\r\n", kTooLong},
                      LongLine{"far_past_cap", Padded(3 * kCap) + "\n", kTooLong},
                      LongLine{"past_cap_at_end", Padded(kCap + 1), kTooLong},
                      LongLine{"nuls", std::string(kCap + 2, '\0') + "\n", kTooLong}),
    [](const auto &info) { return info.param.name; });

// The cards as deal and play show them to the player, one per suit in slot order.
std::string PlayCardsText(const zumeko::DealtHand &hand) {
    // Indexed by slot, so the order of the suits here is the order in which the cards are shown.
    static const char *const kSuits[] = {"梅花 ", "方块 ", "红桃 ", "黑桃 "};
    std::string cards;
    for (int slot = 0; slot < 4; ++slot) {
        // The full-width comma goes in front of all slots but the first. The name comes from the
        // card's rank and not from hand.values, as these can differ for face cards.
        cards += std::string(slot ? "，" : "") + kSuits[slot] +
                 std::string(zumeko::RankName(zumeko::RankOf(hand.cardIds[slot])));
    }
    return cards;
}

// What `deal` prints for a hand.
std::string DealText(const zumeko::DealtHand &hand) {
    std::string values;
    for (int slot = 0; slot < 4; ++slot)
        values += (slot ? " " : "") + std::to_string(hand.values[slot]);
    // Repeats the command's layout by hand instead of calling its code, so a change in the wording
    // or order of the lines shows up as a failure.
    return "牌：" + PlayCardsText(hand) + "\n点数：" + values + "\n解法：" + hand.solution +
           "\n发牌次数：" + std::to_string(hand.draws) + "\n";
}

// Each piece must come after the one before it in out.
void ExpectInOrder(const std::string &out, const std::vector<std::string> &pieces) {
    // The end of the last match. Each search starts there, so a piece listed twice has to occur
    // twice, and a match cannot overlap the one before.
    std::size_t at = 0;
    for (const std::string &piece : pieces) {
        const std::size_t found = out.find(piece, at);
        // A fatal failure returns from this helper alone; the test that called it carries on with
        // its next statement.
        ASSERT_NE(found, std::string::npos) << "missing after " << at << ": " << piece << "\nin:\n"
                                            << out;
        at = found + piece.size();
    }
}

// A clock that starts at `ms` and moves on by a millisecond per reading.
zumeko::TimeOfDayClock ClockFrom(std::uint32_t ms) {
    // The count lives inside the returned closure. Two clocks made with the same ms therefore give
    // the same readings independently, which lets a test work out the expected hand on one and
    // hand the other to the command.
    return [ms]() mutable { return ms++; };
}

TEST(CliDeal, PrintsTheHandTheDealButtonWouldDeal) {
    // Read from the environment's clock, as the deal button reads the time of day.
    zumeko::CliEnv env;
    // 45'296'789 ms is 12:34:56.789 after midnight. This clock stands still, unlike the one --time
    // starts.
    env.timeOfDay = [] { return 45'296'789u; };
    EXPECT_EQ(RunCommand({"deal"}, "", env).out, DealText(zumeko::DealSolvableHand(env.timeOfDay)));
    // --time starts the clock at MS; at 0 the hand has no solution, so the
    // deal goes on to the next millisecond's hand.
    for (std::uint32_t ms : {45'296'789u, 0u}) {
        // The expected hand comes from the core library, so the test checks that the command
        // passes the time on and prints the result, not which cards a given time yields.
        const zumeko::DealtHand hand = zumeko::DealSolvableHand(ClockFrom(ms));
        EXPECT_EQ(RunCommand({"deal", "--time", std::to_string(ms)}).out, DealText(hand));
        if (ms == 0) {
            // Guards the premise of the 0 case: had the first draw been solvable, the step to the
            // next millisecond would not be tested.
            EXPECT_GT(hand.draws, 1);
        }
    }
}

TEST(CliDeal, ADifficultyDealsOnUntilTheHandIsInThatBand) {
    for (const std::string keyword : {"easy", "medium", "hard"}) {
        // Dereferenced without a check, so the list above may hold just the keywords ParseBand
        // knows.
        const zumeko::Band band = *zumeko::ParseBand(keyword);
        const zumeko::DealtHand hand = zumeko::DealSolvableHand(ClockFrom(0), band);
        // A hand without a solution has no rating. The dereference relies on DealSolvableHand
        // returning a solvable one.
        const zumeko::Rating rating = *zumeko::RateHand(hand.values);
        EXPECT_EQ(rating.band, band);
        // A band on the command line adds a rating line after the usual text of deal. The runs
        // below, without a band or with any, must not print it.
        EXPECT_EQ(RunCommand({"deal", "--time", "0", "--difficulty", keyword}).out,
                  DealText(hand) + "评级：" + keyword + " " + std::to_string(rating.score) + "\n");
    }
    // any is the deal without a band, and so is leaving it out.
    EXPECT_EQ(RunCommand({"deal", "--difficulty=any", "--time", "0"}).out,
              DealText(zumeko::DealSolvableHand(ClockFrom(0))));
    // --time takes its value either way, as the other options do.
    EXPECT_EQ(RunCommand({"deal", "--time=0"}).out,
              DealText(zumeko::DealSolvableHand(ClockFrom(0))));
}

// The clock runs until the right answer, whatever came before it, and the
// right answer deals the next hand.
TEST(CliPlay, RoundsRunTheirClockUntilTheRightAnswerAndDealOn) {
    // Plays two full rounds with a scripted stopwatch. Elapsed time is shown in whole seconds
    // rounded down: 107.9 - 100.0 is 7.9 and prints as 7, and 202.9 - 200.0 prints as 2.
    zumeko::CliEnv env;
    env.timeOfDay = ClockFrom(1000);
    // deal; wrong; right and deal; wrong; right and deal
    std::vector<double> times{100.0, 103.0, 107.9, 200.0, 201.5, 202.9, 300.0};
    std::size_t next = 0;
    // at() throws once the list runs out, so a reading too many ends the test instead of going
    // unnoticed. The final check on next catches a reading too few.
    env.secondsNow = [&] { return times.at(next++); };
    const zumeko::DealtHand first = zumeko::DealSolvableHand(ClockFrom(1000));
    // The first deal reads the clock up to the millisecond it settles on, its seed. The next
    // deal's first reading is therefore seed + 1, and the expected hand has to start there.
    const zumeko::DealtHand second = zumeko::DealSolvableHand(ClockFrom(first.seed + 1));

    // The question mark asks for the answer and takes no stopwatch reading. 1+2+3+4 does not use
    // the cards of either hand, hence the mismatch verdict, and the round goes on after it.
    const Outcome got = RunCommand(
        {"play"}, "?\n1+2+3+4\n" + first.solution + "\n1+2+3+4\n" + second.solution + "\n", env);
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.err, "");
    ExpectInOrder(got.out, {"第 1 局：" + PlayCardsText(first),
                            // the solution the hints lead to
                            "查看答案\n" + zumeko::HintFor(first.values).expression + "\n",
                            "计算用时：3 秒\n" + kMismatch, "计算用时：7 秒\n" + kRight,
                            "第 2 局：" + PlayCardsText(second), "计算用时：1 秒\n" + kMismatch,
                            "计算用时：2 秒\n" + kRight, "第 3 局："});
    // Seven readings in all: one per deal and one per judged answer.
    EXPECT_EQ(next, times.size());
}

// The clock stays on each millisecond for two deals, so the second deal of
// each millisecond begins on the reading that dealt the hand before: it must
// pass over that hand rather than deal it again.
TEST(CliPlay, DealsWithinOneMillisecondNeverRepeatAHand) {
    zumeko::CliEnv env;
    std::uint32_t readings = 0;
    // Integer division makes pairs: the readings run 20000, 20000, 20001, 20001 and so on.
    env.timeOfDay = [&] { return 20'000 + readings++ / 2; };
    std::vector<std::string> rounds;
    std::optional<std::uint32_t> previous;
    for (int round = 1; round <= 4; ++round) {
        // The same pairs, worked out from the round number: rounds 1 and 2 begin at 20000, rounds
        // 3 and 4 at 20001. This models one reading per deal.
        const std::uint32_t reading = 20'000 + std::uint32_t(round - 1) / 2;
        const zumeko::DealtHand hand =
            zumeko::DealSolvableHand([reading] { return reading; }, std::nullopt, previous);
        if (previous) {
            // Checks the expected hands themselves. Without this, a library that repeated a hand
            // would agree with a command that did the same.
            EXPECT_NE(hand.seed, *previous);
        }
        previous = hand.seed;
        // The newline at the end of the piece makes the cards match as a whole line and not as the
        // start of a longer one.
        rounds.push_back("第 " + std::to_string(round) + " 局：" + PlayCardsText(hand) + "\n");
    }
    // Three blank lines each give up the round and deal on, which together with the opening deal
    // makes four rounds.
    const Outcome got = RunCommand({"play"}, "\n\n\n", env);
    EXPECT_EQ(got.status, 0);
    ExpectInOrder(got.out, rounds);
}

TEST(CliPlay, HintsLeadToTheSolutionAndQQuits) {
    zumeko::CliEnv env;
    env.timeOfDay = ClockFrom(0);
    // Dealt with the same band and the same starting time as the command below, so both arrive at
    // the same hand.
    const zumeko::DealtHand hand = zumeko::DealSolvableHand(ClockFrom(0), zumeko::Band::Hard);
    const zumeko::Hint hint = zumeko::HintFor(hand.values);
    // Fatal, because the steps are indexed below. Joining four numbers into one takes three
    // operations, so a full hint has three steps.
    ASSERT_EQ(hint.steps.size(), 3u);
    const Outcome got =
        RunCommand({"play", "--difficulty", "hard"}, "h\nh\nh\nh\nq\n" + hand.solution + "\n", env);
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.err, "");
    // The first step, the first two, then the whole solution, as the window gives them.
    const std::string step1 = "第一步：" + FormatStep(hint.steps[0]);
    // Four requests, four blocks: the third gives the whole expression, and the fourth repeats it
    // since nothing further is left to show. The repeated piece has to be found twice.
    ExpectInOrder(got.out, {"第 1 局：" + PlayCardsText(hand), "提示\n" + step1 + "\n",
                            "提示\n" + step1 + "\n第二步：" + FormatStep(hint.steps[1]) + "\n",
                            "提示\n完整算式：" + hint.expression + "\n",
                            "提示\n完整算式：" + hint.expression + "\n"});
    // Nothing after q is read: the answer is never judged.
    EXPECT_EQ(got.out.find("计算用时"), std::string::npos) << got.out;
    // A new round starts the hints over.
    env.timeOfDay = ClockFrom(0);
    // This run has no band, so its hands are worked out anew, again starting the second one
    // millisecond after the first one's seed.
    const zumeko::DealtHand round1 = zumeko::DealSolvableHand(ClockFrom(0));
    const zumeko::DealtHand round2 = zumeko::DealSolvableHand(ClockFrom(round1.seed + 1));
    // The blank line between the two requests deals the next hand. If the hint count carried over,
    // the second request would show two steps instead of the first step of the new hand.
    ExpectInOrder(
        RunCommand({"play"}, "h\n\nh\n", env).out,
        {"提示\n第一步：" + FormatStep(zumeko::HintFor(round1.values).steps[0]) + "\n", "第 2 局：",
         "提示\n第一步：" + FormatStep(zumeko::HintFor(round2.values).steps[0]) + "\n"});
}

// play's answers around the cap on a line's length. A longer line is refused
// and not judged: the round goes on, its clock still running, and the next
// line is its answer, which deals the next hand. The end of input, even inside
// a line, ends the game.
struct PlayLine {
    // Names the test through the generator at the end of the table.
    std::string name;
    std::size_t bytes;   // the round's solution, padded with blanks to this length
    std::string ending;  // its line break: none when the input ends inside the line
    // Whether the line is over the cap. Status, output and stopwatch readings are all derived from
    // this and from whether a line break follows.
    bool refused;
};
void PrintTo(const PlayLine &c, std::ostream *os) {
    *os << c.name;
}

class CliPlayLongLine : public ::testing::TestWithParam<PlayLine> {};

TEST_P(CliPlayLongLine, RefusesThatLineAndPlaysOn) {
    const PlayLine &c = GetParam();
    zumeko::CliEnv env;
    env.timeOfDay = ClockFrom(0);
    // The opening deal at 10.0, the right answer at 13.5, the next deal at 20.0. The elapsed 3.5
    // prints as 3 seconds. A refused line takes no reading, so the same list serves both outcomes.
    std::vector<double> times{10.0, 13.5, 20.0};
    std::size_t next = 0;
    env.secondsNow = [&] { return times.at(next++); };
    const std::string solution = zumeko::DealSolvableHand(ClockFrom(0)).solution;
    std::string line = solution;
    // The maximum keeps resize from cutting the solution when bytes is smaller than it, as in the
    // row with 0.
    line.resize(std::max(c.bytes, line.size()), ' ');
    // After a refusal the plain solution can follow only if the long line was ended; otherwise it
    // would become part of that line.
    const bool answerAfter = c.refused && !c.ending.empty();
    const Outcome got = RunCommand({"play", "--no-record"},
                                   line + c.ending + (answerAfter ? solution + "\n" : ""), env);
    // A refusal sets the status to 2 for the whole game, even when a right answer follows.
    EXPECT_EQ(got.status, c.refused ? 2 : 0);
    EXPECT_EQ(got.err, "");
    // The prompt is part of the piece, so the verdict has to come straight after it with no other
    // output between.
    const std::string judged = "> 计算用时：3 秒\n" + kRight;
    if (c.refused)
        ExpectInOrder(got.out, {"> " + kTooLongReason + "\n", answerAfter ? judged : "> \n"});
    else
        ExpectInOrder(got.out, {judged});
    // Counts the reason's occurrences, because a line of three times the cap must not be refused
    // once per MiB read.
    std::size_t refusals = 0;
    for (auto at = got.out.find(kTooLongReason); at != std::string::npos;
         at = got.out.find(kTooLongReason, at + 1))
        ++refusals;
    EXPECT_EQ(refusals, c.refused ? 1u : 0u);
    const bool judgedRight = answerAfter || !c.refused;
    EXPECT_EQ(got.out.find("第 2 局") != std::string::npos, judgedRight) << got.out;
    // At the end of input play closes the open prompt with a newline, whether or not a further
    // round was dealt.
    EXPECT_EQ(got.out.substr(got.out.size() - 3), "> \n") << "the game did not end at a prompt";
    // A judged answer uses all three readings. When the input ends inside the refused line, the
    // opening deal is the sole reading.
    EXPECT_EQ(next, judgedRight ? 3u : 1u);
}

// answer_at_end has neither padding nor a break: a last line without its newline is still judged.
// past_cap_at_end is the one row where no answer is judged and no second round begins.
INSTANTIATE_TEST_SUITE_P(Table, CliPlayLongLine,
                         ::testing::Values(PlayLine{"at_cap", kCap, "\n", false},
                                           PlayLine{"at_cap_crlf", kCap, "\r\n", false},
                                           PlayLine{"past_cap", kCap + 1, "\n", true},
                                           PlayLine{"past_cap_crlf", kCap + 1, "\r\n", true},
                                           PlayLine{"far_past_cap", 3 * kCap, "\n", true},
                                           PlayLine{"past_cap_at_end", kCap + 1, "", true},
                                           PlayLine{"answer_at_end", 0, "", false}),
                         [](const auto &info) { return info.param.name; });

// Standard input whose first line goes on until the command has refused it, as
// `yes | tr -d '\n'` goes on for ever, and then holds `after`. A command that
// keeps reading a line until its end would never refuse this one: the input
// then ends after kGiveUp bytes, and GaveUp() tells so.
class EndlessLine : public std::streambuf {
public:
    // Sixteen times the cap, so a command that does not refuse ends in a failed test instead of a
    // hang, while one that does stops long before.
    static constexpr std::size_t kGiveUp = 16 * kCap;

    // Keeps a reference to the stream the command writes to and watches it for the refusal. It has
    // to be the same stream that RunCli gets, and it has to outlive this buffer.
    EndlessLine(const std::ostringstream &out, std::string refusal, std::string after)
        : out_(out), refusal_(std::move(refusal)), after_(std::move(after)) {}

    // Counts whole buffers as they are handed over, so it can run ahead of what the command has
    // really consumed.
    std::size_t Given() const { return given_; }
    bool GaveUp() const { return gaveUp_; }

protected:
    // Called by the stream when the current buffer is used up. Each call looks at the command's
    // output first and then decides what to give next: more of the line, its end with the lines
    // after it, or the end of input.
    int_type underflow() override {
        if (stage_ == Stage::Done)
            return traits_type::eof();
        if (stage_ == Stage::Line && out_.str().find(refusal_) != std::string::npos) {
            // Set before the last buffer goes out, so the next call reports the end of input.
            // These last few letters still belong to the refused line: a command that resumed at
            // once would take them for an answer.
            stage_ = Stage::Done;
            // The line goes on a little after the refusal, then ends.
            buffer_ = "yyyy\n" + after_;
        } else if (stage_ == Stage::Line && given_ >= kGiveUp) {
            // Tells the forced end apart from a normal one; both look like the end of input to the
            // command.
            gaveUp_ = true;
            stage_ = Stage::Done;
            return traits_type::eof();
        } else {
            // 64 KiB without a line break, so the output is searched once per 64 KiB and not for
            // each character.
            buffer_.assign(64 * 1024, 'y');
        }
        given_ += buffer_.size();
        // Has to be set again after each refill, since assigning to the string can move or resize
        // its storage and leave the old pointers dangling.
        setg(buffer_.data(), buffer_.data(), buffer_.data() + buffer_.size());
        // Returns the first character without consuming it, as underflow requires. The conversion
        // keeps a character with a negative value from being mistaken for the end-of-file mark.
        return traits_type::to_int_type(buffer_.front());
    }

private:
    enum class Stage { Line, Done };
    // A reference, so each look sees what the command has written up to that moment.
    const std::ostringstream &out_;
    std::string refusal_, after_, buffer_;
    Stage stage_ = Stage::Line;
    std::size_t given_ = 0;
    bool gaveUp_ = false;
};

// Every command that reads lines refuses an endless one once its first MiB is
// in, keeping no more of it than that, and then reads on.
TEST(CliEndlessLine, IsRefusedOnceItsFirstMiBIsIn) {
    zumeko::CliEnv env;
    env.timeOfDay = ClockFrom(0);
    // A stopwatch that stands still gives the 0 seconds in the expected verdict and does not care
    // how often it is read.
    env.secondsNow = [] { return 0.0; };
    const zumeko::DealtHand first = zumeko::DealSolvableHand(ClockFrom(0));
    const std::string &solution = first.solution;
    // Indexed by the numeric value of the band, so the words must stay in the order of that
    // enumeration.
    static const char *const kBandWords[] = {"简单", "中等", "困难"};
    std::string secondValues;
    // Worked out in advance because the right answer after the refusal deals this hand, and its
    // full display is part of the expected ending.
    const zumeko::DealtHand second = zumeko::DealSolvableHand(ClockFrom(first.seed + 1));
    for (int slot = 0; slot < 4; ++slot)
        secondValues += (slot ? " " : "") + std::to_string(second.values[slot]);
    struct Case {
        std::vector<std::string> args;
        std::string after;
        std::string answer;  // what follows the refusal in the output
    };
    // Each case pairs the line that follows the endless one with the exact end of the output. For
    // play that covers the refusal at the prompt, the verdict on the answer and the whole start of
    // round 2.
    for (const Case &c : {
             Case{{"solve"}, "1 2 3 4\n", kTooLong + "\n1 2 3 4 -> (((1+2)+3)*4)\n"},
             Case{{"rate"}, "3 3 8 8\n", kTooLong + "\n3 3 8 8 -> hard 93\n"},
             Case{{"play", "--no-record"},
                  solution + "\n",
                  "> " + kTooLongReason + "\n> 计算用时：0 秒\n" + kRight + "\n第 2 局：" +
                      PlayCardsText(second) + "\n点数：" + secondValues + "\n本局：" +
                      kBandWords[int(second.rating->band)] + "\n> \n"},
         }) {
        SCOPED_TRACE(c.args[0]);
        std::ostringstream out, err;
        EndlessLine input(out, kTooLongReason, c.after);
        std::istream in(&input);
        // Uses RunCli directly, because the input has to see the output while the command runs.
        // The status is 2 on account of the refused line, although the line after it is answered.
        EXPECT_EQ(zumeko::RunCli(c.args, in, out, err, env), 2);
        EXPECT_FALSE(input.GaveUp()) << "the line was never refused";
        // The input comes in blocks of 64 KiB, so a prompt refusal takes little more than one
        // cap's worth; twice the cap leaves room for buffering.
        EXPECT_LT(input.Given(), 2 * kCap) << "read on far past the cap before refusing";
        EXPECT_EQ(err.str(), "");
        const std::string got = out.str();
        // Fatal, because a shorter output would make the subtraction below wrap around and substr
        // throw.
        ASSERT_GE(got.size(), c.answer.size());
        EXPECT_EQ(got.substr(got.size() - c.answer.size()), c.answer);
    }
}

}  // namespace

namespace {

using zumeko::testing::ReadBytes;

// Base of the tests that look at stored rounds. Each test gets a fresh home, so counts start from
// zero and no test sees another's rounds.
class CliRecords : public ::testing::Test {
protected:
    TempHome home;
    // Initialized from home, so it has to be declared after it. This names the folder without
    // creating it, which the tests on absent records rely on.
    std::filesystem::path folder = home.RecordsFolder();

    // A round as play keeps it: one check made.
    void Add(std::int64_t dealt, zumeko::Band band, std::optional<std::int64_t> ms,
             bool peeked = false, int checks = 1) {
        zumeko::RoundRecord round = zumeko::testing::KeptRound(dealt, band, ms, peeked);
        // Overrides the count of the ready-made round: an unsolved round with 0 checks counts as
        // skipped, with 1 as failed.
        round.checks = checks;
        // The store is opened for this one round and closed on return, so the command under test
        // opens it afresh.
        zumeko::RecordsDb db(folder);
        ASSERT_TRUE(db.Keep(round).empty());
    }
    // Reads the rounds back through the library and not through the records command, so what play
    // stored is checked apart from how it is printed. Problems met while reading are collected but
    // not reported.
    std::vector<zumeko::RoundRecord> Stored() {
        zumeko::RecordsDb db(folder);
        std::vector<zumeko::RoundRecord> rounds;
        std::vector<zumeko::StoreProblem> problems;
        db.ForEachRound([&](const zumeko::RoundRecord &r) { rounds.push_back(r); }, problems);
        return rounds;
    }
};

TEST_F(CliRecords, NoRecordsYet) {
    const Outcome got = RunCommand({"records"});
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.out, "rounds: 0\n");
    EXPECT_EQ(got.err, "");
}

TEST_F(CliRecords, TheSummaryOverallThenPerBand) {
    using zumeko::Band;
    // Round 4 is solved after a peek: it counts as solved but not as unaided, stays out of best
    // and median, and ends the easy streak.
    Add(1, Band::Easy, 1234);
    Add(2, Band::Easy, 5750);
    Add(3, Band::Hard, std::nullopt);
    Add(4, Band::Easy, 3449, true);
    Add(5, Band::Hard, std::nullopt, false, 0);  // skipped: the streak goes on
    Add(6, Band::Hard, 20000);
    const Outcome got = RunCommand({"records"});
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.err, "");
    // The unaided times are 1234, 5750 and 20000 ms, so the median is 5750, shown as 5.8. For
    // easy, two times are left and the median is their mean, 3492, shown as 3.5; counting the
    // peeked 3449 would give 3.4. The streak reaches 2, falls at the failed round 3 and is 1 again
    // after round 6.
    EXPECT_EQ(got.out,
              "rounds: 6\nsolved: 4\nunaided: 3\nskipped: 1\nbest: 1.2\nmedian: 5.8\n"
              "streak: 1\nbest streak: 2\n"
              "easy rounds: 3\neasy solved: 3\neasy unaided: 2\neasy skipped: 0\n"
              "easy best: 1.2\neasy median: 3.5\neasy streak: 0\neasy best streak: 2\n"
              "medium rounds: 0\n"
              "hard rounds: 3\nhard solved: 1\nhard unaided: 1\nhard skipped: 1\n"
              "hard best: 20.0\nhard median: 20.0\nhard streak: 1\nhard best streak: 1\n"
              // The modes' figures: 3 3 8 8 failed, peeked, then solved slowly, to practise.
              "challenges: 0\nchallenge best: -\nchallenge recent: -\n"
              "daily days: 0\ndaily streak: 0\ndaily today: \u00b7\u00b7\u00b7\u00b7\u00b7\n"
              "practice hands: 1\npractice due: 1\npractice solves: 0\n");
}

// Every round, with how it was played, for spreadsheets and scripts.
TEST_F(CliRecords, EveryRoundAsCsvAndAsJsonLines) {
    using zumeko::Band;
    // One solved round and one skipped round, so the exports show a solve time both present and
    // absent. Absent values are empty fields in CSV and null in JSON.
    Add(1766391699123, Band::Hard, 12345);
    Add(1766391730411, Band::Easy, std::nullopt, false, 0);
    const Outcome csv = RunCommand({"records", "--csv"});
    EXPECT_EQ(csv.status, 0);
    EXPECT_EQ(csv.err, "");
    EXPECT_EQ(csv.out,
              "dealt_at_ms,mode,input,faces,target,power,value1,value2,value3,value4,card1,card2,"
              "card3,card4,band,score,outcome,solve_ms,checks,wrong,hints,peeked,day,"
              "challenge_id,challenge_score\n"
              "1766391699123,classic,keyboard,ten,24,1,3,3,8,8,,,,,hard,,solved,12345,1,0,0,0,,,\n"
              "1766391730411,classic,keyboard,ten,24,1,3,3,8,8,,,,,easy,,skipped,,0,0,0,0,,,\n");
    const Outcome json = RunCommand({"records", "--json"});
    EXPECT_EQ(json.status, 0);
    const std::string first = json.out.substr(0, json.out.find('\n'));
    EXPECT_EQ(first,
              "{\"dealt_at_ms\":1766391699123,\"mode\":\"classic\",\"input\":\"keyboard\","
              "\"faces\":\"ten\",\"target\":24,\"power\":1,\"value1\":3,\"value2\":3,"
              "\"value3\":8,\"value4\":8,\"card1\":null,\"card2\":null,\"card3\":null,"
              "\"card4\":null,\"band\":\"hard\",\"score\":null,\"outcome\":\"solved\","
              "\"solve_ms\":12345,\"checks\":1,\"wrong\":0,\"hints\":0,\"peeked\":0,"
              "\"day\":null,\"challenge_id\":null,\"challenge_score\":null}");
    // Two rounds and two newlines: one object per line, with no header and no enclosing array.
    EXPECT_EQ(std::count(json.out.begin(), json.out.end(), '\n'), 2);
    // The two formats exclude each other, and asking for both is a usage error.
    EXPECT_EQ(RunCommand({"records", "--csv", "--json"}).status, 2);
}

// Plays four rounds that end in different ways and checks each stored record, then the summary
// drawn from them.
TEST_F(CliRecords, PlayKeepsEveryRoundAsItEnds) {
    zumeko::CliEnv env;
    std::uint32_t ms = 1000;
    // Captures ms by reference, so the deals of the run read on from one another, as the loop
    // below assumes.
    env.timeOfDay = [&] { return ms++; };
    // deal, right after a peek; dealt on, wrong, right; dealt on, a hint,
    // right; dealt on, a peek, left at the end
    std::vector<double> times{100.0, 107.9, 200.0, 203.0, 209.5, 300.0, 304.0, 400.0};
    std::size_t next = 0;
    env.secondsNow = [&] { return times.at(next++); };
    // Each round's right answer, from the same clock play will read.
    std::vector<std::string> solutions;
    // Follows the deals of play: each hand's search begins one millisecond after the seed of the
    // hand before.
    for (std::uint32_t from = 1000; solutions.size() < 3;) {
        const zumeko::DealtHand hand = zumeko::DealSolvableHand(ClockFrom(from));
        solutions.push_back(hand.solution);
        from = hand.seed + 1;
    }
    const Outcome play = RunCommand(
        {"play"},
        "?\n" + solutions[0] + "\n1+2+3+4\n" + solutions[1] + "\nh\n" + solutions[2] + "\n?\n",
        env);
    EXPECT_EQ(play.status, 0);
    EXPECT_EQ(play.err, "");
    EXPECT_EQ(next, times.size());

    const std::vector<zumeko::RoundRecord> stored = Stored();
    // Fatal, because the loop below indexes four records. The fourth is the round still open when
    // the input ends, which is kept too.
    ASSERT_EQ(stored.size(), 4u);
    struct Expected {
        std::optional<std::int64_t> ms;
        bool peeked;
        int hints;
    };
    // From the stopwatch list: 107.9 - 100.0 is 7900 ms, 209.5 - 200.0 is 9500 with the wrong
    // answer at 203.0 not stopping the clock, and 304.0 - 300.0 is 4000. The last round was left
    // without an answer and has no time.
    const Expected expected[] = {
        {7900, true, 0}, {9500, false, 0}, {4000, false, 1}, {std::nullopt, true, 0}};
    for (std::size_t k = 0; k < 4; ++k) {
        const zumeko::RoundRecord &round = stored[k];
        EXPECT_EQ(round.solved, expected[k].ms.has_value()) << k;
        EXPECT_EQ(round.solveMs, expected[k].ms) << k;
        EXPECT_EQ(round.peeked, expected[k].peeked) << k;
        EXPECT_EQ(round.hints, expected[k].hints) << k;
        EXPECT_EQ(round.band, zumeko::RateHand(round.values)->band) << k;
        // The stored time of the deal does not come from the scripted time of day, whose readings
        // lie near 1000.
        EXPECT_GT(round.dealtAtMs, 1'700'000'000'000) << "wall-clock time of the deal";
    }
    const Outcome records = RunCommand({"records"});
    // Just the second round was solved without a peek or a hint, so 9.5 is both best and median.
    // The last round had no check but was peeked at, and so does not count as skipped.
    EXPECT_TRUE(
        records.out.starts_with("rounds: 4\nsolved: 3\nunaided: 1\nskipped: 0\nbest: "
                                "9.5\nmedian: 9.5\nstreak: 0\nbest streak: 1\n"))
        << records.out;
}

TEST_F(CliRecords, PlayWithoutRecordKeepsNothing) {
    const Outcome got = RunCommand({"play", "--no-record"}, "\n\n");
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.err, "");
    // Not even the folder may appear, which shows that the store was not opened for writing.
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(CliRecords, ADamagedTextStoreIsImportedOnceAndToldSo) {
    // The folder does not exist in a fresh home, and opening a file for writing does not create
    // it.
    std::filesystem::create_directories(folder);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the command reads it.
    std::ofstream(folder / "records.txt") << "zumeko-records 1\n9 1,2,3,4 easy solved 1000 0 0\n"
                                             "scribbled over\n";
    const Outcome first = RunCommand({"records"});
    EXPECT_EQ(first.status, 0);
    EXPECT_NE(first.err.find("已导入 1 局，另有 1 行已损坏"), std::string::npos) << first.err;
    EXPECT_TRUE(first.out.starts_with("rounds: 1\n"));
    // The second run prints the same round without the message: the import was stored, the text
    // file was not read in again, and the round was not doubled.
    const Outcome second = RunCommand({"records"});
    EXPECT_EQ(second.err, "");
    EXPECT_EQ(second.out, first.out);
}

TEST_F(CliRecords, ANewerVersionsStoreIsReadAndNotWritten) {
    Add(9, zumeko::Band::Easy, 1000);
    // Marks a valid store as written in a later format by raising SQLite's user version number,
    // leaving the tables and the round as they are.
    ASSERT_EQ(zumeko::testing::RunSql(folder / "records.sqlite3", "PRAGMA user_version = 2"),
              SQLITE_OK);
    const Outcome records = RunCommand({"records"});
    EXPECT_TRUE(records.out.starts_with("rounds: 1\n"));
    EXPECT_NE(records.err.find("较新版本的 Zumeko 写的（格式 2）"), std::string::npos);
    const Outcome play = RunCommand({"play"}, "?\n\n");
    EXPECT_EQ(play.status, 0);
    EXPECT_NE(play.err.find("现在玩的局不会保存"), std::string::npos) << play.err;
    // play ran to its end with status 0 and ended rounds, yet the store still holds just the round
    // added at the start.
    EXPECT_EQ(Stored().size(), 1u);
}

// A store that cannot open for want of its library names the library and the
// loader's reason; a problem that does not name the library still says what
// is missing.
TEST(CliStoreProblem, AMissingLibraryIsNamedWithTheLoadersReason) {
    // Fills the problem in by hand, so the wording can be checked on a machine where the library
    // loads.
    zumeko::StoreProblem problem;
    problem.kind = zumeko::StoreProblem::Kind::Unavailable;
    problem.where = "/data/zumeko/records.sqlite3";
    problem.error = zumeko::StoreErrc::NoLibrary;
    problem.library = "libsqlite3.so.0";
    problem.libraryError = "libsqlite3.so.0: cannot open shared object file";
    std::ostringstream err;
    zumeko::cli::PrintStoreProblem(err, problem, true);
    EXPECT_EQ(err.str(),
              "zumeko-cli: 无法使用 /data/zumeko/records.sqlite3 中的成绩记录（无法载入 SQLite "
              "程序库 "
              "libsqlite3.so.0：libsqlite3.so.0: cannot open shared object file），"
              "现在玩的局不会保存。\n");
    // With the library's name gone, the loader's reason is left out as well, though libraryError
    // is still set.
    problem.library.clear();
    // Empties the stream, so the search below sees just the second message.
    err.str("");
    zumeko::cli::PrintStoreProblem(err, problem, false);
    EXPECT_NE(err.str().find("（无法载入 SQLite 程序库）"), std::string::npos) << err.str();
}

TEST_F(CliRecords, PlayTellsOnceWhenRoundsCannotBeKept) {
    // A plain file in the folder's place makes creating the folder fail whatever the user's rights
    // are, which file permissions would not do for root.
    std::ofstream(home.Root() / "data") << "a file where the data folder should be";
    const Outcome play = RunCommand({"play"}, "?\n\n?\n\n");
    EXPECT_EQ(play.status, 0);
    const std::string sentence = "现在玩的局不会保存";
    // The input ends more than one round, so a notice given per round would occur again after this
    // first match.
    const std::size_t at = play.err.find(sentence);
    EXPECT_NE(at, std::string::npos) << play.err;
    EXPECT_EQ(play.err.find(sentence, at + 1), std::string::npos) << play.err;
}

}  // namespace

namespace {

// One row for TakeLanguageOption: the arguments going in, then the status, the language, the
// remaining arguments and the exact error text.
struct LanguageOptionCase {
    std::vector<std::string> args;
    int status;
    // Empty when the option is not given, which is different from either language being chosen.
    std::optional<std::string> language;
    std::vector<std::string> rest;  // what the commands get
    std::string err;
};

class CliLanguageOption : public ::testing::TestWithParam<LanguageOptionCase> {};

TEST_P(CliLanguageOption, IsTakenOutWhereverItStands) {
    const LanguageOptionCase &c = GetParam();
    // A copy, because the function removes the option from the list in place and the row itself is
    // const.
    std::vector<std::string> args = c.args;
    std::optional<std::string> language;
    std::ostringstream err;
    EXPECT_EQ(zumeko::TakeLanguageOption(args, language, err), c.status);
    EXPECT_EQ(err.str(), c.err);
    // After an error the test makes no claim about language or args, so the rows with status 2
    // leave these fields empty.
    if (c.status == 0) {
        EXPECT_EQ(language, c.language);
        EXPECT_EQ(args, c.rest);
    }
}

// The rows have no names, so GoogleTest numbers them by position. The option is tried before,
// between and after the other arguments and in both spellings; --lang= counts as a wrong value,
// while a trailing --lang counts as a missing one.
INSTANTIATE_TEST_SUITE_P(
    Table, CliLanguageOption,
    ::testing::Values(
        LanguageOptionCase{{"play"}, 0, std::nullopt, {"play"}, ""},
        LanguageOptionCase{{"--lang", "en", "play"}, 0, "en", {"play"}, ""},
        LanguageOptionCase{
            {"play", "--lang", "zh", "--no-record"}, 0, "zh", {"play", "--no-record"}, ""},
        LanguageOptionCase{{"check", "6,4,1,1", "6*4*1*1", "--lang=en"},
                           0,
                           "en",
                           {"check", "6,4,1,1", "6*4*1*1"},
                           ""},
        // The last one counts, as with any repeated option.
        LanguageOptionCase{{"--lang=zh", "play", "--lang", "en"}, 0, "en", {"play"}, ""},
        LanguageOptionCase{
            {"play", "--lang"}, 2, std::nullopt, {}, "zumeko-cli: --lang 需要一个值：zh 或 en\n"},
        LanguageOptionCase{{"--lang", "fr", "play"},
                           2,
                           std::nullopt,
                           {},
                           "zumeko-cli: --lang 的值是 zh 或 en，不是 'fr'\n"},
        LanguageOptionCase{{"--lang=", "play"},
                           2,
                           std::nullopt,
                           {},
                           "zumeko-cli: --lang 的值是 zh 或 en，不是 ''\n"}));

// The texts the commands show go through the installed lookup; a text it
// does not know, or no lookup at all, reads as written.
TEST(CliText, TranslatedThroughTheLookupElseAsWritten) {
    // An empty string is the lookup's way of saying that it does not know a text. This one knows a
    // single text in a single context.
    zumeko::cli::SetTextLookup([](const char *context, const char *source) {
        return std::string(context) == "Verdict" && std::string(source) == "你真行！！"
                   ? std::string("Well done!!")
                   : std::string();
    });
    EXPECT_EQ(zumeko::cli::Text("Verdict", "你真行！！"), "Well done!!");
    // The same words under another context stay as written, so the context is part of the key.
    EXPECT_EQ(zumeko::cli::Text("zumeko-cli", "你真行！！"), "你真行！！");
    EXPECT_EQ(zumeko::cli::Text("Verdict", "输入错误"), "输入错误");
    // Shows the lookup at work inside a command: the first line of the verdict is translated,
    // while the second, unknown to the lookup, falls back to its source text.
    const Outcome english = RunCommand({"check", "6,4,1,1", "6*4*1*1"});
    EXPECT_EQ(english.out, "Well done!!\n正确，恭喜你！\n");
    // The lookup outlives this test, and the other tests in this program expect the untranslated
    // texts.
    zumeko::cli::SetTextLookup({});
    EXPECT_EQ(zumeko::cli::Text("Verdict", "你真行！！"), "你真行！！");
}

TEST(CliText, FillPutsEachArgumentInItsPlace) {
    using zumeko::cli::Fill;
    EXPECT_EQ(Fill("第 %1 局：%2", {"3", "梅花 A"}), "第 3 局：梅花 A");
    // The markers decide the order, not the argument list, so a translation can rearrange the
    // sentence.
    EXPECT_EQ(Fill("%2 before %1", {"a", "b"}), "b before a");
    EXPECT_EQ(Fill("%1 and %1", {"x"}), "x and x");
    // An argument is never read as a marker, and a marker without one stays.
    EXPECT_EQ(Fill("%1, %2", {"%2", "y"}), "%2, y");
    // With two arguments, %3 has nothing to stand for and is kept, and a percent sign without a
    // number is ordinary text.
    EXPECT_EQ(Fill("%1 %3 100%", {"a", "b"}), "a %3 100%");
}

}  // namespace
