// Where the rounds of a game go as they end, behind one small interface, so
// that the game session neither knows nor cares how the records are stored.
// Every problem of the store comes back as a value (StoreProblem) for the
// front end to word; a keeper reports each problem once, so a player is not
// told the same thing at every round. A keeper never throws for anything a
// store holds or lacks: the game goes on, at worst without its records.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "core/records.h"
#include "core/round.h"

namespace zumeko {

struct StoreProblem {
    enum class Kind {
        // Found reading the store (the first use, or reading it again).
        NoFolder,      // no folder to keep records in (no HOME): nothing is kept
        MovedAside,    // damaged or unreadable (error set): kept as movedTo, a
                       // fresh store started with the `rounds` that could be read
        NewerVersion,  // written by a newer version (`version`): read where it
                       // can be, never written; this run's rounds are not kept
        Unavailable,   // cannot be read nor set aside (error): nothing is kept
        TornTail,      // an unfinished last line, from an interrupted write, skipped
        // Found keeping a round.
        NewerMeanwhile,  // a newer version took the store over since it was read
        NotKept,         // this round could not be written (error)
        // Found clearing the records, which the player asked for.
        NewerNotCleared,  // a newer version's store is never cleared
        NotCleared,       // error says why
    };
    Kind kind = Kind::NoFolder;
    std::filesystem::path where;    // the store's file, or its folder for Unavailable
    std::filesystem::path movedTo;  // MovedAside
    int version = 0;                // NewerVersion
    std::size_t skippedLines = 0;   // MovedAside without error: the lines that could not be read
    std::size_t rounds = 0;         // MovedAside: the rounds saved into the fresh store
    std::error_code error;          // MovedAside from an unreadable store, Unavailable, Not*
    friend bool operator==(const StoreProblem &, const StoreProblem &) = default;
};

// The rounds kept, oldest first, and what reading them found.
struct KeptRounds {
    std::vector<RoundRecord> rounds;
    std::vector<StoreProblem> problems;
};

class RoundKeeper {
public:
    virtual ~RoundKeeper() = default;

    // Readies the store for keeping rounds, on its first call only: a
    // damaged store is set aside then. Answers what that found. Keep and
    // Rounds open the store themselves; a front end that wants the
    // problems told at its start calls this first.
    virtual std::vector<StoreProblem> Open() = 0;
    // Keeps one ended round. Answers the problems not reported before; after
    // a store that cannot be written is found, rounds are dropped quietly.
    virtual std::vector<StoreProblem> Keep(const RoundRecord &round) = 0;
    // Every round kept, for the statistics.
    virtual KeptRounds Rounds() = 0;
    // Forgets every round (the player asked). Answers the problems, a
    // clearing that fails every time.
    virtual std::vector<StoreProblem> Clear() = 0;
};

// The keeper over the text store of core/records.h in `folder` (none: no
// folder could be found, reported as NoFolder).
class TextRoundKeeper : public RoundKeeper {
public:
    explicit TextRoundKeeper(std::optional<std::filesystem::path> folder);

    std::vector<StoreProblem> Open() override;
    std::vector<StoreProblem> Keep(const RoundRecord &round) override;
    KeptRounds Rounds() override;
    std::vector<StoreProblem> Clear() override;

private:
    // Reads the store, setting a damaged one aside; the problems newly found.
    KeptRounds Load();
    // Adds `problem` to `to` unless this kind was reported before and is
    // reported only once.
    void Report(std::vector<StoreProblem> &to, StoreProblem problem);

    std::optional<RecordStore> FStore;
    bool FOpened = false;
    bool FOff = false;       // nothing more is kept this run
    unsigned FReported = 0;  // the kinds reported once, one bit each
};

}  // namespace zumeko
