// The daily hands: five hands for each calendar date, the same for every
// player who plays that date, wherever and in whatever language. They are
// worked out from the date alone by the versioned function docs/daily.md
// describes, so that a player can check a friend's hands with pencil and
// paper (or another program) and so that a later version of the game that
// changes the function says so by its version.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/deal.h"
#include "core/difficulty.h"

namespace zumeko {

// Bumped whenever the daily hands of some date change: the mixing below,
// the generator, the deal or the difficulty model that sorts them.
inline constexpr int kDailyVersion = 1;
inline constexpr int kDailyHandCount = 5;
// The bands of the day's hands, in the order they are played.
inline constexpr std::array<Band, kDailyHandCount> kDailyBands = {
    Band::Easy, Band::Easy, Band::Medium, Band::Medium, Band::Hard};

using CivilDate = std::chrono::year_month_day;

// "2027-01-02": four digits, two, two, of a real date from 1970 to 9999;
// none for anything else.
std::optional<CivilDate> ParseIsoDate(std::string_view text);
std::string IsoDate(const CivilDate &date);

// The date on the calendar where the player is, `epochMs` after 1970 UTC:
// the day the local time zone (TZ) says it is.
CivilDate LocalDateOf(std::int64_t epochMs);
// The local time zone's distance from UTC at `epochMs`, in ms (east positive).
std::int64_t LocalOffsetMs(std::int64_t epochMs);

// The integer the day's hands grow from: FNV-1a (64 bits) of the ASCII
// "zumeko-daily-<version>|YYYY-MM-DD".
std::uint64_t DailyKey(const CivilDate &date);
// SplitMix64's finalizer: every bit of the result depends on every bit of x.
std::uint64_t MixBits(std::uint64_t x);

// The day's five hands under the default rules, in kDailyBands' bands, no
// two of the same values. Throws std::invalid_argument for a date
// ParseIsoDate would refuse.
std::array<DealtHand, kDailyHandCount> DailyHands(const CivilDate &date);

}  // namespace zumeko
