/*
 * Checks that a store of played rounds keeps them, keeps their figures right and survives damage,
 * using real SQLite and text files in a temporary home. Small builders make rounds; a test keeps
 * them or plants files, then reads the store back and compares it with fixed numbers or with a
 * plain pass over the same rounds. A store object is open by its first use, so files are planted
 * before that, and scopes close one object before the next reads the disk or the bytes are
 * changed. Tests of permissions, concurrent writers and held locks fork child processes and judge
 * them by pipes and exit statuses.
 */
#include "core/recordsdb.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/backgroundkeeper.h"
#include "core/modes.h"
#include "core/sqlitestmt.h"
#include "support/child_process.h"
#include "support/record_files.h"
#include "support/temp_home.h"

namespace zumeko {
// Has to stand in the namespace of StoreProblem: GoogleTest finds it by argument-dependent lookup,
// and without it a failed comparison would print the raw bytes of the struct.
void PrintTo(const StoreProblem &p, std::ostream *os) {
    *os << "{kind " << static_cast<int>(p.kind) << ", " << p.where << ", " << p.error.message()
        << ", moved to " << p.movedTo << ", rounds " << p.rounds << "}";
}
}  // namespace zumeko

namespace {

namespace fs = std::filesystem;
using zumeko::Band;
using zumeko::RecordsDb;
using zumeko::RoundRecord;
using zumeko::StoreErrc;
using zumeko::StoreProblem;
using Kind = StoreProblem::Kind;
using zumeko::testing::Child;
using zumeko::testing::ReadBytes;
using zumeko::testing::WriteBytes;

// A round of the session's making: checks known, so an untried one is skipped.
RoundRecord Played(std::int64_t dealtAtMs, std::optional<Band> band,
                   std::optional<std::int64_t> solveMs, int checks = 1, bool peeked = false,
                   int hints = 0) {
    // With `solveMs` empty, `checks` alone tells a miss from a skip: one check or more makes a
    // round that was tried and not solved, none makes a skipped one.
    RoundRecord round = zumeko::testing::KeptRound(dealtAtMs, band, solveMs, peeked, hints);
    round.checks = checks;
    // A fixed set of cards, so that a round read back from the database can be compared whole,
    // list included.
    round.cardIds = {3, 16, 21, 47};
    return round;
}
RoundRecord Skipped(std::int64_t dealtAtMs, std::optional<Band> band = Band::Easy) {
    return Played(dealtAtMs, band, std::nullopt, 0);
}

// Problems met on the way are dropped and the rounds read so far are returned, so a caller that
// cares about them looks at Open() or Summary() as well.
std::vector<RoundRecord> AllRounds(RecordsDb &db) {
    std::vector<RoundRecord> rounds;
    std::vector<StoreProblem> problems;
    db.ForEachRound([&](const RoundRecord &round) { rounds.push_back(round); }, problems);
    return rounds;
}

// Order and repeats are kept, so comparing the result with a list of one kind also proves that
// nothing else was reported and nothing was reported twice.
std::vector<Kind> Kinds(const std::vector<StoreProblem> &problems) {
    std::vector<Kind> kinds;
    for (const StoreProblem &problem : problems)
        kinds.push_back(problem.kind);
    return kinds;
}

// The names in a folder that start with `prefix` and end with `suffix`.
std::vector<std::string> Named(const fs::path &folder, std::string_view prefix,
                               std::string_view suffix = "") {
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(prefix) &&
            entry.path().filename().string().ends_with(suffix))
            names.push_back(entry.path().filename().string());
    // A directory is listed in no particular order; sorting makes the names comparable with a
    // fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

// Runs SQL on a database file directly, as another program would.
void RunSql(const fs::path &file, const char *text) {
    // The result code is turned into SQLite's own text, so a failed setup shows up here and not as
    // a puzzling failure further on.
    const int rc = zumeko::testing::RunSql(file, text);
    EXPECT_EQ(rc, SQLITE_OK) << zumeko::sql::Api().errstr(rc);
}

// How many indexes a database file has.
std::int64_t IndexCount(const fs::path &file) {
    // Opened read-only, so that counting can neither create the file nor change what is being
    // compared.
    sqlite3 *db = nullptr;
    zumeko::sql::Api().open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::int64_t n = -1;
    {
        // The inner scope finalizes the statement before its connection is closed. A count that
        // cannot be read stays at -1, which no real count can be.
        zumeko::sql::Stmt q(db, "SELECT count(*) FROM sqlite_schema WHERE type = 'index'");
        if (q.Step() == SQLITE_ROW)
            n = q.Int(0);
    }
    zumeko::sql::Api().close_v2(db);
    return n;
}

// Runs `body` with the rights of a player, whose folders' permissions bind
// him: with root's rights, in a child process as nobody, the temporary home
// handed over to nobody first.
void AsPlayer(const fs::path &root, const std::function<void()> &body) {
    // Permission bits do not bind root: a folder of mode 0500 would still take new files, and the
    // tests of unwritable folders would see no error. An ordinary user is bound already, so the
    // body runs in this process.
    if (geteuid() != 0) {
        body();
        return;
    }
    constexpr uid_t kNobody = 65534;
    // lchown changes a link itself and not what it points to, so handing over the home cannot
    // reach a file outside it. An assertion that fails here leaves only this function.
    ASSERT_EQ(lchown(root.c_str(), kNobody, kNobody), 0);
    for (const auto &entry : fs::recursive_directory_iterator(root))
        ASSERT_EQ(lchown(entry.path().c_str(), kNobody, kNobody), 0);
    Child child([&] {
        // The group goes first: once the user id is given up, the process no longer has the right
        // to change its group.
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0)
            return false;
        body();
        // Failures are recorded in the child's own copy of memory, where the parent cannot see
        // them. The returned value carries them over as the exit status checked below.
        return !::testing::Test::HasFailure();
    });
    int status = 0;
    ASSERT_EQ(child.Wait(status), child.Id());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "as the player, above";
}

class RecordsDbTest : public ::testing::Test {
protected:
    // Members are initialized in the order they are declared: `folder` is asked of `home`, and
    // `file` is built from `folder`, so the three cannot be reordered.
    TempHome home;
    fs::path folder = home.RecordsFolder();
    fs::path file = folder / "records.sqlite3";
};

// --- rounds and figures ------------------------------------------------------------

TEST_F(RecordsDbTest, KeepsEveryFieldOfARound) {
    // The fields are given values that differ from one another and from a plain round, so a column
    // left out or swapped with another makes the comparison fail.
    RoundRecord full = Played(1766391699123, Band::Hard, 12345, 3, true, 2);
    full.rules = {zumeko::FaceValues::ElevenToThirteen, 36, false};
    full.mode = "daily";
    full.playedByMouse = true;
    full.score = 812;
    full.wrong = 2;
    full.day = "2026-12-31";
    full.challengeId = "c-7";
    full.challengeScore = 4100;
    // The opposite case: neither band nor solve time, which have to come back as absent and not as
    // zero.
    const RoundRecord bare = zumeko::testing::KeptRound(5, std::nullopt, std::nullopt);
    {
        // This store is closed at the end of the scope, so the rounds compared below come from the
        // disk and not from anything held in memory.
        RecordsDb db(folder);
        EXPECT_EQ(db.Keep(full), std::vector<StoreProblem>{});
        EXPECT_TRUE(db.Keep(bare).empty());
        EXPECT_TRUE(db.Keep(Skipped(6)).empty());
    }
    RecordsDb db(folder);
    // Rounds come back in the order they were kept, not by the time they were dealt: the first was
    // dealt at 1766391699123, the next ones at 5 and 6.
    const std::vector<RoundRecord> rounds = AllRounds(db);
    ASSERT_EQ(rounds.size(), 3u);
    EXPECT_EQ(rounds[0], full);
    EXPECT_EQ(rounds[1], bare);
    EXPECT_EQ(rounds[2].Result(), zumeko::Outcome::Skipped);
    // Only the player reads the folder.
    struct stat st {};
    ASSERT_EQ(stat(folder.c_str(), &st), 0);
    // The mask takes off the file type bits, leaving the permissions: read, write and search for
    // the owner, nothing for the group or others.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// One row of the table: the rounds to keep, in order, and the figures expected over them. The
// order matters, since streaks depend on it.
struct FiguresCase {
    const char *name;
    std::vector<RoundRecord> rounds;
    // As the rows fill it: rounds, solved, solved unaided, skipped, best time, median time, the
    // streak running at the end, the longest streak.
    zumeko::RecordFigures overall;
};

void PrintTo(const FiguresCase &c, std::ostream *os) {
    *os << c.name;
}

class Figures : public RecordsDbTest, public ::testing::WithParamInterface<FiguresCase> {};

// The figures kept up to date in the database are the ones worked out from
// every round, and those are the expected ones.
TEST_P(Figures, KeptUpToDateAsRoundsAreAdded) {
    const FiguresCase &c = GetParam();
    RecordsDb db(folder);
    for (const RoundRecord &round : c.rounds)
        ASSERT_TRUE(db.Keep(round).empty());
    std::vector<StoreProblem> problems;
    // An optional, empty only when the store cannot be read: a store without rounds still gives a
    // summary, full of zeros, as the row "none" shows.
    const std::optional<zumeko::RecordSummary> summary = db.Summary(problems);
    ASSERT_TRUE(summary);
    EXPECT_TRUE(problems.empty());
    // The fixed numbers catch a mistake that the store and Summarize might share; the comparison
    // after it covers the rest of the summary, beyond the overall figures.
    EXPECT_EQ(summary->overall, c.overall);
    EXPECT_EQ(*summary, zumeko::Summarize(c.rounds));
    // Every round here is of the default rules: their figures are the same.
    EXPECT_EQ(db.Summary(problems, zumeko::Rules{}), summary);
    // Rules that no round was played under give empty figures, not a missing summary, so the
    // result can be dereferenced.
    EXPECT_EQ(db.Summary(problems, zumeko::Rules{zumeko::FaceValues::Ten, 24, false})->overall,
              zumeko::RecordFigures{});
}

// Take "failures_break_streaks": 3000 and 3100 make a streak of 2, the failure ends it, 4100
// starts a new one and the hinted 9999 ends that, so the streak at the end is 0 and the longest 2.
// Four are solved, three unaided, and the median of 3000, 3100 and 4100 is 3100. In
// "median_even_count" the middle pair 250 and 251 has the mean 250.5, kept as 250.
INSTANTIATE_TEST_SUITE_P(
    Table, Figures,
    ::testing::Values(
        FiguresCase{"none", {}, {}},
        // A hinted 900 ms and a peeked 800 ms solve are neither best nor median.
        FiguresCase{"times_unaided_only",
                    {Played(1, Band::Easy, 5000), Played(2, Band::Easy, 900, 1, false, 1),
                     Played(3, Band::Hard, 800, 1, true), Played(4, Band::Hard, 7000)},
                    {4, 4, 2, 0, 5000, 6000, 1, 1}},
        // Skipped rounds neither break nor extend a streak.
        FiguresCase{"streak_across_skips",
                    {Played(1, Band::Easy, 3000), Skipped(2), Played(3, Band::Medium, 4000),
                     Skipped(4), Skipped(5), Played(6, Band::Easy, 2000)},
                    {6, 3, 3, 3, 2000, 3000, 3, 3}},
        FiguresCase{"failures_break_streaks",
                    {Played(1, Band::Easy, 3000), Played(2, Band::Easy, 3100),
                     Played(3, Band::Easy, std::nullopt), Played(4, std::nullopt, 4100),
                     Played(5, Band::Hard, 9999, 2, false, 3)},
                    {5, 4, 3, 0, 3000, 3100, 0, 2}},
        // Medians across tenths of a second: the even count's mean, rounded down.
        FiguresCase{"median_even_count",
                    {Played(1, Band::Easy, 1), Played(2, Band::Easy, 250),
                     Played(3, Band::Easy, 251), Played(4, Band::Easy, 99999)},
                    {4, 4, 4, 0, 1, 250, 4, 4}},
        FiguresCase{
            "median_within_one_tenth",
            {Played(1, Band::Easy, 1207), Played(2, Band::Easy, 1201), Played(3, Band::Easy, 1204)},
            {3, 3, 3, 0, 1201, 1204, 3, 3}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(RecordsDbTest, FiguresOfOneSetOfRules) {
    RecordsDb db(folder);
    RoundRecord thirteen = Played(1, Band::Easy, 4000);
    thirteen.rules.faces = zumeko::FaceValues::ElevenToThirteen;
    db.Keep(Played(2, Band::Easy, 9000));
    db.Keep(thirteen);
    std::vector<StoreProblem> problems;
    zumeko::Rules rules;
    rules.faces = zumeko::FaceValues::ElevenToThirteen;
    // Only the round under the asked rules counts, so best and median are both its 4000 although a
    // round of 9000 was kept before it.
    const auto of = db.Summary(problems, rules);
    ASSERT_TRUE(of);
    EXPECT_EQ(of->overall.rounds, 1u);
    EXPECT_EQ(of->overall.bestMs, 4000);
    EXPECT_EQ(of->overall.medianMs, 4000);
    // Without rules both rounds count, and the median of 4000 and 9000 is their mean, 6500.
    EXPECT_EQ(db.Summary(problems)->overall.medianMs, 6500);
}

TEST_F(RecordsDbTest, MissedHandsLatestFirst) {
    RecordsDb db(folder);
    RoundRecord a = Played(1, Band::Easy, std::nullopt);
    // A copy, so both hands carry the same dealing time. Which was missed latest can then be told
    // only from the order in which the rounds were kept.
    RoundRecord b = a;
    b.values = {1, 5, 5, 5};
    db.Keep(a);
    db.Keep(b);
    db.Keep(a);
    db.Keep(Played(4, Band::Easy, 3000));  // solved: not missed
    db.Keep(Skipped(5));                   // not tried: not missed
    // The misses are grouped by hand: kept as a, b, a, they give a first with 2 times, its last
    // miss being the newest, then b. The limit of 10 is not reached.
    const std::vector<zumeko::MissedHand> missed = db.MissedHands(zumeko::Rules{}, 10);
    ASSERT_EQ(missed.size(), 2u);
    EXPECT_EQ(missed[0].values, a.values);
    EXPECT_EQ(missed[0].times, 2u);
    EXPECT_EQ(missed[1].values, b.values);
}

TEST_F(RecordsDbTest, ClearForgetsRoundsAndFigures) {
    RecordsDb db(folder);
    db.Keep(Played(1, Band::Easy, 3000));
    // Clearing leaves the store open and usable: the same object then reads an empty summary, not
    // a missing one, and no rounds.
    EXPECT_TRUE(db.Clear().empty());
    std::vector<StoreProblem> problems;
    EXPECT_EQ(db.Summary(problems), zumeko::RecordSummary{});
    EXPECT_TRUE(AllRounds(db).empty());
}

// --- damaged and odd stores -----------------------------------------------------------

struct PlaceCase {
    const char *name;
    // Runs before the store is opened and before the home is handed over, so it can plant what it
    // needs with the rights of the test process.
    std::function<void(const fs::path &folder)> plant;
    std::vector<Kind> kinds;             // what opening reports
    // Left empty where a row does not pin the reason down; the test then checks the kinds alone.
    std::error_code error;               // the reason of the last one
    bool keeps;                          // rounds are kept afterwards
    // Each pattern needs exactly one `*`-separated prefix and suffix, and has to match exactly one
    // file.
    std::vector<std::string> keptAside;  // files set aside: prefix*suffix
};

void PrintTo(const PlaceCase &c, std::ostream *os) {
    *os << c.name;
}

class Place : public RecordsDbTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(Place, IsToldAndNeverLosesAFile) {
    const PlaceCase &c = GetParam();
    // The planted files go straight into the folder, so it has to exist before `plant` runs.
    fs::create_directories(folder);
    c.plant(folder);
    // Opening and the checks run under a player's rights, without which the read-only folder would
    // be writable when the tests run as root.
    AsPlayer(home.Root(), [&] {
        RecordsDb db(folder);
        const std::vector<StoreProblem> problems = db.Open();
        EXPECT_EQ(Kinds(problems), c.kinds);
        if (!problems.empty() && c.error) {
            EXPECT_EQ(problems.back().error, c.error) << problems.back().error.message();
        }
        for (const std::string &pattern : c.keptAside) {
            // Splits "records-damaged-*.sqlite3" into "records-damaged-" and ".sqlite3", since the
            // part between them is not fixed.
            const std::size_t star = pattern.find('*');
            EXPECT_EQ(Named(folder, pattern.substr(0, star), pattern.substr(star + 1)).size(), 1u)
                << pattern;
        }
        // Counted first because some stores are not empty: one of a newer version holds two rounds
        // before the Keep and still two after it, while one started afresh from garbage goes from
        // none to one.
        const std::size_t before = AllRounds(db).size();
        db.Keep(Played(1, Band::Easy, 3000));
        // Also holds where the round cannot be kept: a store that is unavailable or of a newer
        // version does not pile up rounds in memory. Only a busy one lets them wait.
        EXPECT_EQ(db.Waiting(), 0u);
        EXPECT_EQ(AllRounds(db).size(), before + (c.keeps ? 1u : 0u));
        // The same object has reported its problem already, so opening it again has nothing new to
        // tell.
        EXPECT_TRUE(db.Open().empty()) << "told once";
    });
}

void WriteFile(const fs::path &path, const std::string &bytes) {
    WriteBytes(path, bytes);
}

// A sound store of two rounds, cut to `keep` bytes.
void SoundStore(const fs::path &folder, std::size_t keep = 0) {
    {
        // The store is closed before the file is cut, so the cut does not change a file under an
        // open connection and nothing is written back over it. A `keep` of 0 leaves the file
        // whole.
        RecordsDb db(folder);
        db.Keep(Played(1, Band::Easy, 3000));
        db.Keep(Played(2, Band::Easy, 4000));
    }
    if (keep)
        fs::resize_file(folder / "records.sqlite3", keep);
}

// Three outcomes are covered. Damaged or foreign files are moved aside and a fresh store takes
// rounds; a newer version is left where it is and takes none; and where the place holds a folder
// or a fifo, or the folder cannot be written, the store is unavailable and nothing is moved. A
// fifo needs a reason of its own, as opening one can block until another process opens its other
// end.
INSTANTIATE_TEST_SUITE_P(
    Table, Place,
    ::testing::Values(
        PlaceCase{
            "garbage",
            [](const fs::path &f) { WriteFile(f / "records.sqlite3", std::string(5000, 'x')); },
            {Kind::MovedAside},
            StoreErrc::Damaged,
            true,
            {"records-damaged-*.sqlite3"}},
        PlaceCase{"truncated",
                  [](const fs::path &f) { SoundStore(f, 6000); },
                  {Kind::MovedAside},
                  StoreErrc::Damaged,
                  true,
                  {"records-damaged-*.sqlite3"}},
        PlaceCase{"another_programs_database",
                  [](const fs::path &f) { RunSql(f / "records.sqlite3", "CREATE TABLE t(x)"); },
                  {Kind::MovedAside},
                  StoreErrc::NotOurs,
                  true,
                  {"records-damaged-*.sqlite3"}},
        PlaceCase{"wal_without_its_database",
                  [](const fs::path &f) { WriteFile(f / "records.sqlite3-wal", "frames"); },
                  {Kind::OrphanSetAside},
                  {},
                  true,
                  {"records-orphan-*.sqlite3-wal"}},
        PlaceCase{"newer_version",
                  [](const fs::path &f) {
                      // The store is made by this code first and only its version number is
                      // raised, so the version is the one thing that can cause the refusal.
                      SoundStore(f);
                      RunSql(f / "records.sqlite3", "PRAGMA user_version = 7");
                  },
                  {Kind::NewerVersion},
                  {},
                  false,
                  {}},
        PlaceCase{"folder_in_its_place",
                  [](const fs::path &f) { fs::create_directory(f / "records.sqlite3"); },
                  {Kind::Unavailable},
                  std::make_error_code(std::errc::is_a_directory),
                  false,
                  {}},
        PlaceCase{"fifo_in_its_place",
                  [](const fs::path &f) { mkfifo((f / "records.sqlite3").c_str(), 0600); },
                  {Kind::Unavailable},
                  StoreErrc::Fifo,
                  false,
                  {}},
        PlaceCase{"fifo_as_its_journal",
                  [](const fs::path &f) { mkfifo((f / "records.sqlite3-wal").c_str(), 0600); },
                  {Kind::Unavailable},
                  StoreErrc::Fifo,
                  false,
                  {}},
        PlaceCase{"read_only_folder",
                  [](const fs::path &f) { chmod(f.c_str(), 0500); },
                  {Kind::Unavailable},
                  {},
                  false,
                  {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(RecordsDbTest, ANewerVersionIsReadAndNeverWritten) {
    SoundStore(folder);
    RunSql(file, "PRAGMA user_version = 2");
    const std::string before = ReadBytes(file);
    RecordsDb db(folder);
    std::vector<StoreProblem> problems;
    // Reading figures opens the store, so the problem of opening arrives through this call; the
    // figures of the two rounds are given all the same.
    const auto summary = db.Summary(problems);
    ASSERT_EQ(Kinds(problems), std::vector<Kind>{Kind::NewerVersion});
    EXPECT_EQ(problems[0].version, 2);
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->overall.rounds, 2u);
    // The round is dropped without another report, the problem having been told above. Clearing is
    // refused aloud, and the last check shows that both rounds are still there.
    db.Keep(Played(3, Band::Easy, 1000));
    EXPECT_EQ(Kinds(db.Clear()), std::vector<Kind>{Kind::NotCleared});
    EXPECT_EQ(AllRounds(db).size(), 2u);
}

TEST_F(RecordsDbTest, ADamagedStoreIsSetAsideWithItsReadableRounds) {
    // Rounds past the first pages are lost to the damage; the first are read.
    {
        std::string text = "zumeko-records 1\n";  // imported in one transaction
        // The round number goes into both the dealing time and the solve time, so the 2000 rounds
        // differ from one another.
        for (int k = 0; k < 2000; ++k)
            text += zumeko::FormatRecordLine(Played(k, Band::Easy, 3000 + k)) + '\n';
        WriteBytes(folder / "records.txt", text);
        RecordsDb db(folder);
        ASSERT_EQ(Kinds(db.Open()), std::vector<Kind>{Kind::Imported});
    }
    std::string bytes = ReadBytes(file);
    // The store has to be much larger than the 8192 bytes overwritten next, or no readable rounds
    // would be left in front of the damage.
    ASSERT_GT(bytes.size(), 40'000u);
    // Garbage over the pages of the figures, written last: a failing check.
    std::fill(bytes.end() - 8192, bytes.end(), '\x5a');
    WriteBytes(file, bytes);
    RecordsDb db(folder);
    const std::vector<StoreProblem> problems = db.Open();
    ASSERT_EQ(Kinds(problems), std::vector<Kind>{Kind::MovedAside});
    // Not an exact number, since how many rounds survive depends on how the pages are laid out.
    // The reported number only has to agree with what the fresh store holds, checked below.
    EXPECT_GT(problems[0].rounds, 0u);
    // The file set aside is the damaged one byte for byte: reading the rounds out of it must not
    // alter it.
    EXPECT_EQ(ReadBytes(problems[0].movedTo), bytes);
    const std::vector<RoundRecord> saved = AllRounds(db);
    EXPECT_EQ(saved.size(), problems[0].rounds);
    // The fresh store has its figures and indexes, as if kept round by round.
    std::vector<StoreProblem> read;
    EXPECT_EQ(db.Summary(read), zumeko::Summarize(saved));
    // A fresh store filled with the rescued rounds must end up with as many indexes as the damaged
    // file lists in its schema.
    EXPECT_EQ(IndexCount(file), IndexCount(problems[0].movedTo));
}

TEST_F(RecordsDbTest, SettingAsideThatFailsLeavesTheStoreAndSaysSo) {
    // Garbage that would be moved aside in a writable folder. With the folder at mode 0500 neither
    // a rename nor a new file is possible, and the store has to report that instead.
    WriteFile(file, std::string(5000, 'x'));
    chmod(folder.c_str(), 0500);  // the fresh store cannot be written
    AsPlayer(home.Root(), [&] {
        RecordsDb db(folder);
        const std::vector<StoreProblem> problems = db.Open();
        ASSERT_EQ(Kinds(problems), std::vector<Kind>{Kind::NotSetAside});
        EXPECT_EQ(problems[0].error, std::errc::permission_denied);
        // The damaged file stays in its place unchanged, and no half-made copy is left: the prefix
        // "records-" matches files set aside but not "records.sqlite3" itself.
        EXPECT_EQ(ReadBytes(file), std::string(5000, 'x'));
        EXPECT_TRUE(Named(folder, "records-").empty());
    });
}

TEST_F(RecordsDbTest, ALastingProblemIsToldOnceAndClearingEveryTime) {
    // No folder at all is a problem of its own kind, told at the first Keep and silent at the
    // second.
    RecordsDb nowhere(std::nullopt);
    EXPECT_EQ(Kinds(nowhere.Keep(Played(1, Band::Easy, 3000))), std::vector<Kind>{Kind::NoFolder});
    EXPECT_TRUE(nowhere.Keep(Played(2, Band::Easy, 3000)).empty());
    // A file where the data folder should be.
    WriteBytes(home.Root() / "data", "not a folder");
    RecordsDb blocked(folder);
    const std::vector<StoreProblem> first = blocked.Keep(Played(1, Band::Easy, 3000));
    ASSERT_EQ(Kinds(first), std::vector<Kind>{Kind::Unavailable});
    // An error code compared with a portable condition, so it matches whichever category the code
    // comes from.
    EXPECT_EQ(first[0].error, std::errc::not_a_directory);
    EXPECT_TRUE(blocked.Keep(Played(2, Band::Easy, 3000)).empty());
    // Asked for twice and refused twice: clearing is a request that needs an answer each time,
    // unlike the lasting problem behind it.
    EXPECT_EQ(Kinds(blocked.Clear()), std::vector<Kind>{Kind::NotCleared});
    EXPECT_EQ(Kinds(blocked.Clear()), std::vector<Kind>{Kind::NotCleared});
}

// --- links ----------------------------------------------------------------------

class PlantedLink : public RecordsDbTest, public ::testing::WithParamInterface<const char *> {};

TEST_P(PlantedLink, IsRefusedAndNothingOutsideIsTouched) {
    // Beside the records folder, in the same home, so that any write following the link shows up
    // here and nowhere else.
    const fs::path outside = home.Root() / "outside";
    fs::create_directories(folder);
    fs::create_directories(outside);
    WriteBytes(outside / "victim", "precious");
    fs::create_symlink(outside / "victim", folder / GetParam());
    RecordsDb db(folder);
    const std::vector<StoreProblem> problems = db.Open();
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems[0].error, StoreErrc::Link) << problems[0].error.message();
    // Keeping a round after the refusal shows that a later call does not write through the link
    // either.
    db.Keep(Played(1, Band::Easy, 3000));
    EXPECT_EQ(ReadBytes(outside / "victim"), "precious");
    // SQLite puts its journals next to the database it opens, so following the link would leave
    // new files beside the victim even with its own bytes unchanged.
    EXPECT_EQ(Named(outside, ""), std::vector<std::string>{"victim"});
}

INSTANTIATE_TEST_SUITE_P(Table, PlantedLink,
                         ::testing::Values("records.sqlite3", "records.sqlite3-wal",
                                           "records.sqlite3-shm", "records.sqlite3-journal",
                                           "records.txt"),
                         [](const auto &info) {
                             // GoogleTest takes only letters, digits and underscores in the names
                             // of parameterized tests: "records.sqlite3-wal" becomes
                             // "records_sqlite3_wal".
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '.', '_');
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// --- the text store of earlier versions -------------------------------------------

TEST_F(RecordsDbTest, TheTextStoreIsImportedOnceAndKept) {
    // After the dealing time come the hand, the band, the result and the solve time, a dash where
    // there is none. The last column holds the hints, 2 in the third line.
    const std::string text =
        "zumeko-records 1\n"
        "1766391699123 3,3,8,8 hard solved 12345 0 0\n"
        "1766391730411 1,5,5,5 medium unsolved - 1 0\n"
        "1766391801002 2,4,6,9 easy solved 48210 0 2\n";
    WriteBytes(folder / "records.txt", text);
    // A second hard link, outside the folder, keeps the very same file reachable after the import
    // has renamed it, so that it can be put back below.
    ASSERT_EQ(link((folder / "records.txt").c_str(), (home.Root() / "same").c_str()), 0);
    {
        RecordsDb db(folder);
        const std::vector<StoreProblem> problems = db.Open();
        ASSERT_EQ(Kinds(problems), std::vector<Kind>{Kind::Imported});
        EXPECT_EQ(problems[0].rounds, 3u);
        EXPECT_EQ(problems[0].skippedLines, 0u);
        // The text is moved, not deleted: the reported path holds the same bytes as before.
        EXPECT_EQ(ReadBytes(problems[0].movedTo), text);
        const std::vector<RoundRecord> rounds = AllRounds(db);
        ASSERT_EQ(rounds.size(), 3u);
        EXPECT_EQ(rounds[0].dealtAtMs, 1766391699123);
        EXPECT_EQ(rounds[1].Result(), zumeko::Outcome::Unsolved);
        EXPECT_EQ(rounds[2].hints, 2);
    }
    EXPECT_FALSE(fs::exists(folder / "records.txt"));
    // The same file back in place, as after a crash before its renaming:
    // not imported twice.
    ASSERT_EQ(rename((home.Root() / "same").c_str(), (folder / "records.txt").c_str()), 0);
    RecordsDb db(folder);
    const std::vector<StoreProblem> again = db.Open();
    // The second start reports an import again, but adds nothing: the store still holds three
    // rounds and not six.
    EXPECT_EQ(Kinds(again), std::vector<Kind>{Kind::Imported});
    EXPECT_EQ(AllRounds(db).size(), 3u);
}

TEST_F(RecordsDbTest, ADamagedTextStoreImportsWhatCanBeRead) {
    // Two rounds among damage: a short bad line, a line of 1000 characters and a last line without
    // its newline. Reading has to go on past each bad line, as a good round follows them.
    WriteBytes(folder / "records.txt",
               "zumeko-records 1\n"
               "1766391699123 3,3,8,8 hard solved 12345 0 0\n"
               "garbage\n" +
                   std::string(1000, 'y') +
                   "\n"
                   "1766391801002 2,4,6,9 easy solved 48210 0 2\n"
                   "17663918");
    RecordsDb db(folder);
    const std::vector<StoreProblem> problems = db.Open();
    ASSERT_EQ(Kinds(problems), std::vector<Kind>{Kind::Imported});
    EXPECT_EQ(problems[0].rounds, 2u);
    // The two bad lines are counted here; the unfinished "17663918" is not one of them and is told
    // apart as a torn tail.
    EXPECT_EQ(problems[0].skippedLines, 2u);
    EXPECT_TRUE(problems[0].tornTail);
    EXPECT_EQ(AllRounds(db).size(), 2u);
}

// The rounds of `rounds` played under `rules`, or all of them.
std::vector<RoundRecord> OfRules(const std::vector<RoundRecord> &rounds,
                                 std::optional<zumeko::Rules> rules = std::nullopt) {
    // The order of the rounds is kept, because the streaks worked out from the result depend on
    // it.
    std::vector<RoundRecord> of;
    for (const RoundRecord &round : rounds)
        if (!rules || round.rules == *rules)
            of.push_back(round);
    return of;
}

// The parameter is the number of copies of a group of six rounds in the text store: 1 gives 6
// rounds, 3000 gives 18,000.
class ImportFigures : public RecordsDbTest, public ::testing::WithParamInterface<int> {};

// Rounds kept first (skipped ones and other rules among them), then a text
// store imported on top: the figures of every scope, the streaks running
// on across the two, are those of all the rounds kept one by one. A large
// text store (past a megabyte, its indexes made afterwards) too.
TEST_P(ImportFigures, AreThoseOfKeepingTheRoundsOneByOne) {
    // Two sets of rules besides the default one. Each differs from it in other fields, so a scope
    // that ignored one of them would mix up the figures.
    const zumeko::Rules kings{zumeko::FaceValues::ElevenToThirteen, 24, true};
    const zumeko::Rules noPower{zumeko::FaceValues::Ten, 36, false};
    // Streaks run across the skipped rounds and on into the imported ones.
    std::vector<RoundRecord> kept = {Played(1, Band::Easy, 4200),
                                     Skipped(2),
                                     Played(3, Band::Medium, 6100),
                                     Played(4, Band::Hard, 800, 2, true),
                                     Skipped(5, std::nullopt),
                                     Played(6, Band::Hard, 5100),
                                     Played(7, std::nullopt, 2500, 1, false, 1),
                                     Played(8, Band::Easy, std::nullopt, 3),
                                     Played(9, Band::Easy, 3900),
                                     Skipped(10)};
    // Indexes count from zero, so the rounds dealt at 4 to 6 get the first rules and those at 7
    // and 8 the second. Under the default rules 4200, 6100 and 3900 remain as a streak of 3; the
    // first imported round makes it 4, and the peeked one after it ends it.
    kept[3].rules = kept[4].rules = kept[5].rules = kings;
    kept[6].rules = kept[7].rules = noPower;
    // What the text store holds: unaided (past five minutes too), hinted, peeked,
    // failed, banded or not.
    std::vector<RoundRecord> text;
    std::string bytes = "zumeko-records 1\n";
    for (int copy = 0; copy < GetParam(); ++copy) {
        // Copies lie 10 apart and the rounds of one copy take 0 to 5 of that, so no two dealing
        // times coincide, nor do they meet those of the rounds kept first.
        const std::int64_t at = 100 + copy * 10;
        // Copy 0 gives an unaided 3000, a peeked 1500, a 900 with two hints, a 20,000 without a
        // band, a failure and a 301,000. The remainders spread the times over later copies, and
        // odd copies have 7000 in the last place.
        for (const RoundRecord &round :
             {Played(at, Band::Easy, 3000 + copy % 977), Played(at + 1, Band::Hard, 1500, 1, true),
              Played(at + 2, Band::Medium, 900 + copy % 5, 1, false, 2),
              Played(at + 3, std::nullopt, 20'000 - copy % 3001),
              Played(at + 4, Band::Hard, std::nullopt, 2),
              Played(at + 5, Band::Medium, copy % 2 ? 7000 : 301'000 + copy)}) {
            bytes += zumeko::FormatRecordLine(round) + '\n';
            // The expected round is read back from its own line, so it carries just what the text
            // format can hold and not fields that an import could never restore.
            text.push_back(*zumeko::ParseRecordLine(zumeko::FormatRecordLine(round)));
        }
    }
    {
        RecordsDb db(folder);
        for (const RoundRecord &round : kept)
            ASSERT_TRUE(db.Keep(round).empty());
    }
    // Taken while the store has only rounds kept one by one; after the import the number has to be
    // the same, whichever way the indexes were handled.
    const std::int64_t indexes = IndexCount(file);
    WriteBytes(folder / "records.txt", bytes);
    RecordsDb db(folder);
    const std::vector<StoreProblem> problems = db.Open();
    ASSERT_EQ(Kinds(problems), std::vector<Kind>{Kind::Imported});
    ASSERT_EQ(problems[0].rounds, text.size());
    std::vector<RoundRecord> all = kept;
    all.insert(all.end(), text.begin(), text.end());
    // One more round after the import shows that the figures it left are a sound base for the
    // usual update, round by round.
    all.push_back(Played(9'000'000, Band::Easy, 3300));  // kept after the import
    ASSERT_TRUE(db.Keep(all.back()).empty());

    std::vector<StoreProblem> read;
    EXPECT_EQ(db.RuleSets(read), (std::vector<zumeko::Rules>{kings, zumeko::Rules{}, noPower}));
    // Four scopes: no rules given, which takes in every round, then each of the three sets on its
    // own.
    for (const std::optional<zumeko::Rules> &rules :
         {std::optional<zumeko::Rules>(), std::optional(zumeko::Rules{}), std::optional(kings),
          std::optional(noPower)}) {
        const std::optional<zumeko::RecordSummary> summary = db.Summary(read, rules);
        ASSERT_TRUE(summary);
        EXPECT_EQ(*summary, zumeko::Summarize(OfRules(all, rules)))
            << (rules ? "target " + std::to_string(rules->target) : "every rule set");
    }
    EXPECT_TRUE(read.empty());
    EXPECT_EQ(IndexCount(file), indexes);
    // The second store below is filled by one Keep per round, which would take long for thousands
    // of them, so the large case stops here.
    if (GetParam() > 1)
        return;
    // The same rounds kept one by one, in a store of their own.
    TempHome other;
    RecordsDb byOne(other.RecordsFolder());
    for (const RoundRecord &round : all)
        ASSERT_TRUE(byOne.Keep(round).empty());
    for (const zumeko::Rules &rules : db.RuleSets(read))
        EXPECT_EQ(byOne.Summary(read, rules), db.Summary(read, rules));
    // Here both sides come from stores, so an imported history and one kept round by round must
    // also agree with each other and not only with Summarize.
    EXPECT_EQ(byOne.Summary(read), db.Summary(read));
}

INSTANTIATE_TEST_SUITE_P(Table, ImportFigures, ::testing::Values(1, 3000),
                         [](const auto &info) { return info.param > 1 ? "large" : "small"; });

// The lock file of the text store goes with a successful import, if it is
// a regular file; nothing else in its place is touched.
TEST_F(RecordsDbTest, TheTextStoresLockGoesOnlyAfterAnImportAndOnlyAsAFile) {
    const fs::path lock = folder / "records.lock";
    const fs::path outside = home.Root() / "victim";
    const std::string round = "zumeko-records 1\n1766391699123 3,3,8,8 hard solved 12345 0 0\n";
    struct Case {
        const char *name;
        // Called after the folder is made anew. It captures the paths by reference, so these have
        // to outlive the table of cases.
        std::function<void()> plant;  // the lock's place and the text store
        bool lockGoes;
    };
    const Case cases[] = {
        {"file",
         [&] {
             WriteBytes(lock, "");
             WriteBytes(folder / "records.txt", round);
         },
         true},
        {"link",
         [&] {
             fs::create_symlink(outside, lock);
             WriteBytes(folder / "records.txt", round);
         },
         false},
        {"folder",
         [&] {
             fs::create_directories(lock);
             WriteBytes(folder / "records.txt", round);
         },
         false},
        {"import_refused",
         [&] {
             WriteBytes(lock, "");
             // A fifo in place of the text store makes the import fail, and then the lock has to
             // stay even though it is a regular file.
             ASSERT_EQ(mkfifo((folder / "records.txt").c_str(), 0600), 0);
         },
         false},
        {"nothing_to_import", [&] { WriteBytes(lock, ""); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty folder and a fresh outside file; otherwise a lock or
        // store left by the case before would decide the outcome.
        fs::remove_all(folder);
        fs::create_directories(folder);
        WriteBytes(outside, "precious");
        c.plant();
        RecordsDb db(folder);
        db.Open();
        std::error_code ec;
        // symlink_status looks at the link and not at its target, so a link in the lock's place
        // counts as present whatever it points to. The test holds when the lock is there exactly
        // in the cases where it should not go.
        EXPECT_EQ(fs::symlink_status(lock, ec).type() != fs::file_type::not_found, !c.lockGoes);
        EXPECT_EQ(ReadBytes(outside), "precious");
    }
}

TEST_F(RecordsDbTest, AnOversizedTextStoreIsSetAsideUnread) {
    WriteBytes(folder / "records.txt", "zumeko-records 1\n");
    // One byte past the limit is enough for a refusal. Growing the file this way writes no data,
    // so the test stays quick however large the limit is.
    fs::resize_file(folder / "records.txt", zumeko::kImportLimit + 1);  // sparse
    RecordsDb db(folder);
    const std::vector<StoreProblem> problems = db.Open();
    ASSERT_EQ(Kinds(problems), std::vector<Kind>{Kind::ImportRefused});
    EXPECT_EQ(problems[0].error, StoreErrc::TooLarge);
    // The refused file gets a name of its own kind, and exactly one such file is there.
    EXPECT_EQ(Named(folder, "records-too-large-").size(), 1u);
}

TEST_F(RecordsDbTest, TextStoreReaderTakesAnySplitOfTheBytes) {
    // Holds the awkward cases of splitting lines: a carriage return before a newline, an empty
    // line, a bad line and a later version in the header. Two rounds are read and one line is
    // skipped, so the empty line does not count as bad.
    const std::string text =
        "zumeko-records 3\r\n1 3,3,8,8 - solved 5 0 0\n\nbad\n2 1,5,5,5 easy unsolved - 1 0\n";
    std::vector<std::int64_t> whole;
    const zumeko::TextStoreRead read = zumeko::ReadTextStore(
        text, [&](const RoundRecord &round) { whole.push_back(round.dealtAtMs); });
    EXPECT_EQ(whole, (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(read.version, 3);
    EXPECT_EQ(read.skippedLines, 1u);
    // Both ends are included: a cut at 0 or at the full length hands the reader one empty piece,
    // which must change nothing.
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        std::vector<std::int64_t> pieces;
        // The reader has to carry an unfinished line from one Feed to the next, also when the cut
        // falls inside the header, inside a number or between the carriage return and the newline.
        zumeko::TextStoreReader reader(
            [&](const RoundRecord &round) { pieces.push_back(round.dealtAtMs); });
        reader.Feed(std::string_view(text).substr(0, cut));
        reader.Feed(std::string_view(text).substr(cut));
        EXPECT_EQ(reader.Finish().skippedLines, 1u);
        EXPECT_EQ(pieces, whole) << "cut at " << cut;
    }
}

// --- processes at once ----------------------------------------------------------

// A store that waits for others at the end as long as a loaded machine
// needs: these tests are about losing no round to the others, on a machine of
// any load, not about the bound at the end.
struct PatientDb : RecordsDb {
    using RecordsDb::RecordsDb;
    // Replaces the usual bound at closing with a minute of waiting for the lock.
    std::vector<StoreProblem> Close() override { return Flush(60'000, true); }
};

// A writer as the game keeps rounds, on a thread of the keeper's own, or as
// the terminal's play does, as they end.
std::unique_ptr<zumeko::RoundKeeper> Writer(const fs::path &folder, bool background) {
    auto db = std::make_unique<PatientDb>(folder);
    if (!background)
        return db;
    // Read before the store is moved into the keeper: afterwards `db` is empty, and the order in
    // which the arguments are evaluated could not be relied on.
    const fs::path where = db->FilePath();
    using std::chrono::milliseconds;
    // The keeper takes over the store and works it on its own thread. Its long bounds match the
    // patient store, so that a slow machine does not turn waiting into a loss.
    return std::make_unique<zumeko::BackgroundKeeper>(
        std::move(db), where, nullptr,
        zumeko::BackgroundKeeper::Bounds{milliseconds(60'000), milliseconds(120'000)});
}

TEST_F(RecordsDbTest, SeveralWritersLoseNoRound) {
    constexpr int kWriters = 4, kEach = 150;
    for (const bool background : {false, true}) {
        SCOPED_TRACE(background ? "in the background" : "as they end");
        // Both ways of writing use the same folder, so the second pass has to start without the
        // rounds of the first, whose dealing times are the same.
        fs::remove_all(folder);
        std::vector<Child> children;
        // All the writers are started before any is waited for, so that they compete for the
        // store.
        for (int w = 0; w < kWriters; ++w)
            children.emplace_back([&, w] {
                // Opened inside the child: an SQLite connection must not be carried across a fork.
                std::unique_ptr<zumeko::RoundKeeper> db = Writer(folder, background);
                for (int k = 0; k < kEach; ++k)
                    db->Keep(Played(w * 100'000 + k, Band::Easy, 1000 + k));
                // Told the store was busy, perhaps, but never that a round was lost.
                const std::vector<StoreProblem> problems = db->Close();
                return std::none_of(problems.begin(), problems.end(),
                                    [](const StoreProblem &p) { return p.kind == Kind::NotKept; });
            });
        for (Child &child : children) {
            int status = 0;
            ASSERT_EQ(child.Wait(status), child.Id());
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        RecordsDb db(folder);
        // Dealing times are unique, as in 200,007 for round 7 of writer 2, so the set shows a lost
        // round as a gap: 4 writers with 150 rounds each must leave 600 of them.
        std::set<std::int64_t> dealt;
        for (const RoundRecord &round : AllRounds(db))
            dealt.insert(round.dealtAtMs);
        EXPECT_EQ(dealt.size(), static_cast<std::size_t>(kWriters * kEach));
        std::vector<StoreProblem> problems;
        // The figures are updated by the same competing processes, so an update overwritten by
        // another writer would show here even with all the rounds present.
        EXPECT_EQ(db.Summary(problems)->overall.rounds, static_cast<std::size_t>(kWriters * kEach));
    }
}

TEST_F(RecordsDbTest, AKilledWriterKeepsEveryRoundThatHadEnded) {
    for (const bool background : {false, true}) {
        SCOPED_TRACE(background ? "in the background" : "as they end");
        fs::remove_all(folder);
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        Child child([&] {
            close(pipeFds[0]);
            std::unique_ptr<zumeko::RoundKeeper> db = Writer(folder, background);
            for (std::int32_t k = 0;; ++k) {
                db->Keep(Played(k, Band::Easy, 1000));
                // The sign that the round is written: the figures count it
                // (read after the queue has drained, in the background).
                std::vector<StoreProblem> problems;
                const std::optional<zumeko::RecordSummary> summary = db->Summary(problems);
                // Rounds are numbered from 0, so after round k the figures have to count k + 1.
                // Only then is the number sent, as a promise the parent holds the store to.
                if (!summary || summary->overall.rounds != static_cast<std::size_t>(k) + 1 ||
                    write(pipeFds[1], &k, sizeof k) != sizeof k)
                    return false;
            }
        });
        // The parent must give up its own writing end: as long as any is open, the last read below
        // would wait for more instead of reporting the end of the pipe.
        close(pipeFds[1]);
        ASSERT_GT(child.Id(), 0);
        std::int32_t ended = -1;
        // Waits until round 200 has been reported, so the kill strikes a writer in full flow and
        // not one still starting.
        while (ended < 200)
            ASSERT_EQ(read(pipeFds[0], &ended, sizeof ended), static_cast<ssize_t>(sizeof ended));
        kill(child.Id(), SIGKILL);
        int status = 0;
        ASSERT_EQ(child.Wait(status), child.Id());
        // Empties the pipe of numbers sent before the kill took effect, so `ended` becomes the
        // last round reported; the final read finds the end of the pipe and leaves it unchanged.
        while (read(pipeFds[0], &ended, sizeof ended) == static_cast<ssize_t>(sizeof ended)) {
        }
        close(pipeFds[0]);
        RecordsDb db(folder);
        // A writer killed midway leaves an ordinary store: the next start has nothing to repair
        // that would need telling.
        EXPECT_TRUE(db.Open().empty());
        std::set<std::int64_t> kept;
        for (const RoundRecord &round : AllRounds(db))
            kept.insert(round.dealtAtMs);
        // Checks the reported rounds only. One more may have been written and not yet announced,
        // which is why the figures below are compared with what is stored and not with `ended`.
        for (std::int64_t k = 0; k <= ended; ++k)
            EXPECT_TRUE(kept.count(k)) << "round " << k << " of " << ended << " lost";
        std::vector<StoreProblem> problems;
        EXPECT_EQ(db.Summary(problems)->overall.rounds, kept.size());
    }
}

// Another program holding the store: the child takes the write lock, says
// so through a pipe, and lets go when told (or when it is killed).
class HeldStore : public RecordsDbTest {
protected:
    // Returns only once the child holds the lock, so a test can count on the store being busy.
    // `ready_` carries the word from the child, `release_` the one to it.
    void Hold() {
        ASSERT_EQ(pipe(ready_), 0);
        ASSERT_EQ(pipe(release_), 0);
        { RecordsDb(folder).Open(); }
        // Started after the store was opened and closed once above, because the child opens the
        // file without asking SQLite to create it.
        holder_.emplace([this] {
            const zumeko::sql::Library &sqlite = zumeko::sql::Api();
            sqlite3 *db = nullptr;
            sqlite.open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
            // BEGIN IMMEDIATE takes the write lock at once; a plain BEGIN would take none until
            // the first write.
            const bool held = zumeko::sql::Exec(db, "BEGIN IMMEDIATE") == SQLITE_OK;
            char c = held ? 'h' : 'x';
            if (write(ready_[1], &c, 1) != 1)
                return false;
            // Blocks with the transaction open, and this is what keeps the store held. The
            // rollback afterwards frees the lock and leaves the store unchanged.
            const bool told = read(release_[0], &c, 1) >= 0;
            zumeko::sql::Exec(db, "ROLLBACK");
            sqlite.close_v2(db);
            return told;
        });
        char c = 0;
        // Without this wait the test could reach the store before the child has locked it, and its
        // first Keep would succeed.
        ASSERT_EQ(read(ready_[0], &c, 1), 1);
        ASSERT_EQ(c, 'h');
    }
    void Release() {
        char c = 'r';
        ASSERT_EQ(write(release_[1], &c, 1), 1);
        int status = 0;
        // Waiting for the child to exit makes sure that the lock is gone, not merely that its
        // release has been asked for.
        ASSERT_EQ(holder_->Wait(status), holder_->Id());
    }
    void TearDown() override {
        // Descriptors still at -1 were never opened, as when Hold stopped at its first assertion,
        // and are passed over.
        for (int fd : {ready_[0], ready_[1], release_[0], release_[1]})
            if (fd >= 0)
                close(fd);
    }
    int ready_[2] = {-1, -1};
    int release_[2] = {-1, -1};
    // Optional because the child starts in Hold and not with the fixture.
    std::optional<Child> holder_;
};

TEST_F(HeldStore, TheRoundWaitsInMemoryAndIsWrittenOnceFree) {
    Hold();
    RecordsDb db(folder);
    // The lock is still held, so the round goes into memory and the caller hears that the store is
    // busy; the second round joins it in silence.
    EXPECT_EQ(Kinds(db.Keep(Played(1, Band::Easy, 3000))), std::vector<Kind>{Kind::Busy});
    EXPECT_TRUE(db.Keep(Played(2, Band::Easy, 3000)).empty()) << "told once";
    EXPECT_EQ(db.Waiting(), 2u);
    // The figures are read all the same: readers do not wait for a writer.
    std::vector<StoreProblem> problems;
    EXPECT_TRUE(db.Summary(problems));
    Release();
    // Writes both waiting rounds now that the lock is free; with nothing lost there is nothing to
    // report.
    EXPECT_TRUE(db.Flush(zumeko::kEndWaitMs, true).empty());
    EXPECT_EQ(db.Waiting(), 0u);
    EXPECT_EQ(AllRounds(db).size(), 2u);
}

TEST_F(HeldStore, AtTheEndTheWaitIsBoundedAndTheLossTold) {
    Hold();
    RecordsDb db(folder);
    db.Keep(Played(1, Band::Easy, 3000));
    // With 10 ms to wait and the lock held throughout, this flush gives up, and the one waiting
    // round is reported as not kept, with the busy store as the reason.
    const std::vector<StoreProblem> last = db.Flush(10, true);
    ASSERT_EQ(Kinds(last), std::vector<Kind>{Kind::NotKept});
    EXPECT_EQ(last[0].rounds, 1u);
    EXPECT_EQ(last[0].error, StoreErrc::Busy);
    // Only now, after the checks: freed any earlier, the lock could have let the flush succeed.
    Release();
}

// --- the modes' rounds -------------------------------------------------------------

// The store's picked rounds give the figures the pass over every round gives:
// challenges of settings whose keys share a beginning ("60/" and "600/"), the
// daily hands over days with a replay and a missed day, among classic rounds.
TEST_F(RecordsDbTest, TheModesQueriesGiveTheFiguresOfThePassOverEveryRound) {
    using namespace zumeko;
    const std::string keys[] = {"60/any/10/24/power", "600/any/10/24/power",
                                "180/easy/11-13/24/plain"};
    std::vector<RoundRecord> table;
    std::int64_t at = 1'767'000'000'000;
    // Sets the dealing time itself, 61 seconds after the round before, which is why the rounds
    // below are built with a time of 0.
    const auto add = [&](RoundRecord round) {
        round.dealtAtMs = at += 61'000;
        table.push_back(round);
    };
    for (int k = 0; k < 9; ++k) {
        // Classic rounds to be left out by the queries: solved ones, peeked at for k = 0, 4 and 8,
        // and then skipped ones by turns with failed ones.
        add(Played(0, Band::Easy, 4000 + k * 900, 1, k % 4 == 0));
        add(k % 2 ? Skipped(0) : Played(0, Band::Hard, std::nullopt, 2));
        RoundRecord inChallenge = Played(0, Band::Medium, 3000);
        inChallenge.mode = "challenge";
        // The time of the round just added makes each challenge's id its own, while every third
        // challenge has the same settings.
        inChallenge.challengeId = keys[k % 3] + "/" + std::to_string(at);
        add(inChallenge);
        // Gives 0, 200, 400, 100, 300, 0, 200, 400, 100 for k from 0 to 8. The first settings thus
        // hold 0, 100 and 200, so the scores asked about below include a tie with the best and one
        // above it.
        inChallenge.challengeScore = 100 * ((k * 7) % 5);
        add(inChallenge);  // the last round of the challenge carries its score
    }
    const char *days[] = {"2026-12-28", "2026-12-29", "2026-12-31", "2027-01-01"};
    for (const char *day : days) {
        const std::array<DealtHand, kDailyHandCount> hands = DailyHands(*ParseIsoDate(day));
        // The last day is left two hands short, so an unfinished day is among the data. Comparing
        // pointers works because `day` is taken from the same array.
        for (int k = 0; k < kDailyHandCount - (day == days[3] ? 2 : 0); ++k) {
            // The third hand of a day is failed and the others solved in 5 seconds, so a day's
            // result is not uniform.
            RoundRecord daily = Played(0, Band::Easy, k == 2 ? std::nullopt : std::optional(5000));
            daily.values = hands[static_cast<std::size_t>(k)].values;
            daily.mode = "daily";
            daily.day = day;
            add(daily);
            if (k == 1)
                add(daily);  // a replay, which counts for nothing
        }
    }
    RecordsDb db(folder);
    for (const RoundRecord &round : table)
        ASSERT_TRUE(db.Keep(round).empty());
    // Reads the rounds of one query from the store and fails the test on any problem, so that a
    // query giving nothing cannot pass for an empty result.
    const auto picked = [&](const RoundQuery &query) {
        std::vector<RoundRecord> rounds;
        std::vector<StoreProblem> problems;
        EXPECT_TRUE(db.ForEachRoundOf(
            query, [&](const RoundRecord &round) { rounds.push_back(round); }, problems));
        EXPECT_TRUE(problems.empty());
        return rounds;
    };
    for (const std::string &key : keys)
        for (const std::int64_t score : {0, 200, 900}) {
            // No stored challenge has this id, since theirs end in a dealing time, so the score is
            // ranked as that of a challenge not yet in the table.
            const std::string id = key + "/1";
            const ChallengeStanding all = StandingOf(table, id, score);
            const ChallengeStanding some = StandingOf(picked(ChallengeEndsQuery(key)), id, score);
            EXPECT_EQ(std::tie(some.best, some.rank, some.of), std::tie(all.best, all.rank, all.of))
                << key << " " << score;
        }
    // The first day, the last and unfinished one, and the day after it, which has no rounds: the
    // streak has to be right seen from each.
    for (const char *day : {days[0], days[3], "2027-01-02"}) {
        const CivilDate date = *ParseIsoDate(day);
        EXPECT_EQ(DailyResultOf(picked(DailyQuery(day)), date).hands,
                  DailyResultOf(table, date).hands)
            << day;
        // Challenge rounds first and daily ones after them, so this list is not in order of time
        // across the two modes and the figures must not need it to be.
        std::vector<RoundRecord> few = picked(ChallengeEndsQuery());
        const std::vector<RoundRecord> daily = picked(DailyQuery());
        few.insert(few.end(), daily.begin(), daily.end());
        const ModeFigures some = ChallengeAndDailyFiguresOf(few, date);
        const ModeFigures all = ModeFiguresOf(table, date, 0, 0);
        EXPECT_EQ(some.challenges, all.challenges);
        EXPECT_EQ(some.challengeBest, all.challengeBest);
        EXPECT_EQ(some.recentChallenges, all.recentChallenges);
        EXPECT_EQ(some.dailyDays, all.dailyDays);
        EXPECT_EQ(some.dailyStreak, all.dailyStreak) << day;
        EXPECT_EQ(some.dailyToday.hands, all.dailyToday.hands);
        EXPECT_EQ(some.dailyToday.solvedMs, all.dailyToday.solvedMs);
    }
    // An empty query sets no condition and picks the whole table.
    EXPECT_EQ(picked({}).size(), table.size());

    // The practice list from the few columns of the rounds played.
    PracticeListBuilder builder;
    std::vector<StoreProblem> problems;
    EXPECT_TRUE(
        db.ForEachPlayedRound([&](const PlayedRound &round) { builder.Add(round); }, problems));
    // The offset of 3,600,000 ms cuts the days one hour away from UTC, the same on both sides of
    // the comparison.
    const PracticeList some = builder.Build(3'600'000);
    const PracticeList all = BuildPracticeList(table, 3'600'000);
    ASSERT_EQ(some.hands.size(), all.hands.size());
    // Two empty lists would agree without proving anything.
    ASSERT_FALSE(all.hands.empty());
    for (std::size_t k = 0; k < all.hands.size(); ++k)
        EXPECT_EQ(std::tie(some.hands[k].values, some.hands[k].dueDay, some.hands[k].solves),
                  std::tie(all.hands[k].values, all.hands[k].dueDay, all.hands[k].solves));
}

// --- the practice list from each hand's latest rounds ------------------------------

// A keeper of rounds in memory, which reads the hands through every round.
class RoundsInMemory : public zumeko::RoundKeeper {
public:
    // Serves as a second source for KeptPracticeList: it overrides the plain pass over the rounds
    // and none of the narrower queries, and it cannot fail.
    explicit RoundsInMemory(std::vector<RoundRecord> rounds) : rounds_(std::move(rounds)) {}
    std::vector<StoreProblem> Open() override { return {}; }
    std::vector<StoreProblem> Keep(const RoundRecord &round) override {
        rounds_.push_back(round);
        return {};
    }
    std::optional<zumeko::RecordSummary> Summary(std::vector<StoreProblem> &,
                                                 std::optional<zumeko::Rules>) override {
        return zumeko::Summarize(rounds_);
    }
    bool ForEachRound(const std::function<void(const RoundRecord &)> &visit,
                      std::vector<StoreProblem> &) override {
        for (const RoundRecord &round : rounds_)
            visit(round);
        return true;
    }
    std::vector<StoreProblem> Clear() override { return {}; }
    std::vector<StoreProblem> Close() override { return {}; }

private:
    std::vector<RoundRecord> rounds_;
};

// A long made-up history of a few hands, two of them dealt in either order
// of their values, each missed (given up, a peek, a hint, more than twice
// the median) more or less often: gaps of minutes to days, so that a day
// holds runs of a hand's rounds; skips; solves on the day of a miss and on
// later ones.
std::vector<RoundRecord> PracticeHistory() {
    // Eight entries but six hands: 1 2 3 4 and 4 3 2 1 are one, and so are 3 3 8 8 and 8 3 8 3. A
    // list that took the order of values into account would split them.
    const std::array<std::array<int, 4>, 8> hands = {{{1, 2, 3, 4},
                                                      {4, 3, 2, 1},
                                                      {3, 3, 8, 8},
                                                      {8, 3, 8, 3},
                                                      {13, 12, 1, 1},
                                                      {5, 5, 5, 5},
                                                      {2, 7, 9, 10},
                                                      {6, 6, 1, 4}}};
    std::vector<RoundRecord> rounds;
    // A fixed start, so each run makes the same history and a failure can be repeated.
    std::uint32_t seed = 12345;
    const auto next = [&seed](std::uint32_t below) {
        // The unsigned product wraps round at 32 bits, which is well defined. The low 8 bits are
        // shifted out because they repeat after few steps in a generator of this form.
        seed = seed * 1'103'515'245u + 12'345u;
        return (seed >> 8) % below;
    };
    std::int64_t at = 1'767'000'000'000;
    for (int k = 0; k < 2'500; ++k) {
        // One gap in four, on average, is 0 to 71 hours, the others 0 to 39 minutes. A gap can be
        // 0, so two rounds may share a dealing time and their order has to settle which is later.
        at += next(4) == 0 ? std::int64_t{next(3 * 24)} * 3'600'000 : next(40) * 60'000;
        const std::uint32_t h = next(static_cast<std::uint32_t>(hands.size()));
        // For h = 3, `often` is 5: of the 100 values of `kind`, 0 to 5 are skips, 6 to 10 given
        // up, 11 to 15 peeked, 16 to 20 hinted and the rest plain. Hands further down the table
        // are missed more often.
        const std::uint32_t kind = next(100), often = 2 + h;  // in a hundred, for each miss
        // About one solve in ten takes 15 to 75 seconds and the others 2 to 22, which makes the
        // slow solves that count as misses.
        const std::optional<std::int64_t> time =
            kind < 6 + often ? std::nullopt
                             : std::optional<std::int64_t>(next(10) == 0 ? 15'000 + next(60'000)
                                                                         : 2'000 + next(20'000));
        RoundRecord round =
            kind < 6 ? Skipped(at)
                     : Played(at, Band::Medium, time, 1, kind >= 6 + often && kind < 6 + 2 * often,
                              kind >= 6 + 2 * often && kind < 6 + 3 * often ? 1 : 0);
        round.values = hands[h];
        // A value of 13 exists only where the face cards count eleven to thirteen; the other hands
        // stay under the default rules.
        if (round.values[0] == 13)
            round.rules.faces = zumeko::FaceValues::ElevenToThirteen;
        rounds.push_back(round);
    }
    return rounds;
}

void ExpectSameList(const zumeko::PracticeList &some, const zumeko::PracticeList &all,
                    const std::string &where) {
    // A difference in length ends the comparison here, before the loop could read past the end of
    // the shorter list.
    ASSERT_EQ(some.hands.size(), all.hands.size()) << where;
    for (std::size_t k = 0; k < all.hands.size(); ++k)
        EXPECT_EQ(std::tie(some.hands[k].values, some.hands[k].dueDay, some.hands[k].solves),
                  std::tie(all.hands[k].values, all.hands[k].dueDay, all.hands[k].solves))
            << where << ", hand " << k;
}

// The list from each hand's latest rounds, as the store reads them, is the
// list from every round, whatever the days are cut at; so it is from a
// store made before its index of the hands, which it gets at the next start.
TEST_F(RecordsDbTest, ThePracticeListOfTheLatestRoundsIsTheOneOfEveryRound) {
    // Imported in one go: kept one at a time, each synced, they take seconds.
    std::string text = "zumeko-records 1\n";
    for (const RoundRecord &round : PracticeHistory())
        text += zumeko::FormatRecordLine(round) + '\n';
    WriteBytes(folder / "records.txt", text);
    RecordsDb db(folder);
    ASSERT_EQ(Kinds(db.Open()), std::vector<Kind>{Kind::Imported});
    // Both sides start from the rounds as the store gives them back, so a field the text format
    // cannot hold makes no difference between them.
    const std::vector<RoundRecord> table = AllRounds(db);
    ASSERT_EQ(table.size(), 2'500u);
    RoundsInMemory memory(table);
    // Days cut at UTC, eight hours ahead and eleven behind: the same rounds then fall into
    // different days, which moves the due days and the runs within a day.
    for (const std::int64_t offset : {0LL, 8 * 3'600'000LL, -11 * 3'600'000LL}) {
        const zumeko::PracticeList all = zumeko::BuildPracticeList(table, offset);
        for (auto &h : all.hands)
            fprintf(stderr, "DBG %d %d %d %d due %lld solves %d\n", h.values[0], h.values[1],
                    h.values[2], h.values[3], (long long)h.dueDay, h.solves);
        // Of the six hands some have left the list; one waits for its first
        // solve, another was solved since its miss.
        ASSERT_LT(all.hands.size(), 6u);
        // Guards the made-up history: without a hand awaiting its first solve and one solved once,
        // the comparisons would leave those states untested.
        ASSERT_TRUE(std::ranges::any_of(all.hands, [](const auto &h) { return h.solves == 0; }));
        ASSERT_TRUE(std::ranges::any_of(all.hands, [](const auto &h) { return h.solves == 1; }));
        std::vector<StoreProblem> problems;
        ExpectSameList(zumeko::KeptPracticeList(db, offset, problems), all, "the store");
        // The same function over the keeper in memory, so the list cannot depend on which kind of
        // keeper supplies the rounds.
        ExpectSameList(zumeko::KeptPracticeList(memory, offset, problems), all, "in memory");
        EXPECT_TRUE(problems.empty());
    }

    const auto hasIndex = [&] {
        sqlite3 *sql = nullptr;
        zumeko::sql::Api().open_v2(file.c_str(), &sql, SQLITE_OPEN_READONLY, nullptr);
        // Stays at -1 when the query gives no row, which then reads as no index and fails the
        // test.
        std::int64_t found = -1;
        {
            zumeko::sql::Stmt q(sql,
                                "SELECT count(*) FROM sqlite_schema WHERE name = 'rounds_hand'");
            if (q.Step() == SQLITE_ROW)
                found = q.Int(0);
        }
        zumeko::sql::Api().close_v2(sql);
        return found == 1;
    };
    ASSERT_TRUE(hasIndex());
    // Dropped through another connection while `db` is still open, so the next list has to come
    // from a store whose index vanished under it.
    RunSql(file, "DROP INDEX rounds_hand");
    std::vector<StoreProblem> problems;
    ExpectSameList(zumeko::KeptPracticeList(db, 0, problems), zumeko::BuildPracticeList(table, 0),
                   "without the index");
    EXPECT_TRUE(problems.empty());
    // A second object stands for the next start. It makes the missing index again and reports
    // nothing, since no round was affected.
    RecordsDb later(folder);
    EXPECT_TRUE(later.Open().empty());
    EXPECT_TRUE(hasIndex());
}

}  // namespace
