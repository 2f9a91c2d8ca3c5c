/*
 * Turns a calendar date into a repeatable set of hands. The date's ISO text is hashed into a key,
 * the key is mixed with the hand's index and an attempt number to give a seed, and the seed draws
 * the cards. Attempts go on until a hand differs from the day's earlier ones, has a solution and
 * falls in its band. Only the two local-time functions depend on the system's time zone; the hands
 * follow from the date alone.
 */
#include "core/daily.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <stdexcept>

#include "core/solver.h"

namespace zumeko {
namespace {

bool InRange(const CivilDate &date) {
    using namespace std::chrono;
    return date.ok() && date.year() >= year(1970) && date.year() <= year(9999);
}

// Gives -1 at the first character that is not a digit, signs and blanks included. Callers pass at
// most four characters, so the value cannot overflow.
int Digits(std::string_view text) {
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The draws one hand of the day may take: far more than the hard band ever
// needs (about one solvable hand in three is hard).
constexpr int kMaxDailyDraws = 20'000;

}  // namespace

std::optional<CivilDate> ParseIsoDate(std::string_view text) {
    // The length is tested first, which keeps the reads at 4 and 7 inside the text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const int y = Digits(text.substr(0, 4));
    const int m = Digits(text.substr(5, 2));
    const int d = Digits(text.substr(8, 2));
    if (y < 0 || m < 0 || d < 0)
        return std::nullopt;
    using namespace std::chrono;
    const CivilDate date{year(y), month(static_cast<unsigned>(m)), day(static_cast<unsigned>(d))};
    // Refuses well-formed text that names no real day, such as 2023-02-29, as well as years before
    // 1970.
    if (!InRange(date))
        return std::nullopt;
    return date;
}

// DailyKey hashes this text, so a change of format would change every day's hands.
std::string IsoDate(const CivilDate &date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

CivilDate LocalDateOf(std::int64_t epochMs) {
    using namespace std::chrono;
    // Rounds down, not towards zero: -1 ms gives second -1, which is still the day before the
    // epoch in UTC.
    const std::time_t seconds = static_cast<std::time_t>(epochMs / 1000 - (epochMs % 1000 < 0));
    std::tm local{};
    if (!localtime_r(&seconds, &local))
        return CivilDate{floor<days>(sys_time<milliseconds>(milliseconds(epochMs)))};
    return CivilDate{year(local.tm_year + 1900), month(static_cast<unsigned>(local.tm_mon + 1)),
                     day(static_cast<unsigned>(local.tm_mday))};
}

std::int64_t LocalOffsetMs(std::int64_t epochMs) {
    const std::time_t seconds = static_cast<std::time_t>(epochMs / 1000);
    std::tm local{};
    if (!localtime_r(&seconds, &local))
        return 0;
    return static_cast<std::int64_t>(local.tm_gmtoff) * 1000;
}

// 64-bit FNV-1a over the version and the date; a new version number deals new hands for the same
// dates.
std::uint64_t DailyKey(const CivilDate &date) {
    const std::string text = "zumeko-daily-" + std::to_string(kDailyVersion) + "|" + IsoDate(date);
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3ULL;
    }
    return hash;
}

std::uint64_t MixBits(std::uint64_t x) {
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

std::array<DealtHand, kDailyHandCount> DailyHands(const CivilDate &date) {
    if (!InRange(date))
        throw std::invalid_argument("no daily hands for a date outside 1970 to 9999");
    const std::uint64_t key = DailyKey(date);
    const Rules rules;
    std::array<DealtHand, kDailyHandCount> hands{};
    for (int n = 0; n < kDailyHandCount; ++n) {
        DealtHand &hand = hands[n];
        hand.draws = 0;
        for (std::uint64_t attempt = 0;; ++attempt) {
            if (attempt == kMaxDailyDraws)
                throw NoHandError("no daily hand in its band");
            // The index sits in the top byte and the attempt stays below 20,000, so they never
            // overlap: index 2, attempt 3 flips the bits of 0x0200000000000003.
            const std::uint64_t mixed = MixBits(key ^ (std::uint64_t(n) << 56) ^ attempt);
            hand.seed = static_cast<std::uint32_t>(mixed >> 32);
            hand.cardIds = DrawHand(hand.seed);
            hand.draws = static_cast<int>(attempt) + 1;
            for (int slot = 0; slot < 4; ++slot)
                hand.values[slot] = PointValue(hand.cardIds[slot], rules);
            // Sorted copies make 3 8 1 5 and 8 5 3 1 the same hand, while hand.values keeps the
            // order drawn.
            std::array<int, 4> sorted = hand.values;
            std::sort(sorted.begin(), sorted.end());
            const bool seen =
                std::any_of(hands.begin(), hands.begin() + n, [&](const DealtHand &h) {
                    std::array<int, 4> other = h.values;
                    std::sort(other.begin(), other.end());
                    return other == sorted;
                });
            if (seen)
                continue;
            hand.solution = SolveForTarget(hand.values, rules.target);
            if (hand.solution.empty())
                continue;
            hand.rating = RateHand(hand.values, rules);
            if (hand.rating && hand.rating->band == kDailyBands[n])
                break;
        }
    }
    return hands;
}

}  // namespace zumeko
