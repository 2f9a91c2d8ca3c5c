// The fortune draw without its window: the draw order, the lines of the list
// (each the fortune of a card, worded by the window), and the rules of one tick and one step (suit,
// slot, speed, when it ends).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/random.h"

namespace zumeko {

// Cards in one draw: one of each rank, ace first, king last.
inline constexpr int kFortuneRounds = 13;
inline constexpr int kFortuneSuits = 4;
inline constexpr int kFortuneCards = kFortuneRounds * kFortuneSuits;

// The draw order, one CardIndex per line of the window's hidden order memo:
// line 4k + s holds 13s + k, so the four cards of rank k stand together in
// suit order (clubs, diamonds, hearts, spades) and round k picks among the
// lines 4k to 4k + 3.
inline constexpr std::array<int, kFortuneCards> kFortuneOrder = [] {
    std::array<int, kFortuneCards> order{};
    for (int rank = 0; rank < kFortuneRounds; ++rank) {
        for (int suit = 0; suit < kFortuneSuits; ++suit) {
            order[kFortuneSuits * rank + suit] = kFortuneRounds * suit + rank;
        }
    }
    return order;
}();

// A line of the draw's list that stands empty; every other line holds the
// CardIndex whose fortune it shows.
inline constexpr int kBlankFortuneLine = -1;

// The order memo's lines as decimal text, "0", "13", "26", "39", "1", ...
std::vector<std::string> FortuneOrderLines();

// Reads one line of the order memo. Throws std::runtime_error naming the
// line when it is not a CardIndex written in decimal (0 to 51).
int ParseFortuneOrderLine(std::string_view text);

// The lines a card adds to the list: a king gets a blank line before its
// fortune, every other card its fortune alone. Throws std::out_of_range when
// cardIndex is not 0 to 51.
std::vector<int> FortuneLines(int cardIndex);

// The suit (0 to 3) of one tick: the generator seeded afresh from the time
// of day, so the suit depends only on the millisecond the tick runs at.
int DrawFortuneSuit(const TimeOfDayClock &clock);

// The order line a tick picks: suit + 4 * round. Throws std::out_of_range
// when suit is not 0 to 3 or round not 0 to 12 (a tick after the draw ended).
int FortuneSlotOf(int suit, int round);

// Whether the draw goes on after `roundsDone` cards.
constexpr bool FortuneDrawGoesOn(int roundsDone) {
    return roundsDone < kFortuneRounds;
}

// The tick interval of a speed item: 0 slow 800 ms, 1 medium 500 ms, 2 fast
// 200 ms; nullopt for any other item (none chosen), which leaves the speed.
std::optional<int> FortuneIntervalMs(int itemIndex);

}  // namespace zumeko
