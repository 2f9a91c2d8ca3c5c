// Every hand the solver's exact search covers, in a fixed order: each count of
// values from 1 to kExactMaxValues, each value 0..kExactLargestValue in each
// slot (ordered hands: the order decides the solver's text).
#pragma once

#include <array>
#include <span>

#include "core/solver.h"

namespace zumeko::support {

template <class Visit>
void ForEachCoveredHand(Visit &&visit) {
    constexpr int kBase = kExactLargestValue + 1;
    std::array<int, kExactMaxValues> hand{};
    for (int count = 1; count <= kExactMaxValues; ++count) {
        int hands = 1;
        for (int k = 0; k < count; ++k)
            hands *= kBase;
        for (int index = 0; index < hands; ++index) {
            for (int k = count - 1, rest = index; k >= 0; --k, rest /= kBase)
                hand[k] = rest % kBase;
            visit(std::span<const int>(hand.data(), count));
        }
    }
}

}  // namespace zumeko::support
