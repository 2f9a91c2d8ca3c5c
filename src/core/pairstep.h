// The six ways two values a and b are combined into one, in the order every
// search over expressions tries them: the solver's first expression and the
// enumeration of distinct solutions both depend on this order.
#pragma once

#include <cstdint>

namespace zumeko {

enum class PairStep : std::uint8_t {
    Add,           // a + b
    Subtract,      // a - b
    SubtractFrom,  // b - a
    Multiply,      // a * b
    Divide,        // a / b, when b is not 0
    DivideInto,    // b / a, when a is not 0
};

inline constexpr PairStep kPairSteps[] = {PairStep::Add,          PairStep::Subtract,
                                          PairStep::SubtractFrom, PairStep::Multiply,
                                          PairStep::Divide,       PairStep::DivideInto};

// Whether the step writes b before a ("b-a", "b/a").
constexpr bool IsReversed(PairStep step) {
    return step == PairStep::SubtractFrom || step == PairStep::DivideInto;
}

// The operator character the step writes between its two terms.
constexpr char SignOf(PairStep step) {
    switch (step) {
        case PairStep::Add:
            return '+';
        case PairStep::Subtract:
        case PairStep::SubtractFrom:
            return '-';
        case PairStep::Multiply:
            return '*';
        case PairStep::Divide:
        case PairStep::DivideInto:
            return '/';
    }
    return '?';
}

}  // namespace zumeko
