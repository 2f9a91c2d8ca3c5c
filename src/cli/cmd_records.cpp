// zumeko-cli records: the summary of the player's kept rounds.
#include <ostream>

#include "cli/commands.h"
#include "cli/recorder.h"
#include "cli/text.h"
#include "core/keeper.h"
#include "core/records.h"

namespace zumeko::cli {
namespace {

// Milliseconds as seconds with one decimal, rounded to the nearest tenth.
std::string SecondsText(std::optional<std::int64_t> ms) {
    if (!ms)
        return "-";
    const std::int64_t tenths = (*ms + 50) / 100;
    return std::to_string(tenths / 10) + '.' + std::to_string(tenths % 10);
}

void PrintFigures(std::ostream &out, std::string_view prefix, const RecordFigures &f) {
    out << prefix << "rounds: " << f.rounds << '\n';
    if (f.rounds == 0)
        return;
    out << prefix << "solved: " << f.solved << '\n'
        << prefix << "unaided: " << f.unaided << '\n'
        << prefix << "best: " << SecondsText(f.bestMs) << '\n'
        << prefix << "median: " << SecondsText(f.medianMs) << '\n'
        << prefix << "streak: " << f.streak << '\n'
        << prefix << "best streak: " << f.bestStreak << '\n';
}

}  // namespace

int RunRecords(Context &ctx) {
    if (!ctx.args.empty())
        throw UsageError(
            Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "没有 '%1' 这个参数")), {ctx.args[0]}));
    TextRoundKeeper keeper(DefaultRecordsFolder());
    const KeptRounds load = keeper.Rounds();
    for (const StoreProblem &problem : load.problems)
        PrintStoreProblem(ctx.err, problem, false);
    const RecordSummary summary = Summarize(load.rounds);
    PrintFigures(ctx.out, "", summary.overall);
    if (summary.overall.rounds == 0)
        return kExitOk;
    for (const Band band : kBands)
        PrintFigures(ctx.out, std::string(BandKeyword(band)) + ' ', summary.Of(band));
    return kExitOk;
}

}  // namespace zumeko::cli
