// The player's records in an SQLite database, records.sqlite3 in the
// player's data folder: every ended round with how it was played, and the
// figures of the statistics kept up to date as rounds are added, so that
// showing them never reads every round again. docs/records.md describes the
// schema and the guarantees.
//
// Any number of processes keep rounds at once (WAL); a round whose keeping
// returned survives the process being killed and a power cut (every commit
// is synced). No wait is unbounded: a store held by another program keeps
// the round in memory and tries again at the next round and at the end,
// each time within a bound. A damaged store is set aside, never deleted,
// after a fresh one holding every round that could be read is in place. A
// store of a newer schema is read where it can be and never written. The
// text store of earlier versions is imported once. Links are never
// followed. Problems come back as values (StoreProblem) for the front ends to
// word; none is reported twice.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

#include "core/keeper.h"
#include "core/records.h"
#include "core/rules.h"

namespace zumeko {

inline constexpr std::string_view kDatabaseFileName = "records.sqlite3";
// The schema this version writes; a larger user_version is a newer one.
inline constexpr int kSchemaVersion = 1;
// The largest text store imported; a larger one is set aside, unread.
inline constexpr std::uint64_t kImportLimit = 256ull << 20;
// How long keeping a round may wait for a store another program holds: short
// enough not to be seen. The end of the program waits longer, once, and
// everything together stays within two seconds.
inline constexpr int kKeepWaitMs = 50;
inline constexpr int kEndWaitMs = 1500;
// Rounds held in memory while the store is busy; beyond it the oldest go.
inline constexpr std::size_t kMostPending = 100'000;

// Why a file of the records could not be used, beyond the system's errors.
enum class StoreErrc {
    Link = 1,   // a symbolic link where the file should be: never followed
    Fifo,       // a named pipe where the file should be
    Device,     // a device or socket where the file should be
    Busy,       // another program holds the store
    Damaged,    // not a database, or one that fails its check
    TooLarge,   // past the bound of what is read
    NotOurs,    // a database of another program
    NoLibrary,  // the SQLite library cannot be loaded, or lacks a function
};
const std::error_category &StoreCategory();
std::error_code make_error_code(StoreErrc errc);

// A hand the player did not solve, for practice: the latest first.
struct MissedHand {
    std::array<int, 4> values{};
    std::array<int, 4> cardIds{};
    std::size_t times = 0;  // how often it went unsolved
};

namespace sql {
struct Load;
const Load &Sqlite();
}  // namespace sql

class RecordsDb : public RoundKeeper {
public:
    // What gives the SQLite library, asked when the store first opens and
    // not before: the program's own, or in tests one that failed to load.
    using SqliteLoader = const sql::Load &(*)();

    // folder: where the records live; none (no HOME) keeps nothing.
    explicit RecordsDb(std::optional<std::filesystem::path> folder,
                       SqliteLoader sqlite = &sql::Sqlite);
    // Writes what waits, within kEndWaitMs.
    ~RecordsDb() override;
    RecordsDb(const RecordsDb &) = delete;
    RecordsDb &operator=(const RecordsDb &) = delete;

    std::filesystem::path FilePath() const;

    // Opens the store on the first call (the later ones only say what is
    // new): the folder made, a damaged store set aside, the text store
    // imported. Keep and the readers open it themselves.
    std::vector<StoreProblem> Open(int waitMs);
    std::vector<StoreProblem> Open() override { return Open(kKeepWaitMs); }

    // Keeps one ended round, with the ones that waited before it. A busy
    // store keeps them in memory for the next call or the end.
    std::vector<StoreProblem> Keep(const RoundRecord &round) override;
    // Writes what waits, waiting at most waitMs; NotKept for what could not
    // be written when `last` (the program ends).
    std::vector<StoreProblem> Flush(int waitMs, bool last = false);
    std::size_t Waiting() const { return pending_.size(); }

    // The figures, overall or for one set of rules; none when the store
    // cannot be read (the problems say why).
    std::optional<RecordSummary> Summary(std::vector<StoreProblem> &problems,
                                         std::optional<Rules> rules = std::nullopt) override;
    // The sets of rules of the rounds kept, from their figures.
    std::vector<Rules> RuleSets(std::vector<StoreProblem> &problems) override;
    // Every round, oldest first, one at a time (memory stays flat).
    bool ForEachRound(const std::function<void(const RoundRecord &)> &visit,
                      std::vector<StoreProblem> &problems) override;
    // The rounds of one mode's figures, picked out by the indexes.
    bool ForEachRoundOf(const RoundQuery &query,
                        const std::function<void(const RoundRecord &)> &visit,
                        std::vector<StoreProblem> &problems) override;
    // Every round played, only the columns the practice list reads.
    bool ForEachPlayedRound(const std::function<void(const PlayedRound &)> &visit,
                            std::vector<StoreProblem> &problems) override;
    // From the figures: the times of every unaided solve per tenth of a second.
    std::optional<std::int64_t> UnaidedMedianMs(std::vector<StoreProblem> &problems) override;
    // Each hand's rounds played, newest first, through an index of the hands.
    bool ForEachHandNewestFirst(const std::function<bool(const PlayedRound &)> &visit,
                                std::vector<StoreProblem> &problems) override;
    // The hands left unsolved under `rules`, the latest first, at most `most`.
    std::vector<MissedHand> MissedHands(const Rules &rules, std::size_t most);
    // Forgets every round (the player asked).
    std::vector<StoreProblem> Clear() override;
    // The program ends: Flush(kEndWaitMs, true).
    std::vector<StoreProblem> Close() override { return Flush(kEndWaitMs, true); }

    // False when nothing more is kept this run (newer, unavailable, ...).
    bool Writable() const { return state_ != State::Off && state_ != State::ReadOnly; }

    struct Connection;  // the SQLite connection and its statements

private:
    enum class State { Closed, Open, ReadOnly, Off };
    void Report(std::vector<StoreProblem> &to, StoreProblem problem);
    void Off(std::vector<StoreProblem> &problems, StoreProblem::Kind kind,
             const std::filesystem::path &file, std::error_code error);
    void Off(std::vector<StoreProblem> &problems, StoreProblem problem);
    // Readies the store (when closed), every wait ending within waitMs.
    void Start(std::vector<StoreProblem> &problems, int waitMs);
    void Connect(std::vector<StoreProblem> &problems, int attempt);
    void SetAside(std::vector<StoreProblem> &problems, std::error_code why, int attempt);
    std::error_code SwapIn(const std::filesystem::path &file, const std::filesystem::path &fresh,
                           std::filesystem::path &to);
    void Import(std::vector<StoreProblem> &problems);
    bool Write(std::vector<StoreProblem> &problems, int waitMs);

    std::optional<std::filesystem::path> folder_;
    SqliteLoader sqlite_;
    std::unique_ptr<Connection> db_;
    State state_ = State::Closed;
    std::vector<RoundRecord> pending_;
    unsigned reported_ = 0;
    std::error_code offWhy_;     // why nothing more is kept
    std::error_code lastError_;  // why the waiting rounds were not written
    // When the waits of the call in progress end; SQLite's busy handler reads it.
    std::chrono::steady_clock::time_point deadline_;
};

// The text store of earlier versions (records.txt, format 1), read line by
// line for the import: the one reader of that format. Fed its bytes in
// pieces of any size, it hands each readable round to `visit` in the
// order of the file, holding no more than one line.
struct TextStoreRead {
    std::size_t rounds = 0;
    std::size_t skippedLines = 0;   // lines that are not rounds, a missing header among them
    bool tornTail = false;          // the last line was cut short by an interrupted write
    int version = kRecordsVersion;  // a later one: its readable lines were read
};
class TextStoreReader {
public:
    explicit TextStoreReader(std::function<void(const RoundRecord &)> visit);
    void Feed(std::string_view bytes);
    TextStoreRead Finish();

private:
    void Line(std::string_view line);

    std::function<void(const RoundRecord &)> visit_;
    std::string line_;       // the line so far, at most kMaxRecordLine + 1 bytes
    bool overlong_ = false;  // the line so far is longer than any round's
    bool first_ = true;
    bool empty_ = true;
    TextStoreRead read_;
};
TextStoreRead ReadTextStore(std::string_view text,
                            const std::function<void(const RoundRecord &)> &visit);

}  // namespace zumeko

template <>
struct std::is_error_code_enum<zumeko::StoreErrc> : std::true_type {};
