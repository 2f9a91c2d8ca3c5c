#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "core/deal.h"
#include "core/records.h"
#include "temp_home.h"

namespace {

// play keeps its rounds in the player's records: every test here runs in a
// home of its own.
class HomeOfItsOwn : public ::testing::Environment {
public:
    void SetUp() override { home_ = std::make_unique<TempHome>(); }
    void TearDown() override { home_.reset(); }

private:
    std::unique_ptr<TempHome> home_;
};
const ::testing::Environment *const kHome = ::testing::AddGlobalTestEnvironment(new HomeOfItsOwn);

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome RunCommand(const std::vector<std::string> &args, const std::string &input = "",
                   const zumeko::CliEnv &env = {}) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = zumeko::RunCli(args, in, out, err, env);
    return {status, out.str(), err.str()};
}

struct CliCase {
    std::string name;
    std::vector<std::string> args;
    std::string input;
    int status;
    std::string out;          // exact standard output
    std::string errContains;  // a part of standard error ("" : must be empty)
};

void PrintTo(const CliCase &c, std::ostream *os) {
    *os << c.name;
}

class Cli : public ::testing::TestWithParam<CliCase> {};

TEST_P(Cli, PrintsAndExitsAsDocumented) {
    const auto &c = GetParam();
    const Outcome got = RunCommand(c.args, c.input);
    EXPECT_EQ(got.status, c.status);
    EXPECT_EQ(got.out, c.out);
    if (c.errContains.empty())
        EXPECT_EQ(got.err, "");
    else
        EXPECT_NE(got.err.find(c.errContains), std::string::npos) << got.err;
}

const std::string kRight = "你真行！！\n正确，恭喜你！\n";
const std::string kMismatch = "输入错误\n数字至少有一个与扑克牌不符！\n";

INSTANTIATE_TEST_SUITE_P(
    Table, Cli,
    ::testing::Values(
        CliCase{"solve_found", {"solve", "1", "2", "3", "4"}, "", 0, "(((1+2)+3)*4)\n", ""},
        CliCase{"solve_commas", {"solve", "3,3,8,8"}, "", 0, "(8/(3-(8/3)))\n", ""},
        CliCase{"solve_none", {"solve", "1", "1", "1", "1"}, "", 1, "\n", ""},
        CliCase{"solve_three",
                {"solve", "1", "2", "3"},
                "",
                2,
                "",
                "expected four whole numbers, got 3"},
        CliCase{
            "solve_word", {"solve", "1", "2", "x", "4"}, "", 2, "", "'x' is not a whole number"},
        CliCase{"solve_lines",
                {"solve"},
                "1 2 3 4\n1,1,1,1\r\n3, 3, 8, 8\n",
                0,
                "(((1+2)+3)*4)\n\n(8/(3-(8/3)))\n",
                ""},
        CliCase{"solve_bad_line",
                {"solve"},
                "1 2 3 4\nfoo\n\n6 2 1 1\n",
                2,
                "(((1+2)+3)*4)\nerror: 'foo' is not a whole number\nerror: expected four whole "
                "numbers, got 0\n"
                "((6*2)*(1+1))\n",
                ""},
        CliCase{"eval_fraction_steps", {"eval", "8/(3-8/3)"}, "", 0, "24\n", ""},
        CliCase{"eval_fraction", {"eval", "7/2"}, "", 0, "7/2\n", ""},
        CliCase{"eval_negative", {"eval", "(1-8)/2"}, "", 0, "-7/2\n", ""},
        CliCase{"eval_wide", {"eval", "（６＋６）×２"}, "", 0, "24\n", ""},
        CliCase{"eval_split_by_shell", {"eval", "1", "+", "2"}, "", 0, "3\n", ""},
        CliCase{"eval_sign",
                {"eval", "-3+5"},
                "",
                2,
                "",
                "error: the expression starts with the operator '-'"},
        CliCase{"eval_empty", {"eval", ""}, "", 2, "", "error: the expression is empty"},
        CliCase{"eval_lines",
                {"eval"},
                "1+1\n\n2/4\r\n1/0\n",
                2,
                "2\nerror: the expression is empty\n1/2\nerror: division by zero\n",
                ""},
        CliCase{"check_right", {"check", "3,3,8,8", "(8/(3-(8/3)))"}, "", 0, kRight, ""},
        CliCase{"check_wrong",
                {"check", "6,4,1,1", "(6+4)*(1+1)"},
                "",
                1,
                "输入错误！\n答案错误，请校对！\n\n计算结果为：20 ！\n",
                ""},
        CliCase{"check_mismatch", {"check", "4,7,9,10", "4*4+4+4"}, "", 1, kMismatch, ""},
        CliCase{"check_no_value",
                {"check", "6,4,1,1", "6*4/(1-1)"},
                "",
                1,
                "输入错误\n您的输入有误！请重新校对输入。\n",
                ""},
        CliCase{"check_empty", {"check", "6,4,1,1", ""}, "", 1, "", ""},
        CliCase{"check_no_entry",
                {"check", "6,4,1,1"},
                "",
                2,
                "",
                "needs the card values and an entry"},
        CliCase{
            "check_three_cards", {"check", "6,4,1", "6*4"}, "", 2, "", "expected four card values"},
        CliCase{"check_card_range",
                {"check", "0,4,1,11", "1"},
                "",
                2,
                "",
                "card values are 1 to 10, not 0"},
        CliCase{
            "stats",
            {"stats"},
            "",
            0,
            "multisets without a solution: 149 of 715\ndraws without a solution: 7685 of 28561\n",
            ""},
        CliCase{"stats_option", {"stats", "--fast"}, "", 2, "", "unknown option '--fast'"},
        CliCase{"deal_bad_time",
                {"deal", "--time", "86400000"},
                "",
                2,
                "",
                "--time takes milliseconds"},
        CliCase{"deal_time_missing", {"deal", "--time"}, "", 2, "", "--time needs a value"},
        CliCase{"deal_unknown", {"deal", "now"}, "", 2, "", "unknown argument 'now'"},
        CliCase{"play_argument", {"play", "fast"}, "", 2, "", "unknown argument 'fast'"},
        CliCase{"records_argument", {"records", "all"}, "", 2, "", "unknown argument 'all'"},
        CliCase{"no_command", {}, "", 2, "", "usage: zumeko-cli COMMAND"},
        CliCase{"unknown_command", {"frob"}, "", 2, "", "unknown command 'frob'"}),
    [](const auto &info) { return info.param.name; });

TEST(CliHelp, ListsEveryCommandAndExplainsEach) {
    const Outcome all = RunCommand({"--help"});
    EXPECT_EQ(all.status, 0);
    for (const char *command : {"solve", "eval", "check", "deal", "stats", "play", "records"}) {
        EXPECT_NE(all.out.find(std::string("zumeko-cli ") + command), std::string::npos) << command;
        const Outcome one = RunCommand({command, "--help"});
        EXPECT_EQ(one.status, 0);
        EXPECT_EQ(one.out.rfind(std::string("usage: zumeko-cli ") + command, 0), 0u) << one.out;
    }
}

// What `deal` prints for a hand.
std::string DealText(const zumeko::DealtHand &hand) {
    std::string cards, values;
    for (int slot = 0; slot < 4; ++slot) {
        cards += std::string(slot ? ", " : "") + std::string(zumeko::SuitName(slot)) + " " +
                 std::string(zumeko::RankName(zumeko::RankOf(hand.cardIds[slot])));
        values += (slot ? " " : "") + std::to_string(hand.values[slot]);
    }
    return "cards:    " + cards + "\nvalues:   " + values + "\nsolution: " + hand.solution +
           "\ndraws:    " + std::to_string(hand.draws) + "\n";
}

// A clock that starts at `ms` and moves on by a millisecond per reading.
zumeko::TimeOfDayClock ClockFrom(std::uint32_t ms) {
    return [ms]() mutable { return ms++; };
}

TEST(CliDeal, PrintsTheHandTheDealButtonWouldDeal) {
    // Read from the environment's clock, as the deal button reads the time of day.
    zumeko::CliEnv env;
    env.timeOfDay = [] { return 45'296'789u; };
    EXPECT_EQ(RunCommand({"deal"}, "", env).out, DealText(zumeko::DealSolvableHand(env.timeOfDay)));
    // --time starts the clock at MS; at 0 the hand has no solution, so the
    // deal goes on to the next millisecond's hand.
    for (std::uint32_t ms : {45'296'789u, 0u}) {
        const zumeko::DealtHand hand = zumeko::DealSolvableHand(ClockFrom(ms));
        EXPECT_EQ(RunCommand({"deal", "--time", std::to_string(ms)}).out, DealText(hand));
        if (ms == 0) {
            EXPECT_GT(hand.draws, 1);
        }
    }
}

TEST(CliPlay, RoundsWithPeekVerdictAndFrozenTime) {
    zumeko::CliEnv env;
    env.timeOfDay = [] { return 1000u; };
    std::vector<double> times{100.0, 107.9, 200.0, 201.5};
    std::size_t next = 0;
    env.secondsNow = [&] { return times.at(next++); };
    const zumeko::DealtHand hand = zumeko::DealSolvableHand(env.timeOfDay);

    const Outcome got =
        RunCommand({"play"}, "?\n" + hand.solution + "\n1+2+3+4\n\n" + hand.solution + "\n", env);
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.err, "");
    const std::string &out = got.out;
    std::size_t at = 0;
    // Each piece must come after the one before it.
    for (const std::string &piece :
         {std::string("round 1: "), std::string("查看答案\n") + hand.solution + "\n",
          std::string("计算用时：7 秒\n") + kRight,
          // the clock stopped at the first check, so the time stays at 7
          std::string("计算用时：7 秒\n") + kMismatch, std::string("round 2: "),
          std::string("计算用时：1 秒\n") + kRight}) {
        const std::size_t found = out.find(piece, at);
        ASSERT_NE(found, std::string::npos) << "missing after " << at << ": " << piece << "\nin:\n"
                                            << out;
        at = found + piece.size();
    }
    EXPECT_EQ(next, times.size());
}

}  // namespace

namespace {

std::string FileBytes(const std::filesystem::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class CliRecords : public ::testing::Test {
protected:
    TempHome home;
    std::filesystem::path folder = home.RecordsFolder();
    zumeko::RecordStore store{folder};

    void Add(std::int64_t dealt, zumeko::Band band, std::optional<std::int64_t> ms,
             bool peeked = false) {
        zumeko::RoundRecord round;
        round.dealtAtMs = dealt;
        round.values = {1, 2, 3, 4};
        round.band = band;
        round.solved = ms.has_value();
        round.solveMs = ms;
        round.peeked = peeked;
        ASSERT_EQ(store.Append(round).status, zumeko::AppendResult::Status::Written);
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
    Add(1, Band::Easy, 1234);
    Add(2, Band::Easy, 5750);
    Add(3, Band::Hard, std::nullopt);
    Add(4, Band::Easy, 3449, true);
    Add(5, Band::Hard, 20000);
    const Outcome got = RunCommand({"records"});
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.err, "");
    EXPECT_EQ(got.out,
              "rounds: 5\nsolved: 4\nunaided: 3\nbest: 1.2\nmedian: 4.6\nstreak: 1\n"
              "best streak: 2\n"
              "easy rounds: 3\neasy solved: 3\neasy unaided: 2\neasy best: 1.2\n"
              "easy median: 3.4\neasy streak: 0\neasy best streak: 2\n"
              "medium rounds: 0\n"
              "hard rounds: 2\nhard solved: 1\nhard unaided: 1\nhard best: 20.0\n"
              "hard median: 20.0\nhard streak: 1\nhard best streak: 1\n");
}

TEST_F(CliRecords, PlayKeepsEveryRoundAsItEnds) {
    zumeko::CliEnv env;
    env.timeOfDay = [] { return 1000u; };
    // deal, right after a peek; deal, wrong, right; deal, left at the end
    std::vector<double> times{100.0, 107.9, 200.0, 203.0, 209.5, 300.0};
    std::size_t next = 0;
    env.secondsNow = [&] { return times.at(next++); };
    const std::string solution = zumeko::DealSolvableHand(env.timeOfDay).solution;
    const Outcome play = RunCommand(
        {"play"}, "?\n" + solution + "\n\n1+2+3+4\n" + solution + "\n" + solution + "\n\n", env);
    EXPECT_EQ(play.status, 0);
    EXPECT_EQ(play.err, "");
    EXPECT_EQ(next, times.size());

    const zumeko::StoreLoad load = store.Load();
    ASSERT_EQ(load.rounds.size(), 3u);
    EXPECT_EQ(load.rounds[0].solveMs, 7900);
    EXPECT_TRUE(load.rounds[0].peeked);
    EXPECT_EQ(load.rounds[1].solveMs, 9500);
    EXPECT_FALSE(load.rounds[1].peeked);
    EXPECT_FALSE(load.rounds[2].solved);
    EXPECT_GT(load.rounds[0].dealtAtMs, 1'700'000'000'000) << "wall-clock time of the deal";
    const Outcome records = RunCommand({"records"});
    EXPECT_TRUE(
        records.out.starts_with("rounds: 3\nsolved: 2\nunaided: 1\nbest: 7.9\nmedian: "
                                "8.7\nstreak: 0\nbest streak: 1\n"))
        << records.out;
}

TEST_F(CliRecords, PlayWithoutRecordKeepsNothing) {
    const Outcome got = RunCommand({"play", "--no-record"}, "\n\n");
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.err, "");
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(CliRecords, ADamagedFileIsToldOnceAndKept) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "records.txt") << "zumeko-records 1\n9 1,2,3,4 easy solved 1000 0 0\n"
                                             "scribbled over\n";
    const Outcome first = RunCommand({"records"});
    EXPECT_EQ(first.status, 0);
    EXPECT_NE(first.err.find("was damaged (1 line could not be read)"), std::string::npos)
        << first.err;
    EXPECT_NE(first.err.find("started with the 1 round that could be read"), std::string::npos)
        << first.err;
    EXPECT_TRUE(first.out.starts_with("rounds: 1\n"));
    const Outcome second = RunCommand({"records"});
    EXPECT_EQ(second.err, "");
    EXPECT_EQ(second.out, first.out);
}

TEST_F(CliRecords, ANewerVersionsFileIsReadAndNotWritten) {
    std::filesystem::create_directories(folder);
    const std::string bytes = "zumeko-records 2\n9 1,2,3,4 easy solved 1000 0 0\n";
    std::ofstream(folder / "records.txt") << bytes;
    const Outcome records = RunCommand({"records"});
    EXPECT_TRUE(records.out.starts_with("rounds: 1\n"));
    EXPECT_NE(records.err.find("newer version of Zumeko (format 2)"), std::string::npos);
    const Outcome play = RunCommand({"play"}, "\n\n");
    EXPECT_EQ(play.status, 0);
    EXPECT_NE(play.err.find("the rounds played now are not kept"), std::string::npos) << play.err;
    EXPECT_EQ(FileBytes(folder / "records.txt"), bytes);
}

TEST_F(CliRecords, PlayTellsOnceWhenRoundsCannotBeKept) {
    std::ofstream(home.Root() / "data") << "a file where the data folder should be";
    const Outcome play = RunCommand({"play"}, "\n\n\n");
    EXPECT_EQ(play.status, 0);
    const std::string sentence = "a round could not be kept";
    const std::size_t at = play.err.find(sentence);
    EXPECT_NE(at, std::string::npos) << play.err;
    EXPECT_EQ(play.err.find(sentence, at + 1), std::string::npos) << play.err;
}

}  // namespace
