// The player's records: every finished round, kept in a plain text file in
// the player's data folder, and the summary the statistics window and
// `zumeko-cli records` show. The file format is described in docs/records.md.
//
// The store loses nothing that had been written: a round is appended in one
// write under an advisory lock, so any number of processes may record at
// once; a line torn by a crash is skipped; a damaged file is moved aside
// (never deleted) and a fresh one started with every round that could be
// read; a file of a newer format is read where it can be and never
// written. Problems come back as values (StoreReport, AppendResult); the
// front ends word them for the player.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/difficulty.h"
#include "core/round.h"
#include "core/rules.h"

namespace zumeko {

inline constexpr int kRecordsVersion = 1;
inline constexpr std::string_view kRecordsFileName = "records.txt";
inline constexpr std::size_t kRecordsCap = 100'000;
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

// What a load found out about the store beyond its rounds.
struct StoreReport {
    enum class Kind {
        Ok,            // read as it is (also when there is no store yet)
        MovedAside,    // damaged or unreadable: kept as movedTo, a fresh store started
        NewerVersion,  // written by a newer version: read where possible, left untouched
        Unavailable,   // could not be read nor moved aside; nothing is recorded
    };
    Kind kind = Kind::Ok;
    std::filesystem::path movedTo;  // MovedAside
    int version = kRecordsVersion;  // NewerVersion: the file's version
    std::size_t skippedLines = 0;   // lines that could not be read (MovedAside, NewerVersion)
    bool tornTail = false;          // an unfinished last line, from an interrupted write, skipped
    std::error_code error;          // MovedAside from an unreadable file, Unavailable
};

struct StoreLoad {
    std::vector<RoundRecord> rounds;  // oldest first (in the order they ended), at most the cap
    StoreReport report;
};

struct AppendResult {
    enum class Status {
        Written,
        NewerVersion,  // the store is of a newer version and is not written
        Failed,        // error says why (no folder, no space, ...)
    };
    Status status = Status::Written;
    std::error_code error;
};

// The store in one folder: records.txt, and records.lock which every
// reader and writer locks (the lock file is never replaced, so the lock
// holds across compactions).
class RecordStore {
public:
    // cap: how many of the latest rounds are kept. The file is compacted to
    // that many when it grows past about cap * 64 bytes.
    explicit RecordStore(std::filesystem::path folder, std::size_t cap = kRecordsCap);

    const std::filesystem::path &Folder() const { return folder_; }
    std::filesystem::path FilePath() const;

    // Reads every round. Moves a damaged store aside and starts a fresh one
    // holding what could be read; compacts a store past its size. Never
    // throws for any file content.
    StoreLoad Load() const;

    // Adds one round at the end, creating the folder and the store when
    // missing. One write under the lock: rounds from other processes are
    // never lost or interleaved. The remains of a line torn by an
    // interrupted write are cut off first, so they cannot spoil this one.
    // Refuses (Failed, invalid_argument) a round whose fields are out of
    // range, since its line would not read back.
    AppendResult Append(const RoundRecord &round) const;

    // Replaces the store with an empty one (the player's choice to clear the
    // records). Refuses a newer version's store like Append.
    AppendResult Clear() const;

private:
    std::filesystem::path folder_;
    std::size_t cap_;
};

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

// rounds oldest first, as StoreLoad holds them.
RecordSummary Summarize(std::span<const RoundRecord> rounds);

}  // namespace zumeko
