#include "core/verdict.h"

#include <algorithm>
#include <exception>

#include "core/deal.h"
#include "core/entry.h"
#include "core/evaluator.h"
#include "core/utf8.h"

namespace zumeko {
namespace {

// A number of the entry as the card value it could be, or -1 when it is too
// long to be any card's value.
constexpr int kNoCard = -1;

int DigitOf(char32_t c) {
    if (c >= U'0' && c <= U'9')
        return int(c - U'0');
    if (c >= 0xFF10 && c <= 0xFF19)
        return int(c - 0xFF10);
    return -1;
}

}  // namespace

bool NumbersMatchCards(std::string_view entry, const CardValues &cards) {
    std::array<int, 4> numbers{};
    std::size_t count = 0;
    bool inNumber = false;
    for (std::size_t k = 0; k < entry.size();) {
        const int digit = DigitOf(DecodeUtf8(entry, k));
        if (digit < 0) {
            inNumber = false;
            continue;
        }
        if (!inNumber) {
            if (count == numbers.size())
                return false;  // a fifth number
            numbers[count++] = 0;
            inNumber = true;
        }
        int &n = numbers[count - 1];
        // Card values are small; anything past six digits is no card's value.
        if (n != kNoCard)
            n = n * 10 + digit > 999999 ? kNoCard : n * 10 + digit;
    }
    if (count != numbers.size())
        return false;
    if (std::any_of(cards.begin(), cards.end(), [](int v) { return v < 0; }))
        return false;
    CardValues wanted = cards;
    std::sort(numbers.begin(), numbers.end());
    std::sort(wanted.begin(), wanted.end());
    return numbers == wanted;
}

std::optional<Verdict> JudgeEntry(std::string_view entry, const std::optional<CardValues> &cards,
                                  const Rules &rules) {
    if (entry.empty())
        return std::nullopt;
    if (!cards || !NumbersMatchCards(entry, *cards))
        return Verdict{VerdictKind::NumberMismatch, Fraction()};
    Fraction value;
    try {
        value = EvalExpression(NormalizeEntry(entry), rules);
    } catch (const EvalError &e) {
        return Verdict{VerdictKind::InputError, Fraction(),
                       EntryFault{e.kind(), e.position(), e.symbol(), e.figure()}};
    } catch (const std::exception &) {
        // Nothing else is thrown for an entry; were it, the notice still says it has no value.
        return Verdict{VerdictKind::InputError, Fraction(),
                       EntryFault{EvalErrorKind::OutOfRange, 0, {}, {}}};
    }
    const VerdictKind kind =
        value == Fraction(rules.target) ? VerdictKind::Right : VerdictKind::WrongValue;
    return Verdict{kind, value};
}

}  // namespace zumeko
