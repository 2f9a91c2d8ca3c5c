#include "core/records.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "core/deal.h"
#include "support/record_files.h"
#include "support/temp_home.h"

namespace {

namespace fs = std::filesystem;
using zumeko::Band;
using zumeko::RecordStore;
using zumeko::RoundRecord;
using zumeko::StoreReport;
using Kind = StoreReport::Kind;

using zumeko::testing::ReadBytes;
using zumeko::testing::WriteBytes;

RoundRecord Round(std::int64_t dealtAtMs, std::optional<Band> band = Band::Easy,
                  std::optional<std::int64_t> solveMs = 5000, bool peeked = false, int hints = 0) {
    return zumeko::testing::KeptRound(dealtAtMs, band, solveMs, peeked, hints);
}

std::vector<std::int64_t> DealTimes(const std::vector<RoundRecord> &rounds) {
    std::vector<std::int64_t> times;
    for (const RoundRecord &round : rounds)
        times.push_back(round.dealtAtMs);
    return times;
}

// Files in the folder whose names start with "records-damaged-".
std::vector<fs::path> MovedAside(const fs::path &folder) {
    std::vector<fs::path> found;
    for (const auto &entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("records-damaged-"))
            found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

class Records : public ::testing::Test {
protected:
    TempHome home;
    fs::path folder = home.RecordsFolder();
    fs::path file = folder / "records.txt";
};

// --- the line format ---------------------------------------------------------

TEST(RecordLine, ReadsBackWhatItWrites) {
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
        EXPECT_EQ(zumeko::ParseRecordLine(line + "\r"), round) << "CR LF line: " << line;
    }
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
    round.NoteRight(9000);
    EXPECT_TRUE(round.solved);
    EXPECT_EQ(round.solveMs, 4000);
    EXPECT_TRUE(round.peeked);
    EXPECT_EQ(round.hints, 2);
    EXPECT_FALSE(round.Unaided());

    RoundRecord clockSetBack = Round(2, Band::Easy, std::nullopt);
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

// --- what a load makes of a file -------------------------------------------

const std::string kHeader = "zumeko-records 1\n";
const std::string kLine1 = "1000 3,3,8,8 easy solved 5000 0 0\n";
const std::string kLine2 = "2000 1,2,3,4 hard unsolved - 1 2\n";

struct StoreCase {
    std::string name;
    std::string bytes;
    Kind kind;
    std::vector<std::int64_t> dealt;  // the rounds read, by deal time
    std::size_t skipped;
    bool torn;
};

void PrintTo(const StoreCase &c, std::ostream *os) {
    *os << c.name;
}

class StoreFile : public Records, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(StoreFile, LoadsWhatCanBeReadAndKeepsTheRest) {
    const StoreCase &c = GetParam();
    WriteBytes(file, c.bytes);
    const RecordStore store(folder);
    const zumeko::StoreLoad load = store.Load();
    EXPECT_EQ(load.report.kind, c.kind);
    EXPECT_EQ(DealTimes(load.rounds), c.dealt);
    EXPECT_EQ(load.report.skippedLines, c.skipped);
    EXPECT_EQ(load.report.tornTail, c.torn);

    const std::vector<fs::path> moved = MovedAside(folder);
    if (c.kind == Kind::MovedAside) {
        // The damaged file is kept byte for byte; the fresh store holds what was read.
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(load.report.movedTo, moved[0]);
        EXPECT_EQ(ReadBytes(moved[0]), c.bytes);
        const zumeko::StoreLoad again = store.Load();
        EXPECT_EQ(again.report.kind, Kind::Ok) << "reported only once";
        EXPECT_EQ(DealTimes(again.rounds), c.dealt);
    } else {
        EXPECT_TRUE(moved.empty());
        EXPECT_EQ(ReadBytes(file), c.bytes) << "a load leaves a sound store as it is";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, StoreFile,
    ::testing::Values(
        StoreCase{"empty", "", Kind::Ok, {}, 0, false},
        StoreCase{"header_only", kHeader, Kind::Ok, {}, 0, false},
        StoreCase{"two_rounds", kHeader + kLine1 + kLine2, Kind::Ok, {1000, 2000}, 0, false},
        StoreCase{"crlf_and_blank_lines",
                  "zumeko-records 1\r\n\n1000 3,3,8,8 easy solved 5000 0 0\r\n\n",
                  Kind::Ok,
                  {1000},
                  0,
                  false},
        StoreCase{
            "torn_last_line", kHeader + kLine1 + "2000 1,2,3,4 ha", Kind::Ok, {1000}, 0, true},
        StoreCase{"torn_complete_looking_line",
                  kHeader + kLine1 + "2000 1,2,3,4 hard unsolved - 1 2",
                  Kind::Ok,
                  {1000},
                  0,
                  true},
        StoreCase{"torn_first_write", "zumeko-rec", Kind::Ok, {}, 0, true},
        StoreCase{"bad_line_between",
                  kHeader + kLine1 + "garbage\n" + kLine2,
                  Kind::MovedAside,
                  {1000, 2000},
                  1,
                  false},
        StoreCase{"no_header", kLine1 + kLine2, Kind::MovedAside, {1000, 2000}, 0, false},
        StoreCase{
            "version_zero", "zumeko-records 0\n" + kLine1, Kind::MovedAside, {1000}, 1, false},
        StoreCase{"not_a_store", "hello", Kind::MovedAside, {}, 1, false},
        StoreCase{"zeros", std::string(4096, '\0'), Kind::MovedAside, {}, 1, false},
        StoreCase{"long_unbroken_tail",
                  kHeader + kLine1 + std::string(300, 'x'),
                  Kind::MovedAside,
                  {1000},
                  1,
                  false},
        StoreCase{"newer_version",
                  "zumeko-records 2\n" + kLine1 + "2000 a line of a later kind\n",
                  Kind::NewerVersion,
                  {1000},
                  1,
                  false}),
    [](const auto &info) { return info.param.name; });

TEST_F(Records, AnUnreadableStoreIsMovedAsideAndAFreshOneStarted) {
    fs::create_directories(file / "inside");  // a folder where the file should be
    const RecordStore store(folder);
    const zumeko::StoreLoad load = store.Load();
    EXPECT_EQ(load.report.kind, Kind::MovedAside);
    EXPECT_TRUE(load.report.error);
    EXPECT_TRUE(fs::is_directory(load.report.movedTo / "inside"));
    EXPECT_EQ(store.Append(Round(7)).status, zumeko::AppendResult::Status::Written);
    const zumeko::StoreLoad after = store.Load();
    EXPECT_EQ(after.report.kind, Kind::Ok);
    EXPECT_EQ(DealTimes(after.rounds), std::vector<std::int64_t>{7});
}

TEST_F(Records, APipeWhereTheStoreShouldBeIsMovedAsideWithoutWaiting) {
    fs::create_directories(folder);
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);  // nobody ever writes to it
    const RecordStore store(folder);
    const zumeko::StoreLoad load = store.Load();
    EXPECT_EQ(load.report.kind, Kind::MovedAside);
    EXPECT_EQ(load.report.error, std::make_error_code(std::errc::invalid_argument));
    EXPECT_TRUE(fs::is_fifo(load.report.movedTo));
    EXPECT_EQ(store.Append(Round(7)).status, zumeko::AppendResult::Status::Written);
    EXPECT_EQ(DealTimes(store.Load().rounds), std::vector<std::int64_t>{7});
}

TEST_F(Records, EachDamageIsKeptUnderANameOfItsOwn) {
    const RecordStore store(folder);
    WriteBytes(file, "first damage\n");
    EXPECT_EQ(store.Load().report.kind, Kind::MovedAside);
    WriteBytes(file, "second damage\n");
    EXPECT_EQ(store.Load().report.kind, Kind::MovedAside);
    const std::vector<fs::path> moved = MovedAside(folder);
    ASSERT_EQ(moved.size(), 2u);
    std::set<std::string> contents{ReadBytes(moved[0]), ReadBytes(moved[1])};
    EXPECT_EQ(contents, (std::set<std::string>{"first damage\n", "second damage\n"}));
}

TEST_F(Records, ANewerVersionsStoreIsNeverWritten) {
    const std::string bytes = "zumeko-records 3\n" + kLine1;
    WriteBytes(file, bytes);
    const RecordStore store(folder, 1);  // a cap that would compact it
    EXPECT_EQ(store.Append(Round(5)).status, zumeko::AppendResult::Status::NewerVersion);
    EXPECT_EQ(store.Clear().status, zumeko::AppendResult::Status::NewerVersion);
    const zumeko::StoreLoad load = store.Load();
    EXPECT_EQ(load.report.kind, Kind::NewerVersion);
    EXPECT_EQ(load.report.version, 3);
    EXPECT_EQ(DealTimes(load.rounds), std::vector<std::int64_t>{1000});
    EXPECT_EQ(ReadBytes(file), bytes);
    EXPECT_TRUE(MovedAside(folder).empty());
}

// --- appending ---------------------------------------------------------------

TEST_F(Records, AppendStartsTheStoreAndAddsOneLinePerRound) {
    const RecordStore store(folder);
    EXPECT_EQ(store.Load().rounds.size(), 0u);
    EXPECT_FALSE(fs::exists(folder)) << "reading creates nothing";
    const std::vector<RoundRecord> rounds = {Round(1, Band::Hard, 900), Round(2, std::nullopt),
                                             Round(3, Band::Medium, std::nullopt, true, 1)};
    for (const RoundRecord &round : rounds)
        ASSERT_EQ(store.Append(round).status, zumeko::AppendResult::Status::Written);
    EXPECT_EQ(store.Load().rounds, rounds);
    EXPECT_EQ(ReadBytes(file), kHeader + "1 3,3,8,8 hard solved 900 0 0\n" +
                                   "2 3,3,8,8 - solved 5000 0 0\n" +
                                   "3 3,3,8,8 medium unsolved - 1 1\n");
}

TEST_F(Records, AppendAfterATornWriteKeepsEveryWholeRound) {
    const RecordStore store(folder);
    for (const std::string &torn : {kHeader + kLine1 + "2000 1,2,3", std::string("zumeko-reco")}) {
        WriteBytes(file, torn);
        ASSERT_EQ(store.Append(Round(9)).status, zumeko::AppendResult::Status::Written);
        const zumeko::StoreLoad load = store.Load();
        EXPECT_EQ(load.report.kind, Kind::Ok) << torn;
        EXPECT_FALSE(load.report.tornTail);
        const std::vector<std::int64_t> expected = torn.starts_with(kHeader)
                                                       ? std::vector<std::int64_t>{1000, 9}
                                                       : std::vector<std::int64_t>{9};
        EXPECT_EQ(DealTimes(load.rounds), expected) << torn;
    }
}

TEST_F(Records, AppendToADamagedStoreKeepsTheRoundForTheRepair) {
    WriteBytes(file, "not a store at all");
    const RecordStore store(folder);
    ASSERT_EQ(store.Append(Round(4)).status, zumeko::AppendResult::Status::Written);
    const zumeko::StoreLoad load = store.Load();
    EXPECT_EQ(load.report.kind, Kind::MovedAside);
    EXPECT_EQ(DealTimes(load.rounds), std::vector<std::int64_t>{4});
    EXPECT_EQ(DealTimes(store.Load().rounds), std::vector<std::int64_t>{4});
}

TEST_F(Records, AppendWithoutAUsableFolderFails) {
    WriteBytes(home.Root() / "data", "a file where the data folder should be");
    const zumeko::AppendResult result = RecordStore(folder).Append(Round(1));
    EXPECT_EQ(result.status, zumeko::AppendResult::Status::Failed);
    EXPECT_TRUE(result.error);
}

TEST_F(Records, ARoundThatWouldNotReadBackIsRefused) {
    const RecordStore store(folder);
    ASSERT_EQ(store.Append(Round(1)).status, zumeko::AppendResult::Status::Written);
    RoundRecord noCard = Round(2);
    noCard.values[3] = 0;
    RoundRecord beforeTime = Round(-1);
    RoundRecord tooManyHints = Round(3, Band::Easy, 10, false, 1000);
    for (const RoundRecord &bad : {noCard, beforeTime, tooManyHints}) {
        const zumeko::AppendResult result = store.Append(bad);
        EXPECT_EQ(result.status, zumeko::AppendResult::Status::Failed);
        EXPECT_EQ(result.error, std::make_error_code(std::errc::invalid_argument));
    }
    const zumeko::StoreLoad load = store.Load();
    EXPECT_EQ(load.report.kind, Kind::Ok);
    EXPECT_EQ(DealTimes(load.rounds), std::vector<std::int64_t>{1});
}

TEST_F(Records, ClearLeavesAnEmptyStore) {
    const RecordStore store(folder);
    store.Append(Round(1));
    store.Append(Round(2));
    EXPECT_EQ(store.Clear().status, zumeko::AppendResult::Status::Written);
    EXPECT_EQ(ReadBytes(file), kHeader);
    EXPECT_TRUE(store.Load().rounds.empty());
}

// --- the cap ------------------------------------------------------------------

TEST_F(Records, TheStoreKeepsTheLatestRoundsUpToItsCap) {
    const std::size_t cap = 10;
    const RecordStore store(folder, cap);
    std::vector<std::int64_t> latest;
    for (std::int64_t k = 0; k < 100; ++k) {
        ASSERT_EQ(store.Append(Round(k)).status, zumeko::AppendResult::Status::Written);
        // The file never grows much beyond what the cap needs.
        EXPECT_LE(fs::file_size(file), cap * 64 + 64);
    }
    for (std::int64_t k = 90; k < 100; ++k)
        latest.push_back(k);
    EXPECT_EQ(DealTimes(store.Load().rounds), latest);
    EXPECT_FALSE(fs::exists(folder / "records.txt.new"));
}

TEST_F(Records, ALoadCompactsAnOversizedStore) {
    std::string bytes = kHeader;
    for (int k = 0; k < 40; ++k)
        bytes += zumeko::FormatRecordLine(Round(k)) + '\n';
    WriteBytes(file, bytes);
    // Left over by a compaction that was cut short before its rename.
    WriteBytes(folder / "records.txt.new", kHeader + "half a");
    const RecordStore store(folder, 5);
    const std::vector<std::int64_t> latest = {35, 36, 37, 38, 39};
    EXPECT_EQ(DealTimes(store.Load().rounds), latest);
    EXPECT_LT(fs::file_size(file), bytes.size() / 4);
    EXPECT_FALSE(fs::exists(folder / "records.txt.new"));
    EXPECT_EQ(DealTimes(RecordStore(folder).Load().rounds), latest) << "kept in the file";
}

// --- processes at once ---------------------------------------------------------

// A child process running body, which exits with 0 when body returns true. A
// test that leaves before waiting for it (a failed assertion) kills and reaps
// it, so that no writer goes on behind the tests that follow.
class Child {
public:
    explicit Child(const std::function<bool()> &body) : pid_(fork()) {
        if (pid_ == 0)
            _exit(body() ? 0 : 1);
    }
    Child(Child &&other) noexcept : pid_(other.pid_), reaped_(std::exchange(other.reaped_, true)) {}
    Child &operator=(Child &&) = delete;
    ~Child() {
        if (pid_ <= 0 || reaped_)
            return;
        kill(pid_, SIGKILL);
        while (waitpid(pid_, nullptr, 0) == -1 && errno == EINTR) {
        }
    }

    // The child's process id; -1 when it could not be started.
    pid_t Id() const { return pid_; }
    // Waits for the child to end: waitpid's answer, the child's id once it is reaped.
    pid_t Wait(int &status) {
        const pid_t answer = pid_ > 0 ? waitpid(pid_, &status, 0) : -1;
        reaped_ = reaped_ || answer == pid_;
        return answer;
    }

private:
    pid_t pid_;
    bool reaped_ = false;
};

struct WritersCase {
    std::size_t cap;
    int writers;
    int roundsEach;
};

void PrintTo(const WritersCase &c, std::ostream *os) {
    *os << c.writers << " writers of " << c.roundsEach << " rounds, cap " << c.cap;
}

class TwoWriters : public Records, public ::testing::WithParamInterface<WritersCase> {};

TEST_P(TwoWriters, LoseNoRound) {
    const WritersCase c = GetParam();
    std::vector<Child> children;
    for (int w = 0; w < c.writers; ++w)
        children.emplace_back([&, w] {
            const RecordStore store(folder, c.cap);
            for (int k = 0; k < c.roundsEach; ++k)
                if (store.Append(Round(w * 100'000 + k)).status !=
                    zumeko::AppendResult::Status::Written)
                    return false;
            return true;
        });
    for (Child &child : children)
        ASSERT_GT(child.Id(), 0);
    for (Child &child : children) {
        int status = 0;
        ASSERT_EQ(child.Wait(status), child.Id());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const zumeko::StoreLoad load = RecordStore(folder, c.cap).Load();
    EXPECT_EQ(load.report.kind, Kind::Ok);
    const std::size_t total = static_cast<std::size_t>(c.writers * c.roundsEach);
    ASSERT_EQ(load.rounds.size(), std::min(total, c.cap));
    // Of each writer's rounds, the store holds its latest ones, in order.
    std::map<int, std::vector<int>> byWriter;
    for (const RoundRecord &round : load.rounds)
        byWriter[static_cast<int>(round.dealtAtMs / 100'000)].push_back(
            static_cast<int>(round.dealtAtMs % 100'000));
    for (const auto &[writer, kept] : byWriter)
        for (std::size_t k = 0; k < kept.size(); ++k)
            EXPECT_EQ(kept[k], c.roundsEach - static_cast<int>(kept.size() - k))
                << "writer " << writer;
}

INSTANTIATE_TEST_SUITE_P(Table, TwoWriters,
                         ::testing::Values(WritersCase{zumeko::kRecordsCap, 2, 300},
                                           WritersCase{zumeko::kRecordsCap, 4, 200},
                                           WritersCase{50, 3, 200}),
                         [](const auto &info) {
                             return "cap" + std::to_string(info.param.cap) + "_writers" +
                                    std::to_string(info.param.writers);
                         });

class KilledWriter : public Records, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(KilledWriter, KeepsEveryRoundThatHadEnded) {
    const std::size_t cap = GetParam();
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    Child child([&] {
        close(pipeFds[0]);
        const RecordStore store(folder, cap);
        for (std::int32_t k = 0;; ++k) {
            if (store.Append(Round(k)).status != zumeko::AppendResult::Status::Written)
                return false;
            if (write(pipeFds[1], &k, sizeof k) != sizeof k)
                return false;
        }
    });
    close(pipeFds[1]);
    ASSERT_GT(child.Id(), 0);
    std::int32_t ended = -1;
    while (ended < 300)
        ASSERT_EQ(read(pipeFds[0], &ended, sizeof ended), static_cast<ssize_t>(sizeof ended));
    kill(child.Id(), SIGKILL);
    int status = 0;
    ASSERT_EQ(child.Wait(status), child.Id());
    EXPECT_TRUE(WIFSIGNALED(status));
    // Rounds the child finished after its last report may be there too.
    while (read(pipeFds[0], &ended, sizeof ended) == static_cast<ssize_t>(sizeof ended)) {
    }
    close(pipeFds[0]);

    const zumeko::StoreLoad load = RecordStore(folder, cap).Load();
    EXPECT_NE(load.report.kind, Kind::MovedAside);
    EXPECT_EQ(load.report.kind, Kind::Ok);
    const std::vector<std::int64_t> dealt = DealTimes(load.rounds);
    const std::set<std::int64_t> kept(dealt.begin(), dealt.end());
    // One round more than reported may have been written; the cap counts it.
    const std::int64_t from = std::max<std::int64_t>(0, ended + 2 - static_cast<std::int64_t>(cap));
    for (std::int64_t k = from; k <= ended; ++k)
        EXPECT_TRUE(kept.count(k)) << "round " << k << " of " << ended << " lost";
}

INSTANTIATE_TEST_SUITE_P(Table, KilledWriter, ::testing::Values(zumeko::kRecordsCap, 40),
                         [](const auto &info) { return "cap" + std::to_string(info.param); });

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
    const zumeko::RecordSummary s = zumeko::Summarize(rounds);
    struct Expected {
        const zumeko::RecordFigures &got;
        std::size_t rounds, solved, unaided;
        std::optional<std::int64_t> best, median;
        std::size_t streak, bestStreak;
    };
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
    timeless.solved = true;
    const std::vector<RoundRecord> odd = {Round(1, Band::Easy, 7), Round(2, Band::Easy, 1),
                                          timeless, Round(3, Band::Easy, 4)};
    const zumeko::RecordSummary s = zumeko::Summarize(odd);
    EXPECT_EQ(s.overall.solved, 4u);
    EXPECT_EQ(s.overall.medianMs, 4);
    EXPECT_EQ(s.overall.streak, 4u);
    const std::vector<RoundRecord> even = {Round(1, Band::Easy, 1), Round(2, Band::Easy, 2)};
    EXPECT_EQ(zumeko::Summarize(even).overall.medianMs, 1);

    // The chart's times are the last 100, oldest first.
    std::vector<RoundRecord> many;
    for (int k = 0; k < 200; ++k)  // every third round unsolved
        many.push_back(Round(k, Band::Medium, k % 3 == 0 ? std::optional<std::int64_t>() : k));
    const std::vector<std::int64_t> recent = zumeko::Summarize(many).recentSolveMs;
    ASSERT_EQ(recent.size(), 100u);
    EXPECT_EQ(recent.front(), 50);
    EXPECT_EQ(recent[1], 52);
    EXPECT_EQ(recent.back(), 199);
}

}  // namespace
