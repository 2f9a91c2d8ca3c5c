#include "core/round.h"

#include <chrono>
#include <stdexcept>
#include <utility>

#include "core/deal.h"

namespace zumeko {

std::int64_t SystemEpochMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

Round::Round(const std::array<int, 4> &cardIds, std::string solution, std::int64_t dealtAtMs,
             const zumeko::Rules &rules)
    : FDealt(true),
      FCardIds(cardIds),
      FSolution(std::move(solution)),
      FDealtAtMs(dealtAtMs),
      FRules(rules) {
    for (int slot = 0; slot < 4; ++slot)
        FValues[slot] = PointValue(FCardIds[slot], FRules);
    if (FSolution.empty())
        throw std::invalid_argument("a round needs a hand that has a solution");
}

std::optional<std::array<int, 4>> Round::DealtValues() const {
    if (!FDealt)
        return std::nullopt;
    return FValues;
}

bool Round::MarkSolved(std::int64_t nowMs) {
    if (!FDealt)
        throw std::logic_error("no round has been dealt to solve");
    if (FSolvedAfterMs)
        return false;
    FSolvedAfterMs = nowMs > FDealtAtMs ? nowMs - FDealtAtMs : 0;
    return true;
}

}  // namespace zumeko
