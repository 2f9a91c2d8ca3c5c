// Draws every picture of the Zumeko deck: the 52 faces (number = 13 x suit + rank + 1, suits
// clubs, diamonds, hearts, spades) and the backs 53, 57, 58, 64 and 65, each 71 x 96.
#pragma once

#include <QImage>
#include <vector>

namespace deck {

inline constexpr int kCardWidth = 71;
inline constexpr int kCardHeight = 96;

// The numbers the deck holds, ascending.
std::vector<int> DeckNumbers();

// Picture `number` in QImage::Format_ARGB32, transparent outside the rounded corners; throws
// std::invalid_argument for a number the deck does not hold.
QImage RenderPicture(int number);

}  // namespace deck
