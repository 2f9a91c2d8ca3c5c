// zumeko-cli eval and check: an entry's exact value, and the game's verdict on it.
#include <algorithm>
#include <ostream>

#include "cli/commands.h"
#include "cli/lines.h"
#include "cli/text.h"
#include "core/entry.h"
#include "core/evaluator.h"
#include "core/verdict.h"

namespace zumeko::cli {
namespace {

// The entry read as the game reads pasted text.
Fraction ValueOf(std::string_view entry) {
    return EvalExpression(NormalizeEntry(entry));
}

}  // namespace

Notice NoticeOf(const Verdict &verdict) {
    switch (verdict.kind) {
        case VerdictKind::Right:
            return {Text("Verdict", QT_TRANSLATE_NOOP("Verdict", "你真行！！")),
                    Text("Verdict", QT_TRANSLATE_NOOP("Verdict", "正确，恭喜你！"))};
        case VerdictKind::WrongValue:
            return {Text("Verdict", QT_TRANSLATE_NOOP("Verdict", "输入错误！")),
                    Fill(Text("Verdict", QT_TRANSLATE_NOOP(
                                             "Verdict", "答案错误，请校对！\n\n计算结果为：%1 ！")),
                         {verdict.value.ToString()})};
        case VerdictKind::NumberMismatch:
            return {Text("Verdict", QT_TRANSLATE_NOOP("Verdict", "输入错误")),
                    Text("Verdict", QT_TRANSLATE_NOOP("Verdict", "数字至少有一个与扑克牌不符！"))};
        case VerdictKind::InputError:
            break;
    }
    return {Text("Verdict", QT_TRANSLATE_NOOP("Verdict", "输入错误")),
            Text("Verdict", QT_TRANSLATE_NOOP("Verdict", "您的输入有误！请重新校对输入。"))};
}

// The message's lines joined into one, as a terminal reader expects a notice:
// no blank line inside, and a blank between two lines only where the first
// ends in a narrow character (the Chinese texts end in full-width punctuation).
void PrintVerdict(std::ostream &out, const Verdict &verdict) {
    const Notice notice = NoticeOf(verdict);
    out << notice.title << '\n';
    std::string_view rest = notice.message;
    bool first = true;
    char last = ' ';
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (line.empty())
            continue;
        if (!first && static_cast<unsigned char>(last) < 0x80 && last != ' ')
            out << ' ';
        out << line;
        first = false;
        last = line.back();
    }
    out << '\n';
}

int RunEval(Context &ctx) {
    if (!ctx.args.empty()) {
        try {
            ctx.out << ValueOf(JoinArgs(ctx.args)).ToString() << '\n';
            return kExitOk;
        } catch (const EvalError &e) {
            ctx.err << "zumeko-cli: eval: " << e.what() << '\n';
            return kExitUsage;
        }
    }
    return AnswerEachLine(ctx, [](std::string_view line) { return ValueOf(line).ToString(); });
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
