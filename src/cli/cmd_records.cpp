// zumeko-cli records: the summary of the player's kept rounds, or every
// round as CSV or JSON lines.
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/recorder.h"
#include "cli/text.h"
#include "core/keeper.h"
#include "core/modes.h"
#include "core/records.h"
#include "core/recordsdb.h"

namespace zumeko::cli {
namespace {

// Milliseconds as seconds with one decimal, rounded to the nearest tenth.
std::string SecondsText(std::optional<std::int64_t> ms) {
    // A dash marks a missing time, which keeps it apart from a real time of "0.0".
    if (!ms)
        return "-";
    // Adding 50, half a tenth, before the integer division does the rounding: 12349 ms gives 123
    // tenths, "12.3", and 12350 gives 124, "12.4".
    const std::int64_t tenths = (*ms + 50) / 100;
    return std::to_string(tenths / 10) + '.' + std::to_string(tenths % 10);
}

// The prefix stands before each label, so the same lines serve the overall figures (an empty
// prefix) and a band (its keyword and a blank).
void PrintFigures(std::ostream &out, std::string_view prefix, const RecordFigures &f) {
    out << prefix << "rounds: " << f.rounds << '\n';
    // Without rounds the other figures would describe nothing, so the block ends after its count.
    if (f.rounds == 0)
        return;
    out << prefix << "solved: " << f.solved << '\n'
        << prefix << "unaided: " << f.unaided << '\n'
        << prefix << "skipped: " << f.skipped << '\n'
        << prefix << "best: " << SecondsText(f.bestMs) << '\n'
        << prefix << "median: " << SecondsText(f.medianMs) << '\n'
        << prefix << "streak: " << f.streak << '\n'
        << prefix << "best streak: " << f.bestStreak << '\n';
}

// The modes' figures, for scripts the same in every language.
void PrintModeFigures(std::ostream &out, const ModeFigures &f) {
    std::string recent;
    for (const std::int64_t score : f.recentChallenges)
        recent += (recent.empty() ? "" : " ") + std::to_string(score);
    // A missing best or an empty recent list prints "-", so that each label is there on every run
    // and a script need not handle missing lines.
    out << "challenges: " << f.challenges << '\n'
        << "challenge best: " << (f.challengeBest ? std::to_string(*f.challengeBest) : "-") << '\n'
        << "challenge recent: " << (recent.empty() ? "-" : recent) << '\n'
        << "daily days: " << f.dailyDays << '\n'
        << "daily streak: " << f.dailyStreak << '\n'
        << "daily today: " << DailyMarks(f.dailyToday) << '\n'
        << "practice hands: " << f.practiceHands << '\n'
        << "practice due: " << f.practiceDue << '\n'
        << "practice solves: " << f.practiceSolves << '\n';
}

// The columns of a round, as the records' table names them.
constexpr const char *kColumns[] = {
    "dealt_at_ms", "mode",   "input",        "faces",          "target", "power", "value1",
    "value2",      "value3", "value4",       "card1",          "card2",  "card3", "card4",
    "band",        "score",  "outcome",      "solve_ms",       "checks", "wrong", "hints",
    "peeked",      "day",    "challenge_id", "challenge_score"};

// A field: a number, a word of ours, or text from outside (quoted); none is
// empty in CSV and null in JSON.
struct Field {
    // No text and empty text differ: in JSON they give null and "", though in CSV both come out
    // empty.
    std::optional<std::string> text;
    // Read by JsonField only; CsvField decides on quotes from the characters themselves.
    bool quoted = false;
};

// Takes optional figures; a plain integer cannot match std::optional<T> in deduction and goes to
// the overload below.
template <typename T>
Field Number(const std::optional<T> &value) {
    return value ? Field{std::to_string(*value)} : Field{};
}
Field Number(std::int64_t value) {
    return {std::to_string(value)};
}

// The order must be that of kColumns, because PrintRound pairs the two by index: 25 entries on
// each side. A new field needs its name at the same place there, or JSON keys shift and the last
// index runs past the table.
std::vector<Field> Fields(const RoundRecord &r) {
    std::vector<Field> f;
    f.push_back(Number(r.dealtAtMs));
    f.push_back({r.mode, true});
    f.push_back({std::string(r.playedByMouse ? "mouse" : "keyboard"), true});
    f.push_back(
        {std::string(r.rules.faces == FaceValues::Ten ? "ten" : "eleven-to-thirteen"), true});
    f.push_back(Number(r.rules.target));
    f.push_back(Number(r.rules.power ? 1 : 0));
    for (const int value : r.values)
        f.push_back(Number(value));
    // A card id of 0 is written as no value, not as the number 0.
    for (const int card : r.cardIds)
        f.push_back(card ? Number(card) : Field{});
    f.push_back(r.band ? Field{std::string(BandKeyword(*r.band)), true} : Field{});
    f.push_back(Number(r.score));
    f.push_back({std::string(OutcomeKeyword(r.Result())), true});
    // The time is passed on only for a solved round; otherwise the field stays empty, whatever
    // solveMs holds.
    f.push_back(Number(r.solved ? r.solveMs : std::nullopt));
    f.push_back(Number(r.checks));
    f.push_back(Number(r.wrong));
    f.push_back(Number(r.hints));
    f.push_back(Number(r.peeked ? 1 : 0));
    f.push_back({r.day, true});
    f.push_back({r.challengeId, true});
    f.push_back(Number(r.challengeScore));
    return f;
}

// CSV as spreadsheets read it: a field with a comma, quote or line break
// is quoted, its quotes doubled.
std::string CsvField(const Field &field) {
    if (!field.text)
        return {};
    const std::string &t = *field.text;
    // Text without these characters goes out unchanged. With them, a"b,c becomes "a""b,c".
    if (t.find_first_of(",\"\r\n") == std::string::npos)
        return t;
    std::string quoted = "\"";
    for (const char c : t) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + '"';
}

std::string JsonField(const Field &field) {
    // Tested before `quoted`, so an absent text gives a bare null even in a quoted field.
    if (!field.text)
        return "null";
    // Written as it stands, so only text that is already valid JSON, such as a number, may have
    // `quoted` false.
    if (!field.quoted)
        return *field.text;
    std::string out = "\"";
    // The bytes must be unsigned: where char is signed, a UTF-8 byte from 0x80 up would be
    // negative, pass the test for control characters and index kHex below its start.
    for (const unsigned char c : *field.text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            static const char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + '"';
}

// A JSON round keeps to one line since line breaks in its text are escaped; a CSV round may span
// several, as CsvField keeps breaks inside the quotes.
void PrintRound(std::ostream &out, const RoundRecord &round, bool json) {
    const std::vector<Field> fields = Fields(round);
    if (json)
        out << '{';
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (k > 0)
            out << ',';
        if (json)
            out << '"' << kColumns[k] << "\":" << JsonField(fields[k]);
        else
            out << CsvField(fields[k]);
    }
    out << (json ? "}\n" : "\n");
}

}  // namespace

int RunRecords(Context &ctx) {
    enum class Form { Summary, Csv, Json } form = Form::Summary;
    for (const std::string &arg : ctx.args) {
        // Requiring Summary here lets only one form option through: after --csv, both --json and a
        // second --csv reach the throw.
        if (arg == "--csv" && form == Form::Summary)
            form = Form::Csv;
        else if (arg == "--json" && form == Form::Summary)
            form = Form::Json;
        else
            throw UsageError(
                Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "没有 '%1' 这个参数")), {arg}));
    }
    RecordsDb records(DefaultRecordsFolder());
    // The later reads add to this same list. Problems do not stop the command or change its exit
    // code; they are printed together once reading is over.
    std::vector<StoreProblem> problems = records.Open();
    if (form != Form::Summary) {
        // Only CSV needs a header, and it gets one even when no rounds follow; JSON repeats the
        // names in each object.
        if (form == Form::Csv) {
            for (std::size_t k = 0; k < std::size(kColumns); ++k)
                ctx.out << (k ? "," : "") << kColumns[k];
            ctx.out << '\n';
        }
        records.ForEachRound(
            [&](const RoundRecord &round) { PrintRound(ctx.out, round, form == Form::Json); },
            problems);
    }
    std::optional<RecordSummary> summary;
    ModeFigures modes;
    if (form == Form::Summary) {
        summary = records.Summary(problems);
        // Read once, so that the figures and the local offset belong to the same moment.
        const std::int64_t now = ctx.env.epochNow();
        modes = KeptModeFigures(records, now, LocalOffsetMs(now), true, problems);
    }
    // Sent to the error stream, which keeps CSV and JSON output free of lines a parser would not
    // expect.
    for (const StoreProblem &problem : problems)
        PrintStoreProblem(ctx.err, problem, false);
    if (form != Form::Summary)
        return kExitOk;
    // With no summary to be had, a default one takes its place, as the code below dereferences it
    // unconditionally.
    if (!summary)
        summary.emplace();
    PrintFigures(ctx.out, "", summary->overall);
    // With no rounds at all, the bands and the modes are left out too.
    if (summary->overall.rounds == 0)
        return kExitOk;
    for (const Band band : kBands)
        PrintFigures(ctx.out, std::string(BandKeyword(band)) + ' ', summary->Of(band));
    PrintModeFigures(ctx.out, modes);
    return kExitOk;
}

}  // namespace zumeko::cli
