// The one pseudo-random generator of the game: equally likely whole numbers
// below a bound, seeded afresh from the time of day before each use.
#pragma once

#include <cstdint>
#include <functional>

namespace zumeko {

// Milliseconds since midnight UTC: ((h * 60 + m) * 60 + s) * 1000 + ms.
using TimeOfDayClock = std::function<std::uint32_t()>;

std::uint32_t SystemTimeOfDayMs();

class Random {
public:
    explicit Random(std::uint32_t seed);

    // A whole number from 0 to bound - 1, each equally likely. Throws
    // std::invalid_argument for a bound below 1.
    int Below(int bound);

private:
    std::uint32_t Next();

    std::uint64_t FState;
};

}  // namespace zumeko
