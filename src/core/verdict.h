// The verdict on a submitted answer: do its numbers use the four cards, and
// does it come to exactly the target (24 unless the rules say otherwise).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/evaluator.h"
#include "core/fraction.h"
#include "core/rules.h"

namespace zumeko {

using CardValues = std::array<int, 4>;

enum class VerdictKind { Right, WrongValue, NumberMismatch, InputError };

// Why an entry has no value: the kind and figures of its EvalError, for the
// front ends to word.
struct EntryFault {
    EvalErrorKind kind = EvalErrorKind::Empty;
    std::size_t position = 0;
    std::string symbol;
    std::string figure;
    friend bool operator==(const EntryFault &, const EntryFault &) = default;
};

// The verdict as a value: its kind, for Right and WrongValue the entry's
// exact value, and for InputError why the entry has none. The front ends word
// the notice in the player's language.
struct Verdict {
    VerdictKind kind;
    Fraction value;
    EntryFault fault = {};
    friend bool operator==(const Verdict &, const Verdict &) = default;
};

// Whether the numbers written in the entry (runs of ASCII or full-width
// digits; anything else only separates them) are exactly the four card
// values as a multiset: no card used twice or left out, no fifth number.
// Leading zeros do not count (04 is 4). Never throws.
bool NumbersMatchCards(std::string_view entry, const CardValues &cards);

// The verdict on a check of `entry` against the dealt values; `cards` is
// empty before the first deal. Nothing (nullopt) for an empty entry. In
// order: numbers that are not the cards' (also before any deal), then an
// entry that has no value (see EvalExpression, NormalizeEntry; a '^' the
// rules leave out is one), then right (exactly the rules' target) or wrong
// (with the exact value, e.g. 7/2). Never throws for any entry text.
std::optional<Verdict> JudgeEntry(std::string_view entry, const std::optional<CardValues> &cards,
                                  const Rules &rules = {});

}  // namespace zumeko
