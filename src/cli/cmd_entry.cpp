// zumeko-cli eval and check: an entry's exact value, and the game's verdict on it.
#include <istream>
#include <ostream>

#include "cli/commands.h"
#include "core/entry.h"
#include "core/evaluator.h"
#include "core/verdict.h"

namespace zumeko::cli {
namespace {

// The entry read as the game reads pasted text.
Fraction ValueOf(std::string_view entry) {
    return EvalExpression(NormalizeEntry(entry));
}

// The notice's "\r\n" line breaks as the terminal's.
void PrintWithLineBreaks(std::ostream &out, std::string_view text) {
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n')
            continue;
        out << text[k];
    }
}

}  // namespace

void PrintVerdict(std::ostream &out, const Verdict &verdict) {
    out << verdict.title << '\n';
    PrintWithLineBreaks(out, verdict.message);
    out << '\n';
}

int RunEval(Context &ctx) {
    if (!ctx.args.empty()) {
        try {
            ctx.out << ValueOf(JoinArgs(ctx.args)).ToString() << '\n';
            return kExitOk;
        } catch (const EvalError &e) {
            ctx.err << "error: " << e.what() << '\n';
            return kExitUsage;
        }
    }
    int status = kExitOk;
    std::string line;
    while (std::getline(ctx.in, line)) {
        try {
            ctx.out << ValueOf(ChompLine(line)).ToString() << '\n';
        } catch (const EvalError &e) {
            ctx.out << "error: " << e.what() << '\n';
            status = kExitUsage;
        }
    }
    return status;
}

int RunCheck(Context &ctx) {
    if (ctx.args.size() < 2)
        throw UsageError("needs the card values and an entry");
    const CardValues cards = ParseCardValues(ctx.args[0]);
    const auto verdict = JudgeEntry(JoinArgs(ctx.args.subspan(1)), cards);
    if (!verdict)
        return kExitNo;
    PrintVerdict(ctx.out, *verdict);
    return verdict->kind == VerdictKind::Right ? kExitOk : kExitNo;
}

}  // namespace zumeko::cli
