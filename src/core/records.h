// The player's records, what is common to every part of them: the folder
// they live in, a round's line in the text store of earlier versions (read
// once, for the import into the database of core/recordsdb.h; also what
// tests and benchmarks make text stores with), and the figures the
// statistics window and `zumeko-cli records` show, with their one
// definition over rounds in memory. docs/records.md describes both stores.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/difficulty.h"
#include "core/round.h"
#include "core/rules.h"

namespace zumeko {

inline constexpr int kRecordsVersion = 1;
inline constexpr std::string_view kRecordsFileName = "records.txt";
// Longest line a reader accepts; a round's line is far shorter.
inline constexpr std::size_t kMaxRecordLine = 256;

// The folder for the records: $XDG_DATA_HOME/zumeko, or
// $HOME/.local/share/zumeko when XDG_DATA_HOME is unset, empty or not an
// absolute path. None when neither gives an absolute folder.
std::optional<std::filesystem::path> RecordsFolderFrom(const char *xdgDataHome, const char *home);
// The same, read from this process's environment.
std::optional<std::filesystem::path> DefaultRecordsFolder();

// A round as one line of the file (without the line break), and back. The
// parser answers none for anything that is not exactly such a line (a
// trailing '\r' is allowed).
std::string FormatRecordLine(const RoundRecord &round);
std::optional<RoundRecord> ParseRecordLine(std::string_view line);

// The summary of some rounds, overall or of one band.
// Times count only unaided solves: a hint or a peek makes any time
// meaningless as a record. Skipped rounds count among the rounds and as
// skipped, nowhere else: they neither break nor extend a streak.
struct RecordFigures {
    std::size_t rounds = 0;
    std::size_t solved = 0;
    std::size_t unaided = 0;               // solved without peek or hint
    std::size_t skipped = 0;               // left without a check, hint or peek
    std::optional<std::int64_t> bestMs;    // fastest unaided round with a time
    std::optional<std::int64_t> medianMs;  // the middle one; of an even count, the mean
                                           // of the two middle ones, rounded down
    std::size_t streak = 0;                // unaided rounds at the end, in a row
    std::size_t bestStreak = 0;            // longest run of unaided rounds
    friend bool operator==(const RecordFigures &, const RecordFigures &) = default;
};

inline constexpr std::size_t kRecentSolveTimes = 100;

struct RecordSummary {
    RecordFigures overall;
    std::array<RecordFigures, 3> bands;  // indexed by Band; rounds without a band are only overall
    std::vector<std::int64_t> recentSolveMs;  // the last 100 solve times, oldest first

    const RecordFigures &Of(Band band) const { return bands[static_cast<std::size_t>(band)]; }
    friend bool operator==(const RecordSummary &, const RecordSummary &) = default;
};

// rounds in the order they ended, oldest first.
RecordSummary Summarize(std::span<const RoundRecord> rounds);

}  // namespace zumeko
