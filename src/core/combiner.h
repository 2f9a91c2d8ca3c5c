// Playing a hand by combining its cards two at a time: a step takes the
// value in one slot and the value in another, puts `a op b` into the second
// and leaves the first empty, until one value is left. Each slot keeps the
// expression its value was made by, written with only the brackets it needs,
// so the answer can be checked as if it had been typed.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/fraction.h"
#include "core/rules.h"
#include "core/verdict.h"

namespace zumeko {

inline constexpr int kCombinerSlots = 4;

// Why a step was not made; the front ends word it.
enum class StepRefusal {
    NoSuchSlot,           // a slot number outside 0..3
    EmptySlot,            // one of the two slots holds nothing
    SameSlot,             // a value cannot be combined with itself
    NotAnOperator,        // not + - * / ^
    PowerNotAllowed,      // ^ under rules without powers
    DivisionByZero,       // the second value is 0
    ZeroToNegativePower,  // 0 to a negative power
    FractionalExponent,   // the exponent is not a whole number
    OutOfRange,           // the result is beyond the range of Fraction
};

// One step made: the slot emptied, the slot that took the result, and the
// values on either side.
struct CombineStep {
    int from = 0;
    char op = '+';
    int into = 0;
    Fraction left;
    Fraction right;
    Fraction result;
    friend bool operator==(const CombineStep &, const CombineStep &) = default;
};

class CardCombiner {
public:
    // No hand: every slot is empty and every step is refused.
    CardCombiner() = default;
    CardCombiner(const CardValues &values, const Rules &rules);

    // The value in `slot`, none when it is empty (or outside 0..3).
    std::optional<Fraction> Value(int slot) const;
    // The expression that made the value in `slot`: the card's number for a
    // card not yet combined, empty for an empty slot.
    const std::string &Expression(int slot) const;
    // Whether `slot` holds the result of a step rather than a card.
    bool IsCombined(int slot) const;
    int ValuesLeft() const;
    // One value is left after at least one step: the hand has been played out.
    bool IsFinished() const { return ValuesLeft() == 1 && !FSteps.empty(); }

    // Puts Value(from) op Value(into) into `into` and empties `from`, or
    // answers why not and changes nothing. The rules for / and ^ are the
    // evaluator's (ApplyOperator); ^ needs rules that allow it.
    std::optional<StepRefusal> Combine(int from, char op, int into);
    // Takes the last step back; false when there is none.
    bool Undo();
    // Takes every step back: the four cards as dealt.
    void StartOver();
    const std::vector<CombineStep> &Steps() const { return FSteps; }
    bool AllowsOperator(char op) const;

    // What the answer entry shows: the expressions of the combined slots in
    // slot order, two blanks apart, or the one expression once the hand is
    // played out. Empty before the first step.
    std::string EntryText() const;

private:
    struct Slot {
        std::optional<Fraction> value;
        std::string text;
        int rank = 0;  // the binding strength of the text's outermost operator
        bool combined = false;
    };
    using Slots = std::array<Slot, kCombinerSlots>;

    Rules FRules;
    Slots FSlots;
    std::vector<Slots> FHistory;  // the slots before each step
    std::vector<CombineStep> FSteps;
};

}  // namespace zumeko
