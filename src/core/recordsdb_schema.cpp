// The records' database, its schema: the version check, the migrations, a
// fresh store for a damaged one, and the import of the text store.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "core/posixfile.h"
#include "core/recordsdb_internal.h"

namespace zumeko {
namespace {

using sql::Stmt;

// Version 1. A round's row holds everything the game knew of it; the
// figures hold the statistics as they stand after the last round, per
// scope (every round, or the rounds of one set of rules) and band (0 to 2,
// 3 for every band), and unaided_times how many unaided solves took each
// tenth of a second, for finding the median without reading every round.
constexpr const char *kSchemaV1 = R"sql(
CREATE TABLE rounds(
    id INTEGER PRIMARY KEY,
    dealt_at_ms INTEGER NOT NULL,
    mode TEXT NOT NULL DEFAULT 'classic',
    input TEXT NOT NULL DEFAULT 'keyboard' CHECK (input IN ('keyboard', 'mouse')),
    faces TEXT NOT NULL DEFAULT 'ten' CHECK (faces IN ('ten', 'eleven-to-thirteen')),
    target INTEGER NOT NULL DEFAULT 24,
    power INTEGER NOT NULL DEFAULT 1,
    value1 INTEGER NOT NULL, value2 INTEGER NOT NULL,
    value3 INTEGER NOT NULL, value4 INTEGER NOT NULL,
    card1 INTEGER, card2 INTEGER, card3 INTEGER, card4 INTEGER,
    band TEXT CHECK (band IN ('easy', 'medium', 'hard')),
    score INTEGER,
    outcome TEXT NOT NULL CHECK (outcome IN ('solved', 'unsolved', 'skipped')),
    solve_ms INTEGER,
    checks INTEGER,
    wrong INTEGER NOT NULL DEFAULT 0,
    hints INTEGER NOT NULL DEFAULT 0,
    peeked INTEGER NOT NULL DEFAULT 0,
    day TEXT,
    challenge_id TEXT,
    challenge_score INTEGER
);
CREATE INDEX rounds_missed ON rounds(faces, target, power, value1, value2, value3, value4)
    WHERE outcome = 'unsolved';
CREATE INDEX rounds_unaided ON rounds(solve_ms)
    WHERE outcome = 'solved' AND hints = 0 AND peeked = 0;
CREATE INDEX rounds_unaided_band ON rounds(band, solve_ms)
    WHERE outcome = 'solved' AND hints = 0 AND peeked = 0;
CREATE INDEX rounds_day ON rounds(day) WHERE day IS NOT NULL;
CREATE INDEX rounds_challenge ON rounds(challenge_id, challenge_score)
    WHERE challenge_id IS NOT NULL;
CREATE TABLE figures(
    scope TEXT NOT NULL,
    band INTEGER NOT NULL,
    rounds INTEGER NOT NULL,
    solved INTEGER NOT NULL,
    unaided INTEGER NOT NULL,
    skipped INTEGER NOT NULL,
    best_ms INTEGER,
    streak INTEGER NOT NULL,
    best_streak INTEGER NOT NULL,
    PRIMARY KEY (scope, band)
) WITHOUT ROWID;
CREATE TABLE unaided_times(
    scope TEXT NOT NULL,
    band INTEGER NOT NULL,
    bucket INTEGER NOT NULL,
    n INTEGER NOT NULL,
    PRIMARY KEY (scope, band, bucket)
) WITHOUT ROWID;
CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT) WITHOUT ROWID;
)sql";

// The steps from each version to the next, in order: migrations[v] takes
// a store of version v to v + 1. Version 0 is an empty file.
using Migration = int (*)(sqlite3 *);
int ToVersion1(sqlite3 *db) {
    return db::CreateSchema(db);
}
constexpr Migration kMigrations[] = {ToVersion1};
static_assert(std::size(kMigrations) == kSchemaVersion);

// Up to this size (about 10,000 rounds) a store is checked whole when it is
// opened, in some 25 ms; checking costs about 12 ms a megabyte.
constexpr std::int64_t kWholeCheckBytes = 2 << 20;

std::int64_t StoreBytes(sqlite3 *db) {
    Stmt count(db, "PRAGMA page_count");
    Stmt size(db, "PRAGMA page_size");
    if (count.Step() != SQLITE_ROW || size.Step() != SQLITE_ROW)
        return 0;
    return count.Int(0) * size.Int(0);
}

int UserVersion(sqlite3 *db, int &version) {
    Stmt q(db, "PRAGMA user_version");
    const int rc = q.Step();
    if (rc != SQLITE_ROW)
        return rc;
    version = static_cast<int>(q.Int(0));
    return SQLITE_OK;
}

std::string HandIndexSql() {
    return std::string("CREATE INDEX IF NOT EXISTS rounds_hand ON rounds(") + db::kHandKey +
           ") WHERE outcome != 'skipped'";
}

}  // namespace

namespace db {

int CreateSchema(sqlite3 *db) {
    if (const int rc = sql::Exec(db, kSchemaV1))
        return rc;
    if (const int rc = sql::Exec(db, HandIndexSql().c_str()))
        return rc;
    return sql::Exec(db, "PRAGMA user_version = 1");
}

bool HasHandIndex(sqlite3 *db) {
    Stmt q(db, "SELECT 1 FROM sqlite_schema WHERE type = 'index' AND name = 'rounds_hand'");
    return q.Step() == SQLITE_ROW;
}

void AddHandIndex(sqlite3 *db) {
    // An index, not a new version: a program that does not know it keeps
    // using the store and SQLite keeps the index up to date for it. Made
    // once, in some 0.4 s for a million rounds; a store another
    // program holds gets it at a later start.
    if (!HasHandIndex(db))
        sql::Exec(db, HandIndexSql().c_str());
}

}  // namespace db

namespace {

int CheckSnapshot(sqlite3 *db, int &version, bool &sound) {
    if (const int rc = UserVersion(db, version))
        return rc;
    if (version > kSchemaVersion)
        return SQLITE_OK;  // read where it can be; its checks are its own business
    // A large store has every table but the rounds and their indexes
    // checked: checking a million rounds takes a second, and any damage
    // among them is found when they are read.
    int rc = SQLITE_OK;
    const bool whole = version == 0 || StoreBytes(db) <= kWholeCheckBytes;
    for (const char *table : {"figures", "unaided_times", "meta"}) {
        Stmt check(db, whole ? std::string("PRAGMA quick_check(1)")
                             : std::string("PRAGMA quick_check(") + table + ")");
        if ((rc = check.Step()) != SQLITE_ROW)
            return rc;
        sound = check.Text(0) == "ok";
        if (!sound || whole)
            break;
    }
    if (sound && version == 0) {
        // An empty file is a store to begin; one with tables is not ours.
        Stmt tables(db, "SELECT count(*) FROM sqlite_schema");
        if ((rc = tables.Step()) != SQLITE_ROW)
            return rc;
        sound = tables.Int(0) == 0;
    }
    return SQLITE_OK;
}

// A large addition of rounds, inside the caller's transaction. The rounds'
// indexes are dropped and made again at the end: an index built from all
// its rows at once takes a fraction of the time of one added to row by row.
// What is dropped is what the store has, so that any schema version gets
// its own back. The checks of the rounds' keywords are left out meanwhile:
// SQLite builds a table for each IN list of every row checked, more than
// half the cost of a row, and the rows added are made of the keywords of
// RoundBatch, which cannot fail them.
class BulkAddition {
public:
    explicit BulkAddition(sqlite3 *db) : db_(db) {}
    ~BulkAddition() { sql::Exec(db_, "PRAGMA ignore_check_constraints = OFF"); }
    BulkAddition(const BulkAddition &) = delete;
    BulkAddition &operator=(const BulkAddition &) = delete;

    int Start() {
        int rc = sql::Exec(db_, "PRAGMA ignore_check_constraints = ON");
        Stmt q(db_,
               "SELECT name, sql FROM sqlite_schema WHERE type = 'index' AND tbl_name = 'rounds' "
               "AND sql IS NOT NULL");
        std::vector<std::string> names;
        while (rc == SQLITE_OK && (rc = q.Step()) == SQLITE_ROW) {
            names.push_back(q.Text(0));
            indexes_.push_back(q.Text(1));
            rc = SQLITE_OK;
        }
        if (rc != SQLITE_DONE && rc != SQLITE_OK)
            return rc;
        q.Reset();  // no statement may be reading while indexes are dropped
        for (const std::string &name : names) {
            Stmt drop(db_, "DROP INDEX \"" + name + '"');
            if ((rc = drop.Run()))
                return rc;
        }
        return SQLITE_OK;
    }
    int End() {
        for (const std::string &index : indexes_) {
            Stmt make(db_, index);
            if (const int rc = make.Run())
                return rc;
        }
        return SQLITE_OK;
    }

private:
    sqlite3 *db_;
    std::vector<std::string> indexes_;
};

// A text store larger than this (some 25,000 rounds) is imported as a bulk
// addition; for a small one into a large store making the indexes again is
// not worth it.
constexpr off_t kBulkImportBytes = 1 << 20;

}  // namespace

namespace db {

int Check(sqlite3 *db, int &version, bool &sound) {
    // One snapshot: another program creating the store meanwhile must not
    // show a version 0 with tables, which would be another program's store.
    if (const int rc = sql::Exec(db, "BEGIN"))
        return rc;
    const int rc = CheckSnapshot(db, version, sound);
    sql::Exec(db, "COMMIT");
    return rc;
}

int Ready(sqlite3 *db, int version) {
    // WAL: readers never wait for a writer, and a commit is one append.
    // FULL: each commit is synced, so an ended round outlives a power cut.
    int rc = SQLITE_OK;
    {
        Stmt journal(db, "PRAGMA journal_mode = WAL");
        if ((rc = journal.Step()) != SQLITE_ROW)
            return rc;
        if (journal.Text(0) != "wal")
            return SQLITE_CANTOPEN;
    }
    if ((rc = sql::Exec(db, "PRAGMA synchronous = FULL")))
        return rc;
    if (version == kSchemaVersion) {
        AddHandIndex(db);
        return SQLITE_OK;
    }
    if ((rc = Begin(db)))
        return rc;
    // Another program may have brought it up to date meanwhile.
    rc = UserVersion(db, version);
    while (rc == SQLITE_OK && version < kSchemaVersion) {
        rc = kMigrations[version](db);
        ++version;
    }
    if (rc == SQLITE_OK)
        rc = Commit(db);
    if (rc != SQLITE_OK)
        Rollback(db);
    return rc;
}

std::error_code BuildFresh(const std::filesystem::path &damaged, const std::filesystem::path &fresh,
                           std::size_t &saved) {
    ::unlink(fresh.c_str());  // left by an earlier try of this very process id
    {
        // Made here, so that a folder that cannot be written says why.
        posix::Fd made(
            ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!made.ok())
            return posix::LastError();
    }
    RecordsDb::Connection out;
    int rc = sql::Api().open_v2(fresh.c_str(), &out.db,
                                SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                                nullptr);
    if (rc == SQLITE_OK)
        rc = sql::Exec(out.db, "PRAGMA synchronous = FULL");
    if (rc == SQLITE_OK)
        rc = Begin(out.db);
    if (rc == SQLITE_OK)
        rc = CreateSchema(out.db);
    if (rc != SQLITE_OK)
        return Error(out.db, rc);
    {
        // Whatever can be read, in order, up to the first damage.
        RecordsDb::Connection in;
        if (sql::Api().open_v2(damaged.c_str(), &in.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW,
                               nullptr) == SQLITE_OK) {
            Stmt rows(in.db, std::string("SELECT ") + kRoundColumns + " FROM rounds ORDER BY id");
            BulkAddition bulk(out.db);
            RoundBatch batch(out);
            rc = bulk.Start();
            while (rc == SQLITE_OK && rows.Step() == SQLITE_ROW) {
                rc = batch.Add(RoundOfRow(rows));
                saved += rc == SQLITE_OK;
            }
            if (rc == SQLITE_OK)
                rc = batch.Finish();
            if (rc == SQLITE_OK)
                rc = bulk.End();
        }
    }
    if (rc == SQLITE_OK)
        rc = Commit(out.db);
    if (rc != SQLITE_OK)
        return Error(out.db, rc);
    out.Finalize();
    if ((rc = sql::Api().close(out.db)) != SQLITE_OK)
        return Error(nullptr, rc);
    out.db = nullptr;
    posix::Fd fd(::open(fresh.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.ok() || ::fsync(fd.get()) != 0)
        return posix::LastError();
    return {};
}

int ImportText(RecordsDb::Connection &c, int fd, const std::string &print, TextStoreRead &read) {
    int rc = Begin(c.db);
    if (rc != SQLITE_OK)
        return rc;
    Stmt done(c.db, "SELECT value FROM meta WHERE key = 'text-import'");
    rc = done.Step();
    if (rc == SQLITE_ROW && done.Text(0) == print)
        return Commit(c.db);  // imported before the file could be renamed
    done.Reset();             // no statement may be reading while indexes are dropped
    // A larger cache for the import alone: the indexes of a large store are
    // written many times over, not read from disk each time.
    sql::Exec(c.db, "PRAGMA cache_size = -65536");
    struct stat st {};
    std::optional<BulkAddition> bulk;
    int failed = SQLITE_OK;
    if (::fstat(fd, &st) == 0 && st.st_size > kBulkImportBytes)
        failed = bulk.emplace(c.db).Start();
    RoundBatch batch(c);
    TextStoreReader reader([&](const RoundRecord &round) {
        if (failed == SQLITE_OK)
            failed = batch.Add(round);
    });
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            Rollback(c.db);
            errno = error;
            return -1;
        }
        if (got == 0)
            break;
        reader.Feed(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
    }
    read = reader.Finish();
    rc = failed == SQLITE_OK ? batch.Finish() : failed;
    if (rc == SQLITE_OK && bulk)
        rc = bulk->End();
    if (rc == SQLITE_OK) {
        Stmt mark(c.db, "INSERT OR REPLACE INTO meta(key, value) VALUES ('text-import', ?1)");
        rc = mark.Bind(1, print).Run();
    }
    if (rc == SQLITE_OK)
        rc = Commit(c.db);
    if (rc != SQLITE_OK)
        Rollback(c.db);
    sql::Exec(c.db, "PRAGMA cache_size = -2000");  // SQLite's own, again
    return rc;
}

}  // namespace db
}  // namespace zumeko
