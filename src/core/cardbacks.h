// The card backs: pictures of the card library numbered past the 52 faces,
// each shown face down on one place of the window.
#pragma once

#include <algorithm>
#include <array>

namespace zumeko {

// The four slots of the table before the first deal, in slot order
// (clubs to spades).
inline constexpr std::array<int, 4> kTableBacks = {65, 57, 58, 64};
// The fortune panel's card before a draw.
inline constexpr int kFortuneBack = 53;
// Every back the game shows, ascending: the pictures a card library needs
// besides the faces.
inline constexpr std::array<int, 5> kCardBacks = {53, 57, 58, 64, 65};

constexpr bool IsCardBack(int number) {
    return std::find(kCardBacks.begin(), kCardBacks.end(), number) != kCardBacks.end();
}

}  // namespace zumeko
