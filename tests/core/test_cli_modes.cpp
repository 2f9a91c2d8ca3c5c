// zumeko-cli's ways to play: daily, and play's --daily, --practice and
// --challenge, on clocks the test moves line by line.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <istream>
#include <memory>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "core/daily.h"
#include "core/deal.h"
#include "core/records.h"
#include "core/recordsdb.h"
#include "support/temp_home.h"

namespace {

using namespace zumeko;

// 2027-01-02 09:00 UTC.
constexpr std::int64_t kMorning = 1'798'848'000'000 + 9 * 3'600'000;
constexpr std::int64_t kDay = 24LL * 3'600'000;

// Gives the lines one at a time, moving the clock to each line's time just
// before the player "types" it.
class TimedLines : public std::streambuf {
public:
    struct Line {
        double at;  // seconds on the steady clock
        std::string text;
    };
    // The clock is kept by reference, so the caller's variable must outlive this buffer and
    // whatever is set there shows up at once in everything that reads it.
    TimedLines(std::vector<Line> lines, double &clock) : FLines(std::move(lines)), FClock(clock) {}

protected:
    // The stream calls this only when the previous line is used up, so the clock jumps when the
    // reader asks for more input, not when the lines are queued. Once the lines run out it reports
    // end of input and leaves the clock at the last line's time.
    int_type underflow() override {
        if (FNext == FLines.size())
            return traits_type::eof();
        FClock = FLines[FNext].at;
        // The added newline keeps the buffer from being empty, so an empty text still arrives as a
        // bare Enter and front() below is valid.
        FBuffer = FLines[FNext++].text + "\n";
        // The pointers have to be set again for each line, because assigning to the string can
        // move its storage.
        setg(FBuffer.data(), FBuffer.data(), FBuffer.data() + FBuffer.size());
        return traits_type::to_int_type(FBuffer.front());
    }

private:
    std::vector<Line> FLines;
    double &FClock;
    std::size_t FNext = 0;
    std::string FBuffer;
};

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

class CliModes : public ::testing::Test {
protected:
    TempHome home;
    // Shared by every Run in a test and not reset between them: a second run starts at the time
    // the last line of the first one left behind.
    double seconds = 0;
    CliEnv env;

    // A fixed zone makes the local date equal the UTC date, so kMorning falls on 2027-01-02 on any
    // machine. tzset makes the C library take up the new TZ.
    void SetUp() override {
        setenv("TZ", "UTC0", 1);
        tzset();
        // A constant here makes dealing repeatable, which lets a test work out the first hand for
        // itself.
        env.timeOfDay = [] { return 5'000u; };
        env.secondsNow = [this] { return seconds; };
        env.epochNow = [] { return kMorning; };
    }
    void TearDown() override {
        unsetenv("TZ");
        tzset();
    }
    // Without lines the program meets end of input on its first read. The two output streams are
    // caught separately, so a test can require one of them to be empty.
    Outcome Run(const std::vector<std::string> &args, std::vector<TimedLines::Line> lines = {}) {
        TimedLines buffer(std::move(lines), seconds);
        std::istream in(&buffer);
        std::ostringstream out, err;
        const int status = RunCli(args, in, out, err, env);
        return {status, out.str(), err.str()};
    }
    // A plain substring search: it ignores position and repeats, so expected texts carry their own
    // newlines where a match must start or end a line.
    static bool Has(const std::string &text, const std::string &part) {
        return text.find(part) != std::string::npos;
    }
};

TEST_F(CliModes, DailyPrintsTheDaysFiveHandsOneALine) {
    const Outcome given = Run({"daily", "--date", "2027-01-03"});
    EXPECT_EQ(given.status, 0);
    EXPECT_EQ(given.err, "");
    const std::array<DealtHand, kDailyHandCount> hands = DailyHands(*ParseIsoDate("2027-01-03"));
    std::istringstream lines(given.out);
    std::string line;
    for (const DealtHand &hand : hands) {
        ASSERT_TRUE(std::getline(lines, line));
        const std::string values =
            std::to_string(hand.values[0]) + " " + std::to_string(hand.values[1]) + " " +
            std::to_string(hand.values[2]) + " " + std::to_string(hand.values[3]);
        EXPECT_TRUE(Has(
            line, "；点数：" + values + "；评级：" + std::string(BandKeyword(hand.rating->band))))
            << line;
    }
    // No sixth line may follow the five.
    EXPECT_FALSE(std::getline(lines, line));
    // Today is the local date of the wall clock: the 2nd, and the 1st west of Greenwich early on.
    EXPECT_EQ(Run({"daily"}).out, Run({"daily", "--date=2027-01-02"}).out);
    // 09:00 less seven hours is 02:00 UTC on the 2nd, which is 21:00 on the 1st in a zone five
    // hours behind.
    env.epochNow = [] { return kMorning - 7 * 3'600'000; };
    setenv("TZ", "EST5", 1);
    tzset();
    EXPECT_EQ(Run({"daily"}).out, Run({"daily", "--date=2027-01-01"}).out);

    struct Bad {
        std::vector<std::string> args;
        const char *says;
    };
    // A day that February lacks, an option without its value, and a stray word: each must exit
    // with 2, print nothing on the normal output and name the culprit in the error.
    for (const Bad &bad :
         {Bad{{"daily", "--date", "2027-02-30"}, "2027-02-30"}, Bad{{"daily", "--date"}, "--date"},
          Bad{{"daily", "tomorrow"}, "tomorrow"}}) {
        const Outcome got = Run(bad.args);
        EXPECT_EQ(got.status, 2) << bad.says;
        EXPECT_EQ(got.out, "");
        EXPECT_TRUE(Has(got.err, bad.says)) << got.err;
    }
}

TEST_F(CliModes, AChallengeScoresUntilTheTimeIsUpAndEndsOnItsScore) {
    // Uses the same time source as the run, so this is the hand the challenge deals first and its
    // solution can be typed in.
    const DealtHand first = DealSolvableHand(env.timeOfDay);
    // The clock starts at 0 with 60 seconds to play: solved at 10 leaves 0:50, two refused
    // requests follow at 20 and 21, the empty line at 25 skips the second hand and leaves 0:35,
    // and 61 is past the end.
    const Outcome got =
        Run({"play", "--challenge", "60", "--no-record"},
            {{10, first.solution}, {20, "h"}, {21, "?"}, {25, ""}, {61, "1+2+3+4"}});
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.err, "");
    EXPECT_TRUE(Has(got.out, "剩余时间：1:00，得分：0")) << got.out;
    EXPECT_TRUE(Has(got.out, "剩余时间：0:50，得分：1")) << got.out;  // the next hand at once
    // Only a prompt stands between the two refusals, so asking neither changes the hand nor prints
    // the status again.
    EXPECT_TRUE(Has(got.out, "限时挑战中不能看提示或答案\n> 限时挑战中不能看提示或答案"))
        << got.out;
    EXPECT_TRUE(Has(got.out, "剩余时间：0:35，得分：1")) << got.out;  // skipped
    EXPECT_FALSE(Has(got.out, "提示\n")) << got.out;
    EXPECT_TRUE(Has(got.out, "解出 1 手：\n")) << got.out;
    // The skipped hand and the one still open when time ran out.
    EXPECT_TRUE(Has(got.out, "没解出 2 手：\n")) << got.out;
    // The answer typed after the time was up is not judged.
    EXPECT_FALSE(Has(got.out, "输入错误")) << got.out;
    // The expected ending is nine characters long, newline included, and nothing may come after
    // it.
    EXPECT_EQ(got.out.substr(got.out.size() - 9), "score: 1\n");

    // 0 and 3601 pin the values just outside the accepted range; the others are not a usable count
    // at all.
    for (const char *bad : {"0", "3601", "abc", "-5"}) {
        const Outcome refused = Run({"play", "--challenge", bad});
        EXPECT_EQ(refused.status, 2) << bad;
        EXPECT_TRUE(Has(refused.err, "--challenge")) << refused.err;
    }
    const Outcome two = Run({"play", "--daily", "--challenge=60"});
    EXPECT_EQ(two.status, 2);
    EXPECT_TRUE(Has(two.err, "只能选一个")) << two.err;
}

TEST_F(CliModes, DailyPlaysTheFiveHandsAndEndsOnTheLineToShare) {
    const std::array<DealtHand, kDailyHandCount> hands = DailyHands(*ParseIsoDate("2027-01-02"));
    // The times are running totals, so each hand costs the difference from the line before; the
    // empty line gives up the third hand.
    const Outcome got = Run({"play", "--daily"}, {{12.5, hands[0].solution},
                                                  {20, hands[1].solution},
                                                  {30, ""},
                                                  {40, hands[3].solution},
                                                  {75, hands[4].solution}});
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.err, "");
    for (int k = 1; k <= kDailyHandCount; ++k)
        EXPECT_TRUE(Has(got.out, "每日一题 2027-01-02：第 " + std::to_string(k) + "/5 手"));
    // 12.5 + 7.5 + 10 + 35 seconds solved, the third left.
    EXPECT_TRUE(Has(got.out, "\nZumeko 每日 2027-01-02 ●●○●● 1:05\n")) << got.out;

    // Played again the same day: replays, not kept, and the line of the first play.
    const Outcome again = Run({"play", "--daily"}, {{100, hands[2].solution}});
    EXPECT_TRUE(Has(again.out, "第 1/5 手（重玩，不计）")) << again.out;
    EXPECT_TRUE(Has(again.out, "●●○●● 1:05")) << again.out;
    RecordsDb db(DefaultRecordsFolder());
    std::vector<StoreProblem> problems;
    std::vector<RoundRecord> kept;
    db.ForEachRound([&](const RoundRecord &round) { kept.push_back(round); }, problems);
    // Still five after the second run, so the replay added no round.
    ASSERT_EQ(kept.size(), 5u);
    // Index 2 is the hand that was given up: it must be stored too, with its mode and day, but as
    // unsolved.
    EXPECT_EQ(kept[2].mode, "daily");
    const Outcome records = Run({"records"});
    EXPECT_EQ(records.status, 0);
    EXPECT_TRUE(Has(records.out, "\ndaily days: 1\ndaily streak: 1\ndaily today: ●●○●●\n"))
        << records.out;
    EXPECT_TRUE(Has(records.out, "\nchallenges: 0\nchallenge best: -\n")) << records.out;
    EXPECT_EQ(kept[2].day, "2027-01-02");
    EXPECT_FALSE(kept[2].solved);
}

TEST_F(CliModes, PracticeDealsTheMissedHandsOrSaysThereAreNone) {
    const Outcome none = Run({"play", "--practice", "--no-record"}, {{1, "q"}});
    EXPECT_EQ(none.status, 0);
    EXPECT_TRUE(Has(none.out, "没有要练习的错题，照常发牌")) << none.out;

    RoundRecord failed;
    // Dated a day before the test's clock, so the miss is already due for practice.
    failed.dealtAtMs = kMorning - kDay;
    failed.values = {3, 3, 8, 8};
    failed.band = Band::Hard;
    {
        // The inner scope and the checked Close finish with the database before the program opens
        // the same folder.
        RecordsDb db(DefaultRecordsFolder());
        ASSERT_TRUE(db.Keep(failed).empty());
        ASSERT_TRUE(db.Close().empty());
    }
    EXPECT_TRUE(
        Has(Run({"records"}).out, "\npractice hands: 1\npractice due: 1\npractice solves: 0\n"));
    // 8/3 from 3 leaves 1/3, and 8 divided by 1/3 is 24.
    const Outcome got = Run({"play", "--practice"}, {{5, "8/(3-8/3)"}});
    EXPECT_EQ(got.status, 0);
    EXPECT_TRUE(Has(got.out, "错题练习：还有 1 手\n第 1 局：梅花 3，方块 3，红桃 8，黑桃 8"))
        << got.out;
    EXPECT_TRUE(Has(got.out, "今天的错题都练完了，照常发牌")) << got.out;  // then classic hands
    // Solved today: one of the two solves that take it off the list, back in three days.
    EXPECT_TRUE(
        Has(Run({"records"}).out, "\npractice hands: 1\npractice due: 0\npractice solves: 1\n"));
}

}  // namespace
