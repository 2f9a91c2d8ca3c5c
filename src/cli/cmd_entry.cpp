// zumeko-cli eval and check: an entry's exact value, and the game's verdict on it.
#include <algorithm>
#include <ostream>

#include "cli/commands.h"
#include "cli/lines.h"
#include "cli/text.h"
#include "core/entry.h"
#include "core/evaluator.h"
#include "core/verdict.h"
#include "i18n/EntryFaultTexts.h"
#include "i18n/VerdictTexts.h"

namespace zumeko::cli {
namespace {

// The entry read as the game reads pasted text.
Fraction ValueOf(std::string_view entry, const Rules &rules) {
    return EvalExpression(NormalizeEntry(entry), rules);
}

// The line that answers one entry: its value, or the reason it has none.
std::string ValueLine(std::string_view entry, const Rules &rules) {
    try {
        return ValueOf(entry, rules).ToString();
    } catch (const EvalError &e) {
        throw UsageError(EvalErrorText(e));
    }
}

}  // namespace

std::string EvalErrorText(const EvalError &e) {
    return FaultText(EntryFault{e.kind(), e.position(), e.symbol(), e.figure()});
}

std::string FaultText(const EntryFault &fault) {
    const EntryFaultText text =
        EntryFaultTextOf(fault.kind, fault.position, fault.symbol, fault.figure);
    std::string worded = Text("EntryFault", text.text);
    switch (text.args.size()) {
        case 0:
            return worded;
        case 1:
            return Fill(std::move(worded), {text.args[0]});
        default:
            return Fill(std::move(worded), {text.args[0], text.args[1]});
    }
}

Notice NoticeOf(const Verdict &verdict, int target) {
    const VerdictTexts texts = VerdictTextsOf(verdict.kind, target);
    std::string message = Text("Verdict", texts.message);
    if (verdict.kind == VerdictKind::WrongValue)
        message = Fill(std::move(message), {verdict.value.ToString(), std::to_string(target)});
    // An entry without a value says why, on a line of its own.
    if (verdict.kind == VerdictKind::InputError)
        message += '\n' + FaultText(verdict.fault);
    return {Text("Verdict", texts.title), message};
}

namespace {

// The message's lines joined into one, as a terminal reader expects a notice:
// no blank line inside, and a blank between two lines only where the first
// ends in a narrow character (the Chinese texts end in full-width punctuation).
std::string OneLine(std::string_view rest) {
    std::string joined;
    char last = ' ';
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (line.empty())
            continue;
        if (!joined.empty() && static_cast<unsigned char>(last) < 0x80 && last != ' ')
            joined += ' ';
        joined += line;
        last = line.back();
    }
    return joined;
}

// The verdict on `entry`; throws UsageError for an empty entry, which has none.
Verdict VerdictOn(std::string_view entry, const CardValues &cards, const Rules &rules) {
    const std::optional<Verdict> verdict = JudgeEntry(entry, cards, rules);
    if (!verdict)
        throw UsageError(EvalErrorText(EvalError(EvalErrorKind::Empty)));
    return *verdict;
}

// One line of standard input for check: the cards as one word, a blank, then the entry.
LineAnswer CheckLine(std::string_view line, const Rules &rules) {
    const std::size_t blank = std::min(line.find_first_of(" \t"), line.size());
    const CardValues cards = ParseCardValues(line.substr(0, blank), rules);
    std::string_view entry = line.substr(blank);
    entry.remove_prefix(std::min(entry.find_first_not_of(" \t"), entry.size()));
    const Verdict verdict = VerdictOn(entry, cards, rules);
    const Notice notice = NoticeOf(verdict, rules.target);
    return {ValuesAnswer(cards, notice.title + ' ' + OneLine(notice.message)),
            verdict.kind != VerdictKind::Right};
}

}  // namespace

void PrintVerdict(std::ostream &out, const Verdict &verdict, int target) {
    const Notice notice = NoticeOf(verdict, target);
    out << notice.title << '\n' << OneLine(notice.message) << '\n';
}

int RunEval(Context &ctx) {
    if (!ctx.args.empty()) {
        try {
            ctx.out << ValueOf(JoinArgs(ctx.args), ctx.rules).ToString() << '\n';
            return kExitOk;
        } catch (const EvalError &e) {
            ctx.err << "zumeko-cli: eval: " << EvalErrorText(e) << '\n';
            return kExitUsage;
        }
    }
    return AnswerEachLine(
        ctx, [&ctx](std::string_view entry) { return LineAnswer{ValueLine(entry, ctx.rules)}; });
}

int RunCheck(Context &ctx) {
    if (ctx.args.empty())
        return AnswerEachLine(ctx,
                              [&ctx](std::string_view line) { return CheckLine(line, ctx.rules); });
    if (ctx.args.size() < 2)
        throw UsageError(Text(QT_TRANSLATE_NOOP("zumeko-cli", "需要牌的点数和一个算式")));
    const CardValues cards = ParseCardValues(ctx.args[0], ctx.rules);
    const std::string entry = JoinArgs(ctx.args.subspan(1));
    if (entry.empty()) {
        ctx.err << "zumeko-cli: check: " << EvalErrorText(EvalError(EvalErrorKind::Empty)) << '\n';
        return kExitUsage;
    }
    const Verdict verdict = VerdictOn(entry, cards, ctx.rules);
    PrintVerdict(ctx.out, verdict, ctx.rules.target);
    return verdict.kind == VerdictKind::Right ? kExitOk : kExitNo;
}

}  // namespace zumeko::cli
