// Why an entry has no value, as source texts of the "EntryFault" context with the figures
// that fill their %1 and %2: the game's notice and zumeko-cli say it in the same words, each
// front end translating them its own way.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/evaluator.h"

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace zumeko {

struct EntryFaultText {
    const char *text;               // with %1, %2 for the figures
    std::vector<std::string> args;  // the figures, in order
};

// The character that has no place in an entry, as the player can find it: as typed and by
// its code point, or by the code alone for one that shows nothing.
inline std::string CharacterNamed(const std::string &symbol, const std::string &figure) {
    if (symbol.empty())
        return figure;
    if (figure.empty())
        return "'" + symbol + "'";
    return "'" + symbol + "' (" + figure + ")";
}

inline EntryFaultText EntryFaultTextOf(EvalErrorKind kind, std::size_t position,
                                       const std::string &symbol, const std::string &figure) {
    const std::string at = std::to_string(position);
    switch (kind) {
        case EvalErrorKind::Empty:
            return {QT_TRANSLATE_NOOP("EntryFault", "表达式是空的"), {}};
        case EvalErrorKind::InvalidUtf8:
            return {QT_TRANSLATE_NOOP("EntryFault", "第 %1 个字符不是有效的 UTF-8"), {at}};
        case EvalErrorKind::UnexpectedCharacter:
            return {QT_TRANSLATE_NOOP("EntryFault", "第 %1 个字符 %2 不能用在算式里"),
                    {at, CharacterNamed(symbol, figure)}};
        case EvalErrorKind::UnexpectedByte:
            return {QT_TRANSLATE_NOOP("EntryFault", "第 %1 个字符（字节 %2）不能用在算式里"),
                    {at, figure}};
        case EvalErrorKind::SplitNumber:
            return {QT_TRANSLATE_NOOP("EntryFault", "第 %1 个字符前的空白把一个数拆开了"), {at}};
        case EvalErrorKind::NumberAfterClose:
            return {QT_TRANSLATE_NOOP("EntryFault", "第 %1 个字符处，')' 后面不能直接跟数字"),
                    {at}};
        case EvalErrorKind::StartsWithOperator:
            return {QT_TRANSLATE_NOOP(
                        "EntryFault",
                        "表达式以运算符 '%1' 开头（没有正负号，运算符只能写在两个数之间）"),
                    {symbol}};
        case EvalErrorKind::OperatorAfterOpen:
            return {QT_TRANSLATE_NOOP("EntryFault",
                                      "第 %2 个字符处的运算符 '%1' 紧跟在 '(' 后面（没有正负号）"),
                    {symbol, at}};
        case EvalErrorKind::TwoOperators:
            return {QT_TRANSLATE_NOOP("EntryFault", "第 %1 个字符处连着两个运算符"), {at}};
        case EvalErrorKind::OpenAfterValue:
            return {QT_TRANSLATE_NOOP("EntryFault", "第 %1 个字符 '(' 前面需要一个运算符"), {at}};
        case EvalErrorKind::UnmatchedClose:
            return {QT_TRANSLATE_NOOP("EntryFault", "第 %1 个字符 ')' 没有对应的 '('"), {at}};
        case EvalErrorKind::EmptyParentheses:
            return {QT_TRANSLATE_NOOP("EntryFault", "第 %1 个字符处的括号是空的"), {at}};
        case EvalErrorKind::OperatorBeforeClose:
            return {QT_TRANSLATE_NOOP("EntryFault", "第 %2 个字符前的运算符 '%1' 后面没有数字"),
                    {symbol, at}};
        case EvalErrorKind::EndsWithOperator:
            return {QT_TRANSLATE_NOOP("EntryFault", "表达式以运算符 '%1' 结尾"), {symbol}};
        case EvalErrorKind::EndsWithOpen:
            return {QT_TRANSLATE_NOOP("EntryFault", "表达式以 '(' 结尾"), {}};
        case EvalErrorKind::Unclosed:
            if (figure == "1")
                return {QT_TRANSLATE_NOOP("EntryFault", "有一个 '(' 没有闭合"), {}};
            return {QT_TRANSLATE_NOOP("EntryFault", "有 %1 个 '(' 没有闭合"), {figure}};
        case EvalErrorKind::NumberTooLarge:
            return {QT_TRANSLATE_NOOP("EntryFault", "第 %1 个字符起的数太大"), {at}};
        case EvalErrorKind::DivisionByZero:
            return {QT_TRANSLATE_NOOP("EntryFault", "除数为零"), {}};
        case EvalErrorKind::ZeroToNegativePower:
            return {QT_TRANSLATE_NOOP("EntryFault", "除数为零（0 的负数次幂）"), {}};
        case EvalErrorKind::FractionalExponent:
            return {QT_TRANSLATE_NOOP("EntryFault", "指数 %1 不是整数"), {figure}};
        case EvalErrorKind::PowerNotAllowed:
            return {QT_TRANSLATE_NOOP("EntryFault", "第 %1 个字符处的 '^'：现在的规则不允许乘方"),
                    {at}};
        case EvalErrorKind::OutOfRange:
            break;
    }
    return {QT_TRANSLATE_NOOP("EntryFault", "有一个值超出了 64 位分数的范围"), {}};
}

}  // namespace zumeko
