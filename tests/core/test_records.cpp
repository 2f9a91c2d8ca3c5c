/*
 * Checks how a played round is built up, written as a line of text, read back and summed up in
 * figures. Rounds come from one helper whose defaults give an easy hand solved unaided in five
 * seconds, so a test states just what differs. The line tests go both ways: what is written must
 * read back equal, and a table of damaged lines must be refused. The summary tests feed rounds in
 * the order played, on which streaks and the list of recent times depend. The folder test passes
 * its settings as plain arguments and leaves the environment alone.
 */
#include "core/records.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/deal.h"
#include "support/record_files.h"

namespace {

namespace fs = std::filesystem;
using zumeko::Band;
using zumeko::RoundRecord;

// An empty `solveMs` makes an unsolved round. A test that wants a solve without a time has to set
// `solved` itself afterwards.
RoundRecord Round(std::int64_t dealtAtMs, std::optional<Band> band = Band::Easy,
                  std::optional<std::int64_t> solveMs = 5000, bool peeked = false, int hints = 0) {
    return zumeko::testing::KeptRound(dealtAtMs, band, solveMs, peeked, hints);
}

// --- the line format ---------------------------------------------------------

TEST(RecordLine, ReadsBackWhatItWrites) {
    // Covers the ends of the format: zero times, no band, a round not solved, and one solved
    // without a time. The last has other values than the helper's 3 3 8 8, in no sorted order, so
    // their order must survive too.
    const std::vector<RoundRecord> rounds = {
        Round(1766391699123, Band::Hard, 12345),
        Round(0, Band::Easy, 0),
        Round(1, Band::Medium, std::nullopt, true, 2),
        Round(2, std::nullopt, 999'999'999, false, 3),
        [] {
            RoundRecord solvedWithoutTime = Round(3, Band::Easy, std::nullopt);
            solvedWithoutTime.solved = true;
            solvedWithoutTime.values = {1, 10, 7, 2};
            return solvedWithoutTime;
        }(),
    };
    for (const RoundRecord &round : rounds) {
        const std::string line = zumeko::FormatRecordLine(round);
        EXPECT_EQ(zumeko::ParseRecordLine(line), round) << line;
        // One carriage return at the end is accepted, so a file saved with CR LF line ends still
        // reads.
        EXPECT_EQ(zumeko::ParseRecordLine(line + "\r"), round) << "CR LF line: " << line;
    }
    // The fields are the deal time, the values, the band, solved or unsolved, the solve time, 0 or
    // 1 for a peek, and the number of hints. A dash stands for a missing band or time.
    EXPECT_EQ(zumeko::FormatRecordLine(rounds[0]), "1766391699123 3,3,8,8 hard solved 12345 0 0");
    EXPECT_EQ(zumeko::FormatRecordLine(rounds[2]), "1 3,3,8,8 medium unsolved - 1 2");
    EXPECT_EQ(zumeko::FormatRecordLine(rounds[3]), "2 3,3,8,8 - solved 999999999 0 3");
}

TEST(RoundRecord, OnlyTheFirstRightAnswerCounts) {
    RoundRecord round = Round(1, Band::Easy, std::nullopt);
    round.NoteHint();
    round.NoteRight(4000);
    round.NotePeek();
    round.NoteHint();
    // The second right answer changes nothing: the time stays 4,000. The peek and the hint that
    // came after the first one are still noted, which makes two hints.
    round.NoteRight(9000);
    EXPECT_TRUE(round.solved);
    EXPECT_EQ(round.solveMs, 4000);
    EXPECT_TRUE(round.peeked);
    EXPECT_EQ(round.hints, 2);
    EXPECT_FALSE(round.Unaided());

    RoundRecord clockSetBack = Round(2, Band::Easy, std::nullopt);
    // A negative time, as when the clock was set back, is dropped but the solve stands. The round
    // still counts as unaided, and the line keeps it as solved with a dash for the time.
    clockSetBack.NoteRight(-30);
    EXPECT_TRUE(clockSetBack.solved);
    EXPECT_EQ(clockSetBack.solveMs, std::nullopt);
    EXPECT_TRUE(clockSetBack.Unaided());
    EXPECT_EQ(zumeko::ParseRecordLine(zumeko::FormatRecordLine(clockSetBack)), clockSetBack);
}

class RecordLineRefuses : public ::testing::TestWithParam<const char *> {};

TEST_P(RecordLineRefuses, ALineThatIsNotARound) {
    EXPECT_EQ(zumeko::ParseRecordLine(GetParam()), std::nullopt);
}

// The reader takes exactly seven fields with single spaces between them, so a trailing space, a
// double space or a tab is refused. Values run from 1 to 13, which 0 and 14 overstep, and there
// must be four. The deal time of twenty nines does not fit in 64 bits and must be refused, not
// wrapped round.
INSTANTIATE_TEST_SUITE_P(
    Table, RecordLineRefuses,
    ::testing::Values("", "1766391699123", "1766391699123 3,3,8,8 hard solved 12345 0",
                      "1766391699123 3,3,8,8 hard solved 12345 0 0 extra",
                      "1766391699123 3,3,8,8 hard solved 12345 0 0 ",
                      "1766391699123  3,3,8,8 hard solved 12345 0 0",
                      "-5 3,3,8,8 hard solved 12345 0 0", "x 3,3,8,8 hard solved 12345 0 0",
                      "1 3,3,8 hard solved 12345 0 0", "1 3,3,8,8,8 hard solved 12345 0 0",
                      "1 0,3,8,8 hard solved 12345 0 0", "1 3,3,8,14 hard solved 12345 0 0",
                      "1 3,3,8,8 difficult solved 12345 0 0", "1 3,3,8,8 hard won 12345 0 0",
                      "1 3,3,8,8 hard unsolved 12345 0 0",  // a time without a solve
                      "1 3,3,8,8 hard solved -12 0 0", "1 3,3,8,8 hard solved 12345 2 0",
                      "1 3,3,8,8 hard solved 12345 0 -1", "1 3,3,8,8 hard solved 12345 0 1000",
                      "99999999999999999999 3,3,8,8 hard solved 1 0 0",
                      "1 3,3,8,8 hard solved 1.5 0 0", "1\t3,3,8,8 hard solved 1 0 0"));

TEST(RecordsFolder, FromTheEnvironment) {
    struct Case {
        const char *xdg;
        const char *home;
        std::optional<fs::path> folder;
    };
    // The first folder is used when it is an absolute path; unset, empty or relative, it gives way
    // to the home folder. Home must be absolute as well, or there is no folder at all.
    for (const Case &c : {
             Case{"/x/data", "/home/p", fs::path("/x/data/zumeko")},
             Case{nullptr, "/home/p", fs::path("/home/p/.local/share/zumeko")},
             Case{"", "/home/p", fs::path("/home/p/.local/share/zumeko")},
             Case{"relative/data", "/home/p", fs::path("/home/p/.local/share/zumeko")},
             Case{nullptr, nullptr, std::nullopt},
             Case{nullptr, "relative", std::nullopt},
         })
        EXPECT_EQ(zumeko::RecordsFolderFrom(c.xdg, c.home), c.folder)
            << (c.xdg ? c.xdg : "(unset)") << " / " << (c.home ? c.home : "(unset)");
}

// --- the summary -----------------------------------------------------------------

TEST(RecordSummary, FiguresOverallAndPerBand) {
    const std::optional<std::int64_t> unsolved;
    const std::vector<RoundRecord> rounds = {
        Round(1, Band::Easy, 4000),              // unaided
        Round(2, Band::Easy, 2000),              // unaided
        Round(3, Band::Hard, 30000),             // unaided
        Round(4, Band::Easy, 1000, true),        // peeked: solved, not unaided
        Round(5, Band::Hard, unsolved),          // breaks the streak
        Round(6, Band::Easy, 6000),              // unaided
        Round(7, Band::Medium, 9000, false, 1),  // a hint
        Round(8, std::nullopt, 3000),            // no band: overall only
        Round(9, Band::Hard, 12000),             // unaided
    };
    // The summary must stay in a variable of its own, because the table below holds references
    // into it.
    const zumeko::RecordSummary s = zumeko::Summarize(rounds);
    struct Expected {
        const zumeko::RecordFigures &got;
        std::size_t rounds, solved, unaided;
        std::optional<std::int64_t> best, median;
        std::size_t streak, bestStreak;
    };
    // Overall, rounds 1 to 3 make the best streak of 3. The peek, the unsolved round and the hint
    // each break it, and rounds 8 and 9 leave it at 2. Within a band just that band's rounds
    // count: Hard has 30,000 and 12,000, so its median is 21,000, and the unsolved round between
    // them keeps both streaks at 1.
    for (const Expected &e : {
             // unaided times 4000 2000 30000 6000 3000 12000: median of 6 is (4000+6000)/2
             Expected{s.overall, 9, 8, 6, 2000, 5000, 2, 3},
             // unaided times 4000 2000 6000; the peek breaks the run
             Expected{s.Of(Band::Easy), 4, 4, 3, 2000, 4000, 1, 2},
             // a hinted solve has no time of record
             Expected{s.Of(Band::Medium), 1, 1, 0, std::nullopt, std::nullopt, 0, 0},
             Expected{s.Of(Band::Hard), 3, 2, 2, 12000, 21000, 1, 1},
         }) {
        EXPECT_EQ(e.got.rounds, e.rounds);
        EXPECT_EQ(e.got.solved, e.solved);
        EXPECT_EQ(e.got.unaided, e.unaided);
        EXPECT_EQ(e.got.bestMs, e.best);
        EXPECT_EQ(e.got.medianMs, e.median);
        EXPECT_EQ(e.got.streak, e.streak);
        EXPECT_EQ(e.got.bestStreak, e.bestStreak);
    }
    // The unaided times in the order played. The peeked 1,000 and the hinted 9,000 are missing,
    // while the round without a band is there.
    const std::vector<std::int64_t> recent = {4000, 2000, 30000, 6000, 3000, 12000};
    EXPECT_EQ(s.recentSolveMs, recent);
}

TEST(RecordSummary, EdgeCases) {
    const zumeko::RecordSummary none = zumeko::Summarize({});
    EXPECT_EQ(none.overall.rounds, 0u);
    EXPECT_EQ(none.overall.bestMs, std::nullopt);
    EXPECT_EQ(none.overall.medianMs, std::nullopt);
    EXPECT_TRUE(none.recentSolveMs.empty());

    // An odd count's median is the middle time; an even count's mean rounds down;
    // a solve without a time counts as solved but not in the times.
    RoundRecord timeless = Round(0, Band::Easy, std::nullopt);
    // With this solve the streak is 4 although there are three times: 7, 1 and 4, whose middle is
    // 4.
    timeless.solved = true;
    const std::vector<RoundRecord> odd = {Round(1, Band::Easy, 7), Round(2, Band::Easy, 1),
                                          timeless, Round(3, Band::Easy, 4)};
    const zumeko::RecordSummary s = zumeko::Summarize(odd);
    EXPECT_EQ(s.overall.solved, 4u);
    EXPECT_EQ(s.overall.medianMs, 4);
    EXPECT_EQ(s.overall.streak, 4u);
    const std::vector<RoundRecord> even = {Round(1, Band::Easy, 1), Round(2, Band::Easy, 2)};
    // (1 + 2) / 2 is 1.5, which becomes 1.
    EXPECT_EQ(zumeko::Summarize(even).overall.medianMs, 1);

    // The chart's times are the last 100, oldest first.
    std::vector<RoundRecord> many;
    // The solve time equals k, so a time names its round. Of 200 rounds 67 are unsolved and 133
    // solved; the last 100 leave out the first 33 solves, which end at 49. So the list starts at
    // 50, passes over the unsolved 51 to 52, and ends at 199.
    for (int k = 0; k < 200; ++k)  // every third round unsolved
        many.push_back(Round(k, Band::Medium, k % 3 == 0 ? std::optional<std::int64_t>() : k));
    const std::vector<std::int64_t> recent = zumeko::Summarize(many).recentSolveMs;
    ASSERT_EQ(recent.size(), 100u);
    EXPECT_EQ(recent.front(), 50);
    EXPECT_EQ(recent[1], 52);
    EXPECT_EQ(recent.back(), 199);
}

}  // namespace
