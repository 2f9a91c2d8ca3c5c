// zumeko-cli eval and check: an entry's exact value, and the game's verdict on it.
#include <algorithm>
#include <ostream>

#include "cli/commands.h"
#include "cli/lines.h"
#include "cli/text.h"
#include "core/entry.h"
#include "core/evaluator.h"
#include "core/verdict.h"
#include "i18n/VerdictTexts.h"

namespace zumeko::cli {
namespace {

// The entry read as the game reads pasted text.
Fraction ValueOf(std::string_view entry, const Rules &rules) {
    return EvalExpression(NormalizeEntry(entry), rules);
}

std::string Pos(const EvalError &e) {
    return std::to_string(e.position());
}

// The character that has no place in an entry, as the player can find it: as typed and by
// its code point, or by the code alone for one that shows nothing.
std::string CharacterNamed(const EvalError &e) {
    if (e.symbol().empty())
        return e.figure();
    if (e.figure().empty())
        return "'" + e.symbol() + "'";
    return "'" + e.symbol() + "' (" + e.figure() + ")";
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
    switch (e.kind()) {
        case EvalErrorKind::Empty:
            return Text(QT_TRANSLATE_NOOP("zumeko-cli", "表达式是空的"));
        case EvalErrorKind::InvalidUtf8:
            return Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "第 %1 个字符不是有效的 UTF-8")),
                        {Pos(e)});
        case EvalErrorKind::UnexpectedCharacter:
            return Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "第 %1 个字符 %2 不能用在算式里")),
                        {Pos(e), CharacterNamed(e)});
        case EvalErrorKind::UnexpectedByte:
            return Fill(
                Text(QT_TRANSLATE_NOOP("zumeko-cli", "第 %1 个字符（字节 %2）不能用在算式里")),
                {Pos(e), e.figure()});
        case EvalErrorKind::SplitNumber:
            return Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "第 %1 个字符前的空白把一个数拆开了")),
                        {Pos(e)});
        case EvalErrorKind::NumberAfterClose:
            return Fill(
                Text(QT_TRANSLATE_NOOP("zumeko-cli", "第 %1 个字符处，')' 后面不能直接跟数字")),
                {Pos(e)});
        case EvalErrorKind::StartsWithOperator:
            return Fill(Text(QT_TRANSLATE_NOOP(
                            "zumeko-cli",
                            "表达式以运算符 '%1' 开头（没有正负号，运算符只能写在两个数之间）")),
                        {e.symbol()});
        case EvalErrorKind::OperatorAfterOpen:
            return Fill(
                Text(QT_TRANSLATE_NOOP(
                    "zumeko-cli", "第 %2 个字符处的运算符 '%1' 紧跟在 '(' 后面（没有正负号）")),
                {e.symbol(), Pos(e)});
        case EvalErrorKind::TwoOperators:
            return Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "第 %1 个字符处连着两个运算符")),
                        {Pos(e)});
        case EvalErrorKind::OpenAfterValue:
            return Fill(
                Text(QT_TRANSLATE_NOOP("zumeko-cli", "第 %1 个字符 '(' 前面需要一个运算符")),
                {Pos(e)});
        case EvalErrorKind::UnmatchedClose:
            return Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "第 %1 个字符 ')' 没有对应的 '('")),
                        {Pos(e)});
        case EvalErrorKind::EmptyParentheses:
            return Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "第 %1 个字符处的括号是空的")),
                        {Pos(e)});
        case EvalErrorKind::OperatorBeforeClose:
            return Fill(
                Text(QT_TRANSLATE_NOOP("zumeko-cli", "第 %2 个字符前的运算符 '%1' 后面没有数字")),
                {e.symbol(), Pos(e)});
        case EvalErrorKind::EndsWithOperator:
            return Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "表达式以运算符 '%1' 结尾")),
                        {e.symbol()});
        case EvalErrorKind::EndsWithOpen:
            return Text(QT_TRANSLATE_NOOP("zumeko-cli", "表达式以 '(' 结尾"));
        case EvalErrorKind::Unclosed:
            return e.figure() == "1"
                       ? Text(QT_TRANSLATE_NOOP("zumeko-cli", "有一个 '(' 没有闭合"))
                       : Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "有 %1 个 '(' 没有闭合")),
                              {e.figure()});
        case EvalErrorKind::NumberTooLarge:
            return Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "第 %1 个字符起的数太大")), {Pos(e)});
        case EvalErrorKind::DivisionByZero:
            return Text(QT_TRANSLATE_NOOP("zumeko-cli", "除数为零"));
        case EvalErrorKind::ZeroToNegativePower:
            return Text(QT_TRANSLATE_NOOP("zumeko-cli", "除数为零（0 的负数次幂）"));
        case EvalErrorKind::FractionalExponent:
            return Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "指数 %1 不是整数")), {e.figure()});
        case EvalErrorKind::PowerNotAllowed:
            return Fill(
                Text(QT_TRANSLATE_NOOP("zumeko-cli", "第 %1 个字符处的 '^'：现在的规则不允许乘方")),
                {Pos(e)});
        case EvalErrorKind::OutOfRange:
            break;
    }
    return Text(QT_TRANSLATE_NOOP("zumeko-cli", "有一个值超出了 64 位分数的范围"));
}

Notice NoticeOf(const Verdict &verdict, int target) {
    const VerdictTexts texts = VerdictTextsOf(verdict.kind, target);
    std::string message = Text("Verdict", texts.message);
    if (verdict.kind == VerdictKind::WrongValue)
        message = Fill(std::move(message), {verdict.value.ToString(), std::to_string(target)});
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
