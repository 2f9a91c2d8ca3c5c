#include "core/combiner.h"

#include <string_view>

#include "core/evaluator.h"

namespace zumeko {
namespace {

// The binding strength of what a text is, as the evaluator reads it: a
// number binds tightest, then ^, then * and /, then + and -.
constexpr int kNumberRank = 4;

int RankOf(char op) {
    switch (op) {
        case '^':
            return 3;
        case '*':
        case '/':
            return 2;
        default:
            return 1;
    }
}

bool IsOperator(char op) {
    return op == '+' || op == '-' || op == '*' || op == '/' || op == '^';
}

std::string Bracketed(const std::string &text) {
    return "(" + text + ")";
}

StepRefusal RefusalOf(EvalErrorKind kind) {
    switch (kind) {
        case EvalErrorKind::DivisionByZero:
            return StepRefusal::DivisionByZero;
        case EvalErrorKind::ZeroToNegativePower:
            return StepRefusal::ZeroToNegativePower;
        case EvalErrorKind::FractionalExponent:
            return StepRefusal::FractionalExponent;
        case EvalErrorKind::PowerNotAllowed:
            return StepRefusal::PowerNotAllowed;
        default:
            return StepRefusal::OutOfRange;
    }
}

// Whether `text` reads back, as an answer would, to exactly `value`.
bool ReadsAs(const std::string &text, const Fraction &value) {
    try {
        return EvalExpression(text) == value;
    } catch (const EvalError &) {
        return false;
    }
}

// left op right with the brackets the evaluator needs to read it as one
// step on the two values. Every level groups from the left, so the right
// side is bracketed at its own level too where the order matters (- / ^).
// Dropping a bracket regroups the arithmetic (a*(b/c) reads as a*b/c),
// which is the same exact value unless a part on the way leaves the range:
// then every part is bracketed, which reads exactly as the steps were made.
std::string Joined(const std::string &left, int leftRank, char op, const std::string &right,
                   int rightRank, const Fraction &result) {
    const int rank = RankOf(op);
    const std::string_view ordered = "-/^";
    const bool wrapRight =
        rightRank < rank || (rightRank == rank && ordered.find(op) != std::string_view::npos);
    std::string text =
        (leftRank < rank ? Bracketed(left) : left) + op + (wrapRight ? Bracketed(right) : right);
    if (ReadsAs(text, result)) {
        return text;
    }
    return (leftRank < kNumberRank ? Bracketed(left) : left) + op +
           (rightRank < kNumberRank ? Bracketed(right) : right);
}

}  // namespace

CardCombiner::CardCombiner(const CardValues &values, const Rules &rules) : FRules(rules) {
    for (int k = 0; k < kCombinerSlots; ++k) {
        Slot &slot = FSlots[std::size_t(k)];
        slot.value = Fraction(values[std::size_t(k)]);
        slot.text = std::to_string(values[std::size_t(k)]);
        slot.rank = kNumberRank;
    }
}

std::optional<Fraction> CardCombiner::Value(int slot) const {
    if (slot < 0 || slot >= kCombinerSlots) {
        return std::nullopt;
    }
    return FSlots[std::size_t(slot)].value;
}

const std::string &CardCombiner::Expression(int slot) const {
    static const std::string kNone;
    if (slot < 0 || slot >= kCombinerSlots) {
        return kNone;
    }
    return FSlots[std::size_t(slot)].text;
}

bool CardCombiner::IsCombined(int slot) const {
    return slot >= 0 && slot < kCombinerSlots && FSlots[std::size_t(slot)].combined;
}

int CardCombiner::ValuesLeft() const {
    int left = 0;
    for (const Slot &slot : FSlots) {
        left += slot.value.has_value() ? 1 : 0;
    }
    return left;
}

bool CardCombiner::AllowsOperator(char op) const {
    return IsOperator(op) && (op != '^' || FRules.power);
}

std::optional<StepRefusal> CardCombiner::Combine(int from, char op, int into) {
    if (from < 0 || from >= kCombinerSlots || into < 0 || into >= kCombinerSlots) {
        return StepRefusal::NoSuchSlot;
    }
    if (!IsOperator(op)) {
        return StepRefusal::NotAnOperator;
    }
    if (!AllowsOperator(op)) {
        return StepRefusal::PowerNotAllowed;
    }
    Slot &left = FSlots[std::size_t(from)];
    Slot &right = FSlots[std::size_t(into)];
    if (!left.value || !right.value) {
        return StepRefusal::EmptySlot;
    }
    if (from == into) {
        return StepRefusal::SameSlot;
    }
    Fraction result;
    try {
        result = ApplyOperator(op, *left.value, *right.value);
    } catch (const EvalError &error) {
        return RefusalOf(error.kind());
    }
    FHistory.push_back(FSlots);
    FSteps.push_back({from, op, into, *left.value, *right.value, result});
    right.text = Joined(left.text, left.rank, op, right.text, right.rank, result);
    right.rank = RankOf(op);
    right.value = result;
    right.combined = true;
    left = Slot{};
    return std::nullopt;
}

bool CardCombiner::Undo() {
    if (FHistory.empty()) {
        return false;
    }
    FSlots = FHistory.back();
    FHistory.pop_back();
    FSteps.pop_back();
    return true;
}

void CardCombiner::StartOver() {
    if (!FHistory.empty()) {
        FSlots = FHistory.front();
    }
    FHistory.clear();
    FSteps.clear();
}

std::string CardCombiner::EntryText() const {
    std::string text;
    for (const Slot &slot : FSlots) {
        if (slot.combined) {
            if (!text.empty()) {
                text += "  ";
            }
            text += slot.text;
        }
    }
    return text;
}

}  // namespace zumeko
