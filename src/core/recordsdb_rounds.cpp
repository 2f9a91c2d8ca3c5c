// The records' database, its rounds: the schema, a round added with its
// figures, and the readers (the summary, every round, the missed hands).
#include <algorithm>
#include <array>
#include <limits>
#include <sstream>
#include <string>

#include "core/recordsdb_internal.h"

namespace zumeko {
namespace {

using sql::Stmt;

// Stores rounds together with running statistics, so that readers can answer from a few rows
// instead of going through the rounds. Within the caller's transaction, RoundBatch::Add inserts
// each row and folds it into figures kept in memory, and Finish writes those figures and the
// counts of solve times back. Summary reads the figures as they stand and finds medians by walking
// the counts, then picking one or two exact times from the rounds. The other readers select from
// the rounds table itself. Queries, indexes and scope names share the same texts, so a changed
// keyword or column order has to change on both the writing and the reading side.
constexpr std::int64_t kBucketMs = 100;
// The tenths of a second of the first five minutes, where nearly every
// solve falls.
constexpr std::int64_t kFirstBuckets = 3000;
// The slot after the bands 0 to 2, both in memory and in the band column of the figures. It is no
// index into kBands, so code that looks a band up there has to rule it out first.
constexpr int kAllBands = 3;
constexpr std::string_view kAllScope = "all";

}  // namespace

// The order is a contract: Add binds these 25 columns as parameters 1 to 25, and RoundOfRow reads
// them as 0 to 24. A column put in the middle shifts the numbers in both.
const char *const db::kRoundColumns =
    "dealt_at_ms, mode, input, faces, target, power, value1, value2, value3, value4, "
    "card1, card2, card3, card4, band, score, outcome, solve_ms, checks, wrong, hints, "
    "peeked, day, challenge_id, challenge_score";

namespace {

// The words are those the CHECK on the faces column admits, and they are also part of the scope
// names. Another spelling would cut the stored rounds and figures off from their rules.
std::string_view FacesKeyword(FaceValues faces) {
    return faces == FaceValues::Ten ? "ten" : "eleven-to-thirteen";
}

// The key of a set of rules in figures and unaided_times: faces ten, target 24 and power on give
// "rules ten 24 power". RulesOfScope splits it at the spaces again, so no part may contain one.
std::string RulesScope(const Rules &rules) {
    return "rules " + std::string(FacesKeyword(rules.faces)) + ' ' + std::to_string(rules.target) +
           (rules.power ? " power" : " no-power");
}

// The conditions of an unaided solve with a time, as the partial indexes
// name them so that the queries can use those.
constexpr const char *kUnaided = "outcome = 'solved' AND hints = 0 AND peeked = 0";
// The rules a scope of RulesScope names; none for any other text.
std::optional<Rules> RulesOfScope(const std::string &scope) {
    std::istringstream words(scope);
    std::string rules, faces, power;
    int target = 0;
    // A target outside the game's range is turned away like a malformed name, so RuleSets passes
    // over such a scope instead of offering rules that cannot be played.
    if (!(words >> rules >> faces >> target >> power) || rules != "rules" || target < kMinTarget ||
        target > kMaxTarget || (power != "power" && power != "no-power"))
        return std::nullopt;
    // Comparing with what FacesKeyword writes, rather than with literals of its own, keeps the
    // reading in step with the writing.
    for (const FaceValues f : {FaceValues::Ten, FaceValues::ElevenToThirteen}) {
        if (faces == FacesKeyword(f))
            return Rules{f, target, power == "power"};
    }
    return std::nullopt;
}

// The numbers start at 5 because NthTime uses 1 to 4 for the range, the offset and the band;
// Summary binds the same three. The text begins with AND, so it must follow another condition.
constexpr const char *kOfRules = " AND faces = ?5 AND target = ?6 AND power = ?7";

// The text counts only on the first call, when the slot is empty; later calls get the statement
// compiled then. Each slot must therefore belong to one fixed text. The reset ends the previous
// run, so that new values can be bound.
Stmt &Prepared(std::unique_ptr<Stmt> &slot, sqlite3 *db, const std::string &text) {
    if (!slot)
        slot = std::make_unique<Stmt>(db, text);
    slot->Reset();
    return *slot;
}

// The value at `index` (0 first) among the unaided times of a scope and
// band, ordered: found by walking the tenths of a second, then within one.
std::optional<std::int64_t> NthTime(sqlite3 *db, const std::optional<Rules> &rules, int band,
                                    std::int64_t index,
                                    std::vector<std::pair<std::int64_t, std::int64_t>> &buckets) {
    // How many times lie in the buckets already passed. With 3 times in bucket 12 and 4 in bucket
    // 15, index 5 passes the first bucket and stops in the second, since 5 < 3 + 4; the query then
    // takes offset 5 - 3 = 2 among the times from 1500 to 1599 ms.
    std::int64_t before = 0;
    for (const auto &[bucket, n] : buckets) {
        if (index < before + n) {
            std::string text = std::string("SELECT solve_ms FROM rounds WHERE ") + kUnaided +
                               " AND solve_ms >= ?1 AND solve_ms < ?2";
            if (band != kAllBands)
                text += " AND band = ?4";
            if (rules)
                text += kOfRules;
            text += " ORDER BY solve_ms LIMIT 1 OFFSET ?3";
            Stmt q(db, text);
            q.Bind(1, bucket * kBucketMs).Bind(2, (bucket + 1) * kBucketMs).Bind(3, index - before);
            if (band != kAllBands)
                q.Bind(4, BandKeyword(kBands[static_cast<std::size_t>(band)]));
            // The rounds table has no scope column, so the rules are matched field by field, and
            // the band by its keyword instead of its number.
            if (rules)
                q.Bind(5, FacesKeyword(rules->faces)).Bind(6, rules->target).Bind(7, rules->power);
            // The counts promised a time here. If the rounds do not bear them out, there is no
            // answer rather than a wrong one.
            if (q.Step() != SQLITE_ROW)
                return std::nullopt;
            return q.Int(0);
        }
        before += n;
    }
    return std::nullopt;
}

// The scope selects the counts and the rules select the rounds, so both must name the same set.
// The counts and the times are read by separate statements, which is why callers open a
// transaction around this.
std::optional<std::int64_t> MedianTime(sqlite3 *db, const std::string &scope,
                                       const std::optional<Rules> &rules, int band) {
    std::vector<std::pair<std::int64_t, std::int64_t>> buckets;
    std::int64_t count = 0;
    Stmt walk(db,
              "SELECT bucket, n FROM unaided_times WHERE scope = ?1 AND band = ?2 "
              "ORDER BY bucket");
    walk.Bind(1, scope).Bind(2, band);
    while (walk.Step() == SQLITE_ROW) {
        buckets.emplace_back(walk.Int(0), walk.Int(1));
        count += walk.Int(1);
    }
    if (count == 0)
        return std::nullopt;
    // The middle is counted from 0: of 7 times it is index 3. Of 4 times the middle pair is 2 and
    // 1, and the lower one is looked up only for such an even count.
    const std::optional<std::int64_t> upper = NthTime(db, rules, band, count / 2, buckets);
    if (!upper || count % 2 == 1)
        return upper;
    const std::optional<std::int64_t> lower = NthTime(db, rules, band, count / 2 - 1, buckets);
    if (!lower)
        return std::nullopt;
    // Half the distance is added to the lower time, which avoids summing two large numbers. The
    // result is rounded down: 1510 and 1525 give 1517.
    return *lower + (*upper - *lower) / 2;
}

}  // namespace

namespace db {

// SQLite's extended codes carry the primary code in their low byte, so the mask also catches the
// finer variants of busy and locked.
bool IsBusy(int rc) {
    return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

// A file that is no database at all counts as damage too. The -1 ImportText returns for a failed
// read masks to 255 and so matches neither this nor IsBusy.
bool IsDamage(int rc) {
    return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB;
}

// Reads by position, so the statement must select kRoundColumns first and in that order, and must
// be standing on a row.
RoundRecord RoundOfRow(const Stmt &row) {
    RoundRecord r;
    r.dealtAtMs = row.Int(0);
    r.mode = row.Text(1);
    r.playedByMouse = row.Text(2) == "mouse";
    r.rules.faces = row.Text(3) == "ten" ? FaceValues::Ten : FaceValues::ElevenToThirteen;
    r.rules.target = static_cast<int>(row.Int(4));
    r.rules.power = row.Int(5) != 0;
    for (int k = 0; k < 4; ++k) {
        r.values[k] = static_cast<int>(row.Int(6 + k));
        r.cardIds[k] = static_cast<int>(row.Int(10 + k));
    }
    if (!row.IsNull(14))
        r.band = ParseBand(row.Text(14));
    if (const std::optional<std::int64_t> score = row.MaybeInt(15))
        r.score = static_cast<int>(*score);
    r.solved = row.Text(16) == "solved";
    // A time is taken over only for a solved round, the same rule Add applies when it writes one.
    r.solveMs = r.solved ? row.MaybeInt(17) : std::nullopt;
    if (const std::optional<std::int64_t> checks = row.MaybeInt(18))
        r.checks = static_cast<int>(*checks);
    r.wrong = static_cast<int>(row.Int(19));
    r.hints = static_cast<int>(row.Int(20));
    r.peeked = row.Int(21) != 0;
    r.day = row.MaybeText(22);
    r.challengeId = row.MaybeText(23);
    r.challengeScore = row.MaybeInt(24);
    return r;
}

// IMMEDIATE takes the write lock at once. The figures Count reads can then not be changed by
// another writer before Finish replaces them, and a busy store shows here instead of halfway
// through.
int Begin(sqlite3 *db) {
    return sql::Exec(db, "BEGIN IMMEDIATE");
}

int Commit(sqlite3 *db) {
    return sql::Exec(db, "COMMIT");
}

// The result is dropped on purpose of the signature: callers are already on a failure path and
// report the first error. SQLite may have rolled back by itself, in which case this statement
// merely fails.
void Rollback(sqlite3 *db) {
    sql::Exec(db, "ROLLBACK");
}

// The batch keeps a reference to the connection and uses its prepared statements, so the
// connection must outlive it.
RoundBatch::RoundBatch(RecordsDb::Connection &connection) : c_(connection) {
    all_.name = kAllScope;
}

// Needs an open transaction, and Finish after the last round. A nonzero result may leave the row
// inserted but not counted everywhere, so the caller must then give up the whole transaction and
// not carry on with the batch.
int RoundBatch::Add(const RoundRecord &r) {
    static const std::string kInsert =
        std::string("INSERT INTO rounds(") + db::kRoundColumns +
        ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, "
        "?18, ?19, ?20, ?21, ?22, ?23, ?24, ?25)";
    Stmt &insert = Prepared(c_.insert, c_.db, kInsert);
    insert.Bind(1, r.dealtAtMs).Bind(2, r.mode);
    insert.BindKeyword(3, r.playedByMouse ? "mouse" : "keyboard");
    insert.BindKeyword(4, FacesKeyword(r.rules.faces))
        .Bind(5, r.rules.target)
        .Bind(6, r.rules.power);
    for (int k = 0; k < 4; ++k) {
        insert.Bind(7 + k, r.values[k]);
        // The card columns may be null while the values may not, so an id of 0 is not written as a
        // card.
        if (r.cardIds[k] != 0)
            insert.Bind(11 + k, r.cardIds[k]);
    }
    if (r.band)
        insert.BindKeyword(15, BandKeyword(*r.band));
    insert.Bind(16, r.score).BindKeyword(17, OutcomeKeyword(r.Result()));
    insert.Bind(18, r.solved ? r.solveMs : std::nullopt).Bind(19, r.checks).Bind(20, r.wrong);
    insert.Bind(21, r.hints).Bind(22, r.peeked).Bind(23, r.day).Bind(24, r.challengeId);
    if (const int rc = insert.Bind(25, r.challengeScore).Run())
        return rc;
    // A round with a band is counted four times: among every round and among those of its rules,
    // each time for every band together and for its own. Without a band it is counted twice.
    for (Scope *scope : {&all_, &ScopeOf(r.rules)}) {
        if (const int rc = Count(*scope, kAllBands, r))
            return rc;
        if (r.band) {
            if (const int rc = Count(*scope, static_cast<int>(*r.band), r))
                return rc;
        }
    }
    return SQLITE_OK;
}

// The sets of rules in one batch are few, so a plain search does. Add asks anew for each round and
// does not keep the reference beyond it.
RoundBatch::Scope &RoundBatch::ScopeOf(const Rules &rules) {
    for (auto &[known, scope] : rules_) {
        if (known == rules)
            return scope;
    }
    Scope &scope = rules_.emplace_back(rules, Scope{}).second;
    scope.name = RulesScope(rules);
    return scope;
}

// One round counted in the figures of a scope and band: the same steps as
// the statistics over rounds in memory (Summarize), from the figures the
// store holds.
int RoundBatch::Count(Scope &scope, int band, const RoundRecord &round) {
    Fold &f = scope.bands[static_cast<std::size_t>(band)];
    // The stored figures are read once per scope and band, at the first round that touches them;
    // after that the fold in memory is the truth until Finish. No row, SQLITE_DONE, means that
    // nothing has been counted there yet.
    if (!f.read) {
        Stmt &q = Prepared(c_.readFigure, c_.db, R"sql(
SELECT rounds, solved, unaided, skipped, best_ms, streak, best_streak FROM figures
WHERE scope = ?1 AND band = ?2
)sql");
        const int rc = q.Bind(1, scope.name).Bind(2, band).Step();
        if (rc == SQLITE_ROW) {
            f.rounds = q.Int(0);
            f.solved = q.Int(1);
            f.unaided = q.Int(2);
            f.skipped = q.Int(3);
            f.bestMs = q.MaybeInt(4);
            f.streak = q.Int(5);
            f.bestStreak = q.Int(6);
        }
        q.Reset();
        // A failed read leaves the fold unmarked, so that it cannot pass for figures that were
        // read.
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            return rc;
        f.read = true;
    }
    const Outcome outcome = round.Result();
    const bool unaided = outcome == Outcome::Solved && round.Unaided();
    ++f.rounds;
    f.solved += outcome == Outcome::Solved;
    f.unaided += unaided;
    f.skipped += outcome == Outcome::Skipped;
    // An unaided solve lengthens the streak, a skipped round leaves it alone, and anything else
    // ends it, a solve with help included. From a streak of 4, a skip keeps 4, an unaided solve
    // makes 5 and a hinted solve makes 0, while the best stays at 5.
    if (unaided) {
        f.bestStreak = std::max(f.bestStreak, ++f.streak);
        // An unaided solve without a time still counts for the streak, but adds nothing to the
        // buckets. The median thus goes by the sum of the buckets and not by the unaided figure.
        if (round.solveMs) {
            const std::int64_t ms = *round.solveMs;
            f.bestMs = f.bestMs ? std::min(*f.bestMs, ms) : ms;
            // 12345 ms falls in bucket 123 of the array; 300000 ms gives 3000, the first one that
            // goes to the map.
            const std::int64_t bucket = ms / kBucketMs;
            if (bucket >= 0 && bucket < kFirstBuckets) {
                // The array gets its size with the first time that needs it; later calls change
                // nothing. Folds without such times stay empty, and Finish loops over nothing for
                // them.
                f.firstTimes.resize(kFirstBuckets);
                ++f.firstTimes[static_cast<std::size_t>(bucket)];
            } else {
                ++f.laterTimes[bucket];
            }
        }
    } else if (outcome != Outcome::Skipped) {
        f.streak = 0;
    }
    return SQLITE_OK;
}

// Figures are replaced, since each fold began from the stored totals, but time counts are added,
// since the fold holds just this batch's. Nothing is cleared afterwards, so a second call would
// add the times twice.
int RoundBatch::Finish() {
    const auto write = [&](const Scope &scope) {
        for (int band = 0; band <= kAllBands; ++band) {
            const Fold &f = scope.bands[static_cast<std::size_t>(band)];
            // Untouched bands hold no stored figures, and writing them would overwrite the real
            // ones.
            if (!f.read)
                continue;
            Stmt &figure = Prepared(c_.writeFigure, c_.db, R"sql(
INSERT OR REPLACE INTO figures(scope, band, rounds, solved, unaided, skipped, best_ms, streak,
                               best_streak)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)
)sql");
            figure.Bind(1, scope.name).Bind(2, band).Bind(3, f.rounds).Bind(4, f.solved);
            figure.Bind(5, f.unaided).Bind(6, f.skipped).Bind(7, f.bestMs).Bind(8, f.streak);
            if (const int rc = figure.Bind(9, f.bestStreak).Run())
                return rc;
            const auto count = [&](std::int64_t bucket, std::int64_t n) {
                // A bucket with 5 times in the store and 2 in the batch ends at 7; a new bucket
                // begins with the batch's count.
                Stmt &times = Prepared(c_.time, c_.db, R"sql(
INSERT INTO unaided_times(scope, band, bucket, n) VALUES (?1, ?2, ?3, ?4)
ON CONFLICT (scope, band, bucket) DO UPDATE SET n = n + excluded.n
)sql");
                return times.Bind(1, scope.name).Bind(2, band).Bind(3, bucket).Bind(4, n).Run();
            };
            for (std::size_t bucket = 0; bucket < f.firstTimes.size(); ++bucket) {
                if (f.firstTimes[bucket] == 0)
                    continue;
                if (const int rc = count(static_cast<std::int64_t>(bucket), f.firstTimes[bucket]))
                    return rc;
            }
            for (const auto &[bucket, n] : f.laterTimes) {
                if (const int rc = count(bucket, n))
                    return rc;
            }
        }
        return SQLITE_OK;
    };
    if (const int rc = write(all_))
        return rc;
    for (const auto &[rules, scope] : rules_) {
        if (const int rc = write(scope))
            return rc;
    }
    return SQLITE_OK;
}

}  // namespace db

std::vector<Rules> RecordsDb::RuleSets(std::vector<StoreProblem> &problems) {
    Start(problems, kKeepWaitMs);
    if (!db_)
        return {};
    // Each set of rules has its own figures, so a handful of rows tells them
    // whatever the number of rounds.
    Stmt scopes(db_->db,
                "SELECT scope FROM figures WHERE band = ?1 AND rounds > 0 AND scope LIKE "
                "'rules %' ORDER BY scope");
    scopes.Bind(1, kAllBands);
    std::vector<Rules> sets;
    while (scopes.Step() == SQLITE_ROW) {
        // A scope name that does not parse is left out and the rest are still listed.
        if (const std::optional<Rules> rules = RulesOfScope(scopes.Text(0)))
            sets.push_back(*rules);
    }
    return sets;
}

// None means that the store could not be opened or its figures not read. A scope without any
// rounds still gives a summary, with nothing filled in.
std::optional<RecordSummary> RecordsDb::Summary(std::vector<StoreProblem> &problems,
                                                std::optional<Rules> rules) {
    Start(problems, kKeepWaitMs);
    if (!db_)
        return std::nullopt;
    sqlite3 *db = db_->db;
    // One read transaction: the figures and the times of the same moment.
    sql::Exec(db, "BEGIN");
    const std::string scope = rules ? RulesScope(*rules) : std::string(kAllScope);
    RecordSummary summary;
    Stmt figures(db,
                 "SELECT band, rounds, solved, unaided, skipped, best_ms, streak, best_streak "
                 "FROM figures WHERE scope = ?1");
    figures.Bind(1, scope);
    int rc = SQLITE_OK;
    while ((rc = figures.Step()) == SQLITE_ROW) {
        const std::int64_t band = figures.Int(0);
        // The number becomes an index into the bands, so a row outside 0 to 3 must not get past
        // here.
        if (band < 0 || band > kAllBands)
            continue;
        RecordFigures &f = band == kAllBands ? summary.overall : summary.bands[band];
        f.rounds = static_cast<std::size_t>(figures.Int(1));
        f.solved = static_cast<std::size_t>(figures.Int(2));
        f.unaided = static_cast<std::size_t>(figures.Int(3));
        f.skipped = static_cast<std::size_t>(figures.Int(4));
        f.bestMs = figures.MaybeInt(5);
        f.streak = static_cast<std::size_t>(figures.Int(6));
        f.bestStreak = static_cast<std::size_t>(figures.Int(7));
        f.medianMs = MedianTime(db, scope, rules, static_cast<int>(band));
    }
    if (rc != SQLITE_DONE) {
        sql::Exec(db, "COMMIT");
        Report(problems,
               db::Problem(StoreProblem::Kind::Unavailable, FilePath(), db::Error(db, rc)));
        return std::nullopt;
    }
    // The latest times are wanted, so the rows come newest first up to the limit and are turned
    // round afterwards: ids 12, 9, 7 are read, and the caller gets 7, 9, 12.
    std::string text =
        std::string("SELECT solve_ms FROM rounds WHERE ") + kUnaided + " AND solve_ms IS NOT NULL";
    if (rules)
        text += kOfRules;
    text += " ORDER BY id DESC LIMIT " + std::to_string(kRecentSolveTimes);
    Stmt recent(db, text);
    if (rules)
        recent.Bind(5, FacesKeyword(rules->faces)).Bind(6, rules->target).Bind(7, rules->power);
    while (recent.Step() == SQLITE_ROW)
        summary.recentSolveMs.push_back(recent.Int(0));
    std::reverse(summary.recentSolveMs.begin(), summary.recentSolveMs.end());
    sql::Exec(db, "COMMIT");
    return summary;
}

// Rounds are handed over while the rows are being read. A false result can therefore come after
// some visits, and what the visitor gathered is then incomplete.
bool RecordsDb::ForEachRound(const std::function<void(const RoundRecord &)> &visit,
                             std::vector<StoreProblem> &problems) {
    Start(problems, kKeepWaitMs);
    if (!db_)
        return false;
    Stmt rows(db_->db, std::string("SELECT ") + db::kRoundColumns + " FROM rounds ORDER BY id");
    int rc = SQLITE_OK;
    while ((rc = rows.Step()) == SQLITE_ROW)
        visit(db::RoundOfRow(rows));
    if (rc != SQLITE_DONE) {
        Report(problems,
               db::Problem(StoreProblem::Kind::Unavailable, FilePath(), db::Error(db_->db, rc)));
        return false;
    }
    return true;
}

bool RecordsDb::ForEachRoundOf(const RoundQuery &query,
                               const std::function<void(const RoundRecord &)> &visit,
                               std::vector<StoreProblem> &problems) {
    Start(problems, kKeepWaitMs);
    if (!db_)
        return false;
    // Each condition is one the partial indexes of the challenges' and the
    // days' rounds answer, so only the rounds asked for are read.
    std::string text = std::string("SELECT ") + db::kRoundColumns + " FROM rounds WHERE 1";
    // The comparison with the prefix already rules out nulls; the condition is spelled out to
    // match that of the partial index.
    if (query.challengeEnds || !query.idPrefix.empty())
        text += " AND challenge_id IS NOT NULL";
    if (query.challengeEnds)
        text += " AND challenge_score IS NOT NULL";
    if (!query.idPrefix.empty())
        text += " AND challenge_id >= ?1 AND challenge_id < ?2";
    if (query.mode)
        text += " AND mode = ?3";
    // A query for daily rounds takes the index by day even when no day is given, and so leaves out
    // rounds without one.
    if (query.day || query.mode == "daily")
        text += " AND day IS NOT NULL";
    if (query.day)
        text += " AND day = ?4";
    // "+id" keeps the planner on those indexes rather than walking every
    // row to spare sorting the few it keeps.
    const bool narrowed = query.challengeEnds || !query.idPrefix.empty() || query.mode || query.day;
    Stmt rows(db_->db, text + (narrowed ? " ORDER BY +id" : " ORDER BY id"));
    if (!query.idPrefix.empty()) {
        // Every id with the prefix sorts from it up to the prefix with its
        // last byte one higher.
        std::string past = query.idPrefix;
        // For the prefix "ab" the range runs from "ab" up to, but not including, "ac".
        past.back() = static_cast<char>(past.back() + 1);
        rows.Bind(1, query.idPrefix).Bind(2, past);
    }
    if (query.mode)
        rows.Bind(3, *query.mode);
    if (query.day)
        rows.Bind(4, *query.day);
    int rc = SQLITE_OK;
    while ((rc = rows.Step()) == SQLITE_ROW) {
        RoundRecord round = db::RoundOfRow(rows);
        // The SQL merely narrows the rows and Matches decides. A condition added above must
        // therefore never exclude a round that Matches would accept.
        if (Matches(query, round))
            visit(round);
    }
    if (rc != SQLITE_DONE) {
        Report(problems,
               db::Problem(StoreProblem::Kind::Unavailable, FilePath(), db::Error(db_->db, rc)));
        return false;
    }
    return true;
}

bool RecordsDb::ForEachPlayedRound(const std::function<void(const PlayedRound &)> &visit,
                                   std::vector<StoreProblem> &problems) {
    Start(problems, kKeepWaitMs);
    if (!db_)
        return false;
    // A few numbers a row instead of whole rounds: a third of the time.
    Stmt rows(db_->db,
              std::string("SELECT dealt_at_ms, solve_ms, value1, value2, value3, value4, ") +
                  kUnaided + " FROM rounds WHERE outcome != 'skipped' ORDER BY id");
    int rc = SQLITE_OK;
    // One object serves every row, so a visitor that wants to keep a round must copy it.
    PlayedRound round;
    while ((rc = rows.Step()) == SQLITE_ROW) {
        round.dealtAtMs = rows.Int(0);
        round.solveMs = rows.MaybeInt(1);
        for (int k = 0; k < 4; ++k)
            round.values[static_cast<std::size_t>(k)] = static_cast<int>(rows.Int(2 + k));
        round.unaided = rows.Int(6) != 0;
        visit(round);
    }
    if (rc != SQLITE_DONE) {
        Report(problems,
               db::Problem(StoreProblem::Kind::Unavailable, FilePath(), db::Error(db_->db, rc)));
        return false;
    }
    return true;
}

// None stands both for a store that could not be opened and for one without unaided times.
std::optional<std::int64_t> RecordsDb::UnaidedMedianMs(std::vector<StoreProblem> &problems) {
    Start(problems, kKeepWaitMs);
    if (!db_)
        return std::nullopt;
    sql::Exec(db_->db, "BEGIN");  // the counts and the times of the same moment
    const std::optional<std::int64_t> median =
        MedianTime(db_->db, std::string(kAllScope), std::nullopt, kAllBands);
    sql::Exec(db_->db, "COMMIT");
    return median;
}

bool RecordsDb::ForEachHandNewestFirst(const std::function<bool(const PlayedRound &)> &visit,
                                       std::vector<StoreProblem> &problems) {
    Start(problems, kKeepWaitMs);
    if (!db_)
        return false;
    sqlite3 *db = db_->db;
    if (!db::HasHandIndex(db))
        // A newer store, or one another program held when it was opened.
        return RoundKeeper::ForEachHandNewestFirst(visit, problems);
    // One read transaction, so that every hand is of the same moment. The
    // hands walk down rounds_hand; a hand its visitor is done with is left
    // by looking up the next one below it, not by reading its other rounds.
    sql::Exec(db, "BEGIN");
    const std::string hand = db::kHandKey;
    // The condition on the outcome is worded as in the index rounds_hand, so that SQLite can use
    // it. Rounds of the same hand come newest first.
    Stmt rows(db, "SELECT " + hand + ", dealt_at_ms, solve_ms, value1, value2, value3, value4, " +
                      kUnaided + " FROM rounds WHERE outcome != 'skipped' AND " + hand +
                      " < ?1 ORDER BY " + hand + " DESC, id DESC");
    std::int64_t below = std::numeric_limits<std::int64_t>::max();
    int rc = SQLITE_OK;
    PlayedRound round;
    // Each pass starts strictly below the last hand seen. With keys 90, 90, 90, 70 and a visitor
    // that returns false at the first 90, the next pass asks for keys under 90 and goes straight
    // to 70. While the visitor returns true, it gets the hand's older rounds too.
    for (bool next = true; next;) {
        rows.Reset();
        rows.Bind(1, below);
        // Only a visitor's false sets this again, so the loop ends when a pass runs out of rows or
        // fails, and rc then tells which.
        next = false;
        while ((rc = rows.Step()) == SQLITE_ROW) {
            below = rows.Int(0);
            round.dealtAtMs = rows.Int(1);
            round.solveMs = rows.MaybeInt(2);
            for (int k = 0; k < 4; ++k)
                round.values[static_cast<std::size_t>(k)] = static_cast<int>(rows.Int(3 + k));
            round.unaided = rows.Int(7) != 0;
            if (!visit(round)) {
                next = true;
                break;
            }
        }
    }
    sql::Exec(db, "COMMIT");
    if (rc != SQLITE_DONE) {
        Report(problems,
               db::Problem(StoreProblem::Kind::Unavailable, FilePath(), db::Error(db, rc)));
        return false;
    }
    return true;
}

// Has no way to report a problem: a store that cannot be opened gives an empty list.
std::vector<MissedHand> RecordsDb::MissedHands(const Rules &rules, std::size_t most) {
    std::vector<StoreProblem> ignored;
    Start(ignored, kKeepWaitMs);
    std::vector<MissedHand> hands;
    if (!db_)
        return hands;
    // Hands are ordered by their latest miss. The cards are neither grouped nor aggregated; with
    // max(id) as the single max in the query, SQLite takes them from the row with that id, so they
    // are those of the latest miss.
    Stmt q(db_->db, R"sql(
SELECT value1, value2, value3, value4, card1, card2, card3, card4, count(*) FROM rounds
WHERE outcome = 'unsolved' AND faces = ?1 AND target = ?2 AND power = ?3
GROUP BY value1, value2, value3, value4 ORDER BY max(id) DESC LIMIT ?4
)sql");
    q.Bind(1, FacesKeyword(rules.faces)).Bind(2, rules.target).Bind(3, rules.power);
    // The cap keeps a huge count from turning negative in the conversion, which LIMIT would read
    // as no limit.
    q.Bind(4, static_cast<std::int64_t>(std::min<std::size_t>(most, 1'000'000)));
    while (q.Step() == SQLITE_ROW) {
        MissedHand hand;
        for (int k = 0; k < 4; ++k) {
            hand.values[k] = static_cast<int>(q.Int(k));
            hand.cardIds[k] = static_cast<int>(q.Int(4 + k));
        }
        hand.times = static_cast<std::size_t>(q.Int(8));
        hands.push_back(hand);
    }
    return hands;
}

}  // namespace zumeko
