// The verdict on a submitted answer: do its numbers use the four cards, and
// does it come to exactly 24. Answers the notice's title and message.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zumeko {

using CardValues = std::array<int, 4>;

enum class VerdictKind { Right, WrongValue, NumberMismatch, InputError };

// The notice to show: UTF-8 texts exactly as the player reads them; the
// message may hold '\n' line breaks.
struct Verdict {
    VerdictKind kind;
    std::string title;
    std::string message;
};

inline constexpr std::string_view kTitleInputError = "输入错误";
inline constexpr std::string_view kMessageNumberMismatch = "数字至少有一个与扑克牌不符！";
inline constexpr std::string_view kMessageInputError = "您的输入有误！请重新校对输入。";
inline constexpr std::string_view kTitleRight = "你真行！！";
inline constexpr std::string_view kMessageRight = "正确，恭喜你！";
inline constexpr std::string_view kTitleWrongValue = "输入错误！";
inline constexpr std::string_view kMessageWrongValueHead = "答案错误，请校对！\n\n计算结果为：";
inline constexpr std::string_view kMessageWrongValueTail = " ！";
// The notice that shows the solver's answer.
inline constexpr std::string_view kTitlePeek = "查看答案";

// Whether the numbers written in the entry (runs of ASCII or full-width
// digits; anything else only separates them) are exactly the four card
// values as a multiset: no card used twice or left out, no fifth number.
// Leading zeros do not count (04 is 4). Never throws.
bool NumbersMatchCards(std::string_view entry, const CardValues &cards);

// The notice for a check of `entry` against the dealt values; `cards` is
// empty before the first deal. Nothing (nullopt) for an empty entry. In
// order: numbers that are not the cards' (also before any deal), then an
// entry that has no value (see EvalExpression, NormalizeEntry), then right
// (exactly 24) or wrong (the message shows the exact value, e.g. 7/2).
// Never throws for any entry text.
std::optional<Verdict> JudgeEntry(std::string_view entry, const std::optional<CardValues> &cards);

}  // namespace zumeko
