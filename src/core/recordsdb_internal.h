// What the two halves of the records' database share: the connection, the
// schema, adding a round with its figures, and SQLite's answers as errors.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "core/recordsdb.h"
#include "core/sqlitelib.h"
#include "core/sqlitestmt.h"

namespace zumeko {

struct RecordsDb::Connection {
    sqlite3 *db = nullptr;
    // Prepared once, for the rounds added one after the other.
    std::unique_ptr<sql::Stmt> insert, readFigure, writeFigure, time;
    void Finalize() {
        insert.reset();
        readFigure.reset();
        writeFigure.reset();
        time.reset();
    }
    ~Connection() {
        Finalize();
        if (db)
            sql::Api().close_v2(db);
    }
};

namespace db {

inline StoreProblem Problem(StoreProblem::Kind kind, std::filesystem::path file,
                            std::error_code error = {}) {
    StoreProblem problem;
    problem.kind = kind;
    problem.where = std::move(file);
    problem.error = error;
    return problem;
}

// An SQLite result as an error: the system's error where there is one,
// StoreErrc for a busy or damaged store, SQLite's own otherwise.
std::error_code Error(sqlite3 *db, int rc);
bool IsBusy(int rc);
bool IsDamage(int rc);

// Creates the tables of schema version kSchemaVersion in an empty database
// (inside the caller's transaction).
int CreateSchema(sqlite3 *db);
// A round's hand whatever the order of its values, as the practice list
// tells hands apart: how many of each value (modulo 16) it holds, three bits
// for each. rounds_hand orders the rounds played by it; a query reads that
// index only when it names the hand in these very words.
inline constexpr const char *kHandKey =
    "((1 << 3 * (value1 & 15)) + (1 << 3 * (value2 & 15)) + (1 << 3 * (value3 & 15)) + "
    "(1 << 3 * (value4 & 15)))";
// Adds rounds_hand to a store of this version made before it, when it can;
// without it the practice list reads every round.
void AddHandIndex(sqlite3 *db);
bool HasHandIndex(sqlite3 *db);
// Reads the schema version, and checks the store (quick_check) unless it
// is of a newer version. `sound` false: damaged, or another program's.
int Check(sqlite3 *db, int &version, bool &sound);
// Brings a store of `version` to this version's schema, in WAL, synced at
// every commit.
int Ready(sqlite3 *db, int version);
// Writes a fresh store at `fresh` holding every round of `damaged` that can
// be read, synced: the error of the first step that failed.
std::error_code BuildFresh(const std::filesystem::path &damaged, const std::filesystem::path &fresh,
                           std::size_t &saved);
// Adds the rounds of the text store open as `fd` in one transaction, unless
// the import marked `print` (the file as it was) done already. -1: reading
// failed (errno).
int ImportText(RecordsDb::Connection &connection, int fd, const std::string &print,
               TextStoreRead &read);
// The columns of a round's row, in the order RoundOfRow reads them.
extern const char *const kRoundColumns;
RoundRecord RoundOfRow(const sql::Stmt &row);
// Adds rounds, oldest first, inside the caller's transaction: each round's
// row at once, and the figures the rounds change followed in memory from
// where the store has them, then written by Finish. The figures are the
// same as after adding the rounds one at a time; only a few rows are
// written however many rounds there are.
class RoundBatch {
public:
    explicit RoundBatch(RecordsDb::Connection &connection);
    int Add(const RoundRecord &round);
    int Finish();

    // The figures of one scope and band as the figures table holds them.
    struct Fold {
        std::int64_t rounds = 0, solved = 0, unaided = 0, skipped = 0;
        std::optional<std::int64_t> bestMs;
        std::int64_t streak = 0, bestStreak = 0;
        bool read = false;  // taken from the store, or found absent there
        // The unaided solves of each tenth of a second: the first minutes
        // counted in place, the rare longer times in a map.
        std::vector<std::int64_t> firstTimes;
        std::unordered_map<std::int64_t, std::int64_t> laterTimes;
    };

private:
    struct Scope {
        std::string name;
        std::array<Fold, 4> bands;  // 0 to 2, 3 for every band
    };
    Scope &ScopeOf(const Rules &rules);
    int Count(Scope &scope, int band, const RoundRecord &round);

    RecordsDb::Connection &c_;
    Scope all_;
    std::vector<std::pair<Rules, Scope>> rules_;  // a handful: searched in order
};
// "BEGIN IMMEDIATE", "COMMIT", "ROLLBACK".
int Begin(sqlite3 *db);
int Commit(sqlite3 *db);
void Rollback(sqlite3 *db);

}  // namespace db
}  // namespace zumeko
