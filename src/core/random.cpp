#include "core/random.h"

#include <chrono>
#include <stdexcept>

namespace zumeko {

std::uint32_t SystemTimeOfDayMs() {
    using namespace std::chrono;
    const auto now = time_point_cast<milliseconds>(system_clock::now());
    const auto sinceMidnight = now - floor<days>(now);
    return static_cast<std::uint32_t>(sinceMidnight.count());
}

Random::Random(std::uint32_t seed) : FState(seed) {}

// SplitMix64: small, fast, and every seed gives a well-mixed stream, which
// matters here because neighbouring milliseconds are neighbouring seeds.
std::uint32_t Random::Next() {
    std::uint64_t z = (FState += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

// Lemire's multiply-and-reject: no modulo bias for any bound.
int Random::Below(int bound) {
    if (bound < 1)
        throw std::invalid_argument("Random::Below needs a bound of at least 1");
    const std::uint32_t range = static_cast<std::uint32_t>(bound);
    std::uint64_t m = std::uint64_t(Next()) * range;
    std::uint32_t low = static_cast<std::uint32_t>(m);
    if (low < range) {
        const std::uint32_t threshold = (0u - range) % range;
        while (low < threshold) {
            m = std::uint64_t(Next()) * range;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(m >> 32);
}

}  // namespace zumeko
