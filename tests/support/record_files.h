// What the tests and benchmarks of the kept rounds share: a round told apart by
// when it was dealt, a long varied history, a file's bytes read and written
// as they are, and SQL run on a store from outside.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "core/records.h"
#include "core/sqlitestmt.h"

namespace zumeko::testing {

// A round of 3 3 8 8 dealt at `dealtAtMs`; solved in `solveMs`, or given up
// without it.
inline RoundRecord KeptRound(std::int64_t dealtAtMs, std::optional<Band> band = Band::Easy,
                             std::optional<std::int64_t> solveMs = 5000, bool peeked = false,
                             int hints = 0) {
    RoundRecord round;
    round.dealtAtMs = dealtAtMs;
    round.values = {3, 3, 8, 8};
    round.band = band;
    round.solved = solveMs.has_value();
    round.solveMs = solveMs;
    round.peeked = peeked;
    round.hints = hints;
    return round;
}

// Round `k` of a long made-up history, for the benchmarks: the values, bands,
// times, peeks, hints and checks vary with k, one round a minute.
inline RoundRecord VariedRound(std::int64_t k) {
    RoundRecord round;
    round.dealtAtMs = 1'766'000'000'000 + k * 61'000;
    round.values = {static_cast<int>(k % 10) + 1, 3, 8, static_cast<int>(k % 7) + 1};
    round.band = kBands[static_cast<std::size_t>(k % 3)];
    round.solved = k % 5 != 0;
    if (round.solved)
        round.solveMs = 3'000 + (k * 7919) % 120'000;
    round.peeked = k % 11 == 0;
    round.hints = k % 13 == 0 ? 2 : 0;
    round.checks = round.solved ? 1 + static_cast<int>(k % 3) : static_cast<int>(k % 2);
    return round;
}

inline std::string ReadBytes(const std::filesystem::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes `bytes` as the whole of `path`, making its folders first.
inline void WriteBytes(const std::filesystem::path &path, const std::string &bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Runs SQL on a database file directly, as another program would, through
// the program's SQLite: SQLITE_OK, or why not.
inline int RunSql(const std::filesystem::path &file, const char *text) {
    const sql::Load &sqlite = sql::Sqlite();
    if (!sqlite.api)
        return SQLITE_CANTOPEN;
    sqlite3 *db = nullptr;
    int rc =
        sqlite.api->open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK)
        rc = sql::Exec(db, text);
    sqlite.api->close_v2(db);
    return rc;
}

}  // namespace zumeko::testing
