#include "core/sqlitelib.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/recordsdb.h"
#include "support/record_files.h"
#include "support/temp_home.h"

namespace {

namespace fs = std::filesystem;
using zumeko::RecordsDb;
using zumeko::StoreErrc;
using zumeko::StoreProblem;
using Kind = StoreProblem::Kind;
namespace sql = zumeko::sql;

struct LoadCase {
    const char *name;
    bool loads;
    const char *reasonHas;  // a part of the loader's reason when it fails
};

class Loading : public ::testing::TestWithParam<LoadCase> {};

TEST_P(Loading, GivesEveryFunctionOrTheLoadersReason) {
    const LoadCase &c = GetParam();
    const sql::Load load = sql::LoadSqlite(c.name);
    EXPECT_EQ(load.name, c.name);
    ASSERT_EQ(load.api != nullptr, c.loads) << load.error;
    if (!c.loads) {
        EXPECT_NE(load.error.find(c.reasonHas), std::string::npos) << load.error;
        return;
    }
    EXPECT_EQ(load.error, "");
    EXPECT_STREQ(load.api->errstr(SQLITE_BUSY), "database is locked");
}

INSTANTIATE_TEST_SUITE_P(
    Libraries, Loading,
    ::testing::Values(LoadCase{sql::kLibraryName, true, ""},
                      // Nowhere to be found: the reason names the file.
                      LoadCase{"libzumeko-no-such-sqlite.so.0", false,
                               "libzumeko-no-such-sqlite.so.0"},
                      // A real library without SQLite's functions: all or none.
                      LoadCase{"libm.so.6", false, "sqlite3_"}));

TEST(Sqlite, IsLoadedOnceForTheWholeProgram) {
    const sql::Load &first = sql::Sqlite();
    ASSERT_NE(first.api, nullptr) << first.error;
    EXPECT_EQ(&sql::Sqlite(), &first);
    EXPECT_EQ(&sql::Api(), first.api.get());
}

// A store whose library is missing says so where it would open, names the
// library and the reason, and from then on keeps and reads nothing without
// failing: the game goes on without its records.
const sql::Load &MissingSqlite() {
    static const sql::Load load = sql::LoadSqlite("libzumeko-no-such-sqlite.so.0");
    return load;
}

TEST(Sqlite, AStoreWithoutItIsUnavailableAndSaysWhy) {
    TempHome home;
    const fs::path folder = home.RecordsFolder();
    RecordsDb db(folder, &MissingSqlite);
    const std::vector<StoreProblem> problems = db.Keep(zumeko::testing::KeptRound(1));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].kind, Kind::Unavailable);
    EXPECT_EQ(problems[0].error, StoreErrc::NoLibrary);
    EXPECT_EQ(problems[0].where, folder / "records.sqlite3");
    EXPECT_EQ(problems[0].library, "libzumeko-no-such-sqlite.so.0");
    EXPECT_EQ(problems[0].libraryError, MissingSqlite().error);
    EXPECT_FALSE(db.Writable());

    // Told once; every later use answers nothing, and touches no file.
    std::vector<StoreProblem> later = db.Keep(zumeko::testing::KeptRound(2));
    EXPECT_FALSE(db.Summary(later).has_value());
    EXPECT_TRUE(db.RuleSets(later).empty());
    EXPECT_FALSE(db.ForEachRound([](const zumeko::RoundRecord &) {}, later));
    EXPECT_TRUE(db.MissedHands({}, 10).empty());
    EXPECT_TRUE(later.empty());
    EXPECT_EQ(db.Waiting(), 0u);
    const std::vector<StoreProblem> cleared = db.Clear();
    ASSERT_EQ(cleared.size(), 1u);
    EXPECT_EQ(cleared[0].kind, Kind::NotCleared);
    EXPECT_EQ(cleared[0].error, StoreErrc::NoLibrary);
    EXPECT_TRUE(db.Close().empty());
    EXPECT_FALSE(fs::exists(folder));
}

}  // namespace
