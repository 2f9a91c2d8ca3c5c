// Where the rounds of a game go as they end, behind one small interface, so
// that the game session neither knows nor cares how the records are stored.
// Every problem of the store comes back as a value (StoreProblem) for the
// front end to word; a keeper reports each problem once, so a player is not
// told the same thing at every round. A keeper never throws for anything a
// store holds or lacks: the game goes on, at worst without its records.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "core/records.h"
#include "core/round.h"
#include "core/rules.h"

namespace zumeko {

// What the store found, for the front end to word. Each kind is reported
// once per keeper, except where noted.
struct StoreProblem {
    enum class Kind {
        NoFolder,        // no folder to keep records in (no HOME): nothing is kept
        Unavailable,     // cannot be used (error names why): nothing is kept
        MovedAside,      // damaged (error): kept as movedTo; a fresh store holds `rounds`
        NotSetAside,     // damaged, and setting it aside failed (error): left as it
                         // is, nothing is kept
        OrphanSetAside,  // a journal without its database, kept as movedTo
        NewerVersion,    // of a newer schema (`version`): read, never written
        Busy,            // held by another program: rounds wait in memory
        NotKept,         // rounds could not be written (error); at the end of the
                         // program, every time, with how many (`rounds`)
        Imported,        // the text store: `rounds` rounds in, `skippedLines`
                         // unreadable, kept as movedTo
        ImportRefused,   // the text store was not read (error); movedTo when set aside
        NotCleared,      // every time: clearing failed (error), or a newer store (version)
    };
    Kind kind = Kind::Unavailable;
    std::filesystem::path where;  // the file concerned (the folder for a folder's fault)
    std::filesystem::path movedTo;
    int version = 0;
    std::size_t rounds = 0;
    std::size_t skippedLines = 0;
    bool tornTail = false;  // Imported: the last line was cut short
    std::error_code error;
    // The database library that could not be loaded (StoreErrc::NoLibrary),
    // and the system loader's own words why.
    std::string library, libraryError;
    friend bool operator==(const StoreProblem &, const StoreProblem &) = default;
};

// Which kept rounds a mode's figures need, so that a store with an index
// hands over those alone instead of every round: each field set narrows.
struct RoundQuery {
    std::optional<std::string> mode;  // of this way of playing ("daily", ...)
    bool challengeEnds = false;       // only the rounds carrying a challenge's score
    std::string idPrefix;             // whose challenge id starts so (a settings key and "/")
    std::optional<std::string> day;   // of this daily hands' day
};
// What the practice list needs of a round that was played (not skipped).
struct PlayedRound {
    std::int64_t dealtAtMs = 0;
    std::optional<std::int64_t> solveMs;
    std::array<int, 4> values{};
    bool unaided = false;
};
// Whether `round` is one `query` asks for.
bool Matches(const RoundQuery &query, const RoundRecord &round);

class RoundKeeper {
public:
    virtual ~RoundKeeper() = default;

    // Readies the store for keeping rounds, on its first call only: a
    // damaged store is set aside then. Answers what that found. The others
    // open the store themselves; a front end that wants the problems told
    // at its start calls this first.
    virtual std::vector<StoreProblem> Open() = 0;
    // Keeps one ended round. Answers the problems not reported before.
    virtual std::vector<StoreProblem> Keep(const RoundRecord &round) = 0;
    // The figures of every round kept, or of the rounds of one set of
    // rules; none when they cannot be read.
    virtual std::optional<RecordSummary> Summary(std::vector<StoreProblem> &problems,
                                                 std::optional<Rules> rules = std::nullopt) = 0;
    // The sets of rules rounds were kept under, each once; none known to a
    // store that does not keep the rules.
    virtual std::vector<Rules> RuleSets(std::vector<StoreProblem> &problems) {
        (void)problems;
        return {};
    }
    // Every round kept, oldest first, one at a time.
    virtual bool ForEachRound(const std::function<void(const RoundRecord &)> &visit,
                              std::vector<StoreProblem> &problems) = 0;
    // The rounds `query` asks for, oldest first; a store that cannot pick
    // them out quicker reads every round.
    virtual bool ForEachRoundOf(const RoundQuery &query,
                                const std::function<void(const RoundRecord &)> &visit,
                                std::vector<StoreProblem> &problems) {
        return ForEachRound(
            [&](const RoundRecord &round) {
                if (Matches(query, round))
                    visit(round);
            },
            problems);
    }
    // Every round played (not skipped), oldest first, as little of each as
    // the practice list needs.
    virtual bool ForEachPlayedRound(const std::function<void(const PlayedRound &)> &visit,
                                    std::vector<StoreProblem> &problems) {
        return ForEachRound(
            [&](const RoundRecord &round) {
                if (round.Result() != Outcome::Skipped)
                    visit({round.dealtAtMs, round.solveMs, round.values, round.Unaided()});
            },
            problems);
    }
    // The median time of every unaided solve kept, as the figures have it;
    // none without one, or when the rounds cannot be read.
    virtual std::optional<std::int64_t> UnaidedMedianMs(std::vector<StoreProblem> &problems) {
        const std::optional<RecordSummary> summary = Summary(problems);
        return summary ? summary->overall.medianMs : std::nullopt;
    }
    // The rounds played (not skipped) hand by hand, a hand being its four
    // values in any order: each hand's rounds newest first for as long as
    // `visit` returns true, then the next hand's; the hands in no set
    // order. The practice list reads only each hand's latest rounds this
    // way. This default reads every round.
    virtual bool ForEachHandNewestFirst(const std::function<bool(const PlayedRound &)> &visit,
                                        std::vector<StoreProblem> &problems);
    // Forgets every round (the player asked).
    virtual std::vector<StoreProblem> Clear() = 0;
    // The program ends: whatever waits is written, within a bound.
    virtual std::vector<StoreProblem> Close() = 0;
    // The problems found since the last call by a keeper that works in the
    // background; none from one that answers every call as it is made.
    virtual std::vector<StoreProblem> News() { return {}; }
};

}  // namespace zumeko
